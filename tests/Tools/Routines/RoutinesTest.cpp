/*
 * Tests delayed and repeated callbacks that run as routines on one shared host object. The fixture
 * moves a simulated clock frame by frame, and a recording callback notes the game and real time of
 * each call, so the expected lists show exactly which frames made a call. Parameterised suites run
 * the same scenario over several start functions or frame rates. The last fixture destroys the
 * host first and checks that later starts and stops do nothing.
 */
#include "Tools/Routines/Routines.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SceneQueries.h"

namespace {

using Zelvo::Tools::Routines::Routines;

using Testing::CountRootObjectsNamed;

// Records the game and real time of every call.
class RoutinesTest : public Testing::EngineTest {
protected:
    // Each call appends to both lists, so the size of either one counts the calls. The callback
    // holds the fixture's address and must not be run after the test ends.
    Routines::Callback Recorder() {
        return [this] {
            gameTimes.push_back(Engine::Time::GetTime());
            realTimes.push_back(Engine::Time::RealtimeSinceStartup());
        };
    }
    // Runs `count` frames of `seconds` each.
    void Frames(int count, double seconds) { Advance(seconds * count, count); }

    std::vector<float> gameTimes;
    std::vector<float> realTimes;
};

using Floats = std::vector<float>;

TEST_F(RoutinesTest, WaitForSecondsCallsOnceAfterTheDelayOfGameTime) {
    Routines::WaitForSeconds(2, Recorder());
    Advance(1.0);
    EXPECT_TRUE(gameTimes.empty());
    // Runs on to 5 s, well past the due time of 2 s, to show that there is no second call.
    Frames(4, 1.0);
    EXPECT_EQ(gameTimes, Floats{2});
}

TEST_F(RoutinesTest, RepeatEverySecondsCallsAtEveryIntervalUntilStopped) {
    auto handle = Routines::RepeatEverySeconds(1, Recorder());
    ASSERT_NE(handle, nullptr);
    Advance(0.5);
    EXPECT_TRUE(gameTimes.empty()) << "a repeat does not call at the start";
    // Time goes from 0.5 to 3.0 s in half-second frames, so calls fall on every second frame.
    Frames(5, 0.5);
    EXPECT_EQ(gameTimes, (Floats{1, 2, 3}));
    Routines::Stop(handle);
    // Four more seconds would bring four more calls if the routine were still alive.
    Frames(4, 1.0);
    EXPECT_EQ(gameTimes, (Floats{1, 2, 3}));
    EXPECT_FALSE(handle->IsRunning());
}

TEST_F(RoutinesTest, StoppingAPendingWaitBeforeItsDelayMeansItNeverCalls) {
    auto handle = Routines::WaitForSeconds(2, Recorder());
    Advance(1.0);
    Routines::Stop(handle);
    Frames(3, 1.0);
    EXPECT_TRUE(gameTimes.empty());
    Routines::Stop(handle);  // stopping it again does nothing
}

TEST_F(RoutinesTest, RepeatEverySecondsRealtimeReArmsItsOneWaitObject) {
    Engine::Time::SetTimeScale(0);
    Routines::RepeatEverySecondsRealtime(0.5f, Recorder());
    // Eight quarter-second frames make 2 s of real time. These steps are exact in binary, which is
    // why the times can be compared without a tolerance.
    Frames(8, 0.25);
    EXPECT_EQ(realTimes, (Floats{0.5f, 1.0f, 1.5f, 2.0f}));
    // Game time stands still at scale 0, yet the calls still come.
    EXPECT_EQ(gameTimes, (Floats{0, 0, 0, 0}));
}

// Each interval starts when the callback has returned, so a late frame shifts every later call.
struct LateFrameCase {
    const char* name;
    Engine::RoutineHandle (*start)(float, Routines::Callback);
    // Selects which recorded list the expected times are compared with.
    bool realTime;
    friend void PrintTo(const LateFrameCase& c, std::ostream* os) { *os << c.name; }
};

class RoutinesLateFrameTest : public RoutinesTest, public ::testing::WithParamInterface<LateFrameCase> {};

// The call due at 1.0 comes in the long frame at 1.5, and the next ones at 2.5 and 3.5. A repeat
// tied to whole seconds would have called again at 2.0.
TEST_P(RoutinesLateFrameTest, TimeLostToALateFrameIsNotCaughtUp) {
    GetParam().start(1, Recorder());
    Advance(1.5);
    Frames(4, 0.5);
    const auto& times = GetParam().realTime ? realTimes : gameTimes;
    EXPECT_EQ(times, (Floats{1.5f, 2.5f, 3.5f}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoutinesLateFrameTest,
                         ::testing::Values(LateFrameCase{"GameTime", &Routines::RepeatEverySeconds, false},
                                           LateFrameCase{"RealTime", &Routines::RepeatEverySecondsRealtime, true}),
                         Testing::CaseName());

// The next interval starts at the frame whose callback ran, so the part of a frame that overshot the
// interval is lost: at 30 frames a second a 0.25 s repeat waits 8 frames (0.267 s) per call.
struct FrameRateCase {
    int framesPerSecond;
    int callsInThreeSeconds;
    friend void PrintTo(const FrameRateCase& c, std::ostream* os) { *os << c.framesPerSecond << " fps"; }
};

class RoutinesFrameRateTest : public RoutinesTest, public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(RoutinesFrameRateTest, AQuarterSecondRepeatRunsAsOftenAsWholeFramesFitTheInterval) {
    Routines::RepeatEverySeconds(0.25f, Recorder());
    const int fps = GetParam().framesPerSecond;
    // Three seconds' worth of frames, whatever the rate.
    Frames(3 * fps, 1.0 / fps);
    EXPECT_EQ(static_cast<int>(gameTimes.size()), GetParam().callsInThreeSeconds);
}

// At 30 frames a second, 90 frames in groups of 8 give 11 calls. At 10, a quarter second needs 3
// frames, so 30 frames give 10. At 4, one frame is exactly the interval and all 12 frames call.
INSTANTIATE_TEST_SUITE_P(Rates, RoutinesFrameRateTest,
                         ::testing::Values(FrameRateCase{30, 11}, FrameRateCase{10, 10}, FrameRateCase{4, 12}),
                         [](const auto& info) { return std::to_string(info.param.framesPerSecond) + "fps"; });

// Time scale 0 freezes game time but not real time.
struct TimeScaleCase {
    const char* name;
    Engine::RoutineHandle (*start)(float, Routines::Callback);
    // Calls expected in three real seconds with an interval of one: none for game time, one for a
    // single real-time wait, three for a real-time repeat.
    int callsWhileFrozen;
    friend void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << c.name; }
};

class RoutinesTimeScaleTest : public RoutinesTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(RoutinesTimeScaleTest, ATimeScaleOfZeroStopsOnlyGameTime) {
    Engine::Time::SetTimeScale(0);
    GetParam().start(1, Recorder());
    Frames(3, 1.0);
    EXPECT_EQ(static_cast<int>(realTimes.size()), GetParam().callsWhileFrozen);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RoutinesTimeScaleTest,
    ::testing::Values(TimeScaleCase{"WaitForSeconds", &Routines::WaitForSeconds, 0},
                      TimeScaleCase{"RepeatEverySeconds", &Routines::RepeatEverySeconds, 0},
                      TimeScaleCase{"WaitForSecondsRealtime", &Routines::WaitForSecondsRealtime, 1},
                      TimeScaleCase{"RepeatEverySecondsRealtime", &Routines::RepeatEverySecondsRealtime, 3}),
    Testing::CaseName());

TEST_F(RoutinesTest, TimeScaleSpeedsUpGameTimeWaits) {
    Engine::Time::SetTimeScale(2);
    Routines::RepeatEverySeconds(1, Recorder());
    // At scale 2 a frame of 0.5 real seconds is one game second, so every frame completes an
    // interval.
    Frames(4, 0.5);
    EXPECT_EQ(realTimes, (Floats{0.5f, 1.0f, 1.5f, 2.0f}));
}

// Durations are not validated: zero or less is over at the first look, so the callback comes at
// the next frame.
struct ShortDelayCase {
    const char* name;
    Engine::RoutineHandle (*start)(float, Routines::Callback);
    float delay;
    friend void PrintTo(const ShortDelayCase& c, std::ostream* os) { *os << c.name; }
};

class RoutinesShortDelayTest : public RoutinesTest, public ::testing::WithParamInterface<ShortDelayCase> {};

TEST_P(RoutinesShortDelayTest, ADelayOfZeroOrLessCallsAtTheNextFrame) {
    GetParam().start(GetParam().delay, Recorder());
    // Even a wait that is already over does not call from inside the start function.
    EXPECT_TRUE(realTimes.empty());
    // The second frame shows that the callback came once and not on each frame.
    Frames(2, 0.25);
    EXPECT_EQ(realTimes, Floats{0.25f});
}

INSTANTIATE_TEST_SUITE_P(Delays, RoutinesShortDelayTest,
                         ::testing::Values(ShortDelayCase{"GameZero", &Routines::WaitForSeconds, 0},
                                           ShortDelayCase{"GameNegative", &Routines::WaitForSeconds, -1},
                                           ShortDelayCase{"RealZero", &Routines::WaitForSecondsRealtime, 0},
                                           ShortDelayCase{"RealNegative", &Routines::WaitForSecondsRealtime, -1}),
                         Testing::CaseName());

// The repeat gives up control between calls even with no time to wait, so it cannot loop forever
// inside one frame.
TEST_F(RoutinesTest, ARepeatOfZeroCallsOncePerFrame) {
    Routines::RepeatEverySeconds(0, Recorder());
    Frames(3, 0.25);
    EXPECT_EQ(realTimes, (Floats{0.25f, 0.5f, 0.75f}));
}

// The single wait ends normally after its delay, and the repeat goes on running; an empty callback
// is skipped and does not end the routine.
TEST_F(RoutinesTest, ANullCallbackWaitsAndRepeatsWithoutCalling) {
    auto once = Routines::WaitForSeconds(1, nullptr);
    auto repeat = Routines::RepeatEverySecondsRealtime(1, nullptr);
    Frames(3, 1.0);
    EXPECT_FALSE(once->IsRunning());
    EXPECT_TRUE(repeat->IsRunning());
}

TEST_F(RoutinesTest, TheFirstOperationCreatesTheHostAndLaterOnesReuseIt) {
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 0);
    // Stopping the only routine does not remove the host, so the two starts below find it again.
    Routines::Stop(Routines::WaitForSeconds(1, nullptr));
    Routines::WaitForSecondsRealtime(1, nullptr);
    Routines::RepeatEverySeconds(1, nullptr);
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 1);
}

