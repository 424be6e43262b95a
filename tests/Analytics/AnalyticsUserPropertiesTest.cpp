/*
 * The tests pin down how the store of user properties keeps two separate dictionaries, important
 * and common, and reports changes to them. A store takes the installer name and the install mode
 * from the engine while it is constructed, so the fixture sets both beforehand. Changes are then
 * checked from two sides: the dictionaries, flattened to text by Describe, and the events, which
 * Listen gathers in one list so that their order across the three kinds shows. Tests that look at
 * events subscribe after their own preparation, which keeps those earlier changes out of the list.
 */
#include "Analytics/AnalyticsUserProperties.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Application.h"
#include "tests/Support/EngineTest.h"

namespace {

using Zelvo::Analytics::AnalyticsUserProperties;
using Zelvo::Analytics::AnalyticsValue;
using Zelvo::Analytics::ParameterDictionary;
using Texts = std::vector<std::string>;

// The size is above 1 only once an entry has followed the opening brace, so the first entry gets
// no comma: two entries give "{A=1, C=three}" and none gives "{}". Entries come in the
// dictionary's own order, so a comparison with this text checks order too.
std::string Describe(const ParameterDictionary& properties) {
    std::string text = "{";
    for (const auto& [name, value] : properties) text += (text.size() > 1 ? ", " : "") + name + "=" + value.ToText();
    return text + "}";
}

// A store with a listener on all three events, which writes what it hears in order.
class AnalyticsUserPropertiesTest : public Testing::EngineTest {
protected:
    // The base set-up has to run first; the values set after it are what each store built in a
    // test starts from.
    void SetUp() override {
        Testing::EngineTest::SetUp();
        Engine::Application::SetInstallerName("com.android.vending");
        Engine::Application::SetInstallMode(Engine::InstallMode::Store);
    }

    // The handlers capture the fixture and append to its one list, so a store must not outlive the
    // fixture; here the stores are locals of the test bodies. A trailing " !" marks a change
    // flagged as important.
    void Listen(AnalyticsUserProperties& store) {
        store.PropertySetEvent().Subscribe(
            [this](const std::string& name, const AnalyticsValue& value, bool important) {
                heard.push_back("set " + name + "=" + value.ToText() + (important ? " !" : ""));
            });
        store.PropertiesSetEvent().Subscribe([this](const ParameterDictionary& properties, bool important) {
            heard.push_back("set many " + Describe(properties) + (important ? " !" : ""));
        });
        store.PropertyUnsetEvent().Subscribe([this](const std::string& name, bool important) {
            heard.push_back("unset " + name + (important ? " !" : ""));
        });
    }

