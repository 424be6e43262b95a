#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Objects/Object.h"

namespace Engine {

// The engine's null-object error: code reached through a reference that holds no object, or a
// destroyed one.
class NullReferenceException : public std::logic_error {
public:
    NullReferenceException() : std::logic_error("Object reference not set to an instance of an object") {}
    explicit NullReferenceException(const std::string& message) : std::logic_error(message) {}
};

// The object behind the reference; throws NullReferenceException when the engine's object test fails.
template <class T>
T& Deref(const std::shared_ptr<T>& object) {
    if (IsNull(object)) throw NullReferenceException();
    return *object;
}

}  // namespace Engine
