#pragma once

#include <stdexcept>

namespace Engine {

// A request that the object does not support at all (as opposed to one made at the wrong moment).
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Engine
