#include "Tools/Utils/StringUtils.h"

#include <cstddef>
#include <stdexcept>

namespace Zelvo::Tools::Utils {

namespace {

struct CodePoint {
    std::size_t bytes;
    int units;  // UTF-16 units
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point starting at `at`. A malformed byte counts as one unit on its own, as a decoder's
// replacement character would.
CodePoint Next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    int units = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        units = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else {
        return {1, 1};
    }
    if (at + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return {1, 1};
    }
    return {length, units};
}

}  // namespace

std::string StringUtils::Truncate(std::string_view value, int maxLength) {
    if (value.empty()) return std::string(value);
    if (maxLength < 0) throw std::out_of_range("Truncate: maxLength must not be negative");
    const auto limit = static_cast<long long>(maxLength);
    long long units = 0;
    std::size_t at = 0;
    while (at < value.size()) {
        const CodePoint next = Next(value, at);
        if (units + next.units > limit) return std::string(value.substr(0, at));
        units += next.units;
        at += next.bytes;
    }
    return std::string(value);
}

}  // namespace Zelvo::Tools::Utils
