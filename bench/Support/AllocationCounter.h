#pragma once

#include <cstdint>

namespace Bench {

// Heap allocations made through operator new in this process so far.
std::uint64_t Allocations();

}  // namespace Bench
