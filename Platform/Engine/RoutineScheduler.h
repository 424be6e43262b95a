#pragma once

#include <memory>

namespace Engine {

class Component;

// A resumable step sequence that the scheduler runs on a component. (Filled in with the scheduler.)
class StepSequence;
class RoutineState;
// The scheduler's handle of a started routine; null means nothing was started.
using RoutineHandle = std::shared_ptr<RoutineState>;

// Runs step sequences started on components.
class RoutineScheduler {
public:
    // Steps the routines that are due this frame.
    void Step() {}
    // Stops every routine running on the component.
    void StopAll(const Component&) {}
};

}  // namespace Engine
