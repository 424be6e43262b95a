/*
 * Checks a static one-second pulse that calls its registered callbacks in order, paced by game
 * time. The first registration starts the pulse, later ones join it, and removing the last one
 * stops it. Each Pulsed writes its name and the game time into the shared trace, so one comparison
 * covers both the order and the moment of the calls. The pulse depends on the Routines object, and
 * one test destroys that object first.
 */
#include "Tools/Time/SecondsPulse.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Frame/Runtime.h"
#include "Tools/Routines/Routines.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SceneQueries.h"

namespace {

using Zelvo::Tools::Time::SecondsPulse;
using Trace = std::vector<std::string>;

// Writes "name@gametime" at every pulse; may run an action once at its next pulse.
struct Pulsed {
    std::string name;
    Trace* trace;
    std::function<void()> during;
    void OnPulse() {
        char time[16];
        // The %g format drops trailing zeros, giving "1" and "3.25", and its longest result fits
        // the 16 bytes.
        std::snprintf(time, sizeof time, "%g", Engine::Time::GetTime());
        trace->push_back(name + "@" + time);
        if (auto action = std::exchange(during, nullptr)) action();
    }
    // Points at this object, so it must stay alive while the callback is registered.
    SecondsPulse::Callback Callback() { return Engine::Bind<&Pulsed::OnPulse>(this); }
};

class SecondsPulseTest : public Testing::EngineTest {
protected:
    // Empties the trace as it returns it, so the next check sees new pulses only.
    Trace Take() { return std::exchange(trace, {}); }
    // Seconds of frames of a quarter second each.
    void Seconds(double seconds) { Advance(seconds, static_cast<int>(seconds * 4)); }

    Trace trace;
    Pulsed a{"A", &trace, {}};
    Pulsed b{"B", &trace, {}};
};

TEST_F(SecondsPulseTest, CallbacksShareOnePulsePerSecondInRegistrationOrder) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    Seconds(1.5);
    // B joins at 1.5 s but is first called at 2 s with A, not at 2.5 s: it does not get a second
    // of its own.
    SecondsPulse::RegisterRepeatCallback(b.Callback());
    Seconds(1.5);
    EXPECT_EQ(Take(), (Trace{"A@1", "A@2", "B@2", "A@3", "B@3"}));
}

TEST_F(SecondsPulseTest, ACallbackRegisteredTwiceIsCalledOnceAndOneUnregistrationRemovesIt) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    Seconds(1);
    EXPECT_EQ(Take(), Trace{"A@1"});
    SecondsPulse::UnregisterRepeatCallback(a.Callback());
    Seconds(2);
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(SecondsPulseTest, AfterTheLastUnregistrationANewRegistrationPulsesOneSecondLater) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    Seconds(1.25);
    SecondsPulse::UnregisterRepeatCallback(a.Callback());
    Seconds(1);
    // Registered at 1.25 + 1 = 2.25 s with no pulse running, so a new one starts and first fires
    // at 3.25 s. Had the old pulse gone on, B would have been called at 3 s.
    SecondsPulse::RegisterRepeatCallback(b.Callback());
    Seconds(1.5);
    EXPECT_EQ(Take(), (Trace{"A@1", "B@3.25"}));
}

TEST_F(SecondsPulseTest, UnregisteringOneOfTwoKeepsThePulse) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    SecondsPulse::RegisterRepeatCallback(b.Callback());
    SecondsPulse::UnregisterRepeatCallback(a.Callback());
    // Removing a callback that is no longer registered changes nothing, and B keeps its pulse.
    SecondsPulse::UnregisterRepeatCallback(a.Callback());
    Seconds(1);
    EXPECT_EQ(Take(), Trace{"B@1"});
}

TEST_F(SecondsPulseTest, TheTimeScaleSetsThePace) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    Engine::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(Take(), Trace{});
    Engine::Time::SetTimeScale(2);
    // At scale 2, one real second is two game seconds, hence pulses at 1 and 2. The three seconds
    // at scale 0 added nothing to game time.
    Seconds(1);
    EXPECT_EQ(Take(), (Trace{"A@1", "A@2"}));
}

TEST_F(SecondsPulseTest, ACallbackThatUnregistersItselfMakesTheNextOneMissThePulse) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    SecondsPulse::RegisterRepeatCallback(b.Callback());
    // Taking A out during the pass moves B into its place, and the pass goes on behind it. B
    // misses the pulse at 1 s and is called again at 2 s.
    a.during = [this] { SecondsPulse::UnregisterRepeatCallback(a.Callback()); };
    Seconds(2);
    EXPECT_EQ(Take(), (Trace{"A@1", "B@2"}));
}

TEST_F(SecondsPulseTest, OnceRoutinesIsDestroyedRegistrationsHoldButNothingPulses) {
    // With the object gone, registering neither throws nor brings it back, as the count of 0 below
    // shows.
    Engine::Object::DestroyNow(Zelvo::Tools::Routines::Routines::Instance()->GetSceneObjectPtr());
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    SecondsPulse::RegisterRepeatCallback(b.Callback());
    Seconds(2);
    EXPECT_EQ(Take(), Trace{});
    EXPECT_EQ(Testing::CountRootObjectsNamed("Routines"), 0);
    SecondsPulse::UnregisterRepeatCallback(a.Callback());
    SecondsPulse::UnregisterRepeatCallback(b.Callback());
}

TEST_F(SecondsPulseTest, AFailingCallbackIsLoggedAndThePulseGoesOnAlsoForLaterCallbacks) {
    SecondsPulse::RegisterRepeatCallback(a.Callback());
    SecondsPulse::RegisterRepeatCallback(b.Callback());
    // A writes its trace entry before it throws, so "A@1" appears while B is not reached. The
    // action runs once, so the pulse at 2 s calls both again.
    a.during = [] { throw std::runtime_error("pulse callback failed"); };
    Seconds(1);
    EXPECT_EQ(Take(), Trace{"A@1"});  // the failure ends that pass
    EXPECT_EQ(LogLines(), (std::vector<Engine::CapturingLogSink::Line>{
                              {Engine::LogLevel::Error, "[SecondsPulse] pulse callback failed"}}));
    Pulsed c{"C", &trace, {}};
    SecondsPulse::RegisterRepeatCallback(c.Callback());
    Seconds(2);
    EXPECT_EQ(Take(), (Trace{"A@2", "B@2", "C@2", "A@3", "B@3", "C@3"}));
    // The callback points at the local c, so it is taken out while c still exists.
    SecondsPulse::UnregisterRepeatCallback(c.Callback());
}

TEST_F(SecondsPulseTest, ANullCallbackIsRefused) {
    EXPECT_THROW(SecondsPulse::RegisterRepeatCallback(nullptr), std::invalid_argument);
    EXPECT_EQ(Testing::CountRootObjectsNamed("Routines"), 0);
}

}  // namespace
