/*
 * Builds a call's printable line by visiting each argument's variant with one formatter per kind.
 */
#include "Platform/Sdk/RecordedCall.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Sdk {

namespace {

std::string FloatingText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The shortest text that reads back as the same double takes at most 24 characters, so this
    // always fits. No terminator is written, hence the end pointer below.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // 7.0 comes out as "7" and becomes "7.0"; "1e+30" has its exponent and stays.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

struct ValueText {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return FloatingText(value); }
    std::string operator()(const std::string& value) const {
        // JSON escaping keeps quotes and line breaks from splitting the line. Invalid UTF-8 is
        // replaced, where the default handler would throw.
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace

std::string RecordedCall::ToString() const {
    std::string line = operation + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ", ";
        line += arguments[i].name;
        line += '=';
        line += std::visit(ValueText{}, arguments[i].value);
    }
    line += ')';
    return line;
}

}  // namespace Sdk
