#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace Zelvo::Tools::Components {

// A script component that, in the editor, reports every serialized field left without a value.
class RequiredFieldsComponent : public Engine::ScriptComponent {
    ZELVO_CLASS(RequiredFieldsComponent, Engine::ScriptComponent, "Zelvo::Tools::Components")

public:
    RequiredFieldsComponent() = default;

protected:
    void OnEditorValidate() override;
};

}  // namespace Zelvo::Tools::Components
