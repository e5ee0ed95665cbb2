/*
 * Blends and copies rectangles of 32-bit ARGB pixels in main memory. CopyPixels cuts the rectangle
 * to the source, the target and the clip, splits it around the hidden part, and copies each
 * remaining piece or passes it to BlendRows, which BlendPixels also reaches directly. BlendRows
 * picks plain C, SSE2 or AVX2 code by a path shared by the whole process. BlendPixel and
 * BlendTintedPixel state the two blending rules for one pixel; the vector steps do the same
 * arithmetic on 4 or 8 pixels, so a change to a rule has to be made in both places.
 */
#include "platform/SoftwareBlend.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/PixelLaneOps.h"
#include "platform/SoftwareTarget.h"

#if defined(NUVERO_PIXEL_LANES)
#define NUVERO_BLEND_VECTORS 1
#endif

namespace Nuvero::Engine::Platform {

namespace {

// x / 255 rounded down (see DivideBy255).
uint32_t Div255(uint32_t x) {
  DivideBy255(x);
  return x;
}

bool IsPlain(Color32 tint) {
  return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
}

// Both pitches count pixels, not bytes, as they are added to uint32_t pointers.
void BlendRowsPlainC(const uint32_t* source, size_t sourcePitch, uint32_t* target, size_t targetPitch,
                     int width, int height, Color32 tint, bool modulate) {
  // A white, opaque tint is not the same as the untinted rule, because the two round differently:
  // 255 * 127 gives 126 by >> 8 and 127 by / 255. `modulate` therefore forces the tinted rule even
  // for such a tint.
  const bool plain = !modulate && IsPlain(tint);
  for (int y = 0; y < height; ++y) {
    const uint32_t* src = source + static_cast<size_t>(y) * sourcePitch;
    uint32_t* dst = target + static_cast<size_t>(y) * targetPitch;
    for (int x = 0; x < width; ++x)
      dst[x] = plain ? BlendPixel(src[x], dst[x]) : BlendTintedPixel(src[x], dst[x], tint);
  }
}

#if defined(NUVERO_BLEND_VECTORS)
inline bool AllZero(const PixelLanes<4>::U32& v) {
  // The compare turns each zero byte into 0xff and movemask takes one bit from each of the 16
  // bytes, so 0xffff means that all are zero.
  return _mm_movemask_epi8(_mm_cmpeq_epi8(reinterpret_cast<__m128i>(v), _mm_setzero_si128())) == 0xffff;
}

__attribute__((target("avx2"))) inline bool AllZero(const PixelLanes<8>::U32& v) {
  const auto bits = reinterpret_cast<__m256i>(v);
  return _mm256_testz_si256(bits, bits) != 0;
}

// The untinted rule on N pixels.
template <int N>
[[gnu::always_inline]] inline void BlendPlainStep(const typename PixelLanes<N>::U32& s,
                                                  typename PixelLanes<N>::U32& d) {
  using U32 = typename PixelLanes<N>::U32;
  using U16 = typename PixelLanes<N>::U16;
  const U32 a = s >> 24;
  const U32 clear = reinterpret_cast<U32>(a == 0), opaque = reinterpret_cast<U32>(a == 255);
  // Puts the alpha in both 16-bit halves of the pixel, one for each colour byte held there: 0x80
  // becomes 0x00800080.
  const U16 alpha = reinterpret_cast<U16>(a | (a << 16));
  const U16 rest = 255 - alpha;
  // With the alpha byte set to 255, the common product yields (255 * a) >> 8 for alpha, the term
  // BlendPixel uses.
  const U32 s255 = s | 0xff000000u;
  // Each (c * alpha) >> 8 as the high half of a 16-bit product: of c by
  // alpha << 8 for the even bytes, and for the odd ones, which sit in their
  // lanes as c << 8, of that by alpha itself.
  U16 sEven, dEven, sOdd, dOdd;
  // For c = 200 and alpha = 128 this is (200 * 32768) >> 16 = 100, the same as (200 * 128) >> 8.
  MultiplyHigh(reinterpret_cast<U16>(s255 & 0x00ff00ffu), alpha << 8, sEven);
  MultiplyHigh(reinterpret_cast<U16>(d & 0x00ff00ffu), rest << 8, dEven);
  MultiplyHigh(reinterpret_cast<U16>(s255 & 0xff00ff00u), alpha, sOdd);
  MultiplyHigh(reinterpret_cast<U16>(d & 0xff00ff00u), rest, dOdd);
  // The two weights add up to 255, so each sum stays within a byte and the even and odd halves
  // join without carrying into each other.
  const U32 out = reinterpret_cast<U32>(sEven + dEven) | (reinterpret_cast<U32>(sOdd + dOdd) << 8);
  // The masks take the place of BlendPixel's early returns: clear pixels keep the target and
  // opaque ones take the source exactly.
  d = (clear & d) | (opaque & s) | (~(clear | opaque) & out);
}

// The tinted rule on N pixels; `modEven` and `modOdd` hold the tint's blue and
// red, green and alpha, in the lanes of the bytes they modulate.
template <int N>
[[gnu::always_inline]] inline void BlendTintedStep(const typename PixelLanes<N>::U32& s,
                                                   typename PixelLanes<N>::U32& d,
                                                   const typename PixelLanes<N>::U16& modEven,
                                                   const typename PixelLanes<N>::U16& modOdd) {
  using U32 = typename PixelLanes<N>::U32;
  using U16 = typename PixelLanes<N>::U16;
  // A product of two bytes is at most 65025, which fits an unsigned 16-bit lane.
  U16 tEven = reinterpret_cast<U16>(s & 0x00ff00ffu) * modEven;
  // The odd bytes sit in their lanes as c << 8: c * mod is the high half of
  // their product with mod << 8.
  U16 tOdd;
  MultiplyHigh(reinterpret_cast<U16>(s & 0xff00ff00u), modOdd << 8, tOdd);
  DivideLanesBy255(tEven);
  DivideLanesBy255(tOdd);
  // Each odd pair holds green in its low half and alpha in its high half, so the shift leaves the
  // modulated alpha alone.
  const U32 a = reinterpret_cast<U32>(tOdd) >> 16;
  const U16 alpha = reinterpret_cast<U16>(a | (a << 16));
  const U16 rest = 255 - alpha;
  U16 pEven = tEven * alpha, pOdd = tOdd * alpha;
  U16 dEven = reinterpret_cast<U16>(d & 0x00ff00ffu) * rest,
      dOdd = reinterpret_cast<U16>((d >> 8) & 0x00ff00ffu) * rest;
  // Each product is divided before the sums, as in BlendTintedPixel. Products of 100 and 200 give
  // 0 + 0, while dividing their sum of 300 would give 1.
  for (U16* lanes : {&pEven, &pOdd, &dEven, &dOdd}) DivideLanesBy255(*lanes);
  // The alpha byte keeps the modulated alpha itself.
  pOdd = reinterpret_cast<U16>((reinterpret_cast<U32>(pOdd) & 0xffffu) |
                               (reinterpret_cast<U32>(tOdd) & 0xffff0000u));
  d = reinterpret_cast<U32>(pEven + dEven) | (reinterpret_cast<U32>(pOdd + dOdd) << 8);
}

// N pixels of a row, or at its end only the first `count` of them (`Part`):
// nothing past them is read or written.
template <int N, bool Tinted, bool Part = false>
[[gnu::always_inline]] inline void BlendGroup(const uint32_t* from, uint32_t* to,
                                              const typename PixelLanes<N>::U16& modEven,
                                              const typename PixelLanes<N>::U16& modOdd, int count = N) {
  using U32 = typename PixelLanes<N>::U32;
  U32 s;
  LoadGroup<Part>(from, count, s);
  // Zero source alpha leaves the target unchanged under both rules, so the target is neither
  // loaded nor stored.
  if (AllZero(s >> 24)) return;
  // The opaque shortcut is for the untinted rule only: a tint can still change the colours or
  // lower the alpha of an opaque source pixel.
  if constexpr (!Tinted) {
    // Every pixel opaque: the copy's shortcut (the lanes past a row's end count as opaque).
    U32 opaque = s;
    if constexpr (Part) {
      U32 live;
      FirstLanes<N>(count, live);
      opaque |= ~live;
    }
    if (AllZero(~opaque >> 24)) {
      StoreGroup<Part>(to, count, s);
      return;
    }
  }
  U32 d;
  LoadGroup<Part>(to, count, d);
  if constexpr (Tinted) {
    BlendTintedStep<N>(s, d, modEven, modOdd);
  } else {
    BlendPlainStep<N>(s, d);
  }
  StoreGroup<Part>(to, count, d);
}

// One row, N pixels a step, then the last width % N.
template <int N, bool Tinted>
[[gnu::always_inline]] inline void BlendRowVector(const uint32_t* src, uint32_t* dst, int width,
                                                  const typename PixelLanes<N>::U16& modEven,
                                                  const typename PixelLanes<N>::U16& modOdd) {
  int x = 0;
  // With N = 4 and a width of 10, full groups start at 0 and 4, and the partial group takes the
  // last 2 pixels.
  for (; x + N <= width; x += N) BlendGroup<N, Tinted>(src + x, dst + x, modEven, modOdd);
  if (x < width) BlendGroup<N, Tinted, true>(src + x, dst + x, modEven, modOdd, width - x);
}

template <int N>
[[gnu::always_inline]] inline void BlendRowsVector(const uint32_t* source, size_t sourcePitch,
                                                   uint32_t* target, size_t targetPitch, int width,
                                                   int height, Color32 tint, bool modulate) {
  using U16 = typename PixelLanes<N>::U16;
  // Adding the scalar to a zero vector repeats it in every pixel's lane, with blue low and red
  // high to match s & 0x00ff00ff.
  const U16 modEven =
      reinterpret_cast<U16>(typename PixelLanes<N>::U32{} + (tint.b | (uint32_t{tint.r} << 16)));
  const U16 modOdd =
      reinterpret_cast<U16>(typename PixelLanes<N>::U32{} + (tint.g | (uint32_t{tint.a} << 16)));
  const bool plain = !modulate && IsPlain(tint);
  // The main loop prefetches only rows that lie PrefetchRows ahead, so the first ones are fetched
  // here.
  for (int y = 0; y < std::min(height, PrefetchRows); ++y) {
    PrefetchRow<1>(target + static_cast<size_t>(y) * targetPitch, width);
    PrefetchRow<0>(source + static_cast<size_t>(y) * sourcePitch, width);
  }
  for (int y = 0; y < height; ++y) {
    const uint32_t* src = source + static_cast<size_t>(y) * sourcePitch;
    uint32_t* dst = target + static_cast<size_t>(y) * targetPitch;
    if (y + PrefetchRows < height) {
      PrefetchRow<1>(dst + PrefetchRows * targetPitch, width);
      PrefetchRow<0>(src + PrefetchRows * sourcePitch, width);
    }
    if (plain) {
      BlendRowVector<N, false>(src, dst, width, modEven, modOdd);
    } else {
      BlendRowVector<N, true>(src, dst, width, modEven, modOdd);
    }
  }
}

void BlendRowsSse2(const uint32_t* source, size_t sourcePitch, uint32_t* target, size_t targetPitch,
                   int width, int height, Color32 tint, bool modulate) {
  BlendRowsVector<4>(source, sourcePitch, target, targetPitch, width, height, tint, modulate);
}

// The target attribute lets this function use AVX2 in a build that does not require it, and the
// always_inline templates are compiled into it under the same setting. It may run only where the
// CPU has AVX2, which WidestBlendPath checks.
__attribute__((target("avx2"))) void BlendRowsAvx2(const uint32_t* source, size_t sourcePitch,
                                                   uint32_t* target, size_t targetPitch, int width,
                                                   int height, Color32 tint, bool modulate) {
  BlendRowsVector<8>(source, sourcePitch, target, targetPitch, width, height, tint, modulate);
}
#endif

BlendPath DetectWidestPath() {
#if defined(NUVERO_BLEND_VECTORS)
  return __builtin_cpu_supports("avx2") ? BlendPath::Avx2 : BlendPath::Sse2;
#else
  return BlendPath::Plain;
#endif
}

std::atomic<BlendPath>& ChosenPath() {
  // A function-local static is initialised on first use, safely across threads, and starts at the
  // widest path.
  static std::atomic<BlendPath> path{WidestBlendPath()};
  return path;
}

}  // namespace

uint32_t BlendPixel(uint32_t source, uint32_t target) {
  const uint32_t a = source >> 24;
  if (a == 0) return target;
  // Both early returns are needed for exact results, as the shifts lose a little: 255 * 255 >> 8
  // is 254, so opaque white would darken, and a clear pixel would turn a target of 100 into 99.
  if (a == 255) return source;
  const uint32_t rest = 255 - a;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t s = (source >> shift) & 255, d = (target >> shift) & 255;
    // With s = 200, d = 100 and a = 128 this is 100 + 49 = 149.
    out |= (((s * a) >> 8) + ((d * rest) >> 8)) << shift;
  }
  return out | ((((255 * a) >> 8) + (((target >> 24) * rest) >> 8)) << 24);
}

