#include "Platform/Engine/Frame/RoutineScheduler.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Core/NotSupportedError.h"
#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Frame/GameTimeWait.h"
#include "Platform/Engine/Frame/RealtimeWait.h"
#include "Platform/Engine/Frame/Runtime.h"
#include "Platform/Engine/Frame/StepCoroutine.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

class Host : public Engine::ScriptComponent {
    ZELVO_CLASS(Host, Engine::ScriptComponent, "")
};

using Trace = std::vector<std::string>;

// A scene with two hosts and a trace that the test sequences write "name@gametime" into.
class RoutineSchedulerTest : public Testing::EngineTest {
public:  // the test sequences below reach in through a pointer
    // The base setup runs first, because the objects and their components are created in the
    // engine state it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        host = Engine::SceneObject::Create("Host")->AddComponent<Host>();
        other = Engine::SceneObject::Create("Other")->AddComponent<Host>();
    }

    Engine::RoutineScheduler& Scheduler() { return Engine::Runtime::Get().Scheduler(); }
    // Runs the routine on host unless another component is given. The sequence is moved into a
    // shared pointer that the test does not keep, so after the call its lifetime depends on the
    // scheduler's side alone.
    Engine::RoutineHandle Start(Engine::StepCoroutine steps, Engine::Component* on = nullptr) {
        return Scheduler().Start(on ? *on : *host, std::make_shared<Engine::StepCoroutine>(std::move(steps)));
    }
    void Note(const std::string& name) {
        // %g writes at most six significant digits, which fits in 16 characters with sign and
        // exponent and hides rounding errors: 0.1 added three times still prints as 0.3.
        char time[16];
        std::snprintf(time, sizeof time, "%g", Engine::Time::GetTime());
        trace.push_back(name + "@" + time);
    }
    // Empties the trace as it returns it, so each check sees only what happened since the last
    // one.
    Trace Take() { return std::exchange(trace, {}); }

    // Notes each step, yielding `wait` between them, `steps` times.
    Engine::StepCoroutine Waits(std::string name, Engine::GameTimeWait wait, int steps) {
        // With steps = 1 the trace gets "name" at the start and "name end" after the one wait;
        // with 2 a second "name" comes between them.
        for (int i = 0; i < steps; ++i) {
            Note(name);
            co_yield wait;
        }
        Note(name + " end");
    }
    // Never ends by itself, so it notes each frame for as long as it is allowed to run.
    Engine::StepCoroutine EveryFrame(std::string name) {
        for (;;) {
            Note(name);
            co_yield {};
        }
    }

    std::shared_ptr<Host> host;
    std::shared_ptr<Host> other;
    Trace trace;
};

TEST_F(RoutineSchedulerTest, TheFirstStepRunsAtTheStart) {
    auto handle = Start(EveryFrame("r"));
    EXPECT_EQ(Take(), Trace{"r@0"});
    EXPECT_TRUE(handle->IsRunning());
}

TEST_F(RoutineSchedulerTest, YieldingNothingResumesAtEveryFrameAfterTheFrameMoments) {
    Start(EveryFrame("r"));
    Advance(0.5);
    Advance(0.5);
    EXPECT_EQ(Take(), (Trace{"r@0", "r@0.5", "r@1"}));
}

TEST_F(RoutineSchedulerTest, AGameTimeWaitResumesInTheFirstFrameThatReachesIt) {
    auto handle = Start(Waits("r", Engine::GameTimeWait(1), 1));
    Take();
    // 0.75 is short of the due time of 1. The next frame stands at 1.25, past it, and the resume
    // happens there without being dated back to 1.
    Advance(0.75);
    EXPECT_EQ(Take(), Trace{});
    Advance(0.5);
    EXPECT_EQ(Take(), Trace{"r end@1.25"});
    EXPECT_FALSE(handle->IsRunning());
}

TEST_F(RoutineSchedulerTest, WaitsSummedFromUnevenFramesStillResumeOnTime) {
    // As a float, 0.3 is about 0.300000012, slightly more than the 0.3 seconds advanced, so an
    // exact comparison could resume a frame late.
    Start(Waits("r", Engine::GameTimeWait(0.3f), 1));
    Take();
    Advance(0.3, 3);  // frame times of 0.1 do not add up to 0.3 exactly
    EXPECT_EQ(Take(), Trace{"r end@0.3"});
}

