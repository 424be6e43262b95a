#pragma once

#include "Platform/Engine/Renderer.h"

namespace Engine {

// Renders a static mesh.
class MeshRenderer final : public Renderer {
    ZELVO_CLASS(MeshRenderer, Renderer, "Engine")
};

}  // namespace Engine
