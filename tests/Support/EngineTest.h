#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Frame/Clock.h"

namespace Testing {

// A fresh engine for one test: a manual clock, a captured engine log, and a data folder and a
// resources folder of the test's own, removed afterwards. CTest runs every test in its own process,
// so the engine's process-wide state starts clean.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the clock by `seconds` in `frames` equal frames, running each frame.
    void Advance(double seconds, int frames = 1);
    void RunFrame();

    std::vector<std::string> LogTexts() const { return log_->Texts(); }
    std::vector<Engine::CapturingLogSink::Line> LogLines() const { return log_->Lines(); }
    void ClearLog() { log_->Clear(); }
    // Writes `<resources>/<path>.json`.
    void WriteResource(const std::string& path, const std::string& json) const;

    std::shared_ptr<Engine::ManualClock> clock_;
    std::shared_ptr<Engine::CapturingLogSink> log_;
    std::filesystem::path root_;
    std::filesystem::path dataFolder_;
    std::filesystem::path resourcesFolder_;
};

// A folder of its own under the system's temporary folder.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace Testing
