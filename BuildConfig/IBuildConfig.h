#pragma once

namespace Zelvo::BuildConfig {

// A configuration asset that prepares the project before a build. Build tooling in the editor
// calls it; the game never does.
class IBuildConfig {
public:
    virtual ~IBuildConfig() = default;
    virtual void Prebuild() = 0;

protected:
    IBuildConfig() = default;
    IBuildConfig(const IBuildConfig&) = default;
    IBuildConfig& operator=(const IBuildConfig&) = default;
};

}  // namespace Zelvo::BuildConfig
