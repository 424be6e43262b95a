#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A module, class or method asked for by name that is not there.
class ModuleLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Code reached by name at run time, with no compile-time link to it: named modules holding named
// classes with static methods that take nothing. Nothing is loaded from disk; a module is there once
// something registered it.
class Modules {
public:
    using StaticMethod = std::function<void()>;

    // Adds the method, and its class and module when they are new; a second registration of the
    // same method replaces the first.
    static void Register(std::string module, std::string className, std::string methodName, StaticMethod method);

    static bool IsLoaded(std::string_view module);

    // Calls the static method. Throws ModuleLookupError when the module, the class or the method is
    // missing; what the method itself throws reaches the caller unchanged.
    static void Invoke(std::string_view module, std::string_view className, std::string_view methodName);
};

}  // namespace Engine
