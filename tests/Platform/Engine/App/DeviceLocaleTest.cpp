/*
 * Checks how a country code is taken from a POSIX locale name, and which environment variable
 * supplies that name for the process. The first suite passes names straight to CountryOf; the
 * second sets the variables and asks Country.
 */
#include "Platform/Engine/App/DeviceLocale.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using Engine::DeviceLocale;

struct NameCase {
    std::string localeName;
    std::string country;
};

class LocaleNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LocaleNameTest, CountryIsTheTerritoryOfTheName) {
    EXPECT_EQ(DeviceLocale::CountryOf(GetParam().localeName), GetParam().country);
}

// The country stands between the underscore and the next "." or "@", so "ca_ES.UTF-8@valencia"
// gives "ES". In "en@x_y" the underscore belongs to the modifier after "@", so the result is
// empty.
INSTANTIATE_TEST_SUITE_P(Names, LocaleNameTest,
                         ::testing::Values(NameCase{"en_US.UTF-8", "US"}, NameCase{"de_DE", "DE"},
                                           NameCase{"sr_RS@latin", "RS"}, NameCase{"ca_ES.UTF-8@valencia", "ES"},
                                           NameCase{"C", ""}, NameCase{"POSIX", ""}, NameCase{"C.UTF-8", ""},
                                           NameCase{"fr", ""}, NameCase{"", ""}, NameCase{"en@x_y", ""}));

// An unset variable is nullopt and an empty one is ""; in both cases the next variable is asked.
struct EnvironmentCase {
    std::optional<std::string> lcAll;
    std::optional<std::string> lcMessages;
    std::optional<std::string> lang;
    std::string country;
};

class ProcessLocaleTest : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    static void Put(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            // Removes what an earlier case or the shell has set, which would otherwise decide the
            // result.
            unsetenv(variable);
        }
    }
};

TEST_P(ProcessLocaleTest, FirstSetVariableDecides) {
    Put("LC_ALL", GetParam().lcAll);
    Put("LC_MESSAGES", GetParam().lcMessages);
    Put("LANG", GetParam().lang);
    EXPECT_EQ(DeviceLocale::Country(), GetParam().country);
}

// "C" counts as set: it ends the search with no country, although LANG names one.
INSTANTIATE_TEST_SUITE_P(Environments, ProcessLocaleTest,
                         ::testing::Values(EnvironmentCase{"fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "FR"},
                                           EnvironmentCase{std::nullopt, "de_DE.UTF-8", "en_US.UTF-8", "DE"},
                                           EnvironmentCase{"", "", "en_US.UTF-8", "US"},
                                           EnvironmentCase{"C", std::nullopt, "en_US.UTF-8", ""},
                                           EnvironmentCase{std::nullopt, std::nullopt, std::nullopt, ""}));

}  // namespace
