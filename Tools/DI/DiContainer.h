#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "Platform/Engine/Reflection/Fields.h"
#include "Platform/Engine/Reflection/TypeName.h"

namespace Zelvo::Tools::DI {

// Objects bound under a class and a text id, for code that fetches them instead of holding a
// reference. The class key is the type the caller names (or the declared type of the argument),
// never the bound object's run-time class, so a base class or an interface is a key of its own.
// Lives for the process; used from one thread.
class DiContainer {
    ZELVO_STATIC_CLASS(DiContainer, "Zelvo::Tools::DI")

public:
    static inline const std::string DefaultId;

    DiContainer() = delete;

    // Replaces, without notice, whatever was bound under the class and id. Null may be bound.
    template <class T>
    static void BindInstance(std::shared_ptr<T> instance, const std::string& instanceId = DefaultId) {
        Engine::RequireOwnClassIfDescribed<T>();
        Instances()[typeid(T)][instanceId] = std::move(instance);
    }

    // Throws std::runtime_error when nothing was ever bound under the class, and std::out_of_range
    // (the id map's key-not-found error) when the class has no binding under this id.
    template <class T>
    static std::shared_ptr<T> GetInstance(const std::string& instanceId = DefaultId) {
        const auto& instances = Instances();
        const auto byId = instances.find(typeid(T));
        if (byId == instances.end()) throw std::runtime_error(NoInstanceMessage(Engine::TypeName<T>()));
        return std::static_pointer_cast<T>(byId->second.at(instanceId));
    }

    // Removes the binding under the class and id, whatever object it holds: the argument only names
    // the class. Silent when nothing is bound there.
    template <class T>
    static void UnbindInstance(const std::shared_ptr<T>& /*instance*/, const std::string& instanceId = DefaultId) {
        Engine::RequireOwnClassIfDescribed<T>();
        auto& instances = Instances();
        if (const auto byId = instances.find(typeid(T)); byId != instances.end()) byId->second.erase(instanceId);
    }

private:
    // An id map, once made for a class, stays even when it empties.
    using InstanceMap = std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>>;

    static InstanceMap& Instances();
    static std::string NoInstanceMessage(const std::string& typeName);
};

}  // namespace Zelvo::Tools::DI
