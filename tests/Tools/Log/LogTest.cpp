/*
 * Checks the text and level of the lines that Log writes for its three kinds of source: a sender
 * object, a class and a plain name. Each line is the source's name in brackets followed by the
 * message; only the sender form may append a description, taken from a built-in or registered
 * describer. The small classes below place senders inside and outside the described families, and
 * the tests compare what the captured log holds. Registrations are made through static calls and a
 * second one for the same class throws, so each test needs to start without those of the others.
 */
#include "Tools/Log/Log.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::LogLevel;
using Line = Engine::CapturingLogSink::Line;
using Zelvo::Tools::Log::Log;

// A plain sender outside the component and asset families.
class AnalyticsController : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(AnalyticsController, "Zelvo::Analytics")

public:
    // Passing this selects the sender form, so the line starts with the object's class name.
    void TrackEvent(const std::string& name) const { Log::Info(this, "Track event " + name); }
};

class AnalyticsProvider : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(AnalyticsProvider, "Zelvo::Analytics")

public:
    // Not virtual and not overridden, so a derived object's name in the log can come only from its
    // runtime class.
    void Activate() const { Log::Info(this, "Activated"); }
};

// Differs from its base only in its class information, which is what the name and describer tests
// depend on.
class AdjustAnalyticsProvider final : public AnalyticsProvider {
    ZELVO_CLASS(AdjustAnalyticsProvider, AnalyticsProvider, "Zelvo::Analytics")
};

class Probe : public Engine::ScriptComponent {
    ZELVO_CLASS(Probe, Engine::ScriptComponent, "Game")
};

// A strict subclass of Probe, so a describer registered for Probe would match it if the built-in
// one did not answer first.
class SubProbe final : public Probe {
    ZELVO_CLASS(SubProbe, Probe, "Game")
};

// A component that is not a script component.
class EngineLight final : public Engine::SwitchableComponent {
    ZELVO_CLASS(EngineLight, Engine::SwitchableComponent, "Engine")
};

class ProjectConfig final : public Engine::DataAsset {
    ZELVO_CLASS(ProjectConfig, Engine::DataAsset, "Zelvo::BuildConfig")
};

class LogTest : public Testing::EngineTest {
protected:
    // Root/Child in a scene with the given path, carrying a component of class C.
    template <class C>
    std::shared_ptr<C> ComponentOnChild(const std::string& scenePath) {
        // The scene is loaded first so that the new objects belong to it and its path leads their
        // description.
        Engine::Scenes::LoadScene(scenePath);
        auto root = Engine::SceneObject::Create("Root");
        auto child = Engine::SceneObject::Create("Child");
        child->GetTransform().SetParent(&root->GetTransform());
        // Only the component is returned; tests reach its object through GetSceneObject.
        return child->AddComponent<C>();
    }
};

TEST_F(LogTest, SenderWithoutDescriberGetsNothingAppended) {
    // No describer covers this class, so the line ends with the message and has no line break
    // after it.
    AnalyticsController controller;
    controller.TrackEvent("level_up");
    EXPECT_EQ(LogLines(), (std::vector<Line>{{LogLevel::Info, "[AnalyticsController] Track event level_up"}}));
}

struct ScenePathCase {
    const char* name;
    std::string scenePath;
    std::string message;
    std::string expected;
};
// Lets GoogleTest print the case name when a test fails.
void PrintTo(const ScenePathCase& c, std::ostream* os) { *os << c.name; }

class ComponentDescriptionTest : public LogTest, public ::testing::WithParamInterface<ScenePathCase> {};

// The description goes on its own line as the scene path, then the object names from the root
// down, joined by slashes. With the path Scenes/Main this gives Scenes/Main/Root/Child; with an
// empty path the leading slash is left out too, giving Root/Child. An empty message still keeps
// the space after the bracket.
TEST_P(ComponentDescriptionTest, NamesSceneAndHierarchy) {
    auto probe = ComponentOnChild<Probe>(GetParam().scenePath);
    Log::Info(probe.get(), GetParam().message);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ComponentDescriptionTest,
    ::testing::Values(ScenePathCase{"WithScenePath", "Scenes/Main", "M", "[Probe] M\nat Scenes/Main/Root/Child"},
                      ScenePathCase{"EmptyScenePath", "", "M", "[Probe] M\nat Root/Child"},
                      ScenePathCase{"EmptyMessage", "Scenes/Main", "", "[Probe] \nat Scenes/Main/Root/Child"}),
    Testing::CaseName());

TEST_F(LogTest, DataAssetIsDescribedByItsName) {
    auto config = std::make_shared<ProjectConfig>();
    // The asset's name happens to equal its class name here: the bracket shows the class, the line
    // after it the asset.
    config->SetName("ProjectConfig");
    Log::Warning(config.get(), "M");
    EXPECT_EQ(LogLines(), (std::vector<Line>{{LogLevel::Warning, "[ProjectConfig] M\nat ProjectConfig"}}));
}

// Both classes belong to families with a built-in describer, but a class is no object that could
// be described, so nothing is appended.
TEST_F(LogTest, ClassFormNeverDescribes) {
    Log::Error(ProjectConfig::StaticClass(), "A required asset is missing in the Resources folder");
    Log::Info(Probe::StaticClass(), "M");
    EXPECT_EQ(LogLines(), (std::vector<Line>{
                              {LogLevel::Error, "[ProjectConfig] A required asset is missing in the Resources folder"},
                              {LogLevel::Info, "[Probe] M"}}));
}

