// One frame of 2,000 image regions and 1,000 filled rectangles, and one of
// 40 lines of text, painted through Graphics and the retained renderer, next to
// the same draws issued straight to SDL_Renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "core/GamePaths.h"
#include "data/DataCenter.h"
#include "platform/OffscreenRenderer.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedRenderer.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"

namespace {

using namespace Nuvero::Game;
using Nuvero::Engine::Platform::OffscreenRenderer;
using Nuvero::Engine::Platform::PlatformTexture;
using Nuvero::Engine::Platform::RetainedRenderer;

// Target size in pixels. The Graphics benchmarks set a screen of a quarter of this, 240 x 135, and
// the direct SDL ones multiply the same positions by 4.
constexpr int W = 960, H = 540;

// Fills 64 x 64 four-byte pixels with i * 7 cut to a byte. The fourth byte varies too (21, 49, 77
// and so on), so the sheet has mixed alpha and its copies need real blending.
std::vector<uint8_t> SheetPixels() {
  std::vector<uint8_t> rgba(64 * 64 * 4);
  for (size_t i = 0; i < rgba.size(); ++i) {
    rgba[i] = static_cast<uint8_t>(i * 7);
  }
  return rgba;
}

void BM_GraphicsFrame(benchmark::State& state) {
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  OffscreenRenderer target(W, H);
  RetainedRenderer::GetInstance().SetTargetSize(W, H);
  const auto pixels = SheetPixels();
  // Encoding and image creation stay outside the loop, so the frames time drawing, not decoding.
  auto sheet = GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(PlatformTexture::EncodePng(64, 64, pixels)));
  Graphics g;
  for (auto _ : state) {
    g.BeginFrame({W, H}, {0, 0}, {1, 1});
    g.Clean();
    g.ResetClip();
    for (int i = 0; i < 2000; ++i) {
      g.DrawRegion(sheet, (i % 4) * 4, (i % 3) * 4, 16, 16, 0, (i * 7) % 230, (i * 13) % 125, 0);
    }
    for (int i = 0; i < 1000; ++i) {
      g.SetColor(i * 0x010203);
      g.FillRect((i * 11) % 230, (i * 5) % 125, 6, 4);
    }
    g.EndFrame();
    // Painting is part of the timed frame, because the baseline also issues its draws to a
    // renderer.
    RetainedRenderer::GetInstance().Render(target.Renderer(), W, H);
  }
}
BENCHMARK(BM_GraphicsFrame)->Unit(benchmark::kMillisecond);

void BM_DirectSdlFrame(benchmark::State& state) {
  OffscreenRenderer target(W, H);
  SDL_Renderer* renderer = target.Renderer();
  const auto pixels = SheetPixels();
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 64 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    for (int i = 0; i < 2000; ++i) {
      // Positions follow the formulas of BM_GraphicsFrame, scaled to pixels. For i = 5 the source
      // is (16, 32) and the destination (140, 260).
      const SDL_Rect src{(i % 4) * 16, (i % 3) * 16, 16, 16};
      const SDL_Rect dst{((i * 7) % 230) * 4, ((i * 13) % 125) * 4, 16, 16};
      SDL_RenderCopy(renderer, texture, &src, &dst);
    }
    for (int i = 0; i < 1000; ++i) {
      // From i = 255 on the product needs more than 24 bits. The byte casts below drop the excess.
      const int c = i * 0x010203;
      SDL_SetRenderDrawColor(renderer, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                             static_cast<uint8_t>(c), 255);
      const SDL_Rect r{((i * 11) % 230) * 4, ((i * 5) % 125) * 4, 24, 16};
      SDL_RenderFillRect(renderer, &r);
    }
    // SDL may queue draws, so the flush makes each iteration pay for its own.
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_DirectSdlFrame)->Unit(benchmark::kMillisecond);

constexpr int kTextLines = 40;
constexpr char16_t kLine[] = u"Chúc anh em chơi game vui vẻ, Thông Báo";

// Shared by the glyph count and the timed loop, so the number counted belongs to the frame
// measured.
void DrawTextFrame(Graphics& g) {
  g.BeginFrame({W, H}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  for (int i = 0; i < kTextLines; ++i) {
    // Fonts rotate line by line. The largest colour product, 39 * 0x050709, still fits in 24 bits,
    // so the OR leaves alpha at 255.
    GameFont::DrawString(GameFont::fonts[i % GameFont::FontCount], g, kLine, 2 + (i % 3) * 10, 2 + i * 3, 0,
                         static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(i * 0x050709)));
  }
  g.EndFrame();
}

