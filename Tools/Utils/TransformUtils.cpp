#include "Tools/Utils/TransformUtils.h"

#include "Platform/Engine/GameObject.h"

namespace Zelvo::Tools::Utils {

std::string TransformUtils::GetPath(const Engine::Transform* current) {
    if (current == nullptr || current->GetGameObject().IsDestroyed()) return "null";
    const std::string& name = current->GetGameObject().Name();
    if (current->Parent() == nullptr) return name;
    return GetPath(current->Parent()) + "/" + name;
}

}  // namespace Zelvo::Tools::Utils
