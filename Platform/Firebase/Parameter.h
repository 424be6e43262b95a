#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Firebase::Analytics {

// One parameter of a logged event: a name and a value that is an integer, a floating value or a text.
class Parameter {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    Parameter(std::string name, std::int64_t value) : name_(std::move(name)), value_(value) {}
    Parameter(std::string name, double value) : name_(std::move(name)), value_(value) {}
    Parameter(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}

    const std::string& Name() const { return name_; }
    const Value& GetValue() const { return value_; }

    friend bool operator==(const Parameter&, const Parameter&) = default;

private:
    std::string name_;
    Value value_;
};

}  // namespace Firebase::Analytics
