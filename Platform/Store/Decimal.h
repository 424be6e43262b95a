#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Store {

// An exact base-10 number, as stores quote prices: an integer count of units of 10^-scale. It keeps
// the scale it was written with, so "10.00" stays "10.00".
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    Decimal() = default;
    // Throws std::invalid_argument for a scale outside 0..kMaxScale.
    Decimal(std::int64_t units, int scale);

    // Reads an optional sign, digits and an optional point with more digits ("4.99", "-0.5", "12").
    // Throws std::invalid_argument for anything else or a number that does not fit.
    static Decimal Parse(std::string_view text);

    std::int64_t Units() const { return units_; }
    int Scale() const { return scale_; }

    // The double nearest to the exact value.
    double ToDouble() const;
    // The invariant text with every digit of the scale: "4.99", "-0.05", "10.00".
    std::string ToString() const;

    // Equal values compare equal whatever their scale: 10.00 == 10.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

}  // namespace Store
