/*
 * Checks that the dependency check defers its callback to the next frame, runs it on the main
 * thread and records the call.
 */
#include "Platform/Firebase/FirebaseApp.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Core/MainThread.h"
#include "tests/Support/EngineTest.h"

namespace {

using FirebaseAppTest = Testing::EngineTest;

TEST_F(FirebaseAppTest, DependencyCheckCompletesOnTheMainThreadAtTheNextFrame) {
    int completions = 0;
    bool onMainThread = false;
    Firebase::FirebaseApp::CheckAndFixDependenciesAsync([&] {
        ++completions;
        onMainThread = Engine::IsMainThread();
    });
    EXPECT_EQ(completions, 0) << "the check returns before it completes";
    RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(onMainThread);
    // A second frame shows that the callback is dropped after its first run and not repeated every
    // frame.
    RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Firebase::FirebaseApp::Calls().Lines(), std::vector<std::string>{"CheckAndFixDependenciesAsync()"});
}

}  // namespace
