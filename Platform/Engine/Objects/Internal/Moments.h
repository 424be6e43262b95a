#pragma once

#include <exception>
#include <string>

#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Component.h"

namespace Engine {

// How the engine calls component moments: a moment that throws is logged and the engine goes on.
class Moments {
public:
    template <class F>
    static void Call(Component& component, F&& moment) {
        try {
            moment(component);
        } catch (const std::exception& error) {
            EngineLog::LogError(std::string(error.what()));
        }
    }
    // Sends a moment to every component of one of the runtime's active lists, in order of enabling.
    template <class F>
    static void CallEachActive(Runtime::ActiveList list, F&& moment) {
        Runtime::Get().ForEachActive(list, [&](Component& component) { Call(component, moment); });
    }
    // Brings the creation, enable and disable moments of one component in line with its state.
    static void Sync(Component& component);
    // In edit mode only components flagged to run in the editor get their moments.
    static bool RunsMoments(const Component& component);
};

}  // namespace Engine
