#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Zelvo::Tools::Time {

// A span of time as a signed count of 100-nanosecond ticks; 10,000,000 ticks make a second.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Zelvo::Tools::Time
