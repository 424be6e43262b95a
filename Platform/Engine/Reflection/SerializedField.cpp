#include "Platform/Engine/Reflection/SerializedField.h"

#include <stdexcept>
#include <string>

namespace Engine {

void AssignSerializedField(Inspectable& target, std::string_view name, std::any value) {
    const ClassInfo& type = target.GetClass();
    const auto fields = type.SerializedFields();
    // Base classes come first; a field redeclared further down the chain wins.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        const FieldInfo& field = **it;
        if (field.name != name) continue;
        if (!field.assign || !field.assign(target, value)) {
            throw std::invalid_argument("Field " + field.name + " of " + type.fullName +
                                        " does not take a value of this type");
        }
        return;
    }
    throw std::invalid_argument(type.fullName + " has no serialized field " + std::string(name));
}

}  // namespace Engine
