#pragma once

#include <string>
#include <utility>

#include "Analytics/AnalyticsAttributionData.h"
#include "Platform/Adjust/AdjustAttribution.h"

namespace Zelvo::Analytics::Adjust {

// An attribution as the attribution provider hands it to the game.
class AdjustAttributionData final : public AnalyticsAttributionData {
public:
    AdjustAttributionData(::Adjust::AdjustAttribution rawData, std::string campaign, std::string network,
                          bool isCallback)
        : AnalyticsAttributionData(std::move(campaign)),
          rawData_(std::move(rawData)),
          network_(std::move(network)),
          isCallback_(isCallback) {}

    // The client's record as received.
    const ::Adjust::AdjustAttribution& RawData() const { return rawData_; }
    // Empty when the service gave none.
    const std::string& Network() const { return network_; }
    // True when it came through the client's attribution-changed callback, false from the delayed query.
    bool IsCallback() const { return isCallback_; }

private:
    ::Adjust::AdjustAttribution rawData_;
    std::string network_;
    bool isCallback_;
};

}  // namespace Zelvo::Analytics::Adjust
