#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsEventName.h"
#include "Analytics/Firebase/FirebaseAnalyticsConfig.h"
#include "Analytics/Firebase/FirebaseAnalyticsProvider.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Platform/Firebase/FirebaseAnalytics.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"

namespace {

using namespace Zelvo::Analytics;
using AnalyticsTesting::TestProcessor;
using Texts = std::vector<std::string>;
using AnalyticsSecondRunTest = Testing::EngineTest;

// A start that forgets Init is refused before the provider starts its client or writes its install
// flag, so the next, correct start on the same data folder still sends the installation's event.
TEST_F(AnalyticsSecondRunTest, AStartWithoutInitKeepsTheInstallEventForTheNextStart) {
    using Client = ::Firebase::Analytics::FirebaseAnalytics;
    const auto config = std::make_shared<Zelvo::Analytics::Firebase::FirebaseAnalyticsConfig>();
    {
        AnalyticsController controller;
        controller.CreateProcessor<TestProcessor>();
        try {
            controller.CreateProvider<Zelvo::Analytics::Firebase::FirebaseAnalyticsProvider>(config);
            FAIL() << "expected an error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Init must be called before creating a provider");
        }
        controller.TrackEvent(AnalyticsEventName::RateUs, nullptr, true);
        EXPECT_TRUE(Client::Calls().Lines().empty());
    }
    Engine::PlayerPrefs::Close();  // the first run ends; the next one opens the same data folder

    AnalyticsController controller;
    controller.Init([] { return 9; });
    controller.CreateProcessor<TestProcessor>();
    controller.CreateProvider<Zelvo::Analytics::Firebase::FirebaseAnalyticsProvider>(config);
    EXPECT_EQ(Client::Calls().Lines(), (Texts{"SetAnalyticsCollectionEnabled(enabled=true)",
                                              R"(LogEvent(name="Install", InstallMode="Unknown", GameTime=9))"}));
}

}  // namespace
