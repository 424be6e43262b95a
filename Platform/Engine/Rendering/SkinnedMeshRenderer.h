#pragma once

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

// Renders a mesh deformed by a skeleton.
class SkinnedMeshRenderer final : public Renderer {
    ZELVO_CLASS(SkinnedMeshRenderer, Renderer, "Engine")
};

}  // namespace Engine
