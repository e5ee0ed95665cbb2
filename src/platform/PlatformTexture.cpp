/*
 * Turns encoded pictures into packed RGBA pixels, and such pixels back into PNG bytes. Decode and
 * FromPixels both end in the constructor, which gives each texture its number. Bad input is
 * reported by the result, a null pointer or an empty vector, not by an exception.
 */
#include "platform/PlatformTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {
// Atomic, so textures made on several threads at once still get different numbers.
std::atomic<uint64_t> nextTextureId{1};
}

// Takes the size and pixels as given; FromPixels is the way in that checks them against each
// other.
PlatformTexture::PlatformTexture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(nextTextureId.fetch_add(1)) {}

std::shared_ptr<PlatformTexture> PlatformTexture::FromPixels(int width, int height,
                                                             std::vector<uint8_t> rgba) {
  // A 2 x 3 picture must bring exactly 24 bytes. The sides are widened before multiplying, so
  // large ones do not overflow int.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return nullptr;
  }
  return std::make_shared<PlatformTexture>(width, height, std::move(rgba));
}

std::shared_ptr<PlatformTexture> PlatformTexture::Decode(const uint8_t* data, size_t size, int maxSide) {
  // SDL takes the length as an int, hence the upper limit.
  if (data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) {
    return nullptr;
  }
  // The 1 makes SDL_image close the stream, on failure too.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (loaded == nullptr) {
    return nullptr;
  }
  std::shared_ptr<PlatformTexture> result;
  // A side of exactly maxSide passes.
  if (loaded->w > maxSide || loaded->h > maxSide) {
    Log::Warning("Refused a decoded picture of " + std::to_string(loaded->w) + " x " +
                 std::to_string(loaded->h) + " pixels");
  } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(y),
                  static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    result = std::make_shared<PlatformTexture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
  }
  // Reached on refusal and failed conversion as well, with result still null.
  SDL_FreeSurface(loaded);
  return result;
}

std::vector<uint8_t> PlatformTexture::EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> result;
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return result;
  }
  // The surface borrows the caller's bytes without copying; freeing it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    return result;
  }
  SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
  if (rw != nullptr) {
    // The 0 keeps the stream open, as the PNG is read back from it below.
    if (IMG_SavePNG_RW(surface, rw, 0) == 0) {
      // The position after writing is the PNG's length; reading then starts again from 0.
      const Sint64 size = SDL_RWtell(rw);
      if (size > 0) {
        result.resize(static_cast<size_t>(size));
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        SDL_RWread(rw, result.data(), 1, result.size());
      }
    }
    SDL_RWclose(rw);
  }
  SDL_FreeSurface(surface);
  return result;
}

}  // namespace Nuvero::Engine::Platform
