/*
 * Holds what the program knows about its installation in one process-wide object and passes quit,
 * focus and pause on to the active components. The accessors all go through State(), which makes
 * that object on its first call. Quit handlers collect there until Quit() takes the whole list and
 * runs it.
 */
#include "Platform/Engine/App/Application.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Internal/Moments.h"

namespace Engine {

std::string_view InstallModeName(InstallMode mode) {
    switch (mode) {
        case InstallMode::Store: return "Store";
        case InstallMode::DeveloperBuild: return "DeveloperBuild";
        case InstallMode::Adhoc: return "Adhoc";
        case InstallMode::Enterprise: return "Enterprise";
        case InstallMode::Editor: return "Editor";
        // Unknown, and a number cast to the enum that matches no case, both end at the return
        // below the switch.
        case InstallMode::Unknown: break;
    }
    return "Unknown";
}

namespace {
struct ApplicationState {
    std::string dataPath;
    bool editor = false;
    bool playing = true;
    std::optional<std::string> installerName;
    InstallMode installMode = InstallMode::Unknown;
    // std::less<> lets Setting() search with a string_view without building a string for the key.
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<std::function<void()>> quitHandlers;
};

std::string DefaultDataPath() {
    // An empty HOME counts as unset; otherwise the path would start at the root folder.
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zelvo";
    return "zelvo-data";
}

ApplicationState& State() {
    // Never deleted, so code that runs while the process shuts down can still use it. HOME is read
    // just once, here.
    static auto* state =
        new ApplicationState{DefaultDataPath(), false, true, std::nullopt, InstallMode::Unknown, {}, {}};
    return *state;
}
}  // namespace

std::string Application::DataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }
bool Application::IsEditor() { return State().editor; }
void Application::SetIsEditor(bool editor) { State().editor = editor; }
bool Application::IsPlaying() { return State().playing; }
void Application::SetIsPlaying(bool playing) { State().playing = playing; }
std::optional<std::string> Application::InstallerName() { return State().installerName; }
void Application::SetInstallerName(std::optional<std::string> name) { State().installerName = std::move(name); }
InstallMode Application::GetInstallMode() { return State().installMode; }
void Application::SetInstallMode(InstallMode mode) { State().installMode = mode; }

std::optional<std::string> Application::Setting(std::string_view key) {
    const auto& settings = State().settings;
    if (auto it = settings.find(key); it != settings.end()) return it->second;
    return std::nullopt;
}

void Application::SetSetting(std::string key, std::string value) {
    State().settings[std::move(key)] = std::move(value);
}

void Application::Quit() {
    Moments::CallEachActive(Runtime::ActiveList::Every, [](Component& c) { c.OnApplicationQuit(); });
    // The list is moved out before the loop, so a handler may call AddQuitHandler() without
    // disturbing the iteration. What it adds waits for the next Quit(), and handlers that have run
    // are not run again.
    auto handlers = std::move(State().quitHandlers);
    State().quitHandlers.clear();
    for (auto& handler : handlers) handler();
}

void Application::AddQuitHandler(std::function<void()> handler) {
    // An empty function is dropped here, since calling it in Quit() would throw
    // std::bad_function_call.
    if (handler) State().quitHandlers.push_back(std::move(handler));
}

void Application::SetFocus(bool hasFocus) {
    Moments::CallEachActive(Runtime::ActiveList::Every, [=](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Application::SetPause(bool paused) {
    Moments::CallEachActive(Runtime::ActiveList::Every, [=](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace Engine
