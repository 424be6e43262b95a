#include "Tools/Serializable/RangeInt.h"

#include <limits>

#include "Platform/Engine/App/Random.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Serializable/RangeMembers.h"

namespace Zelvo::Tools::Serializable {

int RangeInt::GetRandom() const {
    // The generator's upper bound is exclusive; at the top of the int range there is no bound past
    // `max`, so `max` itself cannot come there.
    const int upper = max < std::numeric_limits<int>::max() ? max + 1 : max;
    return Engine::Random::Range(min, upper);
}

void LoadValue(RangeInt& value, const nlohmann::json& json) { LoadRangeMembers(value.min, value.max, json); }

}  // namespace Zelvo::Tools::Serializable
