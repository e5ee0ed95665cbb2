#include "ScreenBaselines.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/OffscreenRenderer.h"

namespace Nuvero::Bench {

void MeasureFullScreenBlit(benchmark::State& state, int w, int h) {
  Engine::Platform::OffscreenRenderer target(w, h);
  SDL_Renderer* renderer = target.Renderer();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31 >> 4);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(texture);
}

void MeasureFullScreenMemcpy(benchmark::State& state, int w, int h) {
  std::vector<uint8_t> from(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 7);
  std::vector<uint8_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace Nuvero::Bench
