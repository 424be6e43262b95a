/*
 * Tests a callback list that refuses duplicates and is walked live: a pass goes by index and
 * compares it with the current count before each call. Receivers append their name and the passed
 * value to a shared trace, so "B2" means that B was called in the pass with 2. Changes made by a
 * callback therefore act on the pass already running, and a removal at or before the current
 * position makes it skip an entry. The parameterized cases pin down this behaviour, skips
 * included.
 */
#include "Platform/Engine/Core/CallbackRegistry.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"

namespace {

using Registry = Engine::CallbackRegistry<void(int)>;
using Trace = std::vector<std::string>;

struct Receiver {
    std::string name;
    Trace* trace;
    std::function<void()> during;
    void Call(int value) {
        trace->push_back(name + std::to_string(value));
        // The action is taken out of the member before it runs, so a second pass over the same
        // receiver finds it empty and changes nothing more.
        if (auto action = std::exchange(during, nullptr)) action();  // once only
    }
};

// Two callbacks made here from the same receiver compare equal, which lets a test remove an entry
// without keeping the callback it added.
Registry::Callback Of(Receiver& receiver) { return Engine::Bind<&Receiver::Call>(&receiver); }

class CallbackRegistryTest : public ::testing::Test {
protected:
    // Clears the trace first, so the result holds the calls of this pass alone. If a callback
    // throws, nothing is returned and the test reads the trace member instead.
    Trace PassAndTake(int value) {
        trace.clear();
        registry.CallAll(value);
        return trace;
    }

    Registry registry;
    Trace trace;
    Receiver a{"A", &trace, {}};
    Receiver b{"B", &trace, {}};
    Receiver c{"C", &trace, {}};
    Receiver d{"D", &trace, {}};
};

TEST_F(CallbackRegistryTest, AnEqualRegistrationIsIgnored) {
    EXPECT_TRUE(registry.Add(Of(a)));
    EXPECT_FALSE(registry.Add(Of(a)));
    EXPECT_EQ(PassAndTake(1), Trace{"A1"});
    EXPECT_TRUE(registry.Remove(Of(a)));
    // One removal is enough to empty the list, so the second Add left no hidden entry.
    EXPECT_TRUE(registry.Empty());
}

TEST_F(CallbackRegistryTest, ANullRegistrationIsRefusedAndAnUnknownRemovalChangesNothing) {
    EXPECT_THROW(registry.Add(nullptr), std::invalid_argument);
    registry.Add(Of(a));
    EXPECT_FALSE(registry.Remove(Of(b)));
    EXPECT_FALSE(registry.Remove(nullptr));
    EXPECT_EQ(registry.Count(), 1u);
}

TEST_F(CallbackRegistryTest, AThrowingCallbackEndsThePass) {
    registry.Add(Of(a));
    registry.Add([](int) { throw std::runtime_error("failed"); });
    registry.Add(Of(b));
    EXPECT_THROW(registry.CallAll(1), std::runtime_error);
    EXPECT_EQ(trace, Trace{"A1"});
}

TEST_F(CallbackRegistryTest, ALambdaMayRemoveItselfWhileItRuns) {
    Registry::Callback self;
    self = [&](int) {
        // The removal has to come before self is cleared, because self is the key by which the
        // entry is found.
        registry.Remove(self);
        self = nullptr;  // the registry's copy keeps running
        trace.push_back("self");
    };
    registry.Add(self);
    registry.Add(Of(a));
    // The removal moves A from index 1 to index 0 and leaves a count of 1; the pass goes on with
    // index 1 and ends, so A is first reached in the next pass.
    EXPECT_EQ(PassAndTake(1), (Trace{"self"}));
    EXPECT_EQ(PassAndTake(2), (Trace{"A2"}));
}

// A pass over A, B, C in which B changes the list: the count is read afresh before every call.
enum class Change { AddNew, AddDuplicate, RemoveSelf, RemoveEarlier, RemoveLater };

// One change made by B during the first pass, with the calls expected in that pass and in the one
// after it.
struct LivePassCase {
    const char* name;
    Change change;
    Trace thisPass;
    Trace nextPass;
    friend void PrintTo(const LivePassCase& c, std::ostream* os) { *os << c.name; }
};

class CallbackRegistryLivePassTest : public CallbackRegistryTest, public ::testing::WithParamInterface<LivePassCase> {};

TEST_P(CallbackRegistryLivePassTest, ChangesDuringAPassFollowTheLiveList) {
    for (Receiver* receiver : {&a, &b, &c}) registry.Add(Of(*receiver));
    // Runs inside B's call, when the pass stands at index 1 of A, B, C.
    b.during = [this] {
        switch (GetParam().change) {
            case Change::AddNew: registry.Add(Of(d)); break;
            case Change::AddDuplicate: registry.Add(Of(a)); break;
            case Change::RemoveSelf: registry.Remove(Of(b)); break;
            case Change::RemoveEarlier: registry.Remove(Of(a)); break;
            case Change::RemoveLater: registry.Remove(Of(c)); break;
        }
    };
    EXPECT_EQ(PassAndTake(1), GetParam().thisPass);
    EXPECT_EQ(PassAndTake(2), GetParam().nextPass);
}

// When B removes itself, C slides to index 1 while the pass moves on to index 2 of 2 and ends.
// Removing A shifts the list in the same way, so C is skipped again. An added D sits at index 3 of
// 4 and is still reached.
INSTANTIATE_TEST_SUITE_P(
    Changes, CallbackRegistryLivePassTest,
    ::testing::Values(
        LivePassCase{"AddedIsCalledInTheSamePass", Change::AddNew, {"A1", "B1", "C1", "D1"}, {"A2", "B2", "C2", "D2"}},
        LivePassCase{"DuplicateIsIgnored", Change::AddDuplicate, {"A1", "B1", "C1"}, {"A2", "B2", "C2"}},
        LivePassCase{"RemovingItselfSkipsTheNext", Change::RemoveSelf, {"A1", "B1"}, {"A2", "C2"}},
        LivePassCase{"RemovingAnEarlierSkipsTheNext", Change::RemoveEarlier, {"A1", "B1"}, {"B2", "C2"}},
        LivePassCase{"RemovedLaterIsNotCalled", Change::RemoveLater, {"A1", "B1"}, {"A2", "B2"}}),
    Testing::CaseName());

}  // namespace
