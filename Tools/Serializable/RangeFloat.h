#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Zelvo::Tools::Serializable {

// A minimum and a maximum set in the editor (in data files: {"min": .., "max": ..}), with a random
// pick between them.
class RangeFloat {
public:
    RangeFloat() = default;
    RangeFloat(float min, float max) : min(min), max(max) {}

    float Min() const { return min; }
    float Max() const { return max; }
    float Length() const { return max - min; }

    // Between the two, both inclusive.
    float GetRandom() const;

    friend void LoadValue(RangeFloat& value, const nlohmann::json& json);

private:
    float min = 0;
    float max = 0;
};

}  // namespace Zelvo::Tools::Serializable
