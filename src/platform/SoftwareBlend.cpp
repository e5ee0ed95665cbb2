#include "platform/SoftwareBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Nuvero::Engine::Platform {

namespace {

// x / 255 rounded down, exact for every x up to 255 * 255 + 254.
constexpr uint32_t Div255(uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

bool IsPlain(Color32 tint) {
  return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
}

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes.
inline __m128i Div255x8(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// The untinted rule on two pixels widened to 16-bit lanes; `a` holds each
// pixel's alpha in its four lanes.
inline __m128i BlendPlainHalf(__m128i s, __m128i d, __m128i a) {
  const __m128i full = _mm_set1_epi16(255);
  const __m128i sa = _mm_srli_epi16(_mm_mullo_epi16(s, a), 8);
  const __m128i da = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8);
  return _mm_add_epi16(sa, da);
}

void BlendRowPlain(const uint32_t* src, uint32_t* dst, int width) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i opaque = _mm_set1_epi32(255);
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i isClear = _mm_cmpeq_epi32(a32, zero);
    const int clear = _mm_movemask_epi8(isClear);
    if (clear == 0xffff) continue;
    const __m128i isOpaque = _mm_cmpeq_epi32(a32, opaque);
    const int solid = _mm_movemask_epi8(isOpaque);
    if (solid == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    // Each pixel's alpha in the four 16-bit lanes of its channels.
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i aLo = _mm_unpacklo_epi32(a16, a16);
    const __m128i aHi = _mm_unpackhi_epi32(a16, a16);
    const __m128i s255 = _mm_or_si128(s, alphaMask);
    const __m128i lo = BlendPlainHalf(_mm_unpacklo_epi8(s255, zero), _mm_unpacklo_epi8(d, zero), aLo);
    const __m128i hi = BlendPlainHalf(_mm_unpackhi_epi8(s255, zero), _mm_unpackhi_epi8(d, zero), aHi);
    __m128i out = _mm_packus_epi16(lo, hi);
    out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(isClear, isOpaque), out),
                       _mm_or_si128(_mm_and_si128(isOpaque, s), _mm_and_si128(isClear, d)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
  }
  for (; x < width; ++x) dst[x] = BlendPixel(src[x], dst[x]);
}

// The tinted rule on two pixels widened to 16-bit lanes; `mod` holds the tint
// in the lanes' order (b, g, r, a) twice.
inline __m128i BlendTintedHalf(__m128i s, __m128i d, __m128i mod, __m128i alphaLanes) {
  const __m128i full = _mm_set1_epi16(255);
  const __m128i t = Div255x8(_mm_mullo_epi16(s, mod));
  // Each pixel's modulated alpha in its four lanes.
  const __m128i a =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i premultiplied = Div255x8(_mm_mullo_epi16(t, a));
  // The alpha lane keeps the modulated alpha itself.
  const __m128i p = _mm_or_si128(_mm_and_si128(alphaLanes, t), _mm_andnot_si128(alphaLanes, premultiplied));
  return _mm_add_epi16(p, Div255x8(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
}

void BlendRowTinted(const uint32_t* src, uint32_t* dst, int width, Color32 tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    const __m128i lo =
        BlendTintedHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, alphaLanes);
    const __m128i hi =
        BlendTintedHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, alphaLanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
  }
  for (; x < width; ++x) dst[x] = BlendTintedPixel(src[x], dst[x], tint);
}
#else
void BlendRowPlain(const uint32_t* src, uint32_t* dst, int width) {
  for (int x = 0; x < width; ++x) dst[x] = BlendPixel(src[x], dst[x]);
}

void BlendRowTinted(const uint32_t* src, uint32_t* dst, int width, Color32 tint) {
  for (int x = 0; x < width; ++x) dst[x] = BlendTintedPixel(src[x], dst[x], tint);
}
#endif

}  // namespace

uint32_t BlendPixel(uint32_t source, uint32_t target) {
  const uint32_t a = source >> 24;
  if (a == 0) return target;
  if (a == 255) return source;
  const uint32_t rest = 255 - a;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t s = (source >> shift) & 255, d = (target >> shift) & 255;
    out |= (((s * a) >> 8) + ((d * rest) >> 8)) << shift;
  }
  return out | ((((255 * a) >> 8) + (((target >> 24) * rest) >> 8)) << 24);
}

uint32_t BlendTintedPixel(uint32_t source, uint32_t target, Color32 tint) {
  const uint32_t a = Div255((source >> 24) * tint.a);
  const uint32_t mods[3] = {tint.b, tint.g, tint.r};
  uint32_t out = (a + Div255((target >> 24) * (255 - a))) << 24;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = channel * 8;
    const uint32_t s = Div255(Div255(((source >> shift) & 255) * mods[channel]) * a);
    out |= (s + Div255(((target >> shift) & 255) * (255 - a))) << shift;
  }
  return out;
}

void BlendPixels(const uint32_t* source, size_t sourcePitch, uint32_t* target, size_t targetPitch, int width,
                 int height, Color32 tint) {
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  const bool plain = IsPlain(tint);
  for (int y = 0; y < height; ++y) {
    const uint32_t* src = source + static_cast<size_t>(y) * sourcePitch;
    uint32_t* dst = target + static_cast<size_t>(y) * targetPitch;
    if (plain) {
      BlendRowPlain(src, dst, width);
    } else {
      BlendRowTinted(src, dst, width, tint);
    }
  }
}

void CopyPixels(const PixelSource& source, int sx, int sy, int w, int h, uint32_t* target, size_t targetPitch,
                int targetW, int targetH, int x, int y, const int* clip, Color32 tint, bool blended,
                bool alwaysModulate) {
  // The source rectangle within the picture, then the target rectangle within
  // the target and the clip; each cut moves the other side with it.
  int left = std::max({0, -sx, clip != nullptr ? clip[0] - x : 0, -x});
  int top = std::max({0, -sy, clip != nullptr ? clip[1] - y : 0, -y});
  int right = std::min({w, source.width - sx, targetW - x});
  int bottom = std::min({h, source.height - sy, targetH - y});
  if (clip != nullptr) {
    right = std::min(right, clip[0] + clip[2] - x);
    bottom = std::min(bottom, clip[1] + clip[3] - y);
  }
  if (right <= left || bottom <= top) return;
  const uint32_t* from = source.pixels + static_cast<size_t>(sy + top) * source.pitch + (sx + left);
  uint32_t* to = target + static_cast<size_t>(y + top) * targetPitch + (x + left);
  const int width = right - left, height = bottom - top;
  if (blended && alwaysModulate) {
    if (tint.a == 0) return;
    for (int row = 0; row < height; ++row) {
      BlendRowTinted(from + static_cast<size_t>(row) * source.pitch,
                     to + static_cast<size_t>(row) * targetPitch, width, tint);
    }
    return;
  }
  if (blended) {
    BlendPixels(from, source.pitch, to, targetPitch, width, height, tint);
    return;
  }
  for (int row = 0; row < height; ++row) {
    std::memcpy(to + static_cast<size_t>(row) * targetPitch, from + static_cast<size_t>(row) * source.pitch,
                static_cast<size_t>(width) * 4);
  }
}

}  // namespace Nuvero::Engine::Platform