uint32_t BlendTintedPixel(uint32_t source, uint32_t target, Color32 tint) {
  const uint32_t a = Div255((source >> 24) * tint.a);
  // In the order of the shifts 0, 8 and 16, at which blue, green and red sit in an ARGB pixel.
  const uint32_t mods[3] = {tint.b, tint.g, tint.r};
  uint32_t out = (a + Div255((target >> 24) * (255 - a))) << 24;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = channel * 8;
    // Rounds down twice, first after the tint and then after the alpha: 200 with mod 128 gives
    // 100, and with a = 64 that becomes 25. A target of 100 adds 74, which makes 99.
    const uint32_t s = Div255(Div255(((source >> shift) & 255) * mods[channel]) * a);
    out |= (s + Div255(((target >> shift) & 255) * (255 - a))) << shift;
  }
  return out;
}

BlendPath WidestBlendPath() {
  static const BlendPath widest = DetectWidestPath();
  return widest;
}

BlendPath ActiveBlendPath() {
  return ChosenPath().load(std::memory_order_relaxed);
}

void SetBlendPathForTests(BlendPath path) {
  // The min keeps a request for a path this CPU lacks at the widest it has; it relies on the
  // BlendPath values rising with the vector width.
  ChosenPath().store(std::min(path, WidestBlendPath()), std::memory_order_relaxed);
}

