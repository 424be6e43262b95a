/*
 * Holds the campaign text common to attribution records and leaves the rest to derived classes.
 */
#pragma once

#include <string>
#include <utility>

namespace Zelvo::Analytics {

// The base of the attribution records that reach the game.
class AnalyticsAttributionData {
public:
    // Pure, so that only derived records can be created.
    virtual ~AnalyticsAttributionData() = 0;

    const std::string& Campaign() const { return campaign_; }

protected:
    explicit AnalyticsAttributionData(std::string campaign) : campaign_(std::move(campaign)) {}
    // Protected, so that a record cannot be sliced by copying it through the base.
    AnalyticsAttributionData(const AnalyticsAttributionData&) = default;
    AnalyticsAttributionData& operator=(const AnalyticsAttributionData&) = default;

private:
    std::string campaign_;
};

// A pure destructor still needs a body, because derived destructors call it.
inline AnalyticsAttributionData::~AnalyticsAttributionData() = default;

}  // namespace Zelvo::Analytics
