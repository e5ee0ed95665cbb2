#include "platform/SoftwareFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/SoftwareTarget.h"

namespace Nuvero::Engine::Platform {

namespace {

// (v / 255) truncated, for v up to 255 * 255.
inline uint32_t Div255(uint32_t v) {
  return (v + 1 + (v >> 8)) >> 8;
}

// One row of `count` pixels: each byte d becomes (d * inverse) / 255 plus the
// matching byte of `add`, which never carries into the next byte (the two
// parts add up to at most 255).
void BlendRow(uint8_t* row, int count, uint32_t add, uint32_t inverse) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const __m128i inv = _mm_set1_epi16(static_cast<short>(inverse));
  const __m128i plus = _mm_set1_epi32(static_cast<int>(add));
  auto blend = [&](__m128i p) {
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), inv);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), inv);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
    return _mm_add_epi8(_mm_packus_epi16(lo, hi), plus);
  };
  for (; i + 8 <= count; i += 8) {
    auto* p = reinterpret_cast<__m128i*>(row + static_cast<size_t>(i) * 4);
    const __m128i a = _mm_loadu_si128(p);
    const __m128i b = _mm_loadu_si128(p + 1);
    _mm_storeu_si128(p, blend(a));
    _mm_storeu_si128(p + 1, blend(b));
  }
  for (; i + 4 <= count; i += 4) {
    auto* p = reinterpret_cast<__m128i*>(row + static_cast<size_t>(i) * 4);
    _mm_storeu_si128(p, blend(_mm_loadu_si128(p)));
  }
#endif
  for (; i < count; ++i) {
    uint8_t* px = row + static_cast<size_t>(i) * 4;
    for (int k = 0; k < 4; ++k) {
      px[k] = static_cast<uint8_t>(Div255(px[k] * inverse) + ((add >> (8 * k)) & 0xFF));
    }
  }
}

// Blends `color` over `area`, which lies inside the ARGB8888 `surface`.
void FillArea(SDL_Surface* surface, const SDL_Rect& area, Color32 color) {
  const uint32_t a = color.a;
  const uint32_t r = Div255(color.r * a), g = Div255(color.g * a), b = Div255(color.b * a);
  // The bytes of an ARGB8888 pixel as they lie in memory.
  uint32_t add = (a << 24) | (r << 16) | (g << 8) | b;
  if constexpr (SDL_BYTEORDER == SDL_BIG_ENDIAN) add = SDL_Swap32(add);
  const bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = area.y; y < area.y + area.h; ++y) {
    uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(area.x) * 4;
    if (a == 255) {
      // Nothing of the old pixel is left: the colour itself, stored.
      std::fill_n(reinterpret_cast<uint32_t*>(row), area.w, (a << 24) | (r << 16) | (g << 8) | b);
    } else {
      BlendRow(row, area.w, add, 255 - a);
    }
  }
  if (locked) SDL_UnlockSurface(surface);
}

}  // namespace

void BlendFillSurface(SDL_Surface* surface, const SDL_Rect& rect, Color32 color) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  SDL_Rect area;
  if (SDL_IntersectRect(&rect, &surface->clip_rect, &area) == SDL_FALSE) return;
  FillArea(surface, area, color);
}

bool BlendFillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color32 color) {
  SDL_Surface* surface = FlushedTargetSurface(renderer);
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  // What the software renderer does with the rectangle: truncated, at least a
  // pixel each way, moved by the viewport, cut by the viewport or the clip
  // rectangle within it, and by the surface.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_Rect fill{static_cast<int>(rect.x) + viewport.x, static_cast<int>(rect.y) + viewport.y,
                std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
  SDL_Rect clip = viewport;
  if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_Rect set;
    SDL_RenderGetClipRect(renderer, &set);
    set.x += viewport.x;
    set.y += viewport.y;
    if (SDL_IntersectRect(&viewport, &set, &clip) == SDL_FALSE) return true;
  }
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect bounds;
  if (SDL_IntersectRect(&clip, &whole, &bounds) == SDL_FALSE) return true;
  SDL_Rect area;
  if (SDL_IntersectRect(&fill, &bounds, &area) == SDL_FALSE) return true;
  FillArea(surface, area, color);
  return true;
}

}  // namespace Nuvero::Engine::Platform
