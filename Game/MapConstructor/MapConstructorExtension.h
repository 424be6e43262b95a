#pragma once

#include "Platform/Engine/Objects/Component.h"

// The abstract base of the map constructor's extensions; runs in the editor as well as in play.
class MapConstructorExtension : public Engine::ScriptComponent {
    ZELVO_CLASS(MapConstructorExtension, Engine::ScriptComponent, "")

public:
    static void DescribeClass(Engine::ClassBuilder<MapConstructorExtension>& b) { b.RunInEditMode(); }

    MapConstructorExtension() = default;
    ~MapConstructorExtension() override = 0;  // abstract without adding an operation
};

inline MapConstructorExtension::~MapConstructorExtension() = default;
