#pragma once

#include <string>

#include "BuildConfig/IBuildConfig.h"
#include "Tools/Singleton/ConfigSingleton.h"

namespace Zelvo::BuildConfig {

// The application id and label registered with Facebook. Before a build, `Prebuild` writes them into
// the Facebook SDK's settings file and has the SDK regenerate the Android manifest.
class FacebookConfig : public Tools::Singleton::ConfigSingleton<FacebookConfig>, public IBuildConfig {
    ZELVO_CLASS(FacebookConfig, Tools::Singleton::ConfigSingleton<FacebookConfig>, "Zelvo::BuildConfig")

public:
    std::string appId;
    std::string appName;
    std::string dataDeletionInstruction;

    // Replaces the item line after every "  appIds:" and "  appLabels:" marker of
    // <data path>/FacebookSDK/SDK/Resources/FacebookSettings.asset, then calls the SDK's
    // ManifestMod.GenerateManifest by name. Throws std::runtime_error "FacebookSettings format is not
    // supported" (file untouched) when a marker is missing, and a std::runtime_error "Exception while
    // generating androidManifest.xml" with the cause nested inside when the manifest step fails (the
    // rewritten file stays). A read error of the file reaches the caller as it is. The file is written
    // as a plain write would reach it (through symbolic links, shared by all its hard links, owner
    // and mode kept); one that the process may not write is refused with a
    // std::filesystem::filesystem_error and left untouched.
    void Prebuild() override;

    static void DescribeClass(Engine::ClassBuilder<FacebookConfig>& b);
};

}  // namespace Zelvo::BuildConfig
