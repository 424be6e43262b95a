#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Analytics/AnalyticsConfig.h"
#include "Analytics/AnalyticsController.h"
#include "Analytics/AnalyticsProcessor.h"
#include "Analytics/AnalyticsProvider.h"
#include "Platform/Store/Product.h"
#include "tests/Support/EngineTest.h"

namespace AnalyticsTesting {

using namespace Zelvo::Analytics;

// A processor whose reports the test makes itself. It remembers the last one made, the order of its
// start-up steps and the last install event it saw, and adds `installAdditions` to every install event.
class TestProcessor final : public AnalyticsProcessor {
    ZELVO_CLASS(TestProcessor, AnalyticsProcessor, "AnalyticsTesting")

public:
    TestProcessor() { last = this; }

    using AnalyticsProcessor::TrackEvent;
    using AnalyticsProcessor::TrackPurchaseUnverified;
    using AnalyticsProcessor::TrackPurchaseVerified;
    using AnalyticsProcessor::UserProperties;

    void AppendPropertiesToInstallEvent(ParameterDictionary& properties) override {
        installEventSeen = properties;
        for (const auto& [name, value] : installAdditions) properties.insert_or_assign(name, value);
    }

    static inline TestProcessor* last = nullptr;
    static inline std::vector<std::string> steps;
    static inline ParameterDictionary installAdditions;
    // The install event's parameters as the last provider handed them over.
    static inline ParameterDictionary installEventSeen;

protected:
    void CollectAllUserProperties() override { steps.push_back(Step("CollectAllUserProperties")); }
    void SubscribeForEvents() override { steps.push_back(Step("SubscribeForEvents")); }

private:
    std::string Step(const std::string& name) const {
        return name + (UserProperties() ? " with store" : " without store");
    }
};

// Settings of a RecordingProvider: its label in the journal, and a call that it fails.
class RecordingConfig final : public AnalyticsConfig<RecordingConfig> {
    ZELVO_CLASS(RecordingConfig, AnalyticsConfig<RecordingConfig>, "AnalyticsTesting")

public:
    std::string label = "P";
    std::string failOn;  // an operation name
};

// Writes every call it receives as one line of a journal that all recording providers share.
class RecordingProvider : public AnalyticsProvider<RecordingConfig> {
    ZELVO_CLASS(RecordingProvider, AnalyticsProvider<RecordingConfig>, "AnalyticsTesting")

public:
    static inline std::vector<std::string> journal;
    // The dictionary of every TrackEvent, as received.
    static inline std::vector<const ParameterDictionary*> eventDictionaries;

    static std::shared_ptr<RecordingConfig> MakeConfig(std::string label, std::string failOn = "") {
        auto config = std::make_shared<RecordingConfig>();
        config->label = std::move(label);
        config->failOn = std::move(failOn);
        return config;
    }

    void SetUserId(const std::string& userId) override { Write("SetUserId", userId); }
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) override {
        Write("SetUserProperty", name + "=" + value.ToText() + Importance(isImportant));
    }
    void SetUserProperties(const ParameterDictionary& properties, bool isImportant) override {
        Write("SetUserProperties", Entries(&properties) + Importance(isImportant));
    }
    void UnsetUserProperty(const std::string& name, bool isImportant) override {
        Write("UnsetUserProperty", name + Importance(isImportant));
    }
    void TrackPurchaseUnverified(const Store::Product& product) override {
        Write("TrackPurchaseUnverified", product.definition.id);
    }
    void TrackPurchaseVerified(const Store::Product& product) override {
        Write("TrackPurchaseVerified", product.definition.id);
    }
    void TrackEvent(const std::string& name, const ParameterDictionary* properties, bool isImportant) override {
        eventDictionaries.push_back(properties);
        Write("TrackEvent", name + " " + Entries(properties) + Importance(isImportant));
    }

    using AnalyticsProvider<>::GetOrderId;
    using AnalyticsProvider<>::GetProductPriceWithoutTax;

protected:
    void Activate() override { Write("Activate", ""); }

private:
    static std::string Importance(bool isImportant) { return isImportant ? " !" : ""; }
    static std::string Entries(const ParameterDictionary* properties) {
        if (!properties) return "(none)";
        std::string text = "{";
        for (const auto& [name, value] : *properties) {
            if (text.size() > 1) text += ", ";
            text += name + ": " + (value.IsAbsent() ? "absent" : value.ToText());
        }
        return text + "}";
    }
    void Write(const std::string& operation, const std::string& arguments) {
        journal.push_back(Config().label + " " + operation + (arguments.empty() ? "" : " " + arguments));
        if (operation == Config().failOn) {
            throw std::runtime_error(operation + " failed");
        }
    }
};

// A second provider class, with an install flag of its own.
class OtherRecordingProvider final : public RecordingProvider {
    ZELVO_CLASS(OtherRecordingProvider, RecordingProvider, "AnalyticsTesting")
};

// A completed purchase. The price is the store's decimal text.
inline Store::Product MakeProduct(std::string id, std::string_view price = "10.00", std::string currency = "USD",
                                  std::string transactionId = "T-1",
                                  std::optional<std::string> receipt = std::string(R"({"Store":"AppleAppStore"})")) {
    Store::Product product;
    product.definition.id = std::move(id);
    product.metadata.localizedPrice = Store::Decimal::Parse(price);
    product.metadata.isoCurrencyCode = std::move(currency);
    product.transactionId = std::move(transactionId);
    product.receipt = std::move(receipt);
    return product;
}

// A receipt of the store "GooglePlay", with the order id two levels of JSON-in-text down.
inline std::string GooglePlayReceipt(const std::string& orderId) {
    const nlohmann::json purchase = {{"orderId", orderId}, {"packageName", "com.zelvo.game"}};
    const nlohmann::json payload = {{"json", purchase.dump()}, {"signature", "c2ln"}};
    return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "T-1"}, {"Payload", payload.dump()}}.dump();
}

// A fresh engine with a controller that has its game time and a TestProcessor; providers are for
// each test to create.
class ControllerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        // Fresh for a run of the whole executable in one process too.
        RecordingProvider::journal.clear();
        RecordingProvider::eventDictionaries.clear();
        TestProcessor::steps.clear();
        TestProcessor::installAdditions.clear();
        TestProcessor::installEventSeen.clear();
        controller = std::make_unique<AnalyticsController>();
        controller->Init([this] { return gameTime; });
        controller->CreateProcessor<TestProcessor>();
        processor = TestProcessor::last;
        ClearLog();
    }
    void TearDown() override {
        controller.reset();
        Testing::EngineTest::TearDown();
    }

    std::int32_t gameTime = 42;
    std::unique_ptr<AnalyticsController> controller;
    TestProcessor* processor = nullptr;
};

}  // namespace AnalyticsTesting
