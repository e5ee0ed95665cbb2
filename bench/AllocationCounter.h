#pragma once

// The count of heap allocations a benchmark program has made; CountingAllocator.h, included in one
// file of the program, makes the global operator new add to it.
#include <atomic>
#include <cstdint>

namespace Nuvero::Bench {
inline std::atomic<uint64_t> allocations{0};
}  // namespace Nuvero::Bench
