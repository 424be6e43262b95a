// Loads a project configuration from its own resources folder, logs through the toolkit and keeps a
// flag in the player preferences; exits non-zero when anything is off.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BuildConfig/ProjectConfig.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/EngineLog.h"
#include "Tools/Log/Log.h"
#include "Tools/Prefs/PlayerBoolPrefs.h"
#include "Tools/Utils/StringUtils.h"

namespace {

// Returns the exit code 1, so that main can report and leave in one statement.
int Fail(const std::string& what) {
    std::fprintf(stderr, "consumer: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: zelvo_consumer <work folder>");
    const std::filesystem::path work = argv[1];
    std::filesystem::create_directories(work / "Resources");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the configuration is loaded from it.
    std::ofstream(work / "Resources" / "ProjectConfig.json")
        << R"({"productName": "Outside Game", "isFirebaseActive": true})";
    // The folder, the data path and the log sink are set before the first Instance() call below,
    // which reads ProjectConfig from that folder.
    Engine::Resources::SetFolder(work / "Resources");
    Engine::Application::SetDataPath((work / "data").string());
    auto log = std::make_shared<Engine::CapturingLogSink>();
    Engine::EngineLog::SetSink(log);

    auto config = Zelvo::BuildConfig::ProjectConfig::Instance();
    if (!config) return Fail("ProjectConfig did not load");
    if (config->productName != "Outside Game" || !config->isFirebaseActive) return Fail("ProjectConfig fields wrong");
    config->Prebuild();

    Zelvo::Tools::Log::Log::Info(config.get(), Zelvo::Tools::Utils::StringUtils::Truncate("Loaded it", 6));
    // Truncating "Loaded it" to 6 leaves "Loaded". The whole list is compared, so an extra message
    // from loading or from Prebuild would fail here too.
    if (log->Texts() != std::vector<std::string>{"[ProjectConfig] Loaded\nat ProjectConfig"}) {
        return Fail("unexpected log: " + (log->Texts().empty() ? std::string("nothing") : log->Texts()[0]));
    }

    Zelvo::Tools::Prefs::PlayerBoolPrefs::SetValue("Consumer_Ran", true);
    // The fallback is false, so true can only come from the value stored above.
    if (!Zelvo::Tools::Prefs::PlayerBoolPrefs::GetValue("Consumer_Ran", false)) return Fail("preference lost");

    std::puts("consumer: ok");
    return 0;
}
