/*
 * Walks the class's reflected instance fields in the editor and logs an error for each required
 * one without a value.
 */
#include "Tools/Components/RequiredFieldsComponent.h"

#include "Tools/Log/Log.h"
#include "Tools/Utils/TransformUtils.h"

namespace Zelvo::Tools::Components {

void RequiredFieldsComponent::OnEditorValidate() {
    // Asks for the object's run-time class, so fields declared by derived components are checked
    // through this one method.
    const Engine::ClassInfo& type = GetClass();
    for (const Engine::FieldInfo* field : type.InstanceFields()) {
        if (!field->IsSerialized() || field->Has(Engine::kNotRequiredField)) continue;
        // An unset field does not stop the loop, so one validation reports them all.
        if (field->isSet(*this)) continue;
        const std::string path = Utils::TransformUtils::GetPath(&GetTransform());
        Log::Log::Error(this, "Field <b>" + field->name + "</b> not set in component <b>" + type.simpleName +
                                  "</b> with hierarchy <b>" + path + "</b>");
    }
}

}  // namespace Zelvo::Tools::Components
