/*
 * Recurses to the topmost parent first and appends each name on the way back, so A holding B
 * holding C gives "A/B/C".
 */
#include "Tools/Utils/TransformUtils.h"

#include "Platform/Engine/Objects/SceneObject.h"

namespace Zelvo::Tools::Utils {

std::string TransformUtils::GetPath(const Engine::Transform* current) {
    if (current == nullptr || current->GetSceneObject().IsDestroyed()) return "null";
    const std::string& name = current->GetSceneObject().Name();
    if (current->Parent() == nullptr) return name;
    return GetPath(current->Parent()) + "/" + name;
}

}  // namespace Zelvo::Tools::Utils
