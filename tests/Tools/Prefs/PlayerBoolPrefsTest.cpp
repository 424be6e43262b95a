/*
 * Checks booleans kept as integers in the player preferences: true is written as 1, false as 0,
 * and the default counts only while the key is absent.
 */
#include "Tools/Prefs/PlayerBoolPrefs.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::Tools::Prefs::PlayerBoolPrefs;

using PlayerBoolPrefsTest = Testing::EngineTest;

TEST_F(PlayerBoolPrefsTest, AbsentKeyGivesTheDefault) {
    EXPECT_TRUE(PlayerBoolPrefs::GetValue("Tutorial_Done", true));
    EXPECT_FALSE(PlayerBoolPrefs::GetValue("Tutorial_Done", false));
    // Reading with a default must not store that default.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Tutorial_Done"));
}

TEST_F(PlayerBoolPrefsTest, StoredValueWinsOverTheDefault) {
    PlayerBoolPrefs::SetValue("Tutorial_Done", false);
    EXPECT_FALSE(PlayerBoolPrefs::GetValue("Tutorial_Done", true));
    // The fallback of -7 is neither 0 nor 1, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Tutorial_Done", -7), 0);
    PlayerBoolPrefs::SetValue("Tutorial_Done", true);
    EXPECT_TRUE(PlayerBoolPrefs::GetValue("Tutorial_Done", false));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Tutorial_Done", -7), 1);
}

class StoredIntegerTest : public Testing::EngineTest, public ::testing::WithParamInterface<int> {};

// The default is true, so a false result can only come from the stored number.
TEST_P(StoredIntegerTest, AnythingButOneReadsAsNo) {
    Engine::PlayerPrefs::SetInt("Flag", GetParam());
    EXPECT_FALSE(PlayerBoolPrefs::GetValue("Flag", true));
}

INSTANTIATE_TEST_SUITE_P(OtherIntegers, StoredIntegerTest, ::testing::Values(0, 2, -1));

}  // namespace