TEST_F(RoutineSchedulerTest, EqualWakeUpTimesResumeInYieldOrder) {
    // Both a and c are due at 1, and a yielded first. It has two waits, so at 1 it notes "a" and
    // yields again, while c ends.
    Start(Waits("a", Engine::GameTimeWait(1), 2));
    Start(Waits("b", Engine::GameTimeWait(0.5f), 1));
    Start(Waits("c", Engine::GameTimeWait(1), 1));
    Take();
    Advance(0.5);
    Advance(0.5);
    EXPECT_EQ(Take(), (Trace{"b end@0.5", "a@1", "c end@1"}));
}

// Waits that are over at once resume at the next frame, never in the step that yielded them.
struct ShortWaitCase {
    const char* name;
    float seconds;
    friend void PrintTo(const ShortWaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineSchedulerShortWaitTest : public RoutineSchedulerTest,
                                      public ::testing::WithParamInterface<ShortWaitCase> {};

TEST_P(RoutineSchedulerShortWaitTest, ResumesAtTheNextFrame) {
    // Two waits are used so that the rule is checked for a yield made at the start and for one
    // made during a frame.
    Start(Waits("r", Engine::GameTimeWait(GetParam().seconds), 2));
    EXPECT_EQ(Take(), Trace{"r@0"});
    Advance(0.25);
    EXPECT_EQ(Take(), Trace{"r@0.25"});
    Advance(0.25);
    EXPECT_EQ(Take(), Trace{"r end@0.5"});
}

// NaN is worth a case of its own because each ordered comparison with it is false, so a plain
// check whether the due time is reached would never succeed.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineSchedulerShortWaitTest,
                         ::testing::Values(ShortWaitCase{"Zero", 0}, ShortWaitCase{"Negative", -2},
                                           ShortWaitCase{"NotANumber", std::numeric_limits<float>::quiet_NaN()},
                                           ShortWaitCase{"BelowRounding", 1e-12f}),
                         Testing::CaseName());

TEST_F(RoutineSchedulerTest, GameTimeWaitsDoNotAdvanceWhileTheTimeScaleIsZero) {
    Start(Waits("r", Engine::GameTimeWait(1), 1));
    Take();
    Engine::Time::SetTimeScale(0);
    // Five frames pass while game time stands at 0, so the wait still needs its full second
    // afterwards and ends at 1, not at 6.
    Advance(5.0, 5);
    EXPECT_EQ(Take(), Trace{});
    Engine::Time::SetTimeScale(1);
    Advance(1.0);
    EXPECT_EQ(Take(), Trace{"r end@1"});
}

TEST_F(RoutineSchedulerTest, AWaitObjectIsPolledAtTheYieldAndOncePerFrameUntilDone) {
    // With game time stopped, any progress must come from the polls, one for each frame.
    Engine::Time::SetTimeScale(0);
    int polls = 0;
    struct Counting : Engine::StepSequence {
        // A pointer to a counter outside the object, because the wait is passed by value and the
        // test must see the polls made on the copy.
        int* polls;
        explicit Counting(int* p) : polls(p) {}
        // True means keep waiting. The polls return 1 < 3, 2 < 3 and then 3 < 3, which is false
        // and ends the wait at the third.
        bool MoveNext() override { return ++*polls < 3; }
        Engine::YieldValue Current() const override { return {}; }
    };
    // The test is passed as a parameter and not captured, since parameters are copied into the
    // coroutine frame while captures stay in the lambda object.
    auto steps = [](RoutineSchedulerTest* test, Counting wait) -> Engine::StepCoroutine {
        co_yield wait;
        test->Note("resumed");
    };
    Start(steps(this, Counting(&polls)));
    EXPECT_EQ(polls, 1);
    Advance(0.25);
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(Take(), Trace{});
    Advance(0.25);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(Take(), Trace{"resumed@0"}) << "it resumes in the frame whose poll reports done";
    Advance(0.25);
    EXPECT_EQ(polls, 3);
}

TEST_F(RoutineSchedulerTest, ARealtimeWaitFixesItsDeadlineAtTheFirstPollAndReArms) {
    Engine::RealtimeWait wait(0.5f);
    // The wait was built at 0 but is first polled at 1, so its deadline is 1 + 0.5 = 1.5 and not
    // 0.5.
    Advance(1.0);
    EXPECT_TRUE(wait.MoveNext());  // deadline 1.5
    // Moves the clock without running a frame, so the polls written here are the only ones.
    clock_->Advance(0.25);
    EXPECT_TRUE(wait.MoveNext());
    clock_->Advance(0.25);
    EXPECT_FALSE(wait.MoveNext());
    // The clock stands at 1.5 here, so the new deadline is 2, reached by the advance of 0.5 below.
    EXPECT_TRUE(wait.MoveNext()) << "done clears the deadline: the next poll waits the full duration again";
    clock_->Advance(0.5);
    EXPECT_FALSE(wait.MoveNext());
}

TEST_F(RoutineSchedulerTest, StepSequencesRefuseToRewind) {
    Engine::StepCoroutine steps = EveryFrame("r");
    EXPECT_THROW(steps.Reset(), Engine::NotSupportedError);
    EXPECT_NO_THROW(steps.Dispose());
}

TEST_F(RoutineSchedulerTest, AFailingStepEndsOnlyItsRoutineAndIsLogged) {
    auto failing = [](RoutineSchedulerTest* test) -> Engine::StepCoroutine {
        test->Note("failing");
        co_yield {};
        // Thrown in the frame at 0.5, after one good step. The other routine is stepped in that
        // same frame and must not notice.
        throw std::runtime_error("step failed");
    };
    auto handle = Start(failing(this));
    Start(EveryFrame("other"));
    Advance(0.5);
    Advance(0.5);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_EQ(Take(), (Trace{"failing@0", "other@0", "other@0.5", "other@1"}));
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{{Engine::LogLevel::Error, "step failed"}}));
}

