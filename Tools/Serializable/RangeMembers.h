#pragma once

#include <nlohmann/json.hpp>

#include "Platform/Engine/Reflection/Fields.h"

namespace Zelvo::Tools::Serializable {

// Reads the "min" and "max" members of a range; a member left out keeps its value.
template <class T>
void LoadRangeMembers(T& min, T& max, const nlohmann::json& json) {
    if (!json.is_object()) throw Engine::FieldLoadError("expects an object with min and max");
    T loadedMin = min;
    T loadedMax = max;
    if (auto it = json.find("min"); it != json.end()) Engine::LoadValue(loadedMin, *it);
    if (auto it = json.find("max"); it != json.end()) Engine::LoadValue(loadedMax, *it);
    min = loadedMin;
    max = loadedMax;
}

}  // namespace Zelvo::Tools::Serializable
