#pragma once

#include <memory>

#include "Platform/Engine/Objects/SceneObject.h"

namespace Zelvo::Tools::Pool {

// A component of a pooled object, through which the object can be fetched from and released into
// a `SceneObjectPool`.
class IReusableObject {
public:
    virtual ~IReusableObject() = default;

    // The scene object the component belongs to.
    virtual std::shared_ptr<Engine::SceneObject> sceneObject() const = 0;
    // The object is being released through this component; it is still active.
    virtual void ReleaseForReuse() = 0;
};

}  // namespace Zelvo::Tools::Pool
