#pragma once

#include <string>

namespace Zelvo::Analytics {

// Numbers as text in the invariant general format, whatever the process's locale: a point as
// decimal separator, no group separators, an exponent ("1E+16", "1E-05") only when the decimal
// exponent is below -4 or reaches the format's digit count. Not-a-number and the infinities are
// "NaN", "Infinity" and "-Infinity"; zero of either sign is "0".
class InvariantNumberFormat {
public:
    // At most `significantDigits` significant digits (1 to 17), rounded from the exact value,
    // trailing zeros dropped: General(8.5, 15) is "8.5", General(0.1 + 0.2, 15) is "0.3".
    static std::string General(double value, int significantDigits);
    // The fewest digits that read back to the same double (exponent from 1E+15 on): 0.1 + 0.2 is
    // "0.30000000000000004".
    static std::string Shortest(double value);
    // The same for a float, judged as a float (exponent from 1E+07 on): 0.1f is "0.1".
    static std::string Shortest(float value);
};

}  // namespace Zelvo::Analytics
