#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace Nuvero::Engine::Platform {

// The pixels of a software render target (the headless host's, an offscreen
// renderer's): an ARGB8888 surface in main memory, the format whose tinted and
// blended copies the software renderer has fast blitters for.
//
// Its rows deliberately do not start on 16-byte boundaries. For plain copies
// between aligned rows SDL uses its own SSE copy, whose streaming stores go
// round the cache: a full-screen background costs twice what the C library's
// copy costs, and every blend drawn over it then reads the target back from
// memory. Unaligned rows keep those copies on the C library's memcpy; the
// pixels are the same.
SDL_Surface* CreateTargetSurface(int width, int height);
// Frees a surface made by CreateTargetSurface, with its pixels; nullptr is ignored.
void FreeTargetSurface(SDL_Surface* surface);

// Whether `renderer` draws in software (into such a surface or a window's).
bool IsSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace Nuvero::Engine::Platform
