#pragma once

#include "Platform/Engine/Objects/Component.h"

// Marks the root of a constructed map; runs in the editor as well as in play.
class MapConstructor : public Engine::ScriptComponent {
    ZELVO_CLASS(MapConstructor, Engine::ScriptComponent, "")

public:
    static void DescribeClass(Engine::ClassBuilder<MapConstructor>& b) { b.RunInEditMode(); }

    MapConstructor() = default;
};
