#pragma once

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

// Renders a static mesh.
class MeshRenderer final : public Renderer {
    ZELVO_CLASS(MeshRenderer, Renderer, "Engine")
};

}  // namespace Engine
