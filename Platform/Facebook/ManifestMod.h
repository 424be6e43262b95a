#pragma once

#include <filesystem>

namespace Facebook {

// The SDK's Android manifest step.
class ManifestMod {
public:
    // Writes <data path>/Plugins/Android/AndroidManifest.xml with the first application id of
    // <data path>/FacebookSDK/SDK/Resources/FacebookSettings.asset. Throws std::runtime_error when
    // the settings hold no application id or a file cannot be read or written.
    static void GenerateManifest();

    static std::filesystem::path ManifestPath();
};

}  // namespace Facebook
