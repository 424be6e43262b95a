#pragma once

#include "Platform/Engine/Frame/YieldValue.h"

namespace Engine {

// A resumable sequence of steps, the unit of work of the routine scheduler. Each MoveNext runs one
// step and returns false once the sequence has ended; Current is what the last step yielded.
class StepSequence {
public:
    virtual ~StepSequence() = default;
    virtual bool MoveNext() = 0;
    virtual YieldValue Current() const = 0;
    // Rewinding is refused unless a sequence says otherwise.
    virtual void Reset();
    virtual void Dispose() {}
};

}  // namespace Engine
