#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Math.h"
#include "Platform/Engine/Objects/Object.h"

namespace Engine {

// Shader settings: here only colour properties, by name.
class Material final : public Object {
    ZELVO_CLASS(Material, Object, "Engine")

public:
    Material() = default;
    // A new material with the name and properties of `source`.
    explicit Material(const Material& source);
    Material& operator=(const Material&) = delete;

    bool HasColor(std::string_view property) const;
    // The colour of the property; (0, 0, 0, 0) when it was never set.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace Engine
