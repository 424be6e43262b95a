#include "Tools/Serializable/RangeFloat.h"

#include "Platform/Engine/App/Random.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Serializable/RangeMembers.h"

namespace Zelvo::Tools::Serializable {

float RangeFloat::GetRandom() const { return Engine::Random::Range(min, max); }

void LoadValue(RangeFloat& value, const nlohmann::json& json) { LoadRangeMembers(value.min, value.max, json); }

}  // namespace Zelvo::Tools::Serializable
