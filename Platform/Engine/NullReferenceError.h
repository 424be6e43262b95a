#pragma once

#include <stdexcept>

namespace Engine {

// Use of a missing or destroyed object where one is needed: the engine's null-object error.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Engine
