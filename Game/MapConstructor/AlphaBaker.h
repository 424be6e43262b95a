#pragma once

#include "Platform/Engine/Objects/Component.h"

// Marks an object for the map-construction tools; runs in the editor as well as in play.
class AlphaBaker : public Engine::ScriptComponent {
    ZELVO_CLASS(AlphaBaker, Engine::ScriptComponent, "")

public:
    static void DescribeClass(Engine::ClassBuilder<AlphaBaker>& b) { b.RunInEditMode(); }

    AlphaBaker() = default;
};