TEST_F(RoutineSchedulerTest, AFailingWaitObjectEndsItsRoutineAndIsLogged) {
    struct Failing : Engine::StepSequence {
        bool first = true;
        bool MoveNext() override {
            // The first poll, made at the yield, succeeds, so the failure comes from the poll of a
            // later frame and not from within Start.
            if (std::exchange(first, false)) return true;
            throw std::runtime_error("poll failed");
        }
        Engine::YieldValue Current() const override { return {}; }
    };
    auto steps = [](RoutineSchedulerTest* test, Failing wait) -> Engine::StepCoroutine {
        co_yield wait;
        test->Note("resumed");
    };
    auto handle = Start(steps(this, Failing{}));
    // Two frames run, yet one log entry is expected: the failed wait is not polled a second time.
    Advance(0.5, 2);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_EQ(Take(), Trace{});
    EXPECT_EQ(LogTexts(), Trace{"poll failed"});
}

TEST_F(RoutineSchedulerTest, AFailingFirstStepEndsTheRoutineAtTheStart) {
    auto failing = []() -> Engine::StepCoroutine {
        throw std::runtime_error("first step failed");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would be
        // thrown while the argument of Start is evaluated, before there is a routine.
        co_return;
    };
    auto handle = Start(failing());
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_EQ(LogTexts(), Trace{"first step failed"});
}

// Stopping works the same whatever the routine waits on, and releases what the routine holds.
enum class Waiting { NextFrame, GameTime, WaitObject };

struct StopCase {
    const char* name;
    Waiting waiting;
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineSchedulerStopTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<StopCase> {
protected:
    // Loops on one kind of wait chosen by the test parameter. held is a parameter, so it lives in
    // the coroutine frame and is released exactly when that frame is destroyed.
    Engine::StepCoroutine Sequence(std::shared_ptr<int> held) {
        Engine::GameTimeWait gameTime(0.5f);
        Engine::RealtimeWait realTime(0.5f);
        for (;;) {
            Note("step");
            switch (GetParam().waiting) {
                case Waiting::NextFrame: co_yield {}; break;
                case Waiting::GameTime: co_yield gameTime; break;
                case Waiting::WaitObject: co_yield realTime; break;
            }
            (void)held;
        }
    }
};

TEST_P(RoutineSchedulerStopTest, AStoppedRoutineStepsNoMoreAndLetsGoOfItsSequence) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto handle = Start(Sequence(std::move(held)));
    Scheduler().Stop(*host, handle);
    EXPECT_FALSE(handle->IsRunning());
    // The handle is still alive here, so it must not be what keeps the sequence and its frame in
    // memory.
    EXPECT_TRUE(watch.expired());
    Advance(1.0, 4);
    EXPECT_EQ(Take(), Trace{"step@0"});
    Scheduler().Stop(*host, handle);  // an ended routine: nothing happens
}

