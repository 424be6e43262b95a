/*
 * Gives step sequences a default Reset that throws, so only a sequence overriding it can be
 * rewound.
 */
#include "Platform/Engine/Frame/StepSequence.h"

#include "Platform/Engine/Core/NotSupportedError.h"

namespace Engine {

void StepSequence::Reset() { throw NotSupportedError("A step sequence cannot be rewound"); }

}  // namespace Engine
