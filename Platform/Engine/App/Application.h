#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// How the running build was installed.
enum class InstallMode { Unknown = 0, Store = 1, DeveloperBuild = 2, Adhoc = 3, Enterprise = 4, Editor = 5 };
std::string_view InstallModeName(InstallMode mode);

// What the application knows about itself and its device. The embedding program (the sample, a
// test) sets these before the game starts.
class Application {
public:
    // Folder of the application's durable data (player preferences among it). Unless set, it is
    // $HOME/.local/share/zelvo (or "zelvo-data" under the working folder when HOME is unset), one
    // folder that every run of every program of this user on the machine shares: preferences such
    // as the analytics install flags written by one run are found by the next. A program or test
    // that wants a fresh start sets a folder of its own before the first use of the preferences.
    static std::string DataPath();
    static void SetDataPath(std::string path);

    // Running inside the engine's editor; and, there, whether play mode is on.
    static bool IsEditor();
    static void SetIsEditor(bool editor);
    static bool IsPlaying();
    static void SetIsPlaying(bool playing);

    // The store application that installed the game; none when the device reports none (also the
    // default). Set it before analytics starts: the analytics user-property store reads it when it
    // is made, and warns "Property InstallerName is null" when there is none.
    static std::optional<std::string> InstallerName();
    static void SetInstallerName(std::optional<std::string> name);
    static InstallMode GetInstallMode();
    static void SetInstallMode(InstallMode mode);

    // Named settings of the application (addresses, switches); none when not set.
    static std::optional<std::string> Setting(std::string_view key);
    static void SetSetting(std::string key, std::string value);

    // Raises the quit moment on every active component, then runs the quit handlers (which
    // cancel outstanding work such as web requests).
    static void Quit();
    static void AddQuitHandler(std::function<void()> handler);
    static void SetFocus(bool hasFocus);
    static void SetPause(bool paused);
};

}  // namespace Engine
