#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Platform {

// Blended copies between ARGB8888 pixel buffers, drawn as SDL's software
// blitter draws a copy in SDL_BLENDMODE_BLEND (the same pixels, on every CPU):
//  - untinted (colour and alpha modulation all 255): each channel becomes
//    (s * a >> 8) + (d * (255 - a) >> 8), the source's alpha channel taken as
//    255, a source alpha of 0 keeping the pixel and one of 255 replacing it;
//  - tinted: the source is modulated and premultiplied (each product divided
//    by 255, rounding down), then d = s + d * (255 - a) / 255.
// Rows of fully transparent source pixels cost next to nothing, which is most
// of a sprite's or a glyph's box.
//
// Pitches count pixels, not bytes. The rectangles must lie inside both buffers.
void BlendPixels(const uint32_t* source, size_t sourcePitch, uint32_t* target, size_t targetPitch, int width,
                 int height, Color32 tint);

// x / 255 rounded down, exact for every x up to 255 * 255 + 254: on a number,
// or lane by lane on a vector of them (the blends' and the fills' divisions).
template <class T>
[[gnu::always_inline]] inline void DivideBy255(T& x) {
  x = (x + 1 + (x >> 8)) >> 8;
}

// N pixels at once, for the vector paths of the blends and the fills: as
// 32-bit lanes, or as the 16-bit halves of each pixel. A pixel's even bytes
// (blue, red) or odd bytes (green, alpha) spread into 16-bit lanes leave each
// lane room for the product of two bytes.
template <int N>
struct PixelLanes {
  typedef uint32_t U32 __attribute__((vector_size(4 * N)));
  typedef uint16_t U16 __attribute__((vector_size(4 * N)));
};

// The instruction sets the blends above and the fills of SoftwareFill.h may
// use: plain C, SSE2 (four pixels a step) or AVX2 (eight). Each gives the same
// pixels; the widest this CPU has is used.
enum class BlendPath { Plain, Sse2, Avx2 };

// The widest path this CPU runs.
BlendPath WidestBlendPath();
// The path in use.
BlendPath ActiveBlendPath();
// Pins the path (one wider than WidestBlendPath() gives that one), so that
// tests can hold each to the same pixels.
void SetBlendPathForTests(BlendPath path);

// A picture's pixels (ARGB8888, `pitch` pixels a row) for the copies below.
struct PixelSource {
  const uint32_t* pixels = nullptr;
  size_t pitch = 0;
  int width = 0;
  int height = 0;
};

// An unscaled copy of `source`'s rectangle (sx, sy, w, h) to (x, y) of a target's
// pixels (ARGB8888, `targetPitch` pixels a row, `targetW` x `targetH`), cut to the
// target and to `clip` when given: blended and tinted as above, or, when not
// `blended`, the source's pixels copied as they are (the tint must then be
// white). What lies outside the source is never read. With `alwaysModulate`
// the tinted rule serves an untinted copy too: SDL's triangles blend by it.
// The target's pixels within `hidden` are left as they are.
void CopyPixels(const PixelSource& source, int sx, int sy, int w, int h, uint32_t* target, size_t targetPitch,
                int targetW, int targetH, int x, int y, const int* clip /* x, y, w, h or null */,
                Color32 tint, bool blended, bool alwaysModulate = false,
                const int* hidden /* x, y, w, h or null */ = nullptr);

// The untinted per-pixel rule above, for one pixel (the reference the tests hold
// the fast paths to).
uint32_t BlendPixel(uint32_t source, uint32_t target);
// The tinted rule, for one pixel.
uint32_t BlendTintedPixel(uint32_t source, uint32_t target, Color32 tint);

}  // namespace Nuvero::Engine::Platform
