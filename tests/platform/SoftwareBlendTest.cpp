#include "platform/SoftwareBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace Nuvero::Engine::Platform {
namespace {

uint32_t& PixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

// The blends must give SDL's own blitter's pixels for every tint, width (the
// vector loop's tail included) and position, whatever the source alpha: fully
// clear, fully opaque and partial pixels mixed within one group of four.
TEST(SoftwareBlendTest, GivesSdlsBlendedCopyPixelForPixel) {
  const Color32 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255},
                           {10, 250, 128, 77},   {0, 0, 0, 255},       {255, 255, 255, 0},
                           {255, 0, 255, 1},     {255, 255, 255, 254}};
  std::mt19937 random(76);
  constexpr int TargetW = 48, TargetH = 7, Height = 5;
  for (const Color32 tint : tints) {
    for (const int width : {1, 3, 4, 5, 7, 8, 13, 33}) {
      for (const int x0 : {0, 1, 3}) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, TargetW, TargetH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, TargetW, TargetH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(source && bySdl && byUs);
        for (int y = 0; y < Height; ++y) {
          for (int x = 0; x < width; ++x) {
            uint32_t v = random();
            const uint32_t kind = random() % 4;
            if (kind == 0) v &= 0x00ffffffu;
            if (kind == 1) v |= 0xff000000u;
            PixelAt(source, x, y) = v;
          }
        }
        for (int y = 0; y < TargetH; ++y) {
          for (int x = 0; x < TargetW; ++x) PixelAt(bySdl, x, y) = PixelAt(byUs, x, y) = random();
        }
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(source, tint.a);
        SDL_Rect at{x0, 1, width, Height};
        SDL_BlitSurface(source, nullptr, bySdl, &at);
        BlendPixels(static_cast<const uint32_t*>(source->pixels), static_cast<size_t>(source->pitch / 4),
                    &PixelAt(byUs, x0, 1), static_cast<size_t>(byUs->pitch / 4), width, Height, tint);
        int differing = 0;
        for (int y = 0; y < TargetH; ++y) {
          for (int x = 0; x < TargetW; ++x) differing += PixelAt(bySdl, x, y) != PixelAt(byUs, x, y);
        }
        EXPECT_EQ(differing, 0) << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << ","
                                << int(tint.a) << " width " << width << " at x " << x0;
        SDL_FreeSurface(source);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byUs);
      }
    }
  }
}

// The one-pixel rules the vector paths are held to, at their edges.
TEST(SoftwareBlendTest, OnePixelRulesAtTheirEdges) {
  const uint32_t target = 0x80402010u;
  EXPECT_EQ(BlendPixel(0x00ffffffu, target), target);
  EXPECT_EQ(BlendPixel(0xff123456u, target), 0xff123456u);
  // Half alpha over black: (s * 128 >> 8) for colours, 127 + 0 for alpha.
  EXPECT_EQ(BlendPixel(0x80ff8040u, 0x00000000u), 0x7f7f4020u);
  EXPECT_EQ(BlendTintedPixel(0xff123456u, target, {255, 255, 255, 0}), target);
  // White modulated to grey at full alpha replaces the pixel.
  EXPECT_EQ(BlendTintedPixel(0xffffffffu, target, {128, 128, 128, 255}), 0xff808080u);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
