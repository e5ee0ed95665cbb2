/*
 * Keeps a process-wide list pairing renderers with the surfaces they draw into, and decides from
 * it whether pixels may be written directly. Attaching and detaching edit the list under its
 * mutex; a lookup copies the pointer out under the same lock and questions SDL only after
 * releasing it. The surfaces are borrowed, not freed here.
 */
#include "platform/SoftwareTarget.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace Nuvero::Engine::Platform {

namespace {
struct Attached {
  std::mutex mutex;
  std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> targets;
};

Attached& Targets() {
  static Attached attached;
  return attached;
}
}  // namespace

void AttachTargetSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (renderer == nullptr) return;
  // Dropping the old entry first matters because lookups take the first match. It also has to
  // precede the lock below, as this mutex is not recursive.
  DetachTargetSurface(renderer);
  if (surface == nullptr) return;
  Attached& a = Targets();
  const std::lock_guard lock(a.mutex);
  a.targets.emplace_back(renderer, surface);
}

void DetachTargetSurface(SDL_Renderer* renderer) {
  Attached& a = Targets();
  const std::lock_guard lock(a.mutex);
  std::erase_if(a.targets, [renderer](const auto& entry) { return entry.first == renderer; });
}

SDL_Surface* FlushedTargetSurface(SDL_Renderer* renderer) {
  if (renderer == nullptr) return nullptr;
  SDL_Surface* surface = nullptr;
  {
    Attached& a = Targets();
    const std::lock_guard lock(a.mutex);
    const auto it = std::find_if(a.targets.begin(), a.targets.end(),
                                 [renderer](const auto& entry) { return entry.first == renderer; });
    if (it != a.targets.end()) surface = it->second;
  }
  if (surface == nullptr || SDL_GetRenderTarget(renderer) != nullptr) return nullptr;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1 || sy != 1) return nullptr;
  // Comes last, so a renderer refused above is not flushed. Commands queued earlier thus land
  // before the caller's own pixels.
  if (SDL_RenderFlush(renderer) != 0) return nullptr;
  return surface;
}

DirectTarget CurrentDirectTarget(SDL_Renderer* renderer, bool wantSurface) {
  DirectTarget direct;
  if (renderer == nullptr) return direct;
  if (wantSurface) {
    direct.surface = FlushedTargetSurface(renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (viewport.x != 0 || viewport.y != 0) direct.surface = nullptr;
  }
  if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_Rect r{};
    SDL_RenderGetClipRect(renderer, &r);
    // Assigns the whole struct, so the surface found above is carried over by hand.
    direct = {direct.surface, true, {r.x, r.y, r.w, r.h}};
  }
  return direct;
}

}  // namespace Nuvero::Engine::Platform