    Texts heard;
};

TEST_F(AnalyticsUserPropertiesTest, StartsWithTheInstallerNameAndTheInstallMode) {
    AnalyticsUserProperties store;
    EXPECT_EQ(Describe(store.ImportantProperties()), "{InstallerName=com.android.vending}");
    EXPECT_EQ(Describe(store.CommonProperties()), "{InstallMode=Store}");
    // The mode is held as plain text, not as an enum value, which the text form alone would not
    // reveal.
    EXPECT_EQ(store.CommonProperties().at("InstallMode").Kind(), Zelvo::Analytics::AnalyticsValueKind::Text);
    EXPECT_TRUE(LogTexts().empty());
}

TEST_F(AnalyticsUserPropertiesTest, WithoutAnInstallerNameStartsWithAWarningAndNoInstallerEntry) {
    Engine::Application::SetInstallerName(std::nullopt);
    AnalyticsUserProperties store;
    EXPECT_TRUE(store.ImportantProperties().empty());
    // Comparing whole lines checks the level as well as the words, and that nothing else was
    // logged.
    EXPECT_EQ(LogLines(),
              (std::vector<Engine::CapturingLogSink::Line>{
                  {Engine::LogLevel::Warning, "[AnalyticsUserProperties] Property InstallerName is null"}}));
}

class InstallModeNameTest : public AnalyticsUserPropertiesTest,
                            public ::testing::WithParamInterface<std::pair<Engine::InstallMode, std::string>> {};

TEST_P(InstallModeNameTest, RecordsTheInstallModeByName) {
    // This replaces the fixture's Store mode and must come before the store is built, because the
    // mode is recorded during construction.
    Engine::Application::SetInstallMode(GetParam().first);
    AnalyticsUserProperties store;
    EXPECT_EQ(store.CommonProperties().at("InstallMode").ToText(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Modes, InstallModeNameTest,
                         ::testing::Values(std::pair{Engine::InstallMode::Unknown, "Unknown"},
                                           std::pair{Engine::InstallMode::Store, "Store"},
                                           std::pair{Engine::InstallMode::DeveloperBuild, "DeveloperBuild"},
                                           std::pair{Engine::InstallMode::Adhoc, "Adhoc"},
                                           std::pair{Engine::InstallMode::Enterprise, "Enterprise"},
                                           std::pair{Engine::InstallMode::Editor, "Editor"}),
                         [](const auto& info) { return info.param.second; });

TEST_F(AnalyticsUserPropertiesTest, SettingAHeldNameReplacesItAndRaisesAgainEvenWithAnEqualValue) {
    AnalyticsUserProperties store;
    Listen(store);
    store.SetProperty("PlayerLevel", 4, false);
    store.SetProperty("PlayerLevel", 5, false);
    store.SetProperty("PlayerLevel", 5, false);
    EXPECT_EQ(heard, (Texts{"set PlayerLevel=4", "set PlayerLevel=5", "set PlayerLevel=5"}));
    EXPECT_EQ(store.CommonProperties().at("PlayerLevel"), AnalyticsValue(5));
    // Two entries remain, the InstallMode from construction and one PlayerLevel, although the name
    // was set three times.
    EXPECT_EQ(store.CommonProperties().size(), 2u);
}

// The same name may sit in both dictionaries with different values; the importance flag picks the
// one to change, so the important entry stays true here.
TEST_F(AnalyticsUserPropertiesTest, AnAbsentValueRemovesTheNameFromTheSelectedDictionaryOnly) {
    AnalyticsUserProperties store;
    store.SetProperty("Cheater", true, true);
    store.SetProperty("Cheater", false, false);
    Listen(store);
    ClearLog();
    store.SetProperty("Cheater", AnalyticsValue(), false);
    EXPECT_EQ(heard, Texts{"unset Cheater"});
    EXPECT_EQ(LogTexts(), Texts{"[AnalyticsUserProperties] Property Cheater is null"});
    EXPECT_FALSE(store.CommonProperties().contains("Cheater"));
    EXPECT_EQ(store.ImportantProperties().at("Cheater"), AnalyticsValue(true));
}

TEST_F(AnalyticsUserPropertiesTest, ANullTextIsAnAbsentValueAndRemovesTheName) {
    AnalyticsUserProperties store;
    store.SetProperty("Store", "main", true);
    Listen(store);
    ClearLog();
    const char* none = nullptr;
    store.SetProperty("Store", none, true);
    EXPECT_EQ(heard, Texts{"unset Store !"});
    EXPECT_EQ(LogTexts(), Texts{"[AnalyticsUserProperties] Property Store is null"});
    EXPECT_FALSE(store.ImportantProperties().contains("Store"));
}

// The store does not check whether the name is held before raising, so a subscriber has to cope
// with the removal of a name it has never heard of.
TEST_F(AnalyticsUserPropertiesTest, UnsettingANameNeverSetRaisesAllTheSame) {
    AnalyticsUserProperties store;
    Listen(store);
    store.UnsetProperty("Never", true);
    EXPECT_EQ(heard, Texts{"unset Never !"});
}

TEST_F(AnalyticsUserPropertiesTest, UnsettingACommonNameLeavesTheImportantOne) {
    AnalyticsUserProperties store;
    store.SetProperty("Tier", "gold", true);
    store.SetProperty("Tier", "silver", false);
    store.UnsetProperty("Tier", false);
    EXPECT_EQ(store.ImportantProperties().at("Tier"), AnalyticsValue("gold"));
    EXPECT_FALSE(store.CommonProperties().contains("Tier"));
}

// An empty dictionary is not treated as nothing to do: subscribers still get their one event.
TEST_F(AnalyticsUserPropertiesTest, SettingAnEmptyDictionaryRaisesOneEventWithAnEmptyDictionary) {
    AnalyticsUserProperties store;
    Listen(store);
    store.SetProperties({}, true);
    EXPECT_EQ(heard, Texts{"set many {} !"});
}

TEST_F(AnalyticsUserPropertiesTest, SettingManyTurnsAbsentValuesIntoRemovalsBeforeTheOneSetEvent) {
    AnalyticsUserProperties store;
    store.SetProperty("B", "old", false);
    Listen(store);
    ClearLog();
    const ParameterDictionary given{{"A", 1}, {"B", AnalyticsValue()}, {"C", "three"}};
    store.SetProperties(given, false);
    // B is absent, so it leaves the store and raises its own event first; A and C then travel
    // together. A subscriber therefore never sees an absent value in the combined event.
    EXPECT_EQ(heard, (Texts{"unset B", "set many {A=1, C=three}"}));
    EXPECT_EQ(LogTexts(), Texts{"[AnalyticsUserProperties] Property B is null"});
    // The new entries follow InstallMode instead of being sorted by name, so the text also fixes
    // insertion order.
    EXPECT_EQ(Describe(store.CommonProperties()), "{InstallMode=Store, A=1, C=three}");
    EXPECT_EQ(given.size(), 3u) << "the caller's dictionary is left as it was";
}

TEST_F(AnalyticsUserPropertiesTest, WithoutSubscribersChangesTheDictionariesOnly) {
    AnalyticsUserProperties store;
    store.SetProperty("A", 1, true);
    store.SetProperties({{"B", 2}}, true);
    store.UnsetProperty("InstallerName", true);
    // The dictionary began with InstallerName alone, gained A and B, and then lost InstallerName,
    // all with nobody subscribed to the events.
    EXPECT_EQ(Describe(store.ImportantProperties()), "{A=1, B=2}");
}

}  // namespace
