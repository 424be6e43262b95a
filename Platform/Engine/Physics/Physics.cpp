/*
 * Finds trigger overlaps among registered colliders and reports when each begins and ends. A step
 * takes a snapshot of the colliders as bodies, sweeps them along one axis, tests the remaining
 * candidates exactly and merges the sorted result with the contacts of the previous step. Contacts
 * own their colliders, while bodies and overlaps hold raw pointers that serve only until handlers
 * run. Layer masks decide which pairs are considered at all.
 */
#include "Platform/Engine/Physics/Physics.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Objects/Internal/Moments.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Engine {

namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }

void CheckLayer(int layer) {
    if (!IsLayer(layer)) throw std::out_of_range("Layer " + std::to_string(layer) + " is outside [0, 32)");
}

// Orders pairs by first id, then second: (1, 5) comes before (2, 3). Sorting and merging must
// share this order.
template <class Pair>
bool ComesBefore(const Pair& a, std::uint64_t firstId, std::uint64_t secondId) {
    return a.firstId < firstId || (a.firstId == firstId && a.secondId < secondId);
}

float Coordinate(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The axis along which the bodies' centres spread the most: a sweep along it meets the fewest
// bodies whose ranges overlap, also when a level is laid out along one corridor.
template <class Body>
int WidestAxis(const std::vector<Body>& bodies) {
    double sum[3] = {};
    double squares[3] = {};
    for (const Body& body : bodies) {
        for (int axis = 0; axis < 3; ++axis) {
            const double centre =
                0.5 * (double{Coordinate(body.shape.boundsMin, axis)} + Coordinate(body.shape.boundsMax, axis));
            sum[axis] += centre;
            squares[axis] += centre * centre;
        }
    }
    const double count = static_cast<double>(bodies.size());
    int widest = 0;
    double widestSpread = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // The sum of squared distances from the mean, which ranks axes as variance would. Centres
        // at 0, 0 and 6 give 36 - 36 / 3 = 24. The division needs at least one body.
        const double spread = squares[axis] - sum[axis] * sum[axis] / count;
        if (spread > widestSpread) {
            widest = axis;
            widestSpread = spread;
        }
    }
    return widest;
}

// Needs a collider that is already owned by a shared pointer, as those attached to a scene object
// are.
std::shared_ptr<Collider> Hold(Collider* collider) {
    return std::static_pointer_cast<Collider>(collider->shared_from_this());
}

}  // namespace

// All bits set: every pair of layers reports until told otherwise.
PhysicsWorld::PhysicsWorld() { reportMasks_.fill(~std::uint32_t{0}); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // Each pair is stored in both masks so that lookups work in either order. Ignoring layers 3
    // and 5 clears bit 5 in mask 3 and bit 3 in mask 5.
    const std::uint32_t bitA = std::uint32_t{1} << layerA;
    const std::uint32_t bitB = std::uint32_t{1} << layerB;
    if (ignore) {
        reportMasks_[layerA] &= ~bitB;
        reportMasks_[layerB] &= ~bitA;
    } else {
        reportMasks_[layerA] |= bitB;
        reportMasks_[layerB] |= bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return !LayersReport(layerA, layerB);
}

bool PhysicsWorld::LayersReport(int layerA, int layerB) const {
    // An object's layer can be any integer, so an out-of-range one reports nothing here instead of
    // throwing in the middle of a step; it would also be an invalid index and shift.
    if (!IsLayer(layerA) || !IsLayer(layerB)) return false;
    return (reportMasks_[layerA] >> layerB & 1u) != 0;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.worldSlot_ != Collider::kNotInWorld) return;
    // The collider remembers its index in colliders_, which lets Unregister find it without a
    // search.
    collider.worldSlot_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const std::size_t slot = collider.worldSlot_;
    if (slot == Collider::kNotInWorld) return;
    // The last collider fills the gap, so removal takes constant time but changes the list order.
    // When the collider is itself the last, these lines assign it to its own slot, which is why
    // its slot is reset only at the end.
    colliders_[slot] = colliders_.back();
    colliders_[slot]->worldSlot_ = slot;
    colliders_.pop_back();
    collider.worldSlot_ = Collider::kNotInWorld;
}

void PhysicsWorld::Forget(const Component& component) {
    const auto* collider = dynamic_cast<const Collider*>(&component);
    if (!collider || collider->worldSlot_ == Collider::kNotInWorld) return;
    // The component arrives as const; the list entry supplies the mutable collider that Unregister
    // needs.
    Unregister(*colliders_[collider->worldSlot_]);
}