// Glyph quads of the text frame, counted once.
int TextGlyphs() {
  // The first result is kept for the whole run, even a zero, so UseFonts has to come before the
  // first call.
  static const int glyphs = [] {
    Graphics g;
    DrawTextFrame(g);
    // Each glyph quad has four vertices.
    const int quads = static_cast<int>(RetainedRenderer::GetInstance().PendingVertices() / 4);
    RetainedRenderer::GetInstance().BeginFrame();
    return quads;
  }();
  return glyphs;
}

// Loads the fonts at most once, whichever text benchmark runs first. The assets root is set before
// the fonts are created.
void UseFonts() {
  static const bool loaded = [] {
    Nuvero::Game::GamePaths::SetAssetsRootOverride(NUVERO_BENCH_ASSETS);
    Graphics::CreateFont();
    GameFont::InitRenderers();
    return true;
  }();
  (void)loaded;
}

void BM_GraphicsText(benchmark::State& state) {
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  OffscreenRenderer target(W, H);
  RetainedRenderer::GetInstance().SetTargetSize(W, H);
  UseFonts();
  // Without glyphs the loop would time an empty frame. SkipWithError does not leave the function,
  // hence the return.
  if (TextGlyphs() == 0) {
    state.SkipWithError("no glyphs: are the packaged fonts built?");
    return;
  }
  Graphics g;
  for (auto _ : state) {
    DrawTextFrame(g);
    RetainedRenderer::GetInstance().Render(target.Renderer(), W, H);
  }
  state.counters["glyphs"] = TextGlyphs();
}
BENCHMARK(BM_GraphicsText)->Unit(benchmark::kMillisecond);

// As many copies of the glyphs' average size (23 x 27 pixels) from one atlas
// texture, with the colour set per line.
void BM_DirectSdlText(benchmark::State& state) {
  UseFonts();
  const int glyphs = TextGlyphs();
  OffscreenRenderer target(W, H);
  SDL_Renderer* renderer = target.Renderer();
  std::vector<uint8_t> atlas(256 * 256 * 4);
  // Colour bytes are full white, so the colour mod alone decides the shown colour, while alpha
  // varies from pixel to pixel.
  for (size_t i = 0; i < atlas.size(); ++i) atlas[i] = static_cast<uint8_t>(i % 4 == 3 ? (i * 13) : 255);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
  SDL_UpdateTexture(texture, nullptr, atlas.data(), 256 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // With fewer than 40 glyphs the division gives 0, and i / perLine in the loop would then divide
  // by zero.
  const int perLine = std::max(1, glyphs / kTextLines);
  for (auto _ : state) {
    for (int i = 0; i < glyphs; ++i) {
      const int line = i / perLine;
      if (i % perLine == 0) {
        SDL_SetTextureColorMod(texture, static_cast<uint8_t>(line * 5), static_cast<uint8_t>(line * 7),
                               static_cast<uint8_t>(line * 9));
      }
      // Ten columns of 24 and nine rows of 28 reach at most 239 x 251, inside the 256 x 256 atlas.
      // Glyph 95 wraps back to the top row, at (120, 0).
      const SDL_Rect src{(i % 10) * 24, (i / 10 % 9) * 28, 23, 27};
      // Line starts match DrawTextFrame times 4: 2 becomes 8, the step of 10 becomes 40 and the
      // line spacing of 3 becomes 12.
      const SDL_Rect dst{8 + (line % 3) * 40 + (i % perLine) * 7, 8 + line * 12, 23, 27};
      SDL_RenderCopy(renderer, texture, &src, &dst);
    }
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(texture);
  state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_DirectSdlText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The strings repeat the function names registered with BENCHMARK, so renaming a benchmark means
  // changing its entry here too.
  return Nuvero::Bench::RunWithRatios(
      argc, argv,
      {{"images and rectangles: Graphics vs SDL (goal <= 1.3)", "BM_GraphicsFrame", "BM_DirectSdlFrame"},
       {"text: Graphics vs SDL glyph copies (goal <= 1.3)", "BM_GraphicsText", "BM_DirectSdlText"}});
}
