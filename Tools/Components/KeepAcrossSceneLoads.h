#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace Tools::Components {

// Keeps its scene object alive when another scene is loaded.
class KeepAcrossSceneLoads : public Engine::ScriptComponent {
    ZELVO_CLASS(KeepAcrossSceneLoads, Engine::ScriptComponent, "Tools::Components")

protected:
    void OnCreated() override;
};

}  // namespace Tools::Components
