#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/Physics/ColliderShape.h"

namespace Engine {

class Collider;
class Component;
class SceneObject;

// Trigger overlaps between colliders, computed on the fixed step.
//
// Every step compares the overlapping pairs with those of the step before and reports each change
// once: OnOverlapBegin when a pair starts to overlap, OnOverlapEnd when it stops. A pair counts
// when at least one of the two is a trigger, the two belong to different objects, and the layer
// setting lets their layers report. Reports go to every created, not destroyed component of both
// objects (enabled or not), with the other collider as argument: all exits of the step first, then
// all enters, each in the order the colliders were made. A collider that is disabled, whose object
// is deactivated, or that is destroyed leaves the world at once; its pairs end with exit reports at
// the next step, delivered to whatever components of the two objects are still alive.
class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Step();
    // Drops a destroyed component from the world if it is a collider.
    void Forget(const Component& component);

    // The layer-collision setting: by default every pair of layers, a layer with itself included,
    // reports. Layers outside [0, 32) throw std::out_of_range here and never report in a step.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Colliders taking part in the next step.
    std::size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class Collider;

    struct Body {
        Collider* collider;
        const SceneObject* object;
        ColliderShape shape;
        std::uint64_t id;
        int layer;
        bool trigger;
        float sweepMin;  // the bounds along the axis of the sweep
        float sweepMax;
    };
    struct Overlap {
        std::uint64_t firstId;  // the smaller id
        std::uint64_t secondId;
        Collider* first;
        Collider* second;
    };
    // A pair that overlapped at the last step. It holds both colliders, so a report can still name
    // one that was destroyed meanwhile.
    struct Contact {
        std::uint64_t firstId;
        std::uint64_t secondId;
        std::shared_ptr<Collider> first;
        std::shared_ptr<Collider> second;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    bool LayersReport(int layerA, int layerB) const;
    void CollectBodies();
    void FindOverlaps();
    static void Notify(const Contact& contact, bool entered);
    static void Notify(Collider& self, Collider& other, bool entered);

    std::vector<Collider*> colliders_;
    std::array<std::uint32_t, kLayerCount> reportMasks_{};
    std::vector<Contact> contacts_;  // sorted by (firstId, secondId)
    // Scratch space of one step, kept to avoid allocating every step.
    std::vector<Body> bodies_;
    std::vector<Overlap> overlaps_;
};

}  // namespace Engine
