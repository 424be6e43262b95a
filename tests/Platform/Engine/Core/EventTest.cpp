/*
 * Tests an event whose raise walks the list of callbacks as it stood at the start, while each
 * effective change puts a new list in place of the old one. A replaced list may still be in use by
 * a raise, so it is retired and freed later, and the tests count these pending lists. Receivers
 * write into a shared trace to show who was called and in what order. The last tests change the
 * event from other threads, during a raise and outside one, and check that no subscription is lost
 * or doubled.
 */
#include "Platform/Engine/Core/Event.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Receivers that write their name into a shared trace when called.
struct Named {
    std::string name;
    std::vector<std::string>* trace;
    void Call() { trace->push_back(name); }
};

class EventTest : public ::testing::Test {
protected:
    // The callback holds a pointer to the receiver, so the receiver has to live for as long as the
    // event may call it. Calling this twice for one receiver gives equal callbacks, which is what
    // Unsubscribe matches on.
    Engine::Event<void()>::Callback Of(Named& receiver) { return Engine::Bind<&Named::Call>(&receiver); }
    // Returns the calls of this one raise, as the trace is cleared first. When a callback throws,
    // the return is never reached and the partial trace stays in the member.
    std::vector<std::string> RaiseAndTake() {
        trace.clear();
        event.Raise();
        return trace;
    }

    std::vector<std::string> trace;
    Named a{"A", &trace};
    Named b{"B", &trace};
    Engine::Event<void()> event;
};

using Trace = std::vector<std::string>;

TEST_F(EventTest, SubscribingAppendsAndTheSameCallbackTwiceIsCalledTwice) {
    event.Subscribe(Of(a));
    event.Subscribe(Of(b));
    event.Subscribe(Of(a));
    EXPECT_EQ(RaiseAndTake(), (Trace{"A", "B", "A"}));
}

TEST_F(EventTest, UnsubscribingRemovesTheLastEqualOccurrence) {
    event.Subscribe(Of(a));
    event.Subscribe(Of(b));
    event.Subscribe(Of(a));
    event.Unsubscribe(Of(a));
    // Removing the first A instead would have given B, A.
    EXPECT_EQ(RaiseAndTake(), (Trace{"A", "B"}));
}

TEST_F(EventTest, CallbacksAreEqualOnlyForTheSameOperationOnTheSameReceiver) {
    // It has the same name as a but another address, so removing it must leave a subscribed.
    Named otherA{"A", &trace};
    event.Subscribe(Of(a));
    event.Unsubscribe(Of(otherA));
    auto lambda = [this] { trace.push_back("lambda"); };
    event.Subscribe(lambda);
    event.Unsubscribe(lambda);  // a new delegate from the same lambda is another callback
    EXPECT_EQ(RaiseAndTake(), (Trace{"A", "lambda"}));
}

TEST_F(EventTest, NullCallbacksAndUnknownCallbacksChangeNothing) {
    event.Subscribe(nullptr);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(RaiseAndTake(), Trace{});
    event.Subscribe(Of(a));
    event.Unsubscribe(nullptr);
    event.Unsubscribe(Of(b));
    EXPECT_EQ(RaiseAndTake(), Trace{"A"});
}

TEST_F(EventTest, ARaiseCallsTheListAsItStoodWhenTheRaiseBegan) {
    Named late{"late", &trace};
    event.Subscribe([&] {
        trace.push_back("first");
        event.Subscribe(Of(late));
        event.Unsubscribe(Of(b));
    });
    event.Subscribe(Of(b));
    // B is still called although the first callback has just unsubscribed it, and late has to wait
    // for the next raise. Both changes went into newer lists that the running raise does not look
    // at.
    EXPECT_EQ(RaiseAndTake(), (Trace{"first", "B"}));
    EXPECT_EQ(RaiseAndTake(), (Trace{"first", "late"}));
}

TEST_F(EventTest, AThrowingCallbackEndsTheRaiseAndTheNextRaiseReachesEveryone) {
    bool fail = true;
    event.Subscribe([&] {
        if (fail) throw std::runtime_error("failed");
    });
    event.Subscribe(Of(a));
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The failing callback stands first, so an empty trace shows that the raise stopped there and
    // did not go on to A.
    EXPECT_TRUE(trace.empty());
    fail = false;
    EXPECT_EQ(RaiseAndTake(), Trace{"A"});
}

TEST_F(EventTest, ClearDropsEverySubscription) {
    event.Subscribe(Of(a));
    event.Subscribe(Of(b));
    event.Clear();
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_EQ(RaiseAndTake(), Trace{});
}

TEST_F(EventTest, RaiseAndClearDropsEverySubscriptionAlsoWhenACallbackThrows) {
    bool fail = true;
    event.Subscribe(Of(a));
    event.Subscribe([&] {
        if (fail) throw std::runtime_error("second fails");
    });
    event.Subscribe(Of(b));
    EXPECT_THROW(event.RaiseAndClear(), std::runtime_error);
    EXPECT_EQ(trace, Trace{"A"});
    // With the failure switched off, a subscription that had wrongly survived would show up in the
    // count or the trace below and not as another exception.
    fail = false;
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_EQ(RaiseAndTake(), Trace{});
}

