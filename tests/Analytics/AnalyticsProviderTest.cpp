/*
 * Tests what the provider base does for its subclasses: the one-time install event, the net price
 * and the order id read from a store receipt. The install tests create providers through the
 * controller and compare the journal with the flag stored in PlayerPrefs under the class name. The
 * price and receipt tests call the helpers on a probe provider that is created on first use and
 * then reused. Receipt cases end in one of four ways: the order id, the transaction id, "unknown"
 * with a log line, or a ReceiptFormatError.
 */
#include "Analytics/AnalyticsProvider.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Analytics/ReceiptFormatError.h"
#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "tests/Analytics/Support/AnalyticsTestSupport.h"
#include "tests/Support/CaseName.h"

namespace {

using namespace AnalyticsTesting;
using Texts = std::vector<std::string>;

// The provider the controller made last, for calling the base's protected helpers.
class ProviderBaseTest : public ControllerTest {
protected:
    // Creates the probe on demand, so tests that count their own providers are not disturbed by
    // it. Journal and log are cleared after creation; what a test finds there later comes from the
    // helper it called.
    RecordingProvider& Provider() {
        if (!provider) {
            controller->CreateProvider<ProbeProvider>(RecordingProvider::MakeConfig("P"));
            provider = ProbeProvider::last;
            RecordingProvider::journal.clear();
            ClearLog();
        }
        return *provider;
    }

    // A class of its own gives the helper's log lines the tag "[ProbeProvider]". The constructor
    // stores the instance, which is how Provider() gets hold of the object that the controller
    // creates.
    class ProbeProvider final : public RecordingProvider {
        ZELVO_CLASS(ProbeProvider, RecordingProvider, "AnalyticsTesting")

    public:
        ProbeProvider() { last = this; }
        static inline ProbeProvider* last = nullptr;
    };

    // Not owned, and null until the first call of Provider().
    RecordingProvider* provider = nullptr;
};

TEST_F(ProviderBaseTest, FirstStartSendsOneInstallEventThroughTheProviderItselfAfterTheFlag) {
    Engine::Application::SetInstallerName("com.android.vending");
    Engine::Application::SetInstallMode(Engine::InstallMode::Store);
    // The processor adds this entry, and it follows the two that the base puts in.
    TestProcessor::installAdditions = {{"Build", 77}};
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A"));
    controller->CreateProvider<OtherRecordingProvider>(RecordingProvider::MakeConfig("B"));
    EXPECT_EQ(RecordingProvider::journal,
              (Texts{"A Activate",
                     "A TrackEvent Install {InstallSource: com.android.vending, InstallMode: Store, Build: 77} !",
                     "B Activate",
                     "B TrackEvent Install {InstallSource: com.android.vending, InstallMode: Store, Build: 77} !"}))
        << "each install event goes to its own provider only";
    // The flag's key starts with the class name, so two provider classes each send their own
    // install event.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("RecordingProvider_InstallSent"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("OtherRecordingProvider_InstallSent"), 1);
    EXPECT_EQ(LogTexts(), (Texts{"[AnalyticsController] Create provider RecordingProvider",
                                 "[AnalyticsController] Create provider OtherRecordingProvider"}))
        << "the install event does not go through the controller";
}

TEST_F(ProviderBaseTest, TheInstallEventHoldsTheInstallModeAsAnEnumerationValue) {
    Engine::Application::SetInstallMode(Engine::InstallMode::Adhoc);
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A"));
    const ParameterDictionary& seen = TestProcessor::installEventSeen;
    ASSERT_EQ(seen.size(), 2u);
    // The order of entries is kept: sorted by key, "InstallMode" would come first.
    EXPECT_EQ(seen.begin()->first, "InstallSource");
    EXPECT_TRUE(seen.at("InstallSource").IsAbsent()) << "the device reports no installer";
    // The value holds both the number and the name of the mode, so a provider can choose which one
    // to send.
    EXPECT_EQ(seen.at("InstallMode"), AnalyticsValue(AnalyticsEnumValue{3, "Adhoc"}));
}

TEST_F(ProviderBaseTest, LaterStartsSendNoInstallEventAndFlagsAreKeptPerClass) {
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A"));
    controller->CreateProvider<OtherRecordingProvider>(RecordingProvider::MakeConfig("B"));
    // Removes one of the two flags: the next provider of that class sends Install again, while A2,
    // whose flag is still there, stays silent.
    Engine::PlayerPrefs::DeleteKey("OtherRecordingProvider_InstallSent");
    RecordingProvider::journal.clear();
    controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A2"));
    controller->CreateProvider<OtherRecordingProvider>(RecordingProvider::MakeConfig("B2"));
    EXPECT_EQ(
        RecordingProvider::journal,
        (Texts{"A2 Activate", "B2 Activate", "B2 TrackEvent Install {InstallSource: absent, InstallMode: Unknown} !"}));
}

TEST_F(ProviderBaseTest, TheFlagStaysSetWhateverTheProviderDoesWithTheInstallEvent) {
    // The provider throws while handling its install event and the error leaves CreateProvider.
    // The flag is already written by then, so a later start does not send the event again.
    EXPECT_THROW(controller->CreateProvider<RecordingProvider>(RecordingProvider::MakeConfig("A", "TrackEvent")),
                 std::runtime_error);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("RecordingProvider_InstallSent"), 1);
}

