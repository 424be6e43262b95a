/*
 * Checks a static ticker that hands its listeners the real time passed between frames. AddListener
 * and RemoveListener change one shared list, and the ticker follows the update event of
 * EngineEventsObserver while that list has entries. The tests add a Listener, move time with
 * Advance and compare the deltas it kept. They also pin down what happens when a listener changes
 * the list or throws in the middle of a pass.
 */
#include "Tools/Time/RealTimeTicker.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Frame/Runtime.h"
#include "Tools/Events/EngineEventsObserver.h"
#include "Tools/Time/IRealTimeTicking.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SceneQueries.h"

namespace {

using Zelvo::Tools::Events::EngineEventsObserver;
using Zelvo::Tools::Time::IRealTimeTicking;
using Zelvo::Tools::Time::RealTimeTicker;
using Floats = std::vector<float>;

// Keeps the deltas it is given; may run an action once at its next tick.
class Listener final : public IRealTimeTicking {
public:
    explicit Listener(std::vector<std::string>* order = nullptr, std::string name = "")
        : order_(order), name_(std::move(name)) {}
    void Tick(float deltaRealTime) override {
        deltas.push_back(deltaRealTime);
        if (order_) order_->push_back(name_);
        // The action is moved out before it runs, so it happens once even if it throws. The delta
        // is already stored by then.
        if (auto action = std::exchange(during, nullptr)) action();
    }
    // Builds a new delegate on each call. Adding twice and removing rely on delegates bound to the
    // same object and method comparing equal.
    RealTimeTicker::TickDelegate Callback() { return Engine::Bind<&IRealTimeTicking::Tick>(this); }

    Floats deltas;
    std::function<void()> during;

private:
    std::vector<std::string>* order_;
    std::string name_;
};

using RealTimeTickerTest = Testing::EngineTest;

TEST_F(RealTimeTickerTest, TheFirstDeltaCountsFromAddListenerAndLaterOnesFromFrameToFrame) {
    Advance(0.5);
    // Moves the clock after the last frame and before the listener is added. Counting from that
    // frame would make the first delta 0.5; the expected 0.25 shows that the count starts at
    // AddListener.
    clock_->Advance(0.25);
    Listener listener;
    RealTimeTicker::AddListener(listener.Callback());
    Advance(0.25);
    Advance(0.5);
    EXPECT_EQ(listener.deltas, (Floats{0.25f, 0.5f}));
}

TEST_F(RealTimeTickerTest, AfterAPauseWithoutListenersTheFirstDeltaLeavesThePauseOut) {
    Listener listener;
    RealTimeTicker::AddListener(listener.Callback());
    Advance(0.5);
    RealTimeTicker::RemoveListener(listener.Callback());
    // Ten seconds pass in four frames with nobody listening, and none of it may show in the next
    // delta.
    Advance(10.0, 4);
    RealTimeTicker::AddListener(listener.Callback());
    Advance(0.25);
    EXPECT_EQ(listener.deltas, (Floats{0.5f, 0.25f}));
}

TEST_F(RealTimeTickerTest, TheTimeScaleDoesNotTouchTheDeltas) {
    Engine::Time::SetTimeScale(0);
    Listener listener;
    RealTimeTicker::AddListener(listener.Callback());
    Advance(0.25);
    Engine::Time::SetTimeScale(3);
    Advance(0.25);
    EXPECT_EQ(listener.deltas, (Floats{0.25f, 0.25f}));
}

TEST_F(RealTimeTickerTest, AListenerAddedTwiceIsCalledOnceAndOneRemovalStopsTheTicking) {
    std::vector<std::string> order;
    Listener listener(&order, "listener");
    RealTimeTicker::AddListener(listener.Callback());
    RealTimeTicker::AddListener(listener.Callback());
    Advance(0.25);
    EXPECT_EQ(listener.deltas, Floats{0.25f});

    // Had the ticker stayed subscribed, it would still come before this later subscriber.
    EngineEventsObserver::Instance().UpdateEvent().Subscribe([&] { order.push_back("other"); });
    // Removing the last listener also drops the ticker's subscription. Adding it again subscribes
    // anew, now behind "other", which is why the last frame calls "other" first.
    RealTimeTicker::RemoveListener(listener.Callback());
    Advance(0.25);
    EXPECT_EQ(listener.deltas, Floats{0.25f});
    RealTimeTicker::AddListener(listener.Callback());
    order.clear();
    Advance(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"other", "listener"}));
}

TEST_F(RealTimeTickerTest, AListenerThatRemovesItselfMakesTheNextOneMissTheFrame) {
    Listener a, b;
    RealTimeTicker::AddListener(a.Callback());
    RealTimeTicker::AddListener(b.Callback());
    // The removal moves b into the place of a, which the running pass has already dealt with, so b
    // is skipped for this frame. Its next delta is 0.5 and not 0.75: the missed quarter second is
    // not made up.
    a.during = [&] { RealTimeTicker::RemoveListener(a.Callback()); };
    Advance(0.25);
    EXPECT_EQ(b.deltas, Floats{});
    Advance(0.5);
    EXPECT_EQ(a.deltas, Floats{0.25f});
    EXPECT_EQ(b.deltas, Floats{0.5f});
}

TEST_F(RealTimeTickerTest, AListenerAddedDuringATickIsCalledInThatPassWithTheSameDelta) {
    Listener a, b;
    RealTimeTicker::AddListener(a.Callback());
    // The running pass sees the longer list, so b gets the full 0.25 although it was added only at
    // the end of that time.
    a.during = [&] { RealTimeTicker::AddListener(b.Callback()); };
    Advance(0.25);
    EXPECT_EQ(b.deltas, Floats{0.25f});
}

TEST_F(RealTimeTickerTest, AFailingListenerEndsTheFrameAndTheNextDeltaCountsFromIt) {
    std::vector<std::string> order;
    Listener failing, after(&order, "after");
    RealTimeTicker::AddListener(failing.Callback());
    RealTimeTicker::AddListener(after.Callback());
    EngineEventsObserver::Instance().UpdateEvent().Subscribe([&] { order.push_back("behind the ticker"); });
    // The exception leaves the ticker's pass and the update event, so neither "after" nor the
    // later subscriber runs in that frame. The next delta is 0.5, not 0.75, because the failed
    // frame still counts as the last one.
    failing.during = [] { throw std::runtime_error("listener failed"); };
    Advance(0.25);
    EXPECT_EQ(order, std::vector<std::string>{});
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"listener failed"});
    Advance(0.5);
    EXPECT_EQ(after.deltas, Floats{0.5f});
    EXPECT_EQ(order, (std::vector<std::string>{"after", "behind the ticker"}));
}

TEST_F(RealTimeTickerTest, RemovingFromATickerThatNeverTickedOnlyCreatesTheObserver) {
    Listener listener;
    RealTimeTicker::RemoveListener(listener.Callback());
    EXPECT_NE(EngineEventsObserver::Current(), nullptr);
    EXPECT_EQ(Testing::CountRootObjectsNamed("EngineEventsObserver"), 1);
    Advance(0.25);
    EXPECT_EQ(listener.deltas, Floats{});
}

TEST_F(RealTimeTickerTest, ANullListenerIsRefusedBeforeAnythingHappens) {
    EXPECT_THROW(RealTimeTicker::AddListener(nullptr), std::invalid_argument);
    // The null check comes before the observer is created, so a refused call leaves no object in
    // the scene.
    EXPECT_EQ(EngineEventsObserver::Current(), nullptr);
}

}  // namespace
