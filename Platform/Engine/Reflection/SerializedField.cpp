/*
 * Finds a serialized field by name in the target's class and hands the value to that field's own
 * assign function, turning a refusal into an exception that names both types.
 */
#include "Platform/Engine/Reflection/SerializedField.h"

#include <stdexcept>
#include <string>

#include "Platform/Engine/Reflection/TypeName.h"

namespace Engine {

void AssignSerializedField(Inspectable& target, std::string_view name, std::any value) {
    const ClassInfo& type = target.GetClass();
    const auto fields = type.SerializedFields();
    // Base classes come first; a field redeclared further down the chain wins.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        const FieldInfo& field = **it;
        if (field.name != name) continue;
        // The first match settles the outcome: if it refuses the value, a base class field of the
        // same name is not tried.
        if (!field.assign || !field.assign(target, value)) {
            const std::string start = "Field " + field.name + " of " + type.fullName + " is of type " +
                                      (field.type ? DemangledName(*field.type) : std::string("unknown"));
            if (!field.assign) throw std::invalid_argument(start + ", which cannot be copied in");
            // An empty std::any reports its type as void, so this case needs its own message
            // before the type is named below.
            if (!value.has_value()) throw std::invalid_argument(start + " and was given no value");
            throw std::invalid_argument(start + " and does not take a value of type " + DemangledName(value.type()));
        }
        return;
    }
    throw std::invalid_argument(type.fullName + " has no serialized field " + std::string(name));
}

}  // namespace Engine
