/*
 * Formats floating values as text independently of the locale. Zero, NaN and the infinities get
 * fixed texts; any other number goes through to_chars in scientific form, is split into digits and
 * exponent, and is laid out again in plain or E notation. General limits the number of significant
 * digits, while the Shortest overloads take as many as are needed to read the same value back.
 */
#include "Analytics/InvariantNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Zelvo::Analytics {

namespace {

// A finite, non-zero number as its significant digits (no trailing zero) and the decimal exponent
// of the first digit.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Reads the output of to_chars in scientific form: "-d.ddde+XX".
Digits FromScientific(std::string_view text) {
    Digits result;
    if (!text.empty() && text.front() == '-') {
        result.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits += c;
    }
    // from_chars does not accept a leading plus sign, so it is skipped; a minus is left for it to
    // read. "e+03" gives 3.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), result.exponent);
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// Uses plain notation for exponents from -4 up to, but not including, exponentFrom, and E notation
// outside that range.
std::string Layout(const Digits& number, int exponentFrom) {
    std::string text = number.negative ? "-" : "";
    const std::string& d = number.digits;
    const int exponent = number.exponent;
    if (exponent >= -4 && exponent < exponentFrom) {
        if (exponent < 0) {
            text += "0.";
            // For 0.00012 the digits are "12" and the exponent is -4, so three zeros follow the
            // point.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += d;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            // Digits lost their trailing zeros earlier, so 1200 arrives as "12" with exponent 3
            // and gets two zeros back. 1234.5 has more digits than its four integer places and
            // takes the other branch.
            if (d.size() <= integerDigits) {
                text += d;
                text.append(integerDigits - d.size(), '0');
            } else {
                text.append(d, 0, integerDigits);
                text += '.';
                text.append(d, integerDigits);
            }
        }
        return text;
    }
    text += d[0];
    if (d.size() > 1) {
        text += '.';
        text.append(d, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits, as in "1E+07".
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

// The texts of the values that have no digits.
bool SpecialText(double value, std::string& text) {
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-Infinity" : "Infinity";
    } else if (value == 0) {
        text = "0";
    } else {
        return false;
    }
    return true;
}

// Without a precision argument to_chars writes the shortest digits that read back to the same T,
// so T must remain the caller's own type.
template <class T, class... Precision>
Digits ScientificDigits(T value, Precision... precision) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision...);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

std::string InvariantNumberFormat::General(double value, int significantDigits) {
    if (significantDigits < 1 || significantDigits > 17) {
        throw std::out_of_range("InvariantNumberFormat::General takes 1 to 17 significant digits");
    }
    std::string text;
    if (SpecialText(value, text)) return text;
    // The precision counts digits after the point, and one stands before it, hence the minus one.
    // 1234.5 with 2 digits becomes "1.2e+03" and, as exponent 3 is not below 2, ends as "1.2E+03".
    return Layout(ScientificDigits(value, significantDigits - 1), significantDigits);
}

std::string InvariantNumberFormat::Shortest(double value) {
    std::string text;
    if (SpecialText(value, text)) return text;
    // 15 only decides the notation and does not limit the digits: 1e14 is written out in full,
    // 1e15 becomes "1E+15".
    return Layout(ScientificDigits(value), 15);
}

// Kept apart from the double overload because a float 0.1 widened to double would print as
// 0.10000000149011612 instead of "0.1".
std::string InvariantNumberFormat::Shortest(float value) {
    std::string text;
    if (SpecialText(value, text)) return text;
    return Layout(ScientificDigits(value), 7);
}

}  // namespace Zelvo::Analytics
