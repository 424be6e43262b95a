/*
 * Hands out the shared material or a lazily made private copy.
 */
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    material_.reset();
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!material_) {
        material_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        // The suffix goes on once per copy, so "Red" becomes "Red (Instance)" however often it is
        // fetched.
        material_->SetName(material_->Name() + " (Instance)");
    }
    return material_;
}

}  // namespace Engine
