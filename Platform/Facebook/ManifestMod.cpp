/*
 * Turns the SDK's settings asset into an Android manifest that carries the application id. The
 * settings are searched line by line for the first id, which is then placed in a fixed XML text.
 * The id is read and checked before the output is opened, so a missing settings file or id leaves
 * an existing manifest as it was.
 */
#include "Platform/Facebook/ManifestMod.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Engine/App/Application.h"

namespace Facebook {

namespace {

std::filesystem::path SettingsPath() {
    return std::filesystem::path(Engine::Application::DataPath()) / "FacebookSDK/SDK/Resources/FacebookSettings.asset";
}

// Goes by exact indentation instead of parsing the asset: the line right after "  appIds:" must
// start with "  - ", and the rest of it is the id, so "  - 123" gives "123". Anything else there,
// or no such key, gives nothing.
std::optional<std::string> FirstAppId(std::istream& settings) {
    std::string line;
    while (std::getline(settings, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line != "  appIds:") continue;
        if (!std::getline(settings, line)) return std::nullopt;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        constexpr std::string_view kItem = "  - ";
        if (!line.starts_with(kItem)) return std::nullopt;
        return line.substr(kItem.size());
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path ManifestMod::ManifestPath() {
    return std::filesystem::path(Engine::Application::DataPath()) / "Plugins/Android/AndroidManifest.xml";
}

void ManifestMod::GenerateManifest() {
    std::ifstream settings(SettingsPath());
    if (!settings) throw std::runtime_error("FacebookSettings.asset not found");
    const auto appId = FirstAppId(settings);
    if (!appId || appId->empty()) throw std::runtime_error("FacebookSettings.asset holds no app id");

    const std::filesystem::path manifest = ManifestPath();
    std::filesystem::create_directories(manifest.parent_path());
    std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
           "  <application>\n"
           "    <meta-data android:name=\"com.facebook.sdk.ApplicationId\" android:value=\"fb"
        << *appId
        << "\" />\n"
           "  </application>\n"
           "</manifest>\n";
    // Closing flushes the buffered text, so a failed write shows in the state tested next, as does
    // a failed open.
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + manifest.string());
}

}  // namespace Facebook
