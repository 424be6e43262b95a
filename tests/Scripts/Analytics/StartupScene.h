/*
 * Provides the common scene for the analytics tests: configuration assets, a filled player profile
 * and a view of what the service clients have recorded. A test derives from StartupTest, adjusts
 * the scene if needed, starts the manager and compares a ClientCalls snapshot with expected texts.
 * Profile and client records are reached through static accessors, so they do not belong to the
 * fixture object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Adjust/Adjust.h"
#include "Platform/Crashlytics/Crashlytics.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Analytics/GameServices.h"
#include "tests/Support/EngineTest.h"

namespace ScriptsTesting {

using Texts = std::vector<std::string>;

// What the four service clients have received so far.
struct ClientCalls {
    Texts adjust;
    Texts firebaseApp;
    Texts firebase;
    Texts crashlytics;

    // The lists are copied, so a snapshot stays as it is when more calls arrive or Clear is
    // called. The order of the values must follow the order of the fields.
    static ClientCalls Now() {
        return {::Adjust::Adjust::Calls().Lines(), ::Firebase::FirebaseApp::Calls().Lines(),
                ::Firebase::Analytics::FirebaseAnalytics::Calls().Lines(),
                ::Firebase::Crashlytics::Crashlytics::Calls().Lines()};
    }
    static void Clear() {
        ::Adjust::Adjust::Calls().Clear();
        ::Firebase::FirebaseApp::Calls().Clear();
        ::Firebase::Analytics::FirebaseAnalytics::Calls().Clear();
        ::Firebase::Crashlytics::Crashlytics::Calls().Clear();
    }
};

// A fresh engine with the game's configuration assets and a player profile, ready for the game's
// start of analytics.
class StartupTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetInstallerName("com.android.vending");
        Engine::Application::SetInstallMode(Engine::InstallMode::Store);
        // An event name without an entry here has no Adjust token, which some tests rely on;
        // adding one changes their expected calls.
        WriteResource("AdjustAnalyticsConfig", R"({"isEnabled": true, "appToken": "app-token",
            "purchaseVerifiedToken": "tok-verified", "purchaseUnverifiedToken": "tok-unverified",
            "getAttributionDelay": 2,
            "eventTokens": [{"eventName": "Install", "token": "tok-install"},
                            {"eventName": "Attribution", "token": "tok-attribution"},
                            {"eventName": "QuestCompleted", "token": "tok-quest"},
                            {"eventName": "PlayerLevelUp", "token": "tok-level"},
                            {"eventName": "RewardedAdRewarded", "token": "tok-rewarded"}]})");
        WriteResource("FirebaseAnalyticsConfig", R"({"isEnabled": true, "trackOnlyImportantEvents": true})");
        WriteResource("CrashlyticsAnalyticsConfig", R"({"isEnabled": true})");
        SetFirebaseActive(true);
        auto& profile = Zelvo::Game::GameServices::Profile();
        profile.SetLevel(3);
        profile.AddActiveQuest("Hold the relay");
        profile.AddActiveQuest("Find the squad");
        // The fraction shows that the reported GameTime is truncated: the clients receive 12, not
        // 13.
        profile.AddGameTime(12.75f);
    }
    void TearDown() override {
        // Destroys the manager while the engine is still up; as a member it would otherwise live
        // on until after TearDown.
        manager.reset();
        EngineTest::TearDown();
    }

    // May be called again after SetUp to change the switch, as long as the manager has not been
    // started.
    void SetFirebaseActive(bool active) const {
        WriteResource("ProjectConfig", std::string(R"({"isFirebaseActive": )") + (active ? "true" : "false") + "}");
    }

    // Starts analytics as the game does and runs the frame that completes the dependency check.
    void StartAndRunAFrame(const std::string& userId = "player-1") {
        // The new manager is built before the assignment destroys one still held, so tests that
        // start twice reset the old one first.
        manager = std::make_unique<Zelvo::Game::AnalyticsManager>();
        manager->Start(userId);
        RunFrame();
    }

    std::unique_ptr<Zelvo::Game::AnalyticsManager> manager;
};

}  // namespace ScriptsTesting
