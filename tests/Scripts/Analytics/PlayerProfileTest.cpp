/*
 * Checks the player profile's starting values, its quest list and how its play time reaches
 * analytics. The first tests use a profile of their own, while the game-time cases add to the
 * shared one that GetGameTime reads.
 */
#include "Scripts/Analytics/PlayerProfile.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Analytics/GameAnalyticsProcessor.h"
#include "Scripts/Analytics/GameServices.h"
#include "tests/Support/CaseName.h"

namespace {

using Zelvo::Game::GameServices;
using Zelvo::Game::PlayerProfile;
using Quests = std::vector<std::string>;

TEST(PlayerProfileTest, ANewProfileIsAtLevelOneWithNoTimeAndNoQuests) {
    const PlayerProfile profile;
    EXPECT_EQ(profile.Level(), 1);
    EXPECT_EQ(profile.TotalGameTime(), 0.0f);
    EXPECT_EQ(profile.ActiveQuests(), Quests{});
}

TEST(PlayerProfileTest, RemovingAQuestTakesOutItsFirstOccurrenceOnly) {
    PlayerProfile profile;
    for (const char* quest : {"Relay", "Squad", "Relay"}) profile.AddActiveQuest(quest);
    profile.RemoveActiveQuest("Relay");
    EXPECT_EQ(profile.ActiveQuests(), (Quests{"Squad", "Relay"}));
    // "Gate" is not in the list, so removing it changes nothing and raises no error.
    profile.RemoveActiveQuest("Gate");
    EXPECT_EQ(profile.ActiveQuests(), (Quests{"Squad", "Relay"}));
}

struct GameTimeCase {
    const char* name;
    std::vector<float> added;
    int gameTime;
};

void PrintTo(const GameTimeCase& c, std::ostream* os) { *os << c.name; }

class GameTimeTest : public ::testing::TestWithParam<GameTimeCase> {};

// Each expected value counts from a total of zero.
TEST_P(GameTimeTest, TheControllersGameTimeIsTheProfilesTotalTruncatedTowardZero) {
    for (const float seconds : GetParam().added) GameServices::Profile().AddGameTime(seconds);
    EXPECT_EQ(Zelvo::Game::GetGameTime(), GetParam().gameTime);
}

// 1.5 + 0.499 is 1.999 and gives 1, where rounding would give 2. The negative case tells
// truncation from flooring: -2.75 gives -2, not -3.
INSTANTIATE_TEST_SUITE_P(Totals, GameTimeTest,
                         ::testing::Values(GameTimeCase{"None", {}, 0}, GameTimeCase{"BelowOne", {0.5f, 0.25f}, 0},
                                           GameTimeCase{"JustBelowTwo", {1.5f, 0.499f}, 1},
                                           GameTimeCase{"Summed", {30.0f, 30.0f, 0.5f}, 60},
                                           GameTimeCase{"Negative", {-2.75f}, -2}),
                         Testing::CaseName());

}  // namespace
