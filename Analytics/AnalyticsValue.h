#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Analytics/AnalyticsEnumValue.h"
#include "Analytics/AnalyticsObject.h"
#include "Platform/Store/Decimal.h"

namespace Zelvo::Analytics {

// The kinds an analytics value can have, in the order of AnalyticsValue's alternatives.
enum class AnalyticsValueKind { Absent, Int32, Int64, Float, Double, Bool, Enum, Decimal, Text, Object };

// One value of an event parameter or user property. It keeps its exact kind, because the adapters
// decide by kind how to send it (a 32-bit and a 64-bit integer differ, and so do float and double).
// Only signed 32- and 64-bit integers are accepted as integers; other integer types do not convert.
class AnalyticsValue {
public:
    AnalyticsValue() = default;        // absent
    AnalyticsValue(std::nullopt_t) {}  // absent, written as std::nullopt

    template <std::signed_integral T>
    requires(sizeof(T) == 4 || sizeof(T) == 8) AnalyticsValue(T value) {  // implicit, like the number it holds
        if constexpr (sizeof(T) == 4) {
            value_.emplace<std::int32_t>(value);
        } else {
            value_.emplace<std::int64_t>(value);
        }
    }
    // A template, so that pointers do not turn into booleans.
    template <std::same_as<bool> T>
    AnalyticsValue(T value) : value_(std::in_place_type<bool>, value) {}
    AnalyticsValue(float value) : value_(value) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(AnalyticsEnumValue value) : value_(std::move(value)) {}
    AnalyticsValue(Store::Decimal value) : value_(value) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}
    AnalyticsValue(std::string_view value) : value_(std::in_place_type<std::string>, value) {}
    // A null text is an absent value.
    AnalyticsValue(const char* value) {
        if (value) value_.emplace<std::string>(value);
    }
    // A null object is an absent value.
    AnalyticsValue(std::shared_ptr<const AnalyticsObject> value) {
        if (value) value_ = std::move(value);
    }
    // Absent when the optional is empty.
    template <class T>
    AnalyticsValue(const std::optional<T>& value) {
        if (value) *this = AnalyticsValue(*value);
    }

    AnalyticsValueKind Kind() const { return static_cast<AnalyticsValueKind>(value_.index()); }
    bool IsAbsent() const { return Kind() == AnalyticsValueKind::Absent; }

    // The held value when it is of type T (std::int32_t, double, std::string, ...), otherwise null.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&value_);
    }

    // The text that services taking text receive: a text as it is; integers in decimal; "True" or
    // "False"; an enumeration value by its name; a decimal with every digit of its scale; floating
    // values in the invariant shortest form that reads back to the same value (InvariantNumberFormat);
    // another object by its own text; an absent value as the empty text.
    std::string ToText() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, AnalyticsEnumValue, Store::Decimal,
                 std::string, std::shared_ptr<const AnalyticsObject>>
        value_;
};

}  // namespace Zelvo::Analytics
