#pragma once

#include <string>

#include "Platform/Engine/Objects/Transform.h"

namespace Zelvo::Tools::Utils {

class TransformUtils {
public:
    // The names from the top-level object down to this one, joined with "/"; "null" for no object
    // or a destroyed one.
    static std::string GetPath(const Engine::Transform* current);
};

}  // namespace Zelvo::Tools::Utils
