#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Sdk {

// A value as a client stand-in received it; the kind is kept, so that 7, 7.0 and "7" differ.
using RecordedValue = std::variant<bool, std::int64_t, double, std::string>;

struct RecordedArgument {
    std::string name;
    RecordedValue value;
    friend bool operator==(const RecordedArgument&, const RecordedArgument&) = default;
};

// One call that a client stand-in received: the operation and its arguments in order.
struct RecordedCall {
    std::string operation;
    std::vector<RecordedArgument> arguments;

    // One printable line: operation(name=value, ...). Texts are quoted, floating values always show
    // a point or an exponent, so the kinds stay apart: SetUserId(userId="abc"), LogEvent(name="Install",
    // GameTime=42, price=8.5).
    std::string ToString() const;

    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

}  // namespace Sdk
