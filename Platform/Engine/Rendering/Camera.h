#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace Engine {

// A camera. Only the orthographic projection's size is modelled.
class Camera final : public SwitchableComponent {
    ZELVO_CLASS(Camera, SwitchableComponent, "Engine")

public:
    // Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

private:
    float orthographicSize_ = 5;
};

}  // namespace Engine