struct PriceCase {
    const char* price;
    double multiplier;
    double expected;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.price << " x " << c.multiplier; }

class NetPriceTest : public ProviderBaseTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(NetPriceTest, IsTheLocalPriceTimesTheMultiplierAtFullPrecision) {
    controller->SetStoreTaxAsMultiplier(GetParam().multiplier);
    // Compared without tolerance: 4.99 x 0.85 must give 4.2415 and not a price rounded to cents
    // such as 4.24.
    EXPECT_EQ(Provider().GetProductPriceWithoutTax(MakeProduct("gems", GetParam().price)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Prices, NetPriceTest,
                         ::testing::Values(PriceCase{"10.00", 0.85, 8.5}, PriceCase{"0", 0.85, 0.0},
                                           PriceCase{"4.99", 0.85, 4.2415}, PriceCase{"19.99", 0.85, 16.9915},
                                           PriceCase{"4.99", 1.0, 4.99}));

struct OrderIdCase {
    const char* name;
    // A missing receipt and an empty text are separate cases with the same outcome, "unknown".
    std::optional<std::string> receipt;
    std::string orderId;  // empty: a receipt-format error
    bool logsNoReceipt = false;
};

class OrderIdTest : public ProviderBaseTest, public ::testing::WithParamInterface<OrderIdCase> {};

TEST_P(OrderIdTest, ReadsTheReceipt) {
    const OrderIdCase& c = GetParam();
    const Store::Product product = MakeProduct("gems", "1.00", "USD", "T-9", c.receipt);
    // An empty expected id selects the error branch, so a row cannot ask for an empty order id as
    // a result.
    if (c.orderId.empty()) {
        EXPECT_THROW(Provider().GetOrderId(product), ReceiptFormatError);
        EXPECT_TRUE(LogTexts().empty());
        return;
    }
    EXPECT_EQ(Provider().GetOrderId(product), c.orderId);
    // Falling back to the transaction id is silent; only the "unknown" outcome leaves a log line.
    EXPECT_EQ(LogTexts(), c.logsNoReceipt ? Texts{"[ProbeProvider] No product receipt"} : Texts{});
}

// The payload is JSON carried as text inside JSON, and dump() adds the escaping. The order id lies
// one level deeper still: receipt, "Payload", "json", "orderId".
std::string Nested(const std::string& payload) {
    return nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload}}.dump();
}

// Text that is not JSON gives "unknown", but valid JSON of the wrong shape is an error. A null
// Store counts as another store and yields the transaction id T-9, whereas a missing Store is an
// error. The store name is case-sensitive, so "googleplay" also ends at T-9. Once the store is
// GooglePlay, a fault at any inner level, even broken JSON, is an error.
INSTANTIATE_TEST_SUITE_P(
    Receipts, OrderIdTest,
    ::testing::Values(
        OrderIdCase{"GooglePlay", GooglePlayReceipt("GPA.3345-1"), "GPA.3345-1"},
        OrderIdCase{"GooglePlayInOtherCase", R"({"Store":"googleplay","Payload":"{}"})", "T-9"},
        OrderIdCase{"OtherStoreWithoutPayload", R"({"Store":"AppleAppStore"})", "T-9"},
        OrderIdCase{"StoreNull", R"({"Store":null})", "T-9"}, OrderIdCase{"NoReceipt", std::nullopt, "unknown", true},
        OrderIdCase{"EmptyReceipt", "", "unknown", true}, OrderIdCase{"NotJson", "receipt?", "unknown", true},
        OrderIdCase{"JsonNull", "null", "unknown", true}, OrderIdCase{"NotAnObject", "[1,2]", ""},
        OrderIdCase{"NoStore", "{}", ""}, OrderIdCase{"StoreNotText", R"({"Store":5})", ""},
        OrderIdCase{"GooglePlayWithoutPayload", R"({"Store":"GooglePlay"})", ""},
        OrderIdCase{"PayloadNotText", R"({"Store":"GooglePlay","Payload":{"json":"{}"}})", ""},
        OrderIdCase{"PayloadNotAnObject", Nested("[]"), ""}, OrderIdCase{"PayloadNotJson", Nested("{"), ""},
        OrderIdCase{"PayloadWithoutJson", Nested("{}"), ""},
        OrderIdCase{"JsonNotAnObject", Nested(R"({"json":"\"text\""})"), ""},
        OrderIdCase{"WithoutOrderId", Nested(R"({"json":"{}"})"), ""},
        OrderIdCase{"OrderIdNotText", Nested(R"({"json":"{\"orderId\":12}"})"), ""},
        OrderIdCase{"DeeplyNested", std::string(200000, '[') + std::string(200000, ']'), ""}),
    Testing::CaseName());

}  // namespace
