/*
 * Registers the project's settings with the engine's class description and supplies the prebuild
 * step that the build interface requires. That step does nothing here, so running it changes no
 * setting and no file.
 */
#include "BuildConfig/ProjectConfig.h"

namespace Zelvo::BuildConfig {

void ProjectConfig::Prebuild() {}

void ProjectConfig::DescribeClass(Engine::ClassBuilder<ProjectConfig>& b) {
    using Engine::Access;
    // Each text key repeats the name of its member, so renaming one means changing both.
    b.Field("companyName", &ProjectConfig::companyName, Access::Public)
        .Field("productName", &ProjectConfig::productName, Access::Public)
        .Field("applicationIdentifier", &ProjectConfig::applicationIdentifier, Access::Public)
        .Field("appleId", &ProjectConfig::appleId, Access::Public)
        .Field("privacyPolicyUrl", &ProjectConfig::privacyPolicyUrl, Access::Public)
        .Field("userTermsUrl", &ProjectConfig::userTermsUrl, Access::Public)
        .Field("googleStoreUrl", &ProjectConfig::googleStoreUrl, Access::Public)
        .Field("appleStoreUrl", &ProjectConfig::appleStoreUrl, Access::Public)
        .Field("isFirebaseActive", &ProjectConfig::isFirebaseActive, Access::Public);
}

}  // namespace Zelvo::BuildConfig
