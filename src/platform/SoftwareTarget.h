#pragma once

#include <algorithm>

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
  // Pixels (x, y, w, h) that a later draw of the frame overwrites whatever they
  // hold: a draw written straight into the surface may leave them as they are.
  bool hiding = false;
  int hidden[4] = {0, 0, 0, 0};
  const int* Clip() const { return clipped ? clip : nullptr; }
  const int* Hidden() const { return hiding ? hidden : nullptr; }
};

// Calls part(x, y, w, h) for the rectangle (x, y, w, h) less what `hidden`
// (x, y, w, h, or null for nothing) takes of it: the whole rectangle, nothing,
// or up to four pieces (the rows above the hidden ones, the parts left and right
// of them, the rows below) that hold each of its other pixels once.
template <class Part>
void ForEachUnhiddenPart(int x, int y, int w, int h, const int* hidden, Part&& part) {
  const int left = hidden != nullptr ? std::max(x, hidden[0]) : 0;
  const int right = hidden != nullptr ? std::min(x + w, hidden[0] + hidden[2]) : 0;
  const int top = hidden != nullptr ? std::max(y, hidden[1]) : 0;
  const int bottom = hidden != nullptr ? std::min(y + h, hidden[1] + hidden[3]) : 0;
  if (left >= right || top >= bottom) {
    part(x, y, w, h);
    return;
  }
  if (top > y) part(x, y, w, top - y);
  if (left > x) part(x, top, left - x, bottom - top);
  if (x + w > right) part(right, top, x + w - right, bottom - top);
  if (y + h > bottom) part(x, bottom, w, y + h - bottom);
}
// The direct target of `renderer`; without `wantSurface` only its clip (the
// renderer is then not flushed).
DirectTarget CurrentDirectTarget(SDL_Renderer* renderer, bool wantSurface = true);

}  // namespace Nuvero::Engine::Platform