namespace {
// Either rule on the active path; `modulate` takes the tinted rule whatever the tint.
void BlendRows(const uint32_t* source, size_t sourcePitch, uint32_t* target, size_t targetPitch, int width,
               int height, Color32 tint, bool modulate) {
  // A tint with zero alpha leaves every target pixel as it was, so the work is skipped.
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  switch (ActiveBlendPath()) {
#if defined(NUVERO_BLEND_VECTORS)
    case BlendPath::Avx2:
      BlendRowsAvx2(source, sourcePitch, target, targetPitch, width, height, tint, modulate);
      return;
    case BlendPath::Sse2:
      BlendRowsSse2(source, sourcePitch, target, targetPitch, width, height, tint, modulate);
      return;
#endif
    default:
      BlendRowsPlainC(source, sourcePitch, target, targetPitch, width, height, tint, modulate);
  }
}
}  // namespace

void BlendPixels(const uint32_t* source, size_t sourcePitch, uint32_t* target, size_t targetPitch, int width,
                 int height, Color32 tint) {
  BlendRows(source, sourcePitch, target, targetPitch, width, height, tint, false);
}

void CopyPixels(const PixelSource& source, int sx, int sy, int w, int h, uint32_t* target, size_t targetPitch,
                int targetW, int targetH, int x, int y, const int* clip, Color32 tint, bool blended,
                bool alwaysModulate, const int* hidden) {
  // The source rectangle within the picture, then the target rectangle within
  // the target and the clip; each cut moves the other side with it.
  int left = std::max({0, -sx, clip != nullptr ? clip[0] - x : 0, -x});
  int top = std::max({0, -sy, clip != nullptr ? clip[1] - y : 0, -y});
  // These bounds are offsets from the copy's own corner, not target positions. A copy 50 wide at x
  // = -10 on a target 100 wide gets left = 10 and right = 50, so 40 columns are drawn from target
  // column 0.
  int right = std::min({w, source.width - sx, targetW - x});
  int bottom = std::min({h, source.height - sy, targetH - y});
  if (clip != nullptr) {
    right = std::min(right, clip[0] + clip[2] - x);
    bottom = std::min(bottom, clip[1] + clip[3] - y);
  }
  // Nothing is left after the cuts, for example when the copy lies wholly outside the clip.
  if (right <= left || bottom <= top) return;
  ForEachUnhiddenPart(
      x + left, y + top, right - left, bottom - top, hidden, [&](int px, int py, int pw, int ph) {
        // The parts come in target coordinates, so the copy's origin is taken off to find the
        // source pixel: with x = -10, target column 0 reads source column sx + 10.
        const uint32_t* from =
            source.pixels + static_cast<size_t>(sy + py - y) * source.pitch + (sx + px - x);
        uint32_t* to = target + static_cast<size_t>(py) * targetPitch + px;
        if (blended) {
          BlendRows(from, source.pitch, to, targetPitch, pw, ph, tint, alwaysModulate);
          return;
        }
        // An unblended copy replaces the target's pixels, alpha included, and does not apply the
        // tint. It goes row by row because either pitch may be wider than the part.
        for (int row = 0; row < ph; ++row) {
          std::memcpy(to + static_cast<size_t>(row) * targetPitch,
                      from + static_cast<size_t>(row) * source.pitch, static_cast<size_t>(pw) * 4);
        }
      });
}

}  // namespace Nuvero::Engine::Platform
