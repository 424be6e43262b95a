#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "Analytics/AnalyticsValue.h"

namespace Zelvo::Analytics {

// Event parameters and user properties by name, in the order they were inserted. Where a dictionary
// may be absent, it is passed as a pointer, and null means absent (which differs from empty).
using ParameterDictionary = tsl::ordered_map<std::string, AnalyticsValue>;

}  // namespace Zelvo::Analytics
