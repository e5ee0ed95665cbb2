/*
 * Lets SDL draw into a surface in main memory and hands the result out as RGBA bytes or a PNG
 * file. The constructor makes the surface first and the renderer over it; the destructor takes
 * them down in reverse. Both ways of reading the picture flush the renderer first, since SDL may
 * still hold queued draw commands. LoadPng stands apart and needs no instance.
 */
#include "platform/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/RetainedRenderer.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  // Pixels are handed out in RGBA byte order whatever the target keeps.
  surface_ = CreateTargetSurface(width, height);
  if (surface_ == nullptr) {
    throw std::runtime_error(std::string("Could not create an offscreen surface: ") + SDL_GetError());
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    // The destructor does not run when a constructor throws, so the surface is freed here.
    FreeTargetSurface(surface_);
    throw std::runtime_error(std::string("Could not create a software renderer: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  AttachTargetSurface(renderer_, surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
  // Both registrations are undone while the renderer still exists, and the surface goes last
  // because the renderer draws into it.
  RetainedRenderer::GetInstance().ForgetRenderer(renderer_);
  DetachTargetSurface(renderer_);
  SDL_DestroyRenderer(renderer_);
  FreeTargetSurface(surface_);
}

void OffscreenRenderer::Clear(Color32 color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Also leaves clipping off for whatever is drawn next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
}

std::vector<uint8_t> OffscreenRenderer::ReadPixels() const {
  SDL_RenderFlush(renderer_);
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  SDL_LockSurface(surface_);
  // Converts from the surface's own format and pitch to packed rows: 10 pixels take 40 bytes.
  SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4);
  SDL_UnlockSurface(surface_);
  return pixels;
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
  SDL_RenderFlush(renderer_);
  return IMG_SavePNG(surface_, path.c_str()) == 0;
}

// The out parameters are written only once loading and conversion have both succeeded.
bool OffscreenRenderer::LoadPng(const std::string& path, int& width, int& height,
                                std::vector<uint8_t>& rgba) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    return false;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    return false;
  }
  width = converted->w;
  height = converted->h;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  SDL_LockSurface(converted);
  // Row by row, since the surface's pitch may be larger than width * 4 while the result has no
  // padding.
  for (int y = 0; y < height; ++y) {
    std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4,
                static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(converted->pitch) * y,
                static_cast<size_t>(width) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace Nuvero::Engine::Platform
