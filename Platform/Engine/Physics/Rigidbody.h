#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace Engine {

// A body that physics moves. The stand-in simulates no forces: a kinematic body is moved only by
// its transform, and trigger reports do not depend on bodies at all.
class Rigidbody final : public Component {
    ZELVO_CLASS(Rigidbody, Component, "Engine")

public:
    static void DescribeClass(ClassBuilder<Rigidbody>& b) {
        b.Field("isKinematic", &Rigidbody::isKinematic_, Access::Private, kSerialized);
    }

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

private:
    bool isKinematic_ = false;
};

}  // namespace Engine
