/*
 * Holds BlendPixels, CopyPixels and the one-pixel rules to the results of SDL's own software
 * blending. The comparison tests start two targets from the same random contents, let SDL draw
 * into one and the code under test into the other, and count the pixels that differ over the whole
 * target, so a stray write beside the copy shows as well as a wrong blend. The generators have
 * fixed seeds, which makes a failure repeatable. The suite is parameterised, so the tests run
 * again for each value that EveryBlendPath() supplies.
 */
#include "platform/SoftwareBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "platform/BlendPathTest.h"

namespace Nuvero::Engine::Platform {
namespace {

// The test bodies never read the parameter themselves; acting on it is left to the base class.
class SoftwareBlendTest : public BlendPathTest {};
INSTANTIATE_TEST_SUITE_P(, SoftwareBlendTest, EveryBlendPath(), BlendPathName);

// The pitch counts bytes and may exceed four times the width, so the row offset is added before
// the cast to 32-bit pixels. The reference serves for reading and writing; x and y are not
// checked.
uint32_t& PixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

// The blends must give SDL's own blitter's pixels for every tint, width (every
// length of the vector loop's tail) and position, whatever the source alpha: fully
// clear, fully opaque and partial pixels mixed within one group of four.
TEST_P(SoftwareBlendTest, GivesSdlsBlendedCopyPixelForPixel) {
  const Color32 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255},
                           {10, 250, 128, 77},   {0, 0, 0, 255},       {255, 255, 255, 0},
                           {255, 0, 255, 1},     {255, 255, 255, 254}};
  std::mt19937 random(76);
  // BlendPixels is given no target size, so every copy must fit. The widest, 33 pixels from column
  // 3, ends at column 35 of 48, and the five rows land on rows 1 to 5, leaving rows 0 and 6 to
  // reveal a write above or below.
  constexpr int TargetW = 48, TargetH = 7, Height = 5;
  // Every row's end after whole groups of four and of eight, and a long row.
  std::vector<int> widths(17);
  std::iota(widths.begin(), widths.end(), 1);
  widths.push_back(33);
  for (const Color32 tint : tints) {
    for (const int width : widths) {
      // Starting at column 1 or 3 moves the target row by 4 or 12 bytes, which changes its
      // alignment against a start at 0.
      for (const int x0 : {0, 1, 3}) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* bySdl =
            SDL_CreateRGBSurfaceWithFormat(0, TargetW, TargetH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, TargetW, TargetH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(source && bySdl && byUs);
        for (int y = 0; y < Height; ++y) {
          for (int x = 0; x < width; ++x) {
            uint32_t v = random();
            // About a quarter of the pixels become clear, a quarter opaque, and the rest keep a
            // random alpha. The clear ones keep their random colour, so a blend that let it leak
            // into the target would be noticed.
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
        // Not const, because SDL_BlitSurface writes the rectangle it finally used back into it.
        SDL_Rect at{x0, 1, width, Height};
        SDL_BlitSurface(source, nullptr, bySdl, &at);
        // Row strides are passed in pixels, hence the pitch in bytes divided by four.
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

// An unscaled copy cut by the target's edges and a clip rectangle lands where
// SDL's software renderer puts the same copy, with its pixels.
TEST_P(SoftwareBlendTest, CopiesLikeTheSoftwareRendererAtEdgesAndUnderAClip) {
  constexpr int W = 40, H = 30, PicW = 13, PicH = 9;
  std::mt19937 random(7);
  std::vector<uint32_t> picture(PicW * PicH);
  for (uint32_t& p : picture) p = random();
  picture[0] |= 0xff000000u;
  SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  // The renderer draws straight into bySdl, so the result is read from that surface, which must
  // outlive the renderer.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
  ASSERT_TRUE(bySdl && byUs && renderer);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PicW, PicH);
  SDL_UpdateTexture(texture, nullptr, picture.data(), PicW * 4);
  const PixelSource source{picture.data(), PicW, PicW, PicH};
  struct Case {
    int sx, sy, w, h, x, y;
    bool clipped;
    SDL_Rect clip;
    bool blended;
    Color32 tint;
  };
  // The second case loses three columns and two rows at the top left: 5 x 4 pixels remain at 0,0,
  // starting from texel 5,3. The third keeps 7 x 5 at the bottom right. In the fourth the clip
  // lies wholly inside the copy, so 5 x 4 pixels are drawn from texel 3,2 on. The last starts at
  // column 50 of a target 40 wide and must change nothing.
  const Case cases[] = {
      {0, 0, PicW, PicH, 5, 4, false, {}, true, {255, 255, 255, 255}},
      {2, 1, 8, 6, -3, -2, false, {}, true, {255, 255, 255, 255}},
      {0, 0, PicW, PicH, 33, 25, false, {}, true, {90, 200, 255, 160}},
      {1, 1, 10, 7, 8, 8, true, {10, 9, 5, 4}, true, {255, 255, 255, 255}},
      {0, 0, PicW, PicH, 0, 0, true, {3, 2, 30, 20}, false, {255, 255, 255, 255}},
      {0, 0, PicW, PicH, 30, -4, true, {0, 0, 35, 28}, false, {255, 255, 255, 255}},
      {0, 0, PicW, PicH, 50, 3, false, {}, true, {255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < W * H; ++i) {
      static_cast<uint32_t*>(bySdl->pixels)[i] = static_cast<uint32_t*>(byUs->pixels)[i] = random();
    }
    SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
    SDL_SetTextureBlendMode(texture, c.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    const SDL_Rect from{c.sx, c.sy, c.w, c.h};
    const SDL_Rect to{c.x, c.y, c.w, c.h};
    SDL_RenderCopy(renderer, texture, &from, &to);
    // SDL may queue render commands; without the flush the surface could still hold its old pixels
    // when compared.
    SDL_RenderFlush(renderer);
    // Unclipped cases carry an empty rectangle here, which is why the call below passes null for
    // them instead of this array.
    const int clip[4] = {c.clip.x, c.clip.y, c.clip.w, c.clip.h};
    CopyPixels(source, c.sx, c.sy, c.w, c.h, static_cast<uint32_t*>(byUs->pixels),
               static_cast<size_t>(byUs->pitch / 4), W, H, c.x, c.y, c.clipped ? clip : nullptr, c.tint,
               c.blended);
    int differing = 0;
    for (int i = 0; i < W * H; ++i) {
      differing += static_cast<uint32_t*>(bySdl->pixels)[i] != static_cast<uint32_t*>(byUs->pixels)[i];
    }
    EXPECT_EQ(differing, 0) << "copy to " << c.x << "," << c.y << (c.clipped ? " clipped" : "");
  }
  // Destroying a renderer also frees its remaining textures, so the texture goes first; the
  // surface it draws into goes after it.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(bySdl);
  SDL_FreeSurface(byUs);
}

// Pixels that a later draw overwrites are left as they are; every other pixel
// of the copy is SDL's, whichever edges of the copy the hidden rectangle crosses.
TEST_P(SoftwareBlendTest, LeavesHiddenPixelsAndCopiesTheRestAsSdlDoes) {
  // The copy covers columns 6 to 26 and rows 5 to 21, well inside the target, so only the hidden
  // rectangle can cut it.
  constexpr int W = 40, H = 30, PicW = 21, PicH = 17, X = 6, Y = 5;
  std::mt19937 random(11);
  std::vector<uint32_t> picture(PicW * PicH);
  for (uint32_t& p : picture) p = random() | (random() % 3 == 0 ? 0xff000000u : 0u);
  SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
  ASSERT_TRUE(bySdl && renderer);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PicW, PicH);
  SDL_UpdateTexture(texture, nullptr, picture.data(), PicW * 4);
  const PixelSource source{picture.data(), PicW, PicW, PicH};
  struct Case {
    const char* name;
    // x, y, width and height in target pixels, not relative to the copy.
    int hidden[4];
  };
  // "Over the left edge" spans columns 0 to 10 of rows 9 to 11 and so hides columns 6 to 10 of the
  // copy there. "Beside it" starts at column 27, the first one past the copy, and "empty" has no
  // width: both must leave the copy whole.
  const Case cases[] = {
      {"inside", {X + 3, Y + 2, 9, 6}},
      {"over the left edge", {0, Y + 4, X + 5, 3}},
      {"over the top edge", {X + 2, 0, 4, Y + 9}},
      {"over the right and bottom", {X + 15, Y + 11, 30, 30}},
      {"a band across", {0, Y + 7, W, 2}},
      {"all of it", {X - 1, Y - 1, PicW + 2, PicH + 2}},
      {"beside it", {X + PicW, Y, 5, 5}},
      {"empty", {X + 2, Y + 2, 0, 5}},
  };
  const Color32 tints[] = {{255, 255, 255, 255}, {90, 200, 255, 160}};
  for (const Case& c : cases) {
    for (const Color32 tint : tints) {
      for (const bool blended : {true, false}) {
        // The plain copy is compared only untinted; the second tint, with red 90, is skipped for
        // it.
        if (!blended && tint.r != 255) continue;
        // Stays untouched by both draws, as it supplies the expected value of the hidden pixels.
        std::vector<uint32_t> before(W * H);
        for (uint32_t& p : before) p = random();
        std::vector<uint32_t> byUs = before;
        // One block copy, like the index y * W + x below, needs rows without padding: 40 pixels of
        // four bytes, a pitch of 160.
        std::memcpy(bySdl->pixels, before.data(), before.size() * 4);
        SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        const SDL_Rect to{X, Y, PicW, PicH};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        SDL_RenderFlush(renderer);
        CopyPixels(source, 0, 0, PicW, PicH, byUs.data(), W, W, H, X, Y, nullptr, tint, blended, false,
                   c.hidden);
        int differing = 0;
        for (int y = 0; y < H; ++y) {
          for (int x = 0; x < W; ++x) {
            // Right and bottom bounds are exclusive, so a rectangle of zero width hides no pixel.
            const bool hidden = x >= c.hidden[0] && x < c.hidden[0] + c.hidden[2] && y >= c.hidden[1] &&
                                y < c.hidden[1] + c.hidden[3];
            const uint32_t want =
                hidden ? before[y * W + x] : static_cast<uint32_t*>(bySdl->pixels)[y * W + x];
            differing += byUs[y * W + x] != want;
          }
        }
        EXPECT_EQ(differing, 0) << c.name << (blended ? " blended" : " copied") << " tint " << int{tint.r};
      }
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(bySdl);
}

// The one-pixel rules the vector paths are held to, at their edges.
TEST_P(SoftwareBlendTest, OnePixelRulesAtTheirEdges) {
  // Alpha is the top byte, then red, green and blue. The four differ, so mixed-up channels would
  // show.
  const uint32_t target = 0x80402010u;
  // With alpha 0 even a white source adds nothing.
  EXPECT_EQ(BlendPixel(0x00ffffffu, target), target);
  EXPECT_EQ(BlendPixel(0xff123456u, target), 0xff123456u);
  // Half alpha over black: (s * 128 >> 8) for colours, 127 + 0 for alpha.
  EXPECT_EQ(BlendPixel(0x80ff8040u, 0x00000000u), 0x7f7f4020u);
  // The tint's alpha scales the source's: 0 turns an opaque pixel clear, so the target stays.
  EXPECT_EQ(BlendTintedPixel(0xff123456u, target, {255, 255, 255, 0}), target);
  // White modulated to grey at full alpha replaces the pixel.
  EXPECT_EQ(BlendTintedPixel(0xffffffffu, target, {128, 128, 128, 255}), 0xff808080u);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