TEST_F(RoutinesTest, AStopBeforeAnyStartCreatesTheHost) {
    // The coroutine was never started, so there is nothing to stop, but the call still brings the
    // host into being. The lambda captures nothing, so its coroutine may outlive the temporary
    // closure.
    Routines::Stop(
        std::make_shared<Engine::StepCoroutine>(Engine::StepCoroutine([]() -> Engine::StepCoroutine { co_return; }())));
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 1);
}

// Covers both overloads, by handle and by sequence. The host is created even though each call
// throws.
TEST_F(RoutinesTest, ANullArgumentToStopIsRefusedWithANullReferenceErrorWhileTheHostLives) {
    EXPECT_THROW(Routines::Stop(Engine::RoutineHandle{}), Engine::NullReferenceException);
    EXPECT_THROW(Routines::Stop(std::shared_ptr<Engine::StepSequence>{}), Engine::NullReferenceException);
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 1);
}

// Counts once when started and once per resumption. It never ends by itself, so it has to be
// stopped, and the counter must outlive it.
Engine::StepCoroutine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_yield {};
    }
}

TEST_F(RoutinesTest, StopWithASequenceStopsTheRoutineThatRunsItOnTheHost) {
    int frames = 0;
    std::shared_ptr<Engine::StepSequence> sequence = std::make_shared<Engine::StepCoroutine>(CountFrames(&frames));
    // Goes to the scheduler directly, with the host as owner, so that the test holds both the
    // sequence and its handle.
    auto handle = Engine::Runtime::Get().Scheduler().Start(*Routines::Instance(), sequence);
    Frames(2, 0.25);
    Routines::Stop(sequence);
    Frames(2, 0.25);
    // One count at the start and one for each of the two frames before the stop; the two later
    // frames add none.
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(handle->IsRunning());
}

