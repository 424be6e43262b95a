/*
 * Drives an observer that turns the engine's frame, fixed step, focus, pause and quit moments into
 * events that callbacks can subscribe to. The first call of Instance creates it with a scene
 * object of its own in the persistent scene, while Current only looks. Callbacks write into the
 * fixture's trace, the tests move the engine with Advance or Application calls, and Take hands
 * back what was written and empties the trace. Order within the trace matters: it shows both the
 * order of moments and the order of subscription.
 */
#include "Tools/Events/EngineEventsObserver.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SceneQueries.h"

namespace {

using Zelvo::Tools::Events::EngineEventsObserver;
using Trace = std::vector<std::string>;

class EngineEventsObserverTest : public Testing::EngineTest {
protected:
    // A callback that writes `name` into the trace; keep it to unsubscribe it again.
    Engine::Delegate<void()> Writes(const std::string& name) {
        // The name is copied into the callback, since the reference may point to a temporary that
        // is gone by the time the event is raised.
        return [this, name] { trace.push_back(name); };
    }
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(EngineEventsObserverTest, NothingExistsBeforeTheFirstAccess) {
    Advance(1.0);
    EXPECT_EQ(EngineEventsObserver::Current(), nullptr);
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 0);
}

TEST_F(EngineEventsObserverTest, TheFirstAccessCreatesOneVisiblePersistentObject) {
    auto& observer = EngineEventsObserver::Instance();
    EXPECT_EQ(&EngineEventsObserver::Instance(), &observer);
    ASSERT_EQ(Engine::Scenes::PersistentScene().RootObjects().size(), 1u);
    EXPECT_EQ(Engine::Scenes::PersistentScene().RootObjects()[0]->Name(), "EngineEventsObserver");
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 1);
}

TEST_F(EngineEventsObserverTest, WithNoSubscribersEveryMomentPassesWithoutEffect) {
    // Accessing the instance matters here: without it no observer would exist to receive the
    // moments.
    EngineEventsObserver::Instance();
    Advance(0.1);
    Engine::Application::SetFocus(false);
    Engine::Application::SetPause(true);
    Engine::Application::Quit();
    EXPECT_TRUE(LogTexts().empty());
}

TEST_F(EngineEventsObserverTest, EachMomentRaisesItsEvent) {
    auto& observer = EngineEventsObserver::Instance();
    observer.UpdateEvent().Subscribe(Writes("update"));
    observer.FixedUpdateEvent().Subscribe(Writes("fixed"));
    observer.OnApplicationQuitEvent().Subscribe(Writes("quit"));
    observer.OnApplicationFocusEvent().Subscribe(
        [this](bool hasFocus) { trace.push_back(hasFocus ? "focus" : "blur"); });
    observer.OnApplicationPauseEvent().Subscribe([this](bool paused) { trace.push_back(paused ? "pause" : "resume"); });

    // 0.04 seconds hold two fixed steps of 0.02, and both run before the frame's single update.
    Advance(0.04);
    EXPECT_EQ(Take(), (Trace{"fixed", "fixed", "update"}));
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    Engine::Application::SetPause(true);
    Engine::Application::SetPause(false);
    Engine::Application::Quit();
    EXPECT_EQ(Take(), (Trace{"blur", "focus", "pause", "resume", "quit"}));
}

TEST_F(EngineEventsObserverTest, ACallbackSubscribedTwiceIsCalledTwiceUntilOneUnsubscribe) {
    // update is a copy, yet subscriptions made through it reach the observer, so it can be kept in
    // place of the observer itself.
    auto update = EngineEventsObserver::Instance().UpdateEvent();
    auto callback = Writes("x");
    update.Subscribe(callback);
    update.Subscribe(callback);
    Advance(0.1);
    EXPECT_EQ(Take(), (Trace{"x", "x"}));
    update.Unsubscribe(callback);
    Advance(0.1);
    EXPECT_EQ(Take(), Trace{"x"});
}

TEST_F(EngineEventsObserverTest, UnsubscribingUnknownOrNullCallbacksChangesNothing) {
    auto update = EngineEventsObserver::Instance().UpdateEvent();
    update.Subscribe(Writes("x"));
    update.Unsubscribe(Writes("x"));  // another callback, though it does the same
    update.Unsubscribe(nullptr);
    // Were the null kept, the next raise would have nothing to call; it is dropped and only x is
    // heard.
    update.Subscribe(nullptr);
    Advance(0.1);
    EXPECT_EQ(Take(), Trace{"x"});
}

