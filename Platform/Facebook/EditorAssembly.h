#pragma once

namespace Facebook {

// The Facebook SDK's editor code, reachable by name as module "Facebook.Editor". It is absent
// until installed, as in a project without the SDK's editor part.
class EditorAssembly {
public:
    static constexpr const char* kName = "Facebook.Editor";

    // Registers "Facebook.Editor.ManifestMod".GenerateManifest. Installing twice changes nothing.
    static void Install();
};

}  // namespace Facebook
