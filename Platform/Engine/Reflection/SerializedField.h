#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Engine {

// Sets a serialized field by name, the way a loaded scene or the editor fills a
// component before its creation moment. The value must be of exactly the field's type. Throws
// std::invalid_argument when the class has no serialized field of that name, or when the type
// differs: then the message names the field's type and the type given ("Field _count of Testing::Settings
// is of type int and does not take a value of type double"); an int literal does not fill a float.
void AssignSerializedField(Inspectable& target, std::string_view name, std::any value);

template <class T>
void SetSerializedField(Inspectable& target, std::string_view name, T value) {
    AssignSerializedField(target, name, std::any(std::move(value)));
}

}  // namespace Engine