TEST_F(EngineEventsObserverTest, ChangesDuringARaiseCountFromTheNextRaise) {
    auto update = EngineEventsObserver::Instance().UpdateEvent();
    auto late = Writes("late");
    auto second = Writes("second");
    update.Subscribe([&, update] {
        trace.push_back("first");
        // Take empties the trace between frames, so this holds in both of them. Frame two
        // subscribes late once more, but that entry would first be heard in a third frame, which
        // is why late shows up once.
        if (trace.size() == 1) {
            update.Subscribe(late);
            update.Unsubscribe(second);
        }
    });
    update.Subscribe(second);
    Advance(0.1);
    // The raise works through the subscribers present when it began: second is still called
    // although just removed, and late has to wait.
    EXPECT_EQ(Take(), (Trace{"first", "second"}));
    Advance(0.1);
    EXPECT_EQ(Take(), (Trace{"first", "late"}));
}

TEST_F(EngineEventsObserverTest, AFailingCallbackEndsThatRaiseOnly) {
    auto update = EngineEventsObserver::Instance().UpdateEvent();
    int frame = 0;
    update.Subscribe([&] {
        if (++frame == 1) throw std::runtime_error("subscriber failed");
    });
    update.Subscribe(Writes("after"));
    Advance(0.1);
    EXPECT_EQ(Take(), Trace{});
    // The exception ends in the log and doesn't leave Advance. In the next frame the first
    // callback is called again, doesn't throw, and the raise reaches the second one.
    EXPECT_EQ(LogTexts(), Trace{"subscriber failed"});
    Advance(0.1);
    EXPECT_EQ(Take(), Trace{"after"});
}

TEST_F(EngineEventsObserverTest, EventsGoOnAcrossSceneLoads) {
    EngineEventsObserver::Instance().UpdateEvent().Subscribe(Writes("update"));
    Engine::Scenes::LoadScene("Level2");
    Advance(0.1);
    EXPECT_EQ(Take(), Trace{"update"});
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 1);
}

TEST_F(EngineEventsObserverTest, DestroyingItsObjectStopsTheEventsForGood) {
    auto& observer = EngineEventsObserver::Instance();
    observer.UpdateEvent().Subscribe(Writes("update"));
    Engine::Object::DestroyNow(Engine::Scenes::PersistentScene().RootObjects().at(0));
    Advance(0.1);
    EXPECT_EQ(Take(), Trace{});
    // The observer outlives its scene object and stays the instance: Instance returns the same
    // address and builds no replacement, hence the count of zero below.
    EXPECT_EQ(&EngineEventsObserver::Instance(), &observer);
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 0);
}

TEST_F(EngineEventsObserverTest, ConstructingAnotherMakesItTheInstanceAndBothKeepRaising) {
    auto& first = EngineEventsObserver::Instance();
    first.UpdateEvent().Subscribe(Writes("first"));
    auto* second = new EngineEventsObserver();  // lives as long as its scene object, like the first
    EXPECT_EQ(&EngineEventsObserver::Instance(), second);
    // Each observer keeps its own subscribers, and the one created first is called first.
    second->UpdateEvent().Subscribe(Writes("second"));
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 2);
    Advance(0.1);
    EXPECT_EQ(Take(), (Trace{"first", "second"}));
}

enum class Holder { UniquePointer, Stack };

class ReleasedObserverTest : public EngineEventsObserverTest, public ::testing::WithParamInterface<Holder> {};

// A directly constructed observer that is released takes its scene object along and is never
// called again; the sanitizer build shows any call into the freed observer.
TEST_P(ReleasedObserverTest, ItsObjectGoesAndNoMomentReachesIt) {
    auto& kept = EngineEventsObserver::Instance();
    kept.UpdateEvent().Subscribe(Writes("kept"));
    if (GetParam() == Holder::UniquePointer) {
        auto observer = std::make_unique<EngineEventsObserver>();
        observer->UpdateEvent().Subscribe(Writes("released"));
        observer->FixedUpdateEvent().Subscribe(Writes("released fixed"));
        // One fixed step fits into 0.02 seconds. Its callback comes first, then the updates in the
        // order the observers were created.
        Advance(0.02);
        EXPECT_EQ(Take(), (Trace{"released fixed", "kept", "released"}));
        observer.reset();
    } else {
        EngineEventsObserver observer;
        observer.UpdateEvent().Subscribe(Writes("released"));
        Advance(0.02);
        EXPECT_EQ(Take(), (Trace{"kept", "released"}));
    }
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 1);
    // Only an update callback is left on kept, so one entry is expected although focus, pause and
    // quit are raised as well.
    Advance(0.1);
    Engine::Application::SetFocus(false);
    Engine::Application::SetPause(true);
    Engine::Application::Quit();
    EXPECT_EQ(Take(), Trace{"kept"});
}

INSTANTIATE_TEST_SUITE_P(Holders, ReleasedObserverTest, ::testing::Values(Holder::UniquePointer, Holder::Stack));

}  // namespace
