#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Zelvo::Tools::Utils {

class StringUtils {
public:
    // The first `maxLength` UTF-16 units of the UTF-8 text, nothing appended. A character that
    // needs two units is never split: when the cut falls inside it, the text ends before it.
    // Empty text comes back as it is; a negative `maxLength` on other text throws std::out_of_range.
    static std::string Truncate(std::string_view value, int maxLength);

    // As above; none stays none.
    template <std::same_as<std::optional<std::string>> OptionalText>
    static OptionalText Truncate(const OptionalText& value, int maxLength) {
        if (!value) return value;
        return Truncate(std::string_view(*value), maxLength);
    }
};

}  // namespace Zelvo::Tools::Utils
