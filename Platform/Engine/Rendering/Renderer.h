#pragma once

#include <memory>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Rendering/Material.h"

namespace Engine {

// Draws an object with a material. The shared material may serve many renderers; the renderer's
// own material is a copy of it made at first access, so that changing it touches this renderer only.
class Renderer : public Component {
    ZELVO_CLASS(Renderer, Component, "Engine")

public:
    static void DescribeClass(ClassBuilder<Renderer>& b) {
        b.Field("sharedMaterial", &Renderer::sharedMaterial_, Access::Private, kSerialized);
    }

    const std::shared_ptr<Material>& GetSharedMaterial() const { return sharedMaterial_; }
    // Replaces the shared material; the next access to the own material copies the new one.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // The renderer's own material instance, made at the first access: a copy of the shared
    // material, or a blank material when there is none.
    const std::shared_ptr<Material>& GetMaterial();

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> material_;
};

}  // namespace Engine