void PhysicsWorld::Step() {
    CollectBodies();
    FindOverlaps();

    // Both lists are sorted by pair, so one merge finds what started, what goes on and what ended.
    std::vector<Contact> current;
    // Each overlap adds exactly one contact to `current`, either carried over or new.
    current.reserve(overlaps_.size());
    std::vector<Contact> ended;
    std::vector<Contact> started;
    std::size_t old = 0;
    for (const Overlap& overlap : overlaps_) {
        // Old pairs that sort before the current overlap no longer exist. With old pairs (1, 2)
        // and (1, 5) and new ones (1, 2) and (3, 4), the first goes on, (1, 5) ends and (3, 4)
        // starts. A collider unregistered since the last step has no overlaps, so its contacts end
        // the same way.
        while (old < contacts_.size() && ComesBefore(contacts_[old], overlap.firstId, overlap.secondId)) {
            ended.push_back(std::move(contacts_[old++]));
        }
        if (old < contacts_.size() && contacts_[old].firstId == overlap.firstId &&
            contacts_[old].secondId == overlap.secondId) {
            current.push_back(std::move(contacts_[old++]));
            continue;
        }
        current.push_back({overlap.firstId, overlap.secondId, Hold(overlap.first), Hold(overlap.second)});
        started.push_back(current.back());
    }
    while (old < contacts_.size()) ended.push_back(std::move(contacts_[old++]));
    // The new state is stored before any handler runs, and the loops below walk local lists, so
    // handlers can't disturb the iteration.
    contacts_ = std::move(current);

    for (const Contact& contact : ended) Notify(contact, false);
    for (const Contact& contact : started) Notify(contact, true);
}

void PhysicsWorld::CollectBodies() {
    bodies_.clear();
    bodies_.reserve(colliders_.size());
    for (Collider* collider : colliders_) {
        const SceneObject& object = collider->GetSceneObject();
        // World shapes are computed once per step here, so the pair tests work on fixed values.
        bodies_.push_back(
            {collider, &object, collider->WorldShape(), collider->id_, object.Layer(), collider->IsTrigger(), 0, 0});
    }
    // WidestAxis divides by the number of bodies.
    if (bodies_.empty()) return;
    const int axis = WidestAxis(bodies_);
    for (Body& body : bodies_) {
        body.sweepMin = Coordinate(body.shape.boundsMin, axis);
        body.sweepMax = Coordinate(body.shape.boundsMax, axis);
    }
    std::sort(bodies_.begin(), bodies_.end(), [](const Body& a, const Body& b) { return a.sweepMin < b.sweepMin; });
}

// Sort and sweep along one axis: only bodies whose ranges meet along it are tested further.
void PhysicsWorld::FindOverlaps() {
    overlaps_.clear();
    const std::size_t count = bodies_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Body& a = bodies_[i];
        // Bodies are sorted by sweepMin, so the first one starting beyond a's end rules out all
        // later ones. For ranges [0, 2], [1, 3] and [2.5, 4], the first is paired with the second
        // only, and the second with the third.
        for (std::size_t j = i + 1; j < count && bodies_[j].sweepMin <= a.sweepMax; ++j) {
            const Body& b = bodies_[j];
            // The filters run from cheap to costly: at least one trigger, different objects,
            // reporting layers, then bounds before the exact shapes.
            if (!a.trigger && !b.trigger) continue;
            if (a.object == b.object) continue;
            if (!LayersReport(a.layer, b.layer)) continue;
            if (!a.shape.BoundsOverlap(b.shape) || !a.shape.Overlaps(b.shape)) continue;
            // The sweep meets a pair in order of position, which can flip between steps. Putting
            // the smaller id first gives the pair one identity, so the merge in Step recognises
            // it.
            if (a.id < b.id) {
                overlaps_.push_back({a.id, b.id, a.collider, b.collider});
            } else {
                overlaps_.push_back({b.id, a.id, b.collider, a.collider});
            }
        }
    }
    // Sorting by id also makes the order of reports independent of where the bodies are.
    std::sort(overlaps_.begin(), overlaps_.end(),
              [](const Overlap& a, const Overlap& b) { return ComesBefore(a, b.firstId, b.secondId); });
}

void PhysicsWorld::Notify(const Contact& contact, bool entered) {
    // Both objects are told, each receiving the other's collider, with the smaller id's object
    // first.
    Notify(*contact.first, *contact.second, entered);
    Notify(*contact.second, *contact.first, entered);
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool entered) {
    // A copy on purpose: it holds the object while handlers run, and they may destroy it.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<SceneObject> object = self.GetSceneObjectPtr();
    if (!object) return;
    // The copy keeps components alive that a handler removes; ones added meanwhile don't get this
    // report.
    const auto components = object->Components();  // handlers may add or remove components
    for (const auto& component : components) {
        // Checked on each turn, since an earlier handler may have destroyed this component. One
        // whose creation moment hasn't run gets no overlap reports.
        if (component->IsDestroyed() || !component->created_) continue;
        Moments::Call(*component, [&](Component& receiver) {
            if (entered) {
                receiver.OnOverlapBegin(other);
            } else {
                receiver.OnOverlapEnd(other);
            }
        });
    }
}

}  // namespace Engine