TEST_F(RoutinesTest, RoutinesKeepRunningAcrossSceneLoads) {
    Routines::RepeatEverySeconds(1, Recorder());
    Advance(1.0);
    // Loaded between two calls, so the interval that ends at 2 s spans the change of scene.
    Engine::Scenes::LoadScene("Level2");
    Advance(1.0);
    EXPECT_EQ(gameTimes, (Floats{1, 2}));
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 1);
}

TEST_F(RoutinesTest, AFailingCallbackEndsOnlyItsOwnRoutine) {
    auto failing = Routines::RepeatEverySeconds(1, [] { throw std::runtime_error("callback failed"); });
    Routines::RepeatEverySeconds(1, Recorder());
    Frames(2, 1.0);
    EXPECT_FALSE(failing->IsRunning());
    EXPECT_EQ(gameTimes, (Floats{1, 2}));
    // A single message for two seconds of running: the failed routine was ended at 1 s and did not
    // throw again at 2 s.
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"callback failed"});
}

// Starts a repeat, which creates the host, and then destroys the host under it. The handle is kept
// so that tests can look at the routine afterwards.
class RoutinesDestroyedTest : public RoutinesTest {
protected:
    void SetUp() override {
        RoutinesTest::SetUp();
        running = Routines::RepeatEverySeconds(1, Recorder());
        Engine::Object::DestroyNow(Routines::Instance()->GetSceneObjectPtr());
    }
    Engine::RoutineHandle running;
};

