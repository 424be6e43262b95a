#pragma once

#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Zelvo::Tools::Attributes {

// Marks a field declaration as optional, which exempts it from required-field validation:
// `builder.Field("_hint", &C::_hint, Engine::Access::Private, Engine::kSerialized | NotRequiredField)`.
inline constexpr unsigned NotRequiredField = Engine::kNotRequiredField;

}  // namespace Zelvo::Tools::Attributes
