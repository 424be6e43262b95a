#include "Platform/Engine/Frame/TimerHeap.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"

namespace {

struct Pushed {
    double due;
    int id;  // also the order of pushing
};

// What must come out up to `limit`: earliest first, equal due times in the order of pushing.
std::vector<int> ExpectedUpTo(std::vector<Pushed>& waiting, double limit) {
    std::stable_sort(waiting.begin(), waiting.end(), [](const Pushed& a, const Pushed& b) { return a.due < b.due; });
    std::vector<int> ids;
    auto firstLater = std::find_if(waiting.begin(), waiting.end(), [&](const Pushed& p) { return p.due > limit; });
    for (auto it = waiting.begin(); it != firstLater; ++it) ids.push_back(it->id);
    waiting.erase(waiting.begin(), firstLater);
    return ids;
}

std::vector<int> PopUpTo(Engine::TimerHeap<int>& heap, double limit) {
    std::vector<int> ids;
    int id = 0;
    while (heap.PopDue(limit, id)) ids.push_back(id);
    return ids;
}

struct MixCase {
    const char* name;
    int distinctWaits;  // 0: every wait drawn anew
    friend void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }
};

class TimerHeapTest : public ::testing::TestWithParam<MixCase> {};

// Waits yielded again and again from a clock that moves on, as routines and timers do, mixed with
// drops; every pass must give exactly what a stable sort gives.
TEST_P(TimerHeapTest, GivesTheEarliestFirstAndEqualTimesInPushOrder) {
    std::mt19937 random(3);
    std::vector<double> waits;
    waits.reserve(static_cast<std::size_t>(GetParam().distinctWaits));
    for (int i = 0; i < GetParam().distinctWaits; ++i) waits.push_back(0.25 * (1 + static_cast<int>(random() % 8)));
    auto wait = [&] {
        return waits.empty() ? 0.01 * static_cast<double>(random() % 300) : waits[random() % waits.size()];
    };
    Engine::TimerHeap<int> heap;
    std::vector<Pushed> waiting;
    int nextId = 0;
    double now = 0;
    for (int pass = 0; pass < 200; ++pass) {
        const int pushes = static_cast<int>(random() % 40);
        for (int i = 0; i < pushes; ++i) {
            // Pushes from a fixed step see a time a little behind the frame's.
            const double due = now - 0.05 * static_cast<double>(random() % 2) + wait();
            heap.Push(due, nextId);
            waiting.push_back({due, nextId++});
        }
        if (pass % 17 == 16) {
            auto dropped = [](int id) { return id % 5 == 0; };
            heap.EraseIf(dropped);
            std::erase_if(waiting, [&](const Pushed& p) { return dropped(p.id); });
        }
        ASSERT_EQ(heap.Size(), waiting.size());
        now += 0.1 * static_cast<double>(random() % 6);
        EXPECT_EQ(heap.HasDue(now), std::any_of(waiting.begin(), waiting.end(), [&](auto& p) { return p.due <= now; }));
        ASSERT_EQ(PopUpTo(heap, now), ExpectedUpTo(waiting, now)) << "pass " << pass;
    }
    EXPECT_EQ(PopUpTo(heap, 1e9), ExpectedUpTo(waiting, 1e9));
    EXPECT_TRUE(heap.Empty());
}

INSTANTIATE_TEST_SUITE_P(Waits, TimerHeapTest,
                         ::testing::Values(MixCase{"OneWait", 1}, MixCase{"ThreeWaits", 3}, MixCase{"ManyWaits", 8},
                                           MixCase{"RandomWaits", 0}),
                         Testing::CaseName());

}  // namespace
