/*
 * Times three ways of moving one full frame of four-byte pixels: a blended SDL texture copy, a
 * memcpy between two fixed buffers, and a memcpy that walks through many buffer pairs. Each
 * function allocates and fills its buffers before the timed loop, so that only the copying is
 * measured.
 */
#include "ScreenBaselines.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/OffscreenRenderer.h"

namespace Nuvero::Bench {

void MeasureFullScreenBlit(benchmark::State& state, int w, int h) {
  Engine::Platform::OffscreenRenderer target(w, h);
  SDL_Renderer* renderer = target.Renderer();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // The bytes start 0, 1, 3, 5 and wrap at 256, so alpha varies between pixels and blending meets
  // mixed values.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31 >> 4);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    // SDL may queue draw commands; without the flush an iteration could time only the queueing.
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
    // With the line above, this keeps the compiler from dropping a copy whose result is never
    // read.
    benchmark::ClobberMemory();
  }
}

void MeasureFullScreenMemcpyFromMemory(benchmark::State& state, int w, int h) {
  // 256 MB in all: more than the last-level cache of any machine this runs on.
  constexpr size_t SetBytes = size_t{256} << 20;
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  // At 1280 x 720 a frame is 3,686,400 bytes, which gives 36 pairs. Very large frames still get
  // two, so consecutive iterations never reuse a pair.
  const size_t pairs = std::max<size_t>(2, SetBytes / (2 * bytes));
  std::vector<std::vector<uint8_t>> from(pairs, std::vector<uint8_t>(bytes, 7));
  std::vector<std::vector<uint8_t>> to(pairs, std::vector<uint8_t>(bytes, 0));
  size_t next = 0;
  for (auto _ : state) {
    std::memcpy(to[next].data(), from[next].data(), bytes);
    benchmark::DoNotOptimize(to[next].data());
    benchmark::ClobberMemory();
    next = next + 1 == pairs ? 0 : next + 1;
  }
}

}  // namespace Nuvero::Bench