TEST_P(RoutineSchedulerStopTest, DestroyingTheComponentStopsItsRoutinesOnly) {
    auto handle = Start(Sequence(nullptr));
    auto kept = Start(EveryFrame("other"), other.get());
    Take();
    // The fixture still holds a shared pointer to host, so the routine ends because the component
    // is destroyed and not because its last reference goes away.
    Engine::Object::DestroyNow(host->GetSceneObjectPtr());
    Advance(0.5);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_TRUE(kept->IsRunning());
    EXPECT_EQ(Take(), Trace{"other@0.5"});
}

TEST_P(RoutineSchedulerStopTest, StopBySequenceStopsTheRoutineRunningIt) {
    // Held as the base type, so that Start and Stop receive the very same pointer and the routine
    // can be found by it.
    std::shared_ptr<Engine::StepSequence> sequence = std::make_shared<Engine::StepCoroutine>(Sequence(nullptr));
    auto handle = Scheduler().Start(*host, sequence);
    Scheduler().Stop(*other, sequence);
    EXPECT_TRUE(handle->IsRunning()) << "it runs on another component";
    Scheduler().Stop(*host, sequence);
    EXPECT_FALSE(handle->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineSchedulerStopTest,
                         ::testing::Values(StopCase{"NextFrame", Waiting::NextFrame},
                                           StopCase{"GameTime", Waiting::GameTime},
                                           StopCase{"WaitObject", Waiting::WaitObject}),
                         Testing::CaseName());

TEST_F(RoutineSchedulerTest, AStopForAnotherComponentLeavesTheRoutineRunning) {
    auto handle = Start(EveryFrame("r"));
    Scheduler().Stop(*other, handle);
    EXPECT_TRUE(handle->IsRunning());
}

TEST_F(RoutineSchedulerTest, NullArgumentsAreRefused) {
    EXPECT_THROW(Scheduler().Start(*host, nullptr), std::invalid_argument);
    // The typed empty values choose which Stop is called, the one taking a handle or the one
    // taking a sequence.
    EXPECT_THROW(Scheduler().Stop(*host, Engine::RoutineHandle{}), Engine::NullReferenceException);
    EXPECT_THROW(Scheduler().Stop(*host, std::shared_ptr<Engine::StepSequence>{}), Engine::NullReferenceException);
}

TEST_F(RoutineSchedulerTest, ADestroyedComponentCannotStartRoutines) {
    Engine::Object::DestroyNow(host);
    EXPECT_THROW(Start(EveryFrame("r")), std::logic_error);
    // The empty trace shows that the refusal comes before the first step is run.
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(RoutineSchedulerTest, ARoutineMayStopItselfDuringItsStep) {
    Engine::RoutineHandle self;
    auto steps = [](RoutineSchedulerTest* test, Engine::RoutineHandle* me) -> Engine::StepCoroutine {
        // This yield is needed: the first step runs inside Start, before its result has been
        // assigned to self, and *me would still be empty.
        co_yield {};
        // Stopping does not cut the running step short. It goes on to its next yield, noting
        // "after stop", so its frame must stay alive until then.
        test->Scheduler().Stop(*test->host, *me);
        test->Note("after stop");
        co_yield {};
        test->Note("never");
    };
    self = Start(steps(this, &self));
    // Two frames of 0.25: the stop happens in the first, and the second shows that the routine is
    // not resumed.
    Advance(0.5, 2);
    EXPECT_FALSE(self->IsRunning());
    EXPECT_EQ(Take(), Trace{"after stop@0.25"});
}

TEST_F(RoutineSchedulerTest, ARoutineMayStopAnotherThatIsDueInTheSameFrame) {
    Engine::RoutineHandle victim;
    auto stopper = [](RoutineSchedulerTest* test, Engine::RoutineHandle* target) -> Engine::StepCoroutine {
        co_yield Engine::GameTimeWait(1);
        test->Scheduler().Stop(*test->host, *target);
        test->Note("stopper");
    };
    // Started before the victim, so with equal due times it is resumed first. It reads the handle
    // through the pointer only at 1, long after victim has been assigned.
    Start(stopper(this, &victim));
    victim = Start(Waits("victim", Engine::GameTimeWait(1), 1));
    Take();
    Advance(1.0);
    // Neither routine gets further: the victim was already due in this frame, but must be passed
    // over once it is stopped.
    EXPECT_EQ(Take(), Trace{"stopper@1"});
}

TEST_F(RoutineSchedulerTest, RoutinesStartedDuringAStepBeginThereAndWaitLikeAnyOther) {
    auto starter = [](RoutineSchedulerTest* test) -> Engine::StepCoroutine {
        co_yield {};
        // Start runs the child's first step right here, nested in the step of the starter, so its
        // note carries the same time.
        test->Start(test->Waits("child", Engine::GameTimeWait(0), 1));
        test->Start(test->Waits("timed", Engine::GameTimeWait(0.5f), 1));
    };
    Start(starter(this));
    Advance(0.25);
    EXPECT_EQ(Take(), (Trace{"child@0.25", "timed@0.25"}));
    Advance(0.25);
    EXPECT_EQ(Take(), Trace{"child end@0.5"});
    // The timed wait was yielded at 0.25 and is due at 0.75; the first frame to reach that stands
    // at 1.
    Advance(0.5);
    EXPECT_EQ(Take(), Trace{"timed end@1"});
}

TEST_F(RoutineSchedulerTest, AWaitObjectMayStopItsOwnRoutineWhilePolled) {
    Engine::RoutineHandle self;
    struct Stopping : Engine::StepSequence {
        RoutineSchedulerTest* test;
        Engine::RoutineHandle* routine;
        int polls = 0;
        Stopping(RoutineSchedulerTest* t, Engine::RoutineHandle* r) : test(t), routine(r) {}
        bool MoveNext() override {
            // The first poll happens inside Start, when the handle is still empty, so the stop
            // waits for the second.
            if (++polls == 2) test->Scheduler().Stop(*test->host, *routine);
            // At the second poll polls < 2 is false and the trace is still empty, so the answer is
            // to keep waiting. Reading these members requires that the stop leaves the object
            // alive until MoveNext returns.
            return polls < 2 || test->trace.empty();  // still reads its own state after the stop
        }
        Engine::YieldValue Current() const override { return {}; }
    };
    auto steps = [](RoutineSchedulerTest* test, Stopping wait) -> Engine::StepCoroutine {
        co_yield wait;
        test->Note("resumed");
    };
    self = Start(steps(this, Stopping(this, &self)));
    Advance(0.5, 2);
    EXPECT_FALSE(self->IsRunning());
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(RoutineSchedulerTest, ManyStoppedWaitsAreClearedWithoutDisturbingTheRest) {
    std::vector<Engine::RoutineHandle> handles;
    handles.reserve(300);
    for (int i = 0; i < 300; ++i) {
        handles.push_back(
            Start(Waits(std::to_string(i), Engine::GameTimeWait(1 + static_cast<float>(i % 3) * 0.5f), 1)));
    }
    Take();
    for (int i = 0; i < 300; ++i) {
        // Keeps every tenth routine, 30 of 300, and stops the other 270 while their waits are
        // pending.
        if (i % 10 != 0) Scheduler().Stop(*host, handles[i]);
    }
    Advance(1.0);
    // Left among the waits of 1 second are those whose number divides by both 3 and 10, in the
    // order they were started.
    EXPECT_EQ(Take(), (Trace{"0 end@1", "30 end@1", "60 end@1", "90 end@1", "120 end@1", "150 end@1", "180 end@1",
                             "210 end@1", "240 end@1", "270 end@1"}));
    Advance(1.0);
    EXPECT_EQ(Take().size(), 20u) << "the waits of 1.5 and 2 seconds";
}

TEST_F(RoutineSchedulerTest, AnEndedRoutineLetsGoOfItsSequenceWhileItsHandleLives) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    // The unnamed parameter still belongs to the coroutine frame, so the value is held until the
    // frame is destroyed.
    auto steps = [](std::shared_ptr<int>) -> Engine::StepCoroutine { co_yield {}; };
    auto handle = Start(steps(std::move(held)));
    // Here the routine runs to its end and is not stopped, yet its frame must be released just the
    // same while handle is still in scope.
    Advance(0.5);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_TRUE(watch.expired());
}

}  // namespace
