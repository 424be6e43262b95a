// The store receipt's order id: any receipt text gives an order id, "unknown" with the one error line
// "No product receipt", or a receipt-format error; never a crash nor another kind of failure.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Analytics/AnalyticsProvider.h"
#include "Analytics/ReceiptFormatError.h"
#include "Platform/Engine/Core/EngineLog.h"

namespace {

using namespace Zelvo::Analytics;

// A provider that serves only to read receipts; no controller and no service behind it.
class ReceiptReader final : public AnalyticsProvider<> {
    ZELVO_CLASS(ReceiptReader, AnalyticsProvider<>, "Fuzz")

public:
    using AnalyticsProvider<>::GetOrderId;

    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const AnalyticsValue&, bool) override {}
    void SetUserProperties(const ParameterDictionary&, bool) override {}
    void UnsetUserProperty(const std::string&, bool) override {}
    void TrackPurchaseUnverified(const Store::Product&) override {}
    void TrackPurchaseVerified(const Store::Product&) override {}
    void TrackEvent(const std::string&, const ParameterDictionary*, bool) override {}

protected:
    void Activate() override {}
};

struct Setup {
    std::shared_ptr<Engine::CapturingLogSink> log = std::make_shared<Engine::CapturingLogSink>();
    ReceiptReader reader;
    Setup() { Engine::EngineLog::SetSink(log); }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& setup = TheSetup();
    setup.log->Clear();
    Store::Product product;
    product.transactionId = "T-1";
    product.receipt = std::string(reinterpret_cast<const char*>(data), size);
    try {
        const std::string orderId = setup.reader.GetOrderId(product);
        const auto lines = setup.log->Texts();
        const bool noReceipt = lines.size() == 1 && lines[0] == "[ReceiptReader] No product receipt";
        if (orderId == "unknown" ? !noReceipt && !lines.empty() : !lines.empty()) std::abort();
    } catch (const ReceiptFormatError&) {
        if (!setup.log->Texts().empty()) std::abort();  // a format error is the caller's to report
    }
    return 0;
}
