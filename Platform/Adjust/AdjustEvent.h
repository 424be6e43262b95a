#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Adjust {

// One event for the service: its token and the data it carries. Named as the SDK names it.
class AdjustEvent {
public:
    struct Revenue {
        double amount;
        std::string currency;
    };

    explicit AdjustEvent(std::string eventToken) : eventToken_(std::move(eventToken)) {}

    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters_.emplace_back(std::move(key), std::move(value));
    }
    void setRevenue(double amount, std::string currency) { revenue_ = Revenue{amount, std::move(currency)}; }
    void setTransactionId(std::string transactionId) { transactionId_ = std::move(transactionId); }

    const std::string& EventToken() const { return eventToken_; }
    // In the order they were added.
    const std::vector<std::pair<std::string, std::string>>& CallbackParameters() const { return callbackParameters_; }
    const std::optional<Revenue>& GetRevenue() const { return revenue_; }
    const std::optional<std::string>& TransactionId() const { return transactionId_; }

private:
    std::string eventToken_;
    std::vector<std::pair<std::string, std::string>> callbackParameters_;
    std::optional<Revenue> revenue_;
    std::optional<std::string> transactionId_;
};

}  // namespace Adjust
