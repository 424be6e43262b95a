/*
 * Keeps a process-wide table from module to class to method name and calls the functions found
 * there. Register() fills the table, IsLoaded() and Invoke() search it, and all three take the
 * registry's mutex while they touch it. Invoke() copies the function out under the lock and calls
 * it after release.
 */
#include "Platform/Engine/App/Modules.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {
using Methods = std::map<std::string, Modules::StaticMethod, std::less<>>;
using Classes = std::map<std::string, Methods, std::less<>>;

struct Registry {
    std::mutex mutex;
    std::map<std::string, Classes, std::less<>> modules;
};

Registry& TheRegistry() {
    static auto* registry = new Registry();  // lives as long as the process, like loaded code
    return *registry;
}

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }
}  // namespace

void Modules::Register(std::string module, std::string className, std::string methodName, StaticMethod method) {
    // Refused before the table is touched, so an empty function leaves no module or class entry
    // behind and cannot fail later inside Invoke().
    if (!method) throw std::invalid_argument("Modules: no method given for " + className + "." + methodName);
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.modules[std::move(module)][std::move(className)][std::move(methodName)] = std::move(method);
}

bool Modules::IsLoaded(std::string_view module) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.modules.find(module) != registry.modules.end();
}

void Modules::Invoke(std::string_view module, std::string_view className, std::string_view methodName) {
    // A copy, not a reference into the table: once the lock is gone, another registration may
    // replace the stored function, even while this one runs.
    StaticMethod method;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        const auto foundModule = registry.modules.find(module);
        if (foundModule == registry.modules.end()) {
            throw ModuleLookupError("Could not load module " + Quoted(module));
        }
        const auto foundClass = foundModule->second.find(className);
        if (foundClass == foundModule->second.end()) {
            throw ModuleLookupError("Could not find class " + Quoted(className) + " in module " + Quoted(module));
        }
        const auto foundMethod = foundClass->second.find(methodName);
        if (foundMethod == foundClass->second.end()) {
            throw ModuleLookupError("Could not find static method " + Quoted(methodName) + " of class " +
                                    Quoted(className));
        }
        method = foundMethod->second;
    }
    method();  // outside the lock: the method may itself look up or register code
}

}  // namespace Engine
