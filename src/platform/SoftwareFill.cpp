#include "platform/SoftwareFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/PixelLaneOps.h"
#include "platform/SoftwareBlend.h"
#include "platform/SoftwareTarget.h"

namespace Nuvero::Engine::Platform {

namespace {

// v / 255 rounded down, for v up to 255 * 255.
uint32_t Div255(uint32_t v) {
  DivideBy255(v);
  return v;
}

// Each byte d of `count` pixels becomes (d * inverse) / 255 plus the matching
// byte of `add`, which never carries into the next byte (the two parts add up
// to at most 255).
void BlendRowPlainC(uint32_t* row, int count, uint32_t add, uint32_t inverse) {
  for (int i = 0; i < count; ++i) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= Div255(((row[i] >> shift) & 0xFF) * inverse) << shift;
    row[i] = out + add;
  }
}

#if defined(NUVERO_PIXEL_LANES)
#define NUVERO_FILL_VECTORS 1

// The same, N pixels a step, the even and the odd bytes of each pixel spread
// into 16-bit lanes; at the row's end only the first `count` of them (`Part`),
// nothing past them read or written.
template <int N, bool Part = false>
[[gnu::always_inline]] inline void BlendGroup(uint32_t* at, const typename PixelLanes<N>::U16& inverse,
                                              uint32_t add, int count = N) {
  using U32 = typename PixelLanes<N>::U32;
  using U16 = typename PixelLanes<N>::U16;
  U32 p;
  LoadGroup<Part>(at, count, p);
  U16 even = reinterpret_cast<U16>(p & 0x00ff00ffu) * inverse;
  U16 odd = reinterpret_cast<U16>((p >> 8) & 0x00ff00ffu) * inverse;
  DivideLanesBy255(even);
  DivideLanesBy255(odd);
  p = (reinterpret_cast<U32>(even) | (reinterpret_cast<U32>(odd) << 8)) + add;
  StoreGroup<Part>(at, count, p);
}

template <int N>
[[gnu::always_inline]] inline void BlendRowVector(uint32_t* row, int count, uint32_t add, uint32_t inverse) {
  using U16 = typename PixelLanes<N>::U16;
  const U16 inv = reinterpret_cast<U16>(typename PixelLanes<N>::U32{} + (inverse | (inverse << 16)));
  int i = 0;
  for (; i + N <= count; i += N) BlendGroup<N>(row + i, inv, add);
  if (i < count) BlendGroup<N, true>(row + i, inv, add, count - i);
}

void BlendRowSse2(uint32_t* row, int count, uint32_t add, uint32_t inverse) {
  BlendRowVector<4>(row, count, add, inverse);
}

__attribute__((target("avx2"))) void BlendRowAvx2(uint32_t* row, int count, uint32_t add, uint32_t inverse) {
  BlendRowVector<8>(row, count, add, inverse);
}
#endif

void BlendRow(uint32_t* row, int count, uint32_t add, uint32_t inverse) {
  switch (ActiveBlendPath()) {
#if defined(NUVERO_FILL_VECTORS)
    case BlendPath::Avx2:
      BlendRowAvx2(row, count, add, inverse);
      return;
    case BlendPath::Sse2:
      BlendRowSse2(row, count, add, inverse);
      return;
#endif
    default:
      BlendRowPlainC(row, count, add, inverse);
  }
}

// Blends `color` over `area`, which lies inside the ARGB8888 `surface`, but for
// its pixels within `hidden`.
void FillArea(SDL_Surface* surface, const SDL_Rect& area, Color32 color, const int* hidden = nullptr) {
  const uint32_t a = color.a;
  const uint32_t r = Div255(color.r * a), g = Div255(color.g * a), b = Div255(color.b * a);
  const uint32_t add = (a << 24) | (r << 16) | (g << 8) | b;
  const bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  ForEachUnhiddenPart(area.x, area.y, area.w, area.h, hidden, [&](int x, int top, int w, int h) {
    const auto rowAt = [&](int y) {
      return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * surface->pitch +
                                         static_cast<ptrdiff_t>(x) * 4);
    };
    // A blend reads every pixel back: the rows ahead are asked for while this
    // one is blended (see PrefetchRows).
    if (a != 255) {
      for (int y = top; y < top + std::min(h, PrefetchRows); ++y) PrefetchRow<1>(rowAt(y), w);
    }
    for (int y = top; y < top + h; ++y) {
      uint32_t* row = rowAt(y);
      if (a == 255) {
        // Nothing of the old pixel is left: the colour itself, stored.
        std::fill_n(row, w, add);
      } else {
        if (y + PrefetchRows < top + h) PrefetchRow<1>(rowAt(y + PrefetchRows), w);
        BlendRow(row, w, add, 255 - a);
      }
    }
  });
  if (locked) SDL_UnlockSurface(surface);
}

}  // namespace

void BlendFillSurface(SDL_Surface* surface, const SDL_Rect& rect, Color32 color) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  SDL_Rect area;
  if (SDL_IntersectRect(&rect, &surface->clip_rect, &area) == SDL_FALSE) return;
  FillArea(surface, area, color);
}

bool BlendFillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color32 color, const int* hidden) {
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
  FillArea(surface, area, color, hidden);
  return true;
}

bool ClearTarget(SDL_Renderer* renderer, Color32 color, const SDL_Rect* region) {
  if (region != nullptr && (region->w <= 0 || region->h <= 0)) return false;
  SDL_Surface* surface = FlushedTargetSurface(renderer);
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect area = whole;
  if (region != nullptr) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE || SDL_RectEquals(&viewport, &whole) == SDL_FALSE)
      return false;
    if (SDL_IntersectRect(region, &whole, &area) == SDL_FALSE) return true;
  }
  const uint32_t pixel = static_cast<uint32_t>(color.a) << 24 | static_cast<uint32_t>(color.r) << 16 |
                         static_cast<uint32_t>(color.g) << 8 | color.b;
  const bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return false;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::fill_n(reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * surface->pitch +
                                            static_cast<ptrdiff_t>(area.x) * 4),
                area.w, pixel);
  }
  if (locked) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace Nuvero::Engine::Platform
