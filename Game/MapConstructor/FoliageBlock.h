#pragma once

#include "Platform/Engine/Objects/Component.h"

// Marks an object as a block of foliage for the map-construction tools.
class FoliageBlock : public Engine::ScriptComponent {
    ZELVO_CLASS(FoliageBlock, Engine::ScriptComponent, "")

public:
    FoliageBlock() = default;
};