TEST_F(LogTest, InheritedMethodNamesTheMostDerivedClass) {
    AdjustAnalyticsProvider provider;
    provider.Activate();
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"[AdjustAnalyticsProvider] Activated"}));
}

// An empty name or message is written as given and is no error, unlike a null sender or class. A
// line break inside the message is kept.
TEST_F(LogTest, NameFormWritesTheLineAsItIs) {
    Log::Info("", "M");
    Log::Warning("GeoIP", "");
    Log::Error("Net", "a\nb");
    EXPECT_EQ(LogLines(),
              (std::vector<Line>{
                  {LogLevel::Info, "[] M"}, {LogLevel::Warning, "[GeoIP] "}, {LogLevel::Error, "[Net] a\nb"}}));
}

TEST_F(LogTest, EachFormWritesAtItsLevel) {
    AnalyticsController sender;
    Log::Info(&sender, "i");
    Log::Warning(&sender, "w");
    Log::Error(&sender, "e");
    Log::Info(AnalyticsController::StaticClass(), "i");
    Log::Warning(AnalyticsController::StaticClass(), "w");
    Log::Error(AnalyticsController::StaticClass(), "e");
    const std::vector<Line> threeLevels{{LogLevel::Info, "[AnalyticsController] i"},
                                        {LogLevel::Warning, "[AnalyticsController] w"},
                                        {LogLevel::Error, "[AnalyticsController] e"}};
    // The sender form and the class form must write the same three lines, so the expected list is
    // simply repeated.
    std::vector<Line> expected = threeLevels;
    expected.insert(expected.end(), threeLevels.begin(), threeLevels.end());
    EXPECT_EQ(LogLines(), expected);
}

// The describer is registered for AnalyticsProvider itself, yet an object of exactly that class
// gets no description. The derived object gets one, and GetClass inside the describer reports the
// runtime class although the parameter is a base reference.
TEST_F(LogTest, DescriberMatchesOnlyStrictSubclasses) {
    Log::RegisterSenderDescriber<AnalyticsProvider>(
        [](const AnalyticsProvider& sender) { return " (" + sender.GetClass().fullName + ")"; });
    AnalyticsProvider base;
    AdjustAnalyticsProvider derived;
    base.Activate();
    derived.Activate();
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "[AnalyticsProvider] Activated",
                              "[AdjustAnalyticsProvider] Activated (Zelvo::Analytics::AdjustAnalyticsProvider)"}));
}

// The built-in describer for script components answers before registered ones are asked, so
// registering for a component subclass is accepted but has no effect.
TEST_F(LogTest, DescriberForAComponentSubclassNeverRuns) {
    bool ran = false;
    Log::RegisterSenderDescriber<Probe>([&](const Probe&) {
        ran = true;
        return std::string(" custom");
    });
    auto sub = ComponentOnChild<SubProbe>("");
    Log::Info(sub.get(), "M");
    EXPECT_FALSE(ran);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"[SubProbe] M\nat Root/Child"}));
}

// The light sits on the same object as the probe but is no script component, so the built-in
// describer passes it over and the registered one supplies its text.
TEST_F(LogTest, EarlyRegistrationStillComesAfterTheBuiltIns) {
    // Before any log call; every script component is also a SwitchableComponent, yet the built-in answers it.
    Log::RegisterSenderDescriber<Engine::SwitchableComponent>(
        [](const Engine::SwitchableComponent&) { return std::string(" behaviour"); });
    auto probe = ComponentOnChild<Probe>("");
    auto light = probe->GetSceneObject().AddComponent<EngineLight>();
    Log::Info(probe.get(), "M");
    Log::Info(light.get(), "M");
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"[Probe] M\nat Root/Child", "[EngineLight] M behaviour"}));
}

TEST_F(LogTest, SecondDescriberForOneClassIsRefusedAndTheFirstStays) {
    // Registered describers return their text complete with any separator: the leading space here
    // is what parts it from the message.
    Log::RegisterSenderDescriber<AnalyticsProvider>([](const AnalyticsProvider&) { return std::string(" first"); });
    EXPECT_THROW(Log::RegisterSenderDescriber<AnalyticsProvider>(
                     [](const AnalyticsProvider&) { return std::string(" second"); }),
                 std::invalid_argument);
    AdjustAnalyticsProvider provider;
    provider.Activate();
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"[AdjustAnalyticsProvider] Activated first"}));
}

// The description is built before the line is written, so an exception leaves no partial line and
// passes through Activate to the caller.
TEST_F(LogTest, FailingDescriberReachesTheCallerAndNothingIsWritten) {
    Log::RegisterSenderDescriber<AnalyticsProvider>(
        [](const AnalyticsProvider&) -> std::string { throw std::runtime_error("describer failed"); });
    AdjustAnalyticsProvider provider;
    EXPECT_THROW(provider.Activate(), std::runtime_error);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LogTest, MissingSenderIsACallerErrorAndNothingIsWritten) {
    // The casts choose the overload, the sender form here and the class form below, since a bare
    // nullptr does not say which pointer type is meant.
    EXPECT_THROW(Log::Info(static_cast<const Engine::Inspectable*>(nullptr), "M"), std::invalid_argument);
    EXPECT_THROW(Log::Error(static_cast<const Engine::ClassInfo*>(nullptr), "M"), std::invalid_argument);
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