// Changes from another thread with no raise running free the lists they replace at once.
TEST_F(EventTest, ChangesFromAnotherThreadLeaveNoListsBehindWithoutARaise) {
    event.Subscribe(Of(a));
    std::thread([&] {
        // Each round makes two changes, 40000 in all, so even a rare leftover list would be
        // counted.
        for (int i = 0; i < 20000; ++i) {
            event.Subscribe(Of(b));
            event.Unsubscribe(Of(b));
        }
    }).join();
    EXPECT_EQ(event.PendingRetiredLists(), 0u);
    EXPECT_EQ(RaiseAndTake(), Trace{"A"});
}

// A raise keeps walking its own list while another thread changes the event: the lists replaced
// meanwhile are kept until a change finds no raise running (the sanitizer build sees any early free).
TEST_F(EventTest, ListsReplacedFromAnotherThreadDuringARaiseWaitForItsEnd) {
    Named c{"C", &trace};
    std::size_t pendingDuringRaise = 0;
    event.Subscribe([&] {
        trace.push_back("first");
        // The thread is started and joined inside the callback, so all its changes fall within the
        // raise. This also requires that a raise does not block changes from other threads, or the
        // join would never return.
        std::thread([&] {
            event.Unsubscribe(Of(b));
            event.Unsubscribe(Of(c));
            for (int i = 0; i < 1000; ++i) {
                event.Subscribe(Of(a));
                event.Unsubscribe(Of(a));
            }
        }).join();
        pendingDuringRaise = event.PendingRetiredLists();
    });
    event.Subscribe(Of(b));
    event.Subscribe(Of(c));
    EXPECT_EQ(RaiseAndTake(), (Trace{"first", "B", "C"}));
    // Two unsubscriptions and 1000 pairs of changes replace 2 + 2 * 1000 = 2002 lists, and none
    // may be freed while the raise runs.
    EXPECT_EQ(pendingDuringRaise, 2002u);
    // This change finds no raise running, so it frees the whole backlog as well as the list it
    // replaces.
    std::thread([&] { event.Subscribe(Of(a)); }).join();
    EXPECT_EQ(event.PendingRetiredLists(), 0u);
    EXPECT_EQ(RaiseAndTake(), (Trace{"first", "A"}));
}

// Changes that callbacks make during a raise on the main thread are freed when the raise ends.
TEST_F(EventTest, ListsReplacedByCallbacksAreFreedWhenTheRaiseEnds) {
    std::size_t pendingDuringRaise = 0;
    event.Subscribe([&] {
        for (int i = 0; i < 10; ++i) {
            event.Subscribe(Of(a));
            event.Unsubscribe(Of(a));
        }
        pendingDuringRaise = event.PendingRetiredLists();
    });
    // Repeating the raise shows that nothing adds up: each one retires 10 * 2 = 20 lists and
    // leaves none behind. No later change is needed to free them.
    for (int frame = 0; frame < 3; ++frame) {
        event.Raise();
        EXPECT_EQ(pendingDuringRaise, 20u);
        EXPECT_EQ(event.PendingRetiredLists(), 0u);
    }
}

// While eight threads subscribe and unsubscribe, the main thread raises. Every raise must see each
// callback at most once, and at the end exactly the callbacks that stayed subscribed remain, once.
TEST(EventConcurrency, SubscribingFromEightThreadsWhileRaisingLosesAndDoublesNothing) {
    constexpr int kThreads = 8;
    constexpr int kChurning = 8;
    constexpr int kRounds = 400;

    // The counter can be a plain int because Hit runs within Raise, on the main thread, which also
    // resets and reads it. The worker threads only take its address.
    struct Counter {
        int calls = 0;
        void Hit() { ++calls; }
    };
    struct ThreadReceivers {
        Counter kept;  // subscribed once and never removed
        std::array<Counter, kChurning> churning;
    };
    // Declared before the event, so the counters outlive the list that points at them.
    std::array<ThreadReceivers, kThreads> receivers;
    Engine::Event<void()> event;

    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads start.
        threads.emplace_back([&, t] {
            auto& mine = receivers[t];
            event.Subscribe(Engine::Bind<&Counter::Hit>(&mine.kept));
            // Per thread this makes 400 * 8 = 3200 pairs of changes, all of which cancel out.
            for (int round = 0; round < kRounds; ++round) {
                for (auto& counter : mine.churning) event.Subscribe(Engine::Bind<&Counter::Hit>(&counter));
                for (auto& counter : mine.churning) event.Unsubscribe(Engine::Bind<&Counter::Hit>(&counter));
            }
            running.fetch_sub(1, std::memory_order_release);
        });
    }

    // Needed before each raise, so that a count above 1 means a double call within one raise and
    // not the sum of several.
    auto resetAll = [&] {
        for (auto& mine : receivers) {
            mine.kept.calls = 0;
            for (auto& counter : mine.churning) counter.calls = 0;
        }
    };
    int raises = 0;
    // Collected over all raises and checked once after the joins, so that a failure is reported a
    // single time with the number of raises.
    bool doubled = false;
    while (running.load(std::memory_order_acquire) > 0) {
        resetAll();
        event.Raise();
        ++raises;
        for (const auto& mine : receivers) {
            doubled |= mine.kept.calls > 1;
            for (const auto& counter : mine.churning) doubled |= counter.calls > 1;
        }
    }
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(doubled) << "after " << raises << " raises";

    // All threads have been joined, so this raise sees the final list: eight kept counters called
    // once and the churning ones not at all.
    resetAll();
    event.Raise();
    EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads));
    for (const auto& mine : receivers) {
        EXPECT_EQ(mine.kept.calls, 1);
        for (const auto& counter : mine.churning) EXPECT_EQ(counter.calls, 0);
    }
}

}  // namespace
