#pragma once

namespace Facebook {

// The Facebook SDK's editor code, reachable by name as module "Facebook.Unity.Editor". It is absent
// until installed, as in a project without the SDK's editor part.
class EditorAssembly {
public:
    static constexpr const char* kName = "Facebook.Unity.Editor";

    // Registers "Facebook.Unity.Editor.ManifestMod".GenerateManifest. Installing twice changes nothing.
    static void Install();
};

}  // namespace Facebook
