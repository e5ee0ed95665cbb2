#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace Nuvero::Engine::Platform {

// Which surface a software renderer draws into. SDL keeps that to itself; the
// code that makes the renderer over a surface of its own records it here, so
// that drawing code can write pixels straight into the target where SDL's own
// routine is slow.
void AttachTargetSurface(SDL_Renderer* renderer, SDL_Surface* surface);
// Forgets what was recorded for `renderer` (before it is destroyed).
void DetachTargetSurface(SDL_Renderer* renderer);

// The surface `renderer` draws into now: the recorded one while the renderer
// has no texture set as its target, draws at scale 1 and its queued commands
// have been carried out (it is flushed here); nullptr otherwise.
SDL_Surface* FlushedTargetSurface(SDL_Renderer* renderer);

// Where a draw may write pixels straight in now: the renderer's flushed target
// surface (none where FlushedTargetSurface gives none or the viewport is moved)
// and the renderer's clip rectangle (x, y, w, h), which SDL would apply.
struct DirectTarget {
  SDL_Surface* surface = nullptr;
  bool clipped = false;
  int clip[4] = {0, 0, 0, 0};
  const int* Clip() const { return clipped ? clip : nullptr; }
};
// The direct target of `renderer`; without `wantSurface` only its clip (the
// renderer is then not flushed).
DirectTarget CurrentDirectTarget(SDL_Renderer* renderer, bool wantSurface = true);

}  // namespace Nuvero::Engine::Platform
