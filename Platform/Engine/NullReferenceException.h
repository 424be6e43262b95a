#pragma once

#include <memory>
#include <stdexcept>

#include "Platform/Engine/Object.h"

namespace Engine {

// Raised when code reaches through a reference that holds no object, or a destroyed one.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object") {}
};

// The object behind the reference; throws NullReferenceException when the engine's object test fails.
template <class T>
T& Deref(const std::shared_ptr<T>& object) {
    if (IsNull(object)) throw NullReferenceException();
    return *object;
}

}  // namespace Engine
