#pragma once

namespace Engine {

class Component;

// Trigger overlaps between colliders, computed on the fixed step.
class PhysicsWorld {
public:
    void Step() {}
    void Forget(const Component&) {}
};

}  // namespace Engine