TEST_F(RoutinesDestroyedTest, DestroyingTheHostStopsItsRoutines) {
    EXPECT_FALSE(running->IsRunning());
    // Long enough for two calls of the one-second repeat, had it survived.
    Frames(2, 1.0);
    EXPECT_TRUE(gameTimes.empty());
}

// The delays are zero so that a routine that did start would show itself in the first frame. A
// destroyed host is not replaced, so the count stays at 0.
TEST_F(RoutinesDestroyedTest, StartsReturnNullAndCallNothing) {
    EXPECT_EQ(Routines::WaitForSeconds(0, Recorder()), nullptr);
    EXPECT_EQ(Routines::WaitForSecondsRealtime(0, Recorder()), nullptr);
    EXPECT_EQ(Routines::RepeatEverySeconds(0, Recorder()), nullptr);
    EXPECT_EQ(Routines::RepeatEverySecondsRealtime(0, Recorder()), nullptr);
    Frames(2, 1.0);
    EXPECT_TRUE(realTimes.empty());
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 0);
}

// With a living host the two null arguments throw; once it is destroyed they are ignored.
TEST_F(RoutinesDestroyedTest, StopDoesNothingEvenWithNullArguments) {
    EXPECT_NO_THROW(Routines::Stop(Engine::RoutineHandle{}));
    EXPECT_NO_THROW(Routines::Stop(std::shared_ptr<Engine::StepSequence>{}));
    EXPECT_NO_THROW(Routines::Stop(running));
    EXPECT_EQ(CountRootObjectsNamed("Routines"), 0);
}

}  // namespace
