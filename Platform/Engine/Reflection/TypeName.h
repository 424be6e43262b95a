#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Engine {

template <class T>
concept HasClassInfo = requires {
    { T::StaticClass() } -> std::same_as<const ClassInfo&>;
};

// The compiler's readable name of a type, namespaces included ("std::vector<int, ...>").
std::string DemangledName(const std::type_info& type);

// The full name of a type, namespaces included: its class descriptor's when it has one, else the
// compiler's name of the type.
template <class T>
std::string TypeName() {
    RequireOwnClassIfDescribed<T>();
    if constexpr (HasClassInfo<T>) {
        return T::StaticClass().fullName;
    } else {
        return DemangledName(typeid(T));
    }
}

}  // namespace Engine
