/*
 * Gives step sequences a default Reset that refuses by throwing.
 */
#include "Platform/Engine/StepSequence.h"

#include "Platform/Engine/NotSupportedError.h"

namespace Engine {

void StepSequence::Reset() { throw NotSupportedError("A step sequence cannot be rewound"); }

}  // namespace Engine
