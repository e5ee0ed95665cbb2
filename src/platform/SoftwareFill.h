#pragma once

#include "platform/RetainedTypes.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace Nuvero::Engine::Platform {

// Blended fills written straight into a software target's pixels.
//
// SDL's software renderer blends a fill one pixel at a time in plain C. The
// result it computes is simple enough to be had many pixels at a time: with the
// colour's channels first multiplied by its alpha a, (c * a) / 255, every byte
// of an ARGB8888 pixel, its alpha included, becomes (d * (255 - a)) / 255 plus
// the matching byte of that colour, both divisions truncating. The functions
// here compute exactly that, so the pixels are SDL's own. At alpha 255 that is
// the colour itself, which is also what SDL's opaque fill writes: such fills
// are plain stores, several times faster than SDL's.

// Blends `color` (alpha not premultiplied) over `rect` of an ARGB8888
// `surface`, clipped to the surface's clip rectangle, as SDL_BlendFillRect does
// in SDL_BLENDMODE_BLEND. Does nothing for other formats.
void BlendFillSurface(SDL_Surface* surface, const SDL_Rect& rect, Color32 color);

// Draws what SDL_RenderFillRectF(renderer, &rect) draws in SDL_BLENDMODE_BLEND
// with `color` as the draw colour (the rectangle truncated to whole pixels,
// the viewport and clip rectangle honoured), when `renderer` is a software
// renderer over an attached ARGB8888 surface (see SoftwareTarget.h) drawing at
// scale 1, leaving the target's pixels within `hidden` as they are. Returns
// false, having drawn nothing, otherwise.
bool BlendFillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color32 color,
                   const int* hidden /* x, y, w, h or null */ = nullptr);

// Writes `color` as it stands (no blending) into `region` of the target, or the
// whole target without one: what SDL_RenderClear does (the clip rectangle
// ignored), or SDL_RenderFillRect in SDL_BLENDMODE_NONE without a clip
// rectangle, on a software renderer over an attached ARGB8888 surface (see
// SoftwareTarget.h) at scale 1 and, for a region, with its viewport over the
// whole target. SDL streams such writes past the caches, so that the frame's
// draws then read every pixel back from memory; these are plain stores.
// Returns false, having drawn nothing, where the renderer is not such a one or
// the region is empty.
bool ClearTarget(SDL_Renderer* renderer, Color32 color, const SDL_Rect* region = nullptr);

}  // namespace Nuvero::Engine::Platform
