/*
 * Builds a surface over a separately allocated pixel block, and frees the two together.
 */
#include "platform/TargetSurface.h"

#include <SDL.h>

#include <cstdint>

namespace Nuvero::Engine::Platform {

namespace {
// Each row starts 4 bytes past a 16-byte boundary (the first one) or at a
// pitch that is not a multiple of 16 (the others).
constexpr int RowOffset = 4;
}  // namespace

SDL_Surface* CreateTargetSurface(int width, int height) {
  if (width < 1 || height < 1 || width > (1 << 14) || height > (1 << 14)) {
    SDL_SetError("target surface size %dx%d out of range", width, height);
    return nullptr;
  }
  // Width 5 takes 20 bytes, rounded up to 32, and the offset makes the pitch 36.
  const int pitch = (width * 4 + 15) / 16 * 16 + RowOffset;
  // The 16 spare bytes cover the shift of the first row.
  const size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(height) + 16;
  void* block = SDL_SIMDAlloc(bytes);
  if (block == nullptr) {
    SDL_OutOfMemory();
    return nullptr;
  }
  SDL_memset(block, 0, bytes);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<uint8_t*>(block) + RowOffset, width,
                                                            height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    SDL_SIMDFree(block);
    return nullptr;
  }
  // The pixel pointer lies 4 bytes into the block, so the address to free is kept here.
  surface->userdata = block;
  return surface;
}

void FreeTargetSurface(SDL_Surface* surface) {
  if (surface == nullptr) return;
  // Read before the surface is gone. SDL does not free pixels it was handed, hence the separate
  // free.
  void* block = surface->userdata;
  SDL_FreeSurface(surface);
  SDL_SIMDFree(block);
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace Nuvero::Engine::Platform
