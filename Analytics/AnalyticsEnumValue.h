#pragma once

#include <cstdint>
#include <string>

namespace Zelvo::Analytics {

// An enumeration value as analytics sees it: the number and the name it is sent by.
struct AnalyticsEnumValue {
    std::int64_t value = 0;
    std::string name;

    friend bool operator==(const AnalyticsEnumValue&, const AnalyticsEnumValue&) = default;
};

}  // namespace Zelvo::Analytics
