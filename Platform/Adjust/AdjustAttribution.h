#pragma once

#include <optional>
#include <string>

namespace Adjust {

// The attribution of this installation as the service reports it; any member may be missing.
struct AdjustAttribution {
    std::optional<std::string> adid{};
    std::optional<std::string> network{};
    std::optional<std::string> adgroup{};
    std::optional<std::string> campaign{};
    std::optional<std::string> creative{};
    std::optional<std::string> clickLabel{};
    std::optional<std::string> trackerName{};
    std::optional<std::string> fbInstallReferrer{};

    friend bool operator==(const AdjustAttribution&, const AdjustAttribution&) = default;
};

}  // namespace Adjust
