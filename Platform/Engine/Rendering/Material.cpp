/*
 * Stores colours by property name and copies them, with the name, into new materials.
 */
#include "Platform/Engine/Rendering/Material.h"

namespace Engine {

Material::Material(const Material& source) : Object(), colors_(source.colors_) { SetName(source.Name()); }

bool Material::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

Color Material::GetColor(std::string_view property) const {
    const auto found = colors_.find(property);
    return found == colors_.end() ? Color{} : found->second;
}

// The lookup works on the view itself, so a key string is built only when a property is set for
// the first time.
void Material::SetColor(std::string_view property, Color color) {
    const auto found = colors_.find(property);
    if (found != colors_.end()) {
        found->second = color;
    } else {
        colors_.emplace(std::string(property), color);
    }
}

}  // namespace Engine
