// The player preferences opening a damaged file: whatever bytes the store file holds, the store opens
// it, or reports it through the engine log, moves it aside and starts empty; never a crash. What is
// written afterwards reads back, before and after reopening, unless the log says why not.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Storage/Internal/PrefsDatabase.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

struct Setup {
    fs::path dataFolder = fs::temp_directory_path() / ("zelvo-fuzz-prefs-" + std::to_string(getpid()));
    fs::path file = dataFolder / Engine::PrefsDatabase::kFileName;
    std::shared_ptr<Engine::CapturingLogSink> log = std::make_shared<Engine::CapturingLogSink>();

    Setup() {
        fs::create_directories(dataFolder);
        Engine::Application::SetDataPath(dataFolder.string());
        Engine::EngineLog::SetSink(log);
    }
    ~Setup() {
        PlayerPrefs::Close();
        std::error_code ignored;
        fs::remove_all(dataFolder, ignored);
    }

    // The store closed and the folder empty: no journal or moved-aside file of an earlier input.
    void Clear() const {
        PlayerPrefs::Close();
        for (const auto& entry : fs::directory_iterator(dataFolder)) fs::remove_all(entry.path());
        log->Clear();
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

bool MovedAsideFileExists(const Setup& setup) {
    for (const auto& entry : fs::directory_iterator(setup.dataFolder)) {
        if (entry.path().filename().string().starts_with(std::string(Engine::PrefsDatabase::kFileName) + ".damaged")) {
            return true;
        }
    }
    return false;
}

// Every line is an error of the store; a line that says the file was moved aside is true.
void CheckLog(const Setup& setup) {
    for (const auto& line : setup.log->Lines()) {
        if (line.level != Engine::LogLevel::Error || !line.text.starts_with("PlayerPrefs: ")) std::abort();
        if (line.text.find("; moved it to ") != std::string::npos && !MovedAsideFileExists(setup)) std::abort();
    }
}

bool ReadsBackWhatWasWritten() {
    return PlayerPrefs::GetInt("Coins", -1) == 7 && PlayerPrefs::GetString("Name") == "Ann" &&
           !PlayerPrefs::HasKey("GeoRegionCode");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& setup = TheSetup();
    setup.Clear();
    std::ofstream(setup.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // What the game reads and writes at start-up.
    (void)PlayerPrefs::HasKey("AdjustAnalyticsProvider_InstallSent");
    (void)PlayerPrefs::GetString("GeoCountryCode", "BR");
    (void)PlayerPrefs::GetInt("Coins");
    PlayerPrefs::SetInt("Coins", 7);
    PlayerPrefs::SetString("Name", "Ann");
    PlayerPrefs::DeleteKey("GeoRegionCode");
    const bool sameSession = ReadsBackWhatWasWritten();
    PlayerPrefs::Close();
    const bool reopened = ReadsBackWhatWasWritten();
    CheckLog(setup);
    if ((!sameSession || !reopened) && setup.log->Lines().empty()) std::abort();
    return 0;
}
