/*
 * Gives each test its own clock, log sink and folders by installing them into the engine's
 * process-wide state. Time moves only when a test calls Advance, while RunFrame runs a frame at
 * the current time.
 */
#include "tests/Support/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"

namespace Testing {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so after it succeeds the string holds the
    // real folder path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

void EngineTest::SetUp() {
    clock_ = std::make_shared<Engine::ManualClock>(100.0);
    Engine::Runtime::Get().SetClock(clock_);
    log_ = std::make_shared<Engine::CapturingLogSink>();
    Engine::EngineLog::SetSink(log_);
    root_ = MakeTempFolder("zelvo-test");
    dataFolder_ = root_ / "data";
    resourcesFolder_ = root_ / "Resources";
    std::filesystem::create_directories(dataFolder_);
    std::filesystem::create_directories(resourcesFolder_);
    Engine::Application::SetDataPath(dataFolder_.string());
    Engine::Resources::SetFolder(resourcesFolder_);
}

void EngineTest::TearDown() {
    Engine::PlayerPrefs::Close();
    Engine::EngineLog::SetSink(nullptr);
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void EngineTest::Advance(double seconds, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Advance(1.0, 4) moves the clock by 0.25 before each of four frames; zero frames leaves
        // the clock alone.
        clock_->Advance(seconds / frames);
        Engine::Runtime::Get().RunFrame();
    }
}

void EngineTest::RunFrame() { Engine::Runtime::Get().RunFrame(); }

void EngineTest::WriteResource(const std::string& path, const std::string& json) const {
    const auto file = resourcesFolder_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

}  // namespace Testing
