/*
 * Tests coroutines that begin inside the call and then run on by themselves, using a clock and
 * frames that the test moves by hand. The marks written around a wait show when and in what order
 * the steps were resumed. Exceptions that leave a step are looked for in the engine log, and a
 * wait ended by another thread must bring its step back to the main thread when a frame runs.
 */
#include "Platform/Engine/Async/FireAndForget.h"

#include <chrono>
#include <coroutine>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Async/RealtimeDelay.h"
#include "Platform/Engine/Async/ResumeContext.h"
#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Core/MainThread.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/Printers.h"

namespace {

using namespace std::chrono_literals;
using Marks = std::vector<std::string>;

// Binary fractions, so that sums on the manual clock are exact.
constexpr double kJustBefore = 1.0 / 32;

// The name is taken by value so that it lives in the coroutine frame after the call returns; marks
// is a reference and must outlive the wait.
Engine::FireAndForget WaitThenMark(std::chrono::milliseconds delay, std::string name, Marks& marks) {
    marks.push_back(name + " waits");
    co_await Engine::RealtimeDelay(delay);
    marks.push_back(name + " goes on");
}

using RealtimeDelayTest = Testing::EngineTest;

TEST_F(RealtimeDelayTest, EndsInTheFirstFrameAtItsDueMomentOfRealTimeWhateverTheTimeScale) {
    Engine::Time::SetTimeScale(0);
    Marks marks;
    WaitThenMark(3000ms, "step", marks);
    EXPECT_EQ(marks, Marks{"step waits"});
    // 3 - 1/32 = 2.96875 seconds is still too early; the next 1/32 lands exactly on 3.
    Advance(3 - kJustBefore);
    EXPECT_EQ(marks, Marks{"step waits"});
    Advance(kJustBefore);
    EXPECT_EQ(marks, (Marks{"step waits", "step goes on"}));
}

TEST_F(RealtimeDelayTest, EarlierDueMomentsGoFirstAndEqualOnesInTheOrderTheyStarted) {
    Marks marks;
    WaitThenMark(2000ms, "a", marks);
    WaitThenMark(1000ms, "b", marks);
    WaitThenMark(1000ms, "c", marks);
    marks.clear();
    // A single frame of 5 seconds makes all three due together, so only the due moments (1, 1, 2)
    // and the starting order can sort them.
    Advance(5, 1);
    EXPECT_EQ(marks, (Marks{"b goes on", "c goes on", "a goes on"}));
}

TEST_F(RealtimeDelayTest, ZeroDelayGoesOnWithinTheCall) {
    Marks marks;
    WaitThenMark(0ms, "step", marks);
    EXPECT_EQ(marks, (Marks{"step waits", "step goes on"}));
}

Engine::FireAndForget ThrowAfter(std::chrono::milliseconds delay) {
    co_await Engine::RealtimeDelay(delay);
    throw std::runtime_error("step failed");
}

class FireAndForgetExceptionTest : public Testing::EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(FireAndForgetExceptionTest, ExceptionLeavingAStepGoesToTheEngineLogAndNotToTheCaller) {
    // With 0 the throw happens inside this call, with 500 in the frame run by Advance below.
    EXPECT_NO_THROW(ThrowAfter(std::chrono::milliseconds(GetParam())));
    Advance(1);
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{{Engine::LogLevel::Error, "step failed"}}));
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheFirstWait, FireAndForgetExceptionTest, ::testing::Values(0, 500));

// A wait that another thread ends.
struct EndedOnAnotherThread {
    std::thread& thread;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> step) {
        // The context is taken here, on the suspending thread, before the new thread starts; taken
        // inside the lambda it would describe the wrong thread.
        thread = std::thread([context = Engine::ResumeContext::Of(step), step] { context.Resume(step); });
    }
    void await_resume() const noexcept {}
};

Engine::FireAndForget WaitForOtherThread(std::thread& thread, Marks& marks) {
    co_await EndedOnAnotherThread{thread};
    marks.push_back(Engine::IsMainThread() ? "main thread" : "other thread");
}

TEST_F(RealtimeDelayTest, StepStartedOnTheMainThreadComesBackToItThroughTheQueue) {
    std::thread other;
    Marks marks;
    WaitForOtherThread(other, marks);
    // After the join the resume has been handed over, so empty marks prove that it was queued and
    // not run on the other thread.
    other.join();
    EXPECT_TRUE(marks.empty());
    RunFrame();
    EXPECT_EQ(marks, Marks{"main thread"});
}

}  // namespace
