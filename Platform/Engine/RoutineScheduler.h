#pragma once

namespace Engine {

class Component;

// Runs step sequences started on components.
class RoutineScheduler {
public:
    // Steps the routines that are due this frame.
    void Step() {}
    // Stops every routine running on the component.
    void StopAll(const Component&) {}
};

}  // namespace Engine
