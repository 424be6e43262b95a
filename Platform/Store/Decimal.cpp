#include "Platform/Store/Decimal.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Store {

namespace {

// The same value with no trailing zero among its fraction digits.
Decimal Normalized(const Decimal& value) {
    std::int64_t units = value.Units();
    int scale = value.Scale();
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    return Decimal(units, scale);
}

[[noreturn]] void ThrowNotDecimal(std::string_view text) {
    throw std::invalid_argument("Not a decimal number: \"" + std::string(text) + "\"");
}

}  // namespace

Decimal::Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > kMaxScale) throw std::invalid_argument("Decimal scale out of range");
}

Decimal Decimal::Parse(std::string_view text) {
    const std::string_view original = text;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Accumulated negatively, so that the most negative value fits too.
    std::int64_t units = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            if (point) ThrowNotDecimal(original);
            point = true;
            continue;
        }
        if (c < '0' || c > '9') ThrowNotDecimal(original);
        const int digit = c - '0';
        if (units < (std::numeric_limits<std::int64_t>::min() + digit) / 10) ThrowNotDecimal(original);
        units = units * 10 - digit;
        ++digits;
        if (point && ++scale > kMaxScale) ThrowNotDecimal(original);
    }
    if (digits == 0) ThrowNotDecimal(original);
    if (!negative) {
        if (units == std::numeric_limits<std::int64_t>::min()) ThrowNotDecimal(original);
        units = -units;
    }
    return Decimal(units, scale);
}

double Decimal::ToDouble() const {
    // Reading the exact decimal text back is correctly rounded, unlike dividing by a power of ten
    // once the units pass 2^53.
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::ToString() const {
    const bool negative = units_ < 0;
    // Through unsigned, so that the most negative value has a magnitude too.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        if (digits.size() <= static_cast<std::size_t>(scale_)) {
            digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    }
    return negative ? "-" + digits : digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
    const Decimal x = Normalized(a);
    const Decimal y = Normalized(b);
    return x.Units() == y.Units() && x.Scale() == y.Scale();
}

}  // namespace Store
