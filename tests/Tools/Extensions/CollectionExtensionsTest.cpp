/*
 * Checks picking, removing and shuffling on vectors, mostly by scripting the random source and
 * comparing both the results and the bounds of each draw. The upper bound of a draw is exclusive,
 * so a list of three asks for {0, 3}. The source is shared by the whole engine, which is why the
 * fixture resets it after each test.
 */
#include "Tools/Extensions/CollectionExtensions.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/CaseName.h"
#include "tests/Support/ScriptedRandomSource.h"

namespace {

using Zelvo::Tools::Extensions::GetRandom;
using Zelvo::Tools::Extensions::RemoveLast;
using Zelvo::Tools::Extensions::Shuffle;
using Strings = std::vector<std::string>;
using Bounds = std::vector<std::pair<int, int>>;

class CollectionExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Random::SetSource(nullptr); }
};

TEST_F(CollectionExtensionsTest, GetRandomOnOneElementAlwaysGivesIt) {
    // A seeded generator is enough here: the only position to draw is 0.
    Engine::Random::InitState(7);
    const Strings list{"only"};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(GetRandom(list), "only");
}

TEST_F(CollectionExtensionsTest, GetRandomReturnsTheElementAtTheDrawnPosition) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts({2, 0});
    const Strings list{"a", "b", "c"};
    EXPECT_EQ(GetRandom(list), "c");
    EXPECT_EQ(GetRandom(list), "a");
    EXPECT_EQ(random->intBounds, (Bounds{{0, 3}, {0, 3}}));
}

TEST_F(CollectionExtensionsTest, GetRandomOnEmptyListThrowsOutOfRange) {
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts({0});
    EXPECT_THROW(GetRandom(Strings{}), std::out_of_range);
    // The draw comes before the failure: {0, 0} was asked for, and only reading position 0 of the
    // empty list throws.
    EXPECT_EQ(random->intBounds, (Bounds{{0, 0}}));
}

TEST_F(CollectionExtensionsTest, RemoveLastTakesTheLastElement) {
    Strings list{"a", "b", "c"};
    EXPECT_EQ(RemoveLast(list), "c");
    EXPECT_EQ(list, (Strings{"a", "b"}));
}

TEST_F(CollectionExtensionsTest, RemoveLastOnEmptyListGivesTheDefaultValue) {
    // The value returned is that of a default-constructed element: empty text, 0 or a null
    // pointer.
    Strings texts;
    EXPECT_EQ(RemoveLast(texts), "");
    EXPECT_TRUE(texts.empty());
    std::vector<int> numbers;
    EXPECT_EQ(RemoveLast(numbers), 0);
    std::vector<std::shared_ptr<int>> references;
    EXPECT_EQ(RemoveLast(references), nullptr);
    EXPECT_TRUE(references.empty());
}

struct ShuffleCase {
    const char* name;
    Strings list;
    // One draw per step, so a list of n elements needs n - 1, and lists of up to one element need
    // none.
    std::vector<int> draws;
    Strings expected;
    Bounds bounds;
};
void PrintTo(const ShuffleCase& c, std::ostream* os) { *os << c.name; }

class ShuffleTest : public CollectionExtensionsTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(ShuffleTest, FillsTheListFromTheBack) {
    const ShuffleCase& c = GetParam();
    auto random = Testing::ScriptedRandomSource::Install();
    random->QueueInts(c.draws);
    Strings list = c.list;
    // Each draw picks a position in the part still open and swaps its element with the last one
    // there, then that part shrinks by one. For a, b, c with draws 1 and 0 the list becomes a, c,
    // b and then c, a, b.
    Shuffle(list);
    EXPECT_EQ(list, c.expected);
    EXPECT_EQ(random->intBounds, c.bounds);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ShuffleTest,
    ::testing::Values(
        ShuffleCase{"Empty", {}, {}, {}, {}}, ShuffleCase{"OneElement", {"a"}, {}, {"a"}, {}},
        ShuffleCase{"TwoDrawZero", {"a", "b"}, {0}, {"b", "a"}, {{0, 2}}},
        ShuffleCase{"TwoDrawOne", {"a", "b"}, {1}, {"a", "b"}, {{0, 2}}},
        ShuffleCase{"FourAllZero", {"a", "b", "c", "d"}, {0, 0, 0}, {"b", "c", "d", "a"}, {{0, 4}, {0, 3}, {0, 2}}},
        ShuffleCase{"FourEachStays", {"a", "b", "c", "d"}, {3, 2, 1}, {"a", "b", "c", "d"}, {{0, 4}, {0, 3}, {0, 2}}},
        ShuffleCase{"ThreeMixed", {"a", "b", "c"}, {1, 0}, {"c", "a", "b"}, {{0, 3}, {0, 2}}}),
    Testing::CaseName());

}  // namespace
