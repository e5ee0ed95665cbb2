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

// The untinted per-pixel rule above, for one pixel (the reference the tests hold
// the fast paths to).
uint32_t BlendPixel(uint32_t source, uint32_t target);
// The tinted rule, for one pixel.
uint32_t BlendTintedPixel(uint32_t source, uint32_t target, Color32 tint);

}  // namespace Nuvero::Engine::Platform
