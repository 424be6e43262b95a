// The social SDK's settings rewrite: any settings file is rewritten (and then the missing manifest
// step fails), refused as not supported, or refused for a marker on its last line; never a crash. A
// refused file is left as it was, and no temporary file stays behind.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "BuildConfig/FacebookConfig.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/App/Modules.h"

namespace {

namespace fs = std::filesystem;
using Zelvo::BuildConfig::FacebookConfig;

struct Setup {
    fs::path dataFolder = fs::temp_directory_path() / ("zelvo-fuzz-facebook-" + std::to_string(getpid()));
    fs::path settings = dataFolder / "FacebookSDK/SDK/Resources/FacebookSettings.asset";
    std::shared_ptr<FacebookConfig> config = std::make_shared<FacebookConfig>();

    Setup() {
        fs::create_directories(settings.parent_path());
        Engine::Application::SetDataPath(dataFolder.string());
        config->appId = "222";
        config->appName = "New";
    }
    ~Setup() {
        std::error_code ignored;
        fs::remove_all(dataFolder, ignored);
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool OnlyTheSettingsFile(const Setup& setup) {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(setup.settings.parent_path())) ++files;
    return files == 1 && fs::is_regular_file(setup.settings);
}

// Every marker line left in the rewritten file is followed by its new item line, both items are
// there, and every line ends with a line break.
bool LooksRewritten(std::string_view text) {
    if (text.empty() || text.back() != '\n') return false;
    bool afterAppIds = false;
    bool afterAppLabels = false;
    bool hasAppId = false;
    bool hasAppName = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if ((afterAppIds && line != "  - 222") || (afterAppLabels && line != "  - New")) return false;
        afterAppIds = line == "  appIds:";
        afterAppLabels = line == "  appLabels:";
        hasAppId = hasAppId || line == "  - 222";
        hasAppName = hasAppName || line == "  - New";
    }
    return !afterAppIds && !afterAppLabels && hasAppId && hasAppName;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& setup = TheSetup();
    const std::string original(reinterpret_cast<const char*>(data), size);
    std::ofstream(setup.settings, std::ios::binary | std::ios::trunc) << original;
    try {
        setup.config->Prebuild();
        std::abort();  // the manifest step has no module behind it
    } catch (const std::out_of_range&) {
        if (Read(setup.settings) != original) std::abort();
    } catch (const std::runtime_error& error) {
        const std::string_view message = error.what();
        if (message == "FacebookSettings format is not supported") {
            if (Read(setup.settings) != original) std::abort();
        } else if (message == "Exception while generating androidManifest.xml") {
            try {
                std::rethrow_if_nested(error);
                std::abort();
            } catch (const Engine::ModuleLookupError&) {
            }
            if (!LooksRewritten(Read(setup.settings))) std::abort();
        } else {
            std::abort();
        }
    }
    if (!OnlyTheSettingsFile(setup)) std::abort();
    return 0;
}
