/*
 * Registers the manifest generator with the engine's module table, so that it can be reached by
 * name.
 */
#include "Platform/Facebook/EditorAssembly.h"

#include "Platform/Engine/App/Modules.h"
#include "Platform/Facebook/ManifestMod.h"

namespace Facebook {

void EditorAssembly::Install() {
    Engine::Modules::Register(kName, "Facebook.Editor.ManifestMod", "GenerateManifest", &ManifestMod::GenerateManifest);
}

}  // namespace Facebook
