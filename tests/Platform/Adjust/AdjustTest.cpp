/*
 * Checks how the Adjust client passes a reported attribution to the game and what it records of
 * the calls made to it. ReportAttribution stores the attribution at once, but the delegate runs
 * only in the next frame, and only if a live Adjust component sits on the scene object named in
 * the config. The tests therefore create that object, start the client, report, run a frame and
 * look at the delivered list. The last test compares the whole call record as text.
 */
#include "Platform/Adjust/Adjust.h"

#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Adjust::AdjustAttribution;

class AdjustClientTest : public Testing::EngineTest {
protected:
    // The name must match the scene object that carries the component; the default fits the object
    // the tests create.
    void StartClient(std::string sceneName = "Adjust") {
        Adjust::AdjustConfig config("app", Adjust::AdjustEnvironment::Sandbox);
        // The delegate holds the fixture's this pointer, so it may run only while the test object
        // lives.
        config.setAttributionChangedDelegate([this](const AdjustAttribution& a) { delivered.push_back(a); },
                                             std::move(sceneName));
        Adjust::Adjust::start(config);
    }

    std::vector<AdjustAttribution> delivered;
};

TEST_F(AdjustClientTest, DeliversTheReportedAttributionOnTheNextFrameThroughItsSceneObject) {
    Engine::SceneObject::Create("Adjust")->AddComponent<Adjust::Adjust>();
    StartClient();
    const AdjustAttribution attribution{.adid = "A1", .network = "Organic"};
    Adjust::Adjust::ReportAttribution(attribution);
    EXPECT_TRUE(delivered.empty()) << "delivered through the main thread's queue";
    RunFrame();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], attribution);
    EXPECT_EQ(Adjust::Adjust::getAttribution(), attribution);
}

TEST_F(AdjustClientTest, KeepsItsSceneObjectAcrossSceneLoads) {
    Engine::SceneObject::Create("Adjust")->AddComponent<Adjust::Adjust>();
    StartClient();
    // If the load took the object away, the report below would be lost, as in the
    // DestroyedComponent case.
    Engine::Scenes::LoadScene("Scenes/Next");
    Adjust::Adjust::ReportAttribution({.adid = "A1"});
    RunFrame();
    EXPECT_EQ(delivered.size(), 1u);
}

struct LostDeliveryCase {
    const char* name;
    bool createComponent;
    // Read only when createComponent is true, as there is nothing to destroy otherwise.
    bool destroyComponent;
    const char* sceneName;
};

class AdjustLostDeliveryTest : public AdjustClientTest, public ::testing::WithParamInterface<LostDeliveryCase> {};

TEST_P(AdjustLostDeliveryTest, NeedsALiveComponentOnTheNamedObject) {
    const LostDeliveryCase& c = GetParam();
    if (c.createComponent) {
        auto object = Engine::SceneObject::Create("Adjust");
        object->AddComponent<Adjust::Adjust>();
        // Destroys the whole object, and the component goes with it before the client starts.
        if (c.destroyComponent) Engine::Object::DestroyNow(object);
    }
    StartClient(c.sceneName);
    Adjust::Adjust::ReportAttribution({.adid = "A1"});
    RunFrame();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(Adjust::Adjust::getAttribution().has_value()) << "the client holds it all the same";
}

INSTANTIATE_TEST_SUITE_P(Cases, AdjustLostDeliveryTest,
                         ::testing::Values(LostDeliveryCase{"NoComponent", false, false, "Adjust"},
                                           LostDeliveryCase{"DestroyedComponent", true, true, "Adjust"},
                                           LostDeliveryCase{"OtherObjectName", true, false, "AdjustSdk"}),
                         Testing::CaseName());

TEST_F(AdjustClientTest, HoldsNoAttributionBeforeTheServiceReportsOne) {
    // Other tests report attributions to the same static client, so this relies on its state not
    // carrying over between tests.
    EXPECT_FALSE(Adjust::Adjust::getAttribution().has_value());
}

TEST_F(AdjustClientTest, RecordsEveryCallInOrder) {
    Adjust::AdjustConfig config("app", Adjust::AdjustEnvironment::Production);
    config.setLogLevel(Adjust::AdjustLogLevel::Warn);
    Adjust::Adjust::start(config);
    Adjust::Adjust::addSessionCallbackParameter("UserId", "u1");
    Adjust::AdjustEvent event("tok");
    event.addCallbackParameter("GameTime", "42");
    event.addCallbackParameter("SKU", "gems");
    event.setRevenue(8.5, "USD");
    event.setTransactionId("T-1");
    Adjust::Adjust::trackEvent(event);
    // An event with nothing but its token shows that unset parameters, revenue and transaction id
    // are left out of the line.
    Adjust::Adjust::trackEvent(Adjust::AdjustEvent("bare"));
    (void)Adjust::Adjust::getAttribution();
    // Queries are recorded too: the getAttribution call, whose result is dropped above, adds the
    // last line. Without a delegate, start still prints attributionChangedDelegate=false and an
    // empty sceneName.
    EXPECT_EQ(
        Adjust::Adjust::Calls().Lines(),
        (std::vector<std::string>{
            R"(start(appToken="app", environment="production", logLevel="Warn", attributionChangedDelegate=false, sceneName=""))",
            R"(addSessionCallbackParameter(key="UserId", value="u1"))",
            R"(trackEvent(eventToken="tok", callback:GameTime="42", callback:SKU="gems", revenue=8.5, currency="USD", transactionId="T-1"))",
            R"(trackEvent(eventToken="bare"))",
            "getAttribution()",
        }));
}

}  // namespace
