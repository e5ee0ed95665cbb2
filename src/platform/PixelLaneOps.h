#pragma once

// Vector helpers shared by the blends (SoftwareBlend.cpp) and the fills
// (SoftwareFill.cpp): the division by 255 on 16-bit lanes, and the loads and
// stores of a row's last group, which holds fewer than N pixels.
//
// The AVX2 overloads are plain inline functions with the target attribute:
// they are inlined into the AVX2 row loops once the generic templates are.

#include <cstdint>
#include <cstring>

#include "platform/SoftwareBlend.h"

namespace Nuvero::Engine::Platform {

// Rows of pixels asked for ahead of a blend: a target lies in the last-level
// cache at best, a blend's sources are scattered over large textures, and short
// rows (a sprite's, or a fill's beside a hidden rectangle) give the hardware's
// own prefetcher nothing to follow.
constexpr int PrefetchRows = 6;

// The cache lines of a row of `width` pixels, to be written (`Write` 1) or read.
template <int Write>
[[gnu::always_inline]] inline void PrefetchRow(const uint32_t* row, int width) {
  for (int x = 0; x < width; x += 16) __builtin_prefetch(row + x, Write);
  __builtin_prefetch(row + width - 1, Write);
}

}  // namespace Nuvero::Engine::Platform

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define NUVERO_PIXEL_LANES 1
#include <immintrin.h>

namespace Nuvero::Engine::Platform {

// x / 255 rounded down on every 16-bit lane (exact for every 16-bit x): the
// high half of x * 0x8081, shifted right by 7.
inline void DivideLanesBy255(PixelLanes<4>::U16& x) {
  const __m128i high =
      _mm_mulhi_epu16(reinterpret_cast<__m128i>(x), _mm_set1_epi16(static_cast<short>(0x8081)));
  x = reinterpret_cast<PixelLanes<4>::U16>(_mm_srli_epi16(high, 7));
}

__attribute__((target("avx2"))) inline void DivideLanesBy255(PixelLanes<8>::U16& x) {
  const __m256i high =
      _mm256_mulhi_epu16(reinterpret_cast<__m256i>(x), _mm256_set1_epi16(static_cast<short>(0x8081)));
  x = reinterpret_cast<PixelLanes<8>::U16>(_mm256_srli_epi16(high, 7));
}

// (x * y) >> 16 on every 16-bit lane: the high half of the product.
inline void MultiplyHigh(const PixelLanes<4>::U16& x, const PixelLanes<4>::U16& y, PixelLanes<4>::U16& out) {
  out = reinterpret_cast<PixelLanes<4>::U16>(
      _mm_mulhi_epu16(reinterpret_cast<__m128i>(x), reinterpret_cast<__m128i>(y)));
}

__attribute__((target("avx2"))) inline void MultiplyHigh(const PixelLanes<8>::U16& x,
                                                         const PixelLanes<8>::U16& y,
                                                         PixelLanes<8>::U16& out) {
  out = reinterpret_cast<PixelLanes<8>::U16>(
      _mm256_mulhi_epu16(reinterpret_cast<__m256i>(x), reinterpret_cast<__m256i>(y)));
}

// Lanes set (all ones) where their index is below `count`, the others clear.
template <int N>
[[gnu::always_inline]] inline void FirstLanes(int count, typename PixelLanes<N>::U32& out) {
  using U32 = typename PixelLanes<N>::U32;
  U32 index;
  for (int k = 0; k < N; ++k) index[k] = static_cast<uint32_t>(k);
  out = reinterpret_cast<U32>(index < static_cast<uint32_t>(count));
}

// The first `count` (fewer than N) pixels at `at`, the other lanes zero; nothing
// past them is read.
inline void LoadFirst(const uint32_t* at, int count, PixelLanes<4>::U32& out) {
  out = PixelLanes<4>::U32{};
  for (int k = 0; k < count; ++k) out[k] = at[k];
}

__attribute__((target("avx2"))) inline void LoadFirst(const uint32_t* at, int count,
                                                      PixelLanes<8>::U32& out) {
  PixelLanes<8>::U32 live;
  FirstLanes<8>(count, live);
  out = reinterpret_cast<PixelLanes<8>::U32>(
      _mm256_maskload_epi32(reinterpret_cast<const int*>(at), reinterpret_cast<__m256i>(live)));
}

// Stores the first `count` (fewer than N) lanes of `v` at `at`; nothing past
// them is written.
inline void StoreFirst(uint32_t* at, int count, const PixelLanes<4>::U32& v) {
  for (int k = 0; k < count; ++k) at[k] = v[k];
}

__attribute__((target("avx2"))) inline void StoreFirst(uint32_t* at, int count, const PixelLanes<8>::U32& v) {
  PixelLanes<8>::U32 live;
  FirstLanes<8>(count, live);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(at), reinterpret_cast<__m256i>(live),
                         reinterpret_cast<__m256i>(v));
}

// A whole group of pixels at `at`, or at a row's end (`Part`) only its first
// `count` (the other lanes zero); nothing past them is read.
template <bool Part, typename Lanes>
[[gnu::always_inline]] inline void LoadGroup(const uint32_t* at, int count, Lanes& out) {
  if constexpr (Part) {
    LoadFirst(at, count, out);
  } else {
    std::memcpy(&out, at, sizeof out);
  }
}

// Stores a whole group, or at a row's end (`Part`) only its first `count` lanes.
template <bool Part, typename Lanes>
[[gnu::always_inline]] inline void StoreGroup(uint32_t* at, int count, const Lanes& v) {
  if constexpr (Part) {
    StoreFirst(at, count, v);
  } else {
    std::memcpy(at, &v, sizeof v);
  }
}

}  // namespace Nuvero::Engine::Platform

#endif
