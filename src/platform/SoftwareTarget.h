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

}  // namespace Nuvero::Engine::Platform
