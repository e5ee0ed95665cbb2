#pragma once

// Counts the program's heap allocations: the replaced global operator new adds one to
// `Nuvero::Bench::allocations` per call. Include it in exactly one file of a benchmark program;
// the program's other files read the count through AllocationCounter.h.
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"

// The replaced operators pair malloc with free; GCC at -O2 sees free against the new expressions it
// inlines them into and takes them for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  Nuvero::Bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
