#include "Tools/Serializable/RangeInt.h"

#include <cstdint>

#include "Platform/Engine/App/Random.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Serializable/RangeMembers.h"

namespace Zelvo::Tools::Serializable {

int RangeInt::GetRandom() const {
    // The generator's upper bound is exclusive; drawn in 64 bits, `max` + 1 exists also at the top
    // of the int range.
    return static_cast<int>(Engine::Random::Range(std::int64_t{min}, std::int64_t{max} + 1));
}

void LoadValue(RangeInt& value, const nlohmann::json& json) { LoadRangeMembers(value.min, value.max, json); }

}  // namespace Zelvo::Tools::Serializable
