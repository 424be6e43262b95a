#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Zelvo::Tools::Serializable {

// A minimum and a maximum set in the editor (in data files: {"min": .., "max": ..}), with a random
// pick between them. Nothing checks their order: `Length` is negative when `max` < `min`.
class RangeInt {
public:
    RangeInt() = default;
    RangeInt(int min, int max) : min(min), max(max) {}

    int Min() const { return min; }
    int Max() const { return max; }
    // Wraps around at the ends of the int range instead of overflowing.
    int Length() const { return static_cast<int>(static_cast<std::int64_t>(max) - min); }

    // From `min` to `max`, both inclusive.
    int GetRandom() const;

    friend void LoadValue(RangeInt& value, const nlohmann::json& json);

private:
    int min = 0;
    int max = 0;
};

}  // namespace Zelvo::Tools::Serializable
