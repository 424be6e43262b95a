#pragma once

#include <string>

#include "BuildConfig/IBuildConfig.h"
#include "Tools/Singleton/ConfigSingleton.h"

namespace Zelvo::BuildConfig {

// The product's identity, its store and legal links, and whether the Firebase services start.
// Loaded from the resources asset "ProjectConfig"; nothing in the code writes these.
class ProjectConfig : public Tools::Singleton::ConfigSingleton<ProjectConfig>, public IBuildConfig {
    ZELVO_CLASS(ProjectConfig, Tools::Singleton::ConfigSingleton<ProjectConfig>, "Zelvo::BuildConfig")

public:
    std::string companyName;
    std::string productName;
    std::string applicationIdentifier;
    std::string appleId;
    std::string privacyPolicyUrl;
    std::string userTermsUrl;
    std::string googleStoreUrl;
    std::string appleStoreUrl;
    bool isFirebaseActive = false;

    void Prebuild() override;

    static void DescribeClass(Engine::ClassBuilder<ProjectConfig>& b);
};

}  // namespace Zelvo::BuildConfig
