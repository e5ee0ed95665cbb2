#include "platform/SoftwareFill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/BlendPathTest.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {
namespace {

class SoftwareFillTest : public BlendPathTest {};
INSTANTIATE_TEST_SUITE_P(, SoftwareFillTest, EveryBlendPath(), BlendPathName);

// A software renderer over a target surface, optionally attached to it.
struct Target {
  Target(int w, int h, bool attach) {
    surface = CreateTargetSurface(w, h);
    renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (attach) AttachTargetSurface(renderer, surface);
  }
  ~Target() {
    DetachTargetSurface(renderer);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    FreeTargetSurface(surface);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  uint32_t& At(int x, int y) {
    return *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                        static_cast<ptrdiff_t>(y) * surface->pitch + x * 4);
  }
  // Every pixel different, with every byte value in every channel along a row.
  void Pattern() {
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        const auto v = static_cast<uint32_t>(x + 37 * y);
        At(x, y) = ((v * 13 & 255) << 24) | ((v * 7 & 255) << 16) | ((255 - v) & 255) << 8 | (v & 255);
      }
    }
  }
  std::vector<uint32_t> Pixels() {
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> out;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) out.push_back(At(x, y));
    }
    return out;
  }
  // SDL's own fill: blended, or plain for an opaque colour.
  void SdlFill(const SDL_FRect& rect, Color32 c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Every alpha over every byte value of every channel, and every colour byte
// at every alpha: the same pixels as SDL's fill (blended, plain when opaque).
TEST_P(SoftwareFillTest, BlendsEveryAlphaColourAndDestinationByteAsSdlDoes) {
  Target sdl(256, 1, false), own(256, 1, true);
  sdl.Pattern();
  own.Pattern();
  for (int a = 0; a < 256; ++a) {
    const Color32 c{static_cast<uint8_t>(a * 5), static_cast<uint8_t>(255 - a), static_cast<uint8_t>(a * 3),
                    static_cast<uint8_t>(a)};
    sdl.SdlFill({0, 0, 256, 1}, c);
    ASSERT_TRUE(BlendFillRect(own.renderer, {0, 0, 256, 1}, c));
    ASSERT_EQ(sdl.Pixels(), own.Pixels()) << "alpha " << a;
    // Fresh destination pixels for the next alpha.
    sdl.Pattern();
    own.Pattern();
  }
  Target sdlOne(1, 1, false), ownOne(1, 1, true);
  for (int a = 0; a < 256; ++a) {
    for (int c = 0; c < 86; ++c) {
      const Color32 color{static_cast<uint8_t>(c), static_cast<uint8_t>(c + 86),
                          static_cast<uint8_t>(c + 170), static_cast<uint8_t>(a)};
      sdlOne.At(0, 0) = ownOne.At(0, 0) = 0x80C04020u + static_cast<uint32_t>(a * 0x01010101u);
      sdlOne.SdlFill({0, 0, 1, 1}, color);
      ASSERT_TRUE(BlendFillRect(ownOne.renderer, {0, 0, 1, 1}, color));
      ASSERT_EQ(sdlOne.Pixels(), ownOne.Pixels()) << "alpha " << a << " colour " << c;
    }
  }
}

// Every length of a row's end after whole groups of four and of eight, at
// several starts: the fill's pixels are SDL's, and the pixels past it are kept.
TEST_P(SoftwareFillTest, FillsEveryWidthOfARowsEndAsSdlDoes) {
  for (int width = 1; width <= 17; ++width) {
    for (const int x : {0, 1, 3}) {
      Target sdl(24, 3, false), own(24, 3, true);
      sdl.Pattern();
      own.Pattern();
      const SDL_FRect rect{static_cast<float>(x), 1, static_cast<float>(width), 1};
      const Color32 colour{200, 40, 90, 77};
      sdl.SdlFill(rect, colour);
      ASSERT_TRUE(BlendFillRect(own.renderer, rect, colour));
      EXPECT_EQ(sdl.Pixels(), own.Pixels()) << "width " << width << " at " << x;
    }
  }
}

// Rectangles at and past the target's edges, with fractions, thinner than a
// pixel, under clip rectangles and a moved viewport: the pixels SDL writes.
TEST_P(SoftwareFillTest, TruncatesAndClipsRectanglesAsTheSoftwareRendererDoes) {
  struct Case {
    const char* name;
    SDL_FRect rect;
    bool clip;
    SDL_Rect clipRect;
    SDL_Rect viewport;  // w == 0: the whole target
  };
  const Case cases[] = {
      {"inside", {3, 2, 17, 9}, false, {}, {}},
      {"fractions", {2.7f, 1.2f, 12.9f, 7.6f}, false, {}, {}},
      {"negative fractions", {-0.6f, -1.5f, 5.2f, 4.9f}, false, {}, {}},
      {"thinner than a pixel", {4.5f, 3.5f, 0.4f, 0.2f}, false, {}, {}},
      {"past every edge", {-10, -10, 80, 60}, false, {}, {}},
      {"right and bottom edges", {30, 14, 20, 20}, false, {}, {}},
      {"outside", {40, 30, 5, 5}, false, {}, {}},
      {"clipped", {0, 0, 37, 23}, true, {5, 3, 11, 7}, {}},
      {"clip past the edge", {1, 1, 30, 20}, true, {20, 10, 40, 40}, {}},
      {"clip away from the fill", {1, 1, 5, 5}, true, {20, 10, 4, 4}, {}},
      {"viewport", {2, 1, 40, 40}, false, {}, {6, 4, 20, 12}},
      {"viewport and clip", {0, 0, 40, 40}, true, {3, 2, 30, 5}, {6, 4, 20, 12}},
  };
  const Color32 colours[] = {
      {200, 40, 90, 128}, {0, 0, 0, 153}, {255, 255, 255, 1}, {10, 250, 30, 254}, {40, 80, 120, 255}};
  for (const Case& c : cases) {
    for (const Color32& colour : colours) {
      Target sdl(37, 23, false), own(37, 23, true);
      for (Target* t : {&sdl, &own}) {
        t->Pattern();
        if (c.viewport.w != 0) SDL_RenderSetViewport(t->renderer, &c.viewport);
        if (c.clip) SDL_RenderSetClipRect(t->renderer, &c.clipRect);
      }
      sdl.SdlFill(c.rect, colour);
      ASSERT_TRUE(BlendFillRect(own.renderer, c.rect, colour)) << c.name;
      EXPECT_EQ(sdl.Pixels(), own.Pixels()) << c.name << " alpha " << int{colour.a};
    }
  }
}

// A fill leaves the pixels of a hidden rectangle as they are and blends the rest
// as SDL does, whichever of its edges the rectangle crosses.
TEST_P(SoftwareFillTest, LeavesHiddenPixelsAndFillsTheRestAsSdlDoes) {
  const int hiddenRects[][4] = {{8, 5, 6, 4}, {0, 0, 9, 30}, {20, 7, 40, 3}, {3, 2, 30, 20}, {30, 0, 5, 5}};
  const SDL_FRect rect{3.5f, 2.2f, 25.9f, 17.6f};
  for (const auto& hidden : hiddenRects) {
    for (const Color32 colour : {Color32{200, 40, 90, 153}, Color32{40, 80, 120, 255}}) {
      Target sdl(37, 23, false), own(37, 23, true);
      sdl.Pattern();
      own.Pattern();
      const std::vector<uint32_t> before = own.Pixels();
      sdl.SdlFill(rect, colour);
      ASSERT_TRUE(BlendFillRect(own.renderer, rect, colour, hidden));
      std::vector<uint32_t> want = sdl.Pixels();
      for (int y = hidden[1]; y < std::min(hidden[1] + hidden[3], 23); ++y) {
        for (int x = hidden[0]; x < std::min(hidden[0] + hidden[2], 37); ++x)
          want[y * 37 + x] = before[y * 37 + x];
      }
      EXPECT_EQ(own.Pixels(), want) << "hidden at " << hidden[0] << "," << hidden[1] << " alpha "
                                    << int{colour.a};
    }
  }
}

// Commands queued before the fill are carried out first; a renderer without
// an attached surface, drawing into a texture or at another scale is left to SDL.
TEST_P(SoftwareFillTest, DrawsAfterQueuedCommandsAndOnlyIntoAnAttachedSurfaceAtScaleOne) {
  Target sdl(16, 8, false), own(16, 8, true);
  for (Target* t : {&sdl, &own}) {
    SDL_SetRenderDrawColor(t->renderer, 10, 20, 30, 255);
    SDL_RenderClear(t->renderer);
  }
  sdl.SdlFill({2, 2, 9, 4}, {250, 100, 0, 100});
  ASSERT_TRUE(BlendFillRect(own.renderer, {2, 2, 9, 4}, {250, 100, 0, 100}));
  EXPECT_EQ(sdl.Pixels(), own.Pixels());

  EXPECT_FALSE(BlendFillRect(sdl.renderer, {0, 0, 4, 4}, {1, 2, 3, 4}));
  EXPECT_FALSE(BlendFillRect(nullptr, {0, 0, 4, 4}, {1, 2, 3, 4}));
  SDL_RenderSetScale(own.renderer, 2, 2);
  EXPECT_FALSE(BlendFillRect(own.renderer, {0, 0, 4, 4}, {1, 2, 3, 4}));
  SDL_RenderSetScale(own.renderer, 1, 1);
  SDL_Texture* texture =
      SDL_CreateTexture(own.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(own.renderer, texture);
  EXPECT_FALSE(BlendFillRect(own.renderer, {0, 0, 4, 4}, {1, 2, 3, 4}));
  SDL_SetRenderTarget(own.renderer, nullptr);
  SDL_DestroyTexture(texture);
  EXPECT_EQ(sdl.Pixels(), own.Pixels());
}

// The clear and the plain region fill the host draws a frame's background
// with: SDL's pixels, whatever clip rectangle or viewport was left set; a
// region under a clip rectangle or a moved viewport is left to SDL.
TEST(SoftwareClearTest, WritesTheColourAsSdlClearsAndFillsWithoutBlending) {
  struct Case {
    const char* name;
    bool region;
    SDL_Rect rect;
    bool clip;
    SDL_Rect viewport;  // w == 0: the whole target
  };
  const Case cases[] = {
      {"whole", false, {}, false, {}},
      {"whole under a clip and a viewport", false, {}, true, {6, 4, 20, 12}},
      {"region inside", true, {3, 2, 17, 9}, false, {}},
      {"region past every edge", true, {-10, -10, 80, 60}, false, {}},
      {"region at the right and bottom edges", true, {30, 14, 20, 20}, false, {}},
      {"region outside", true, {40, 30, 5, 5}, false, {}},
  };
  for (const Case& c : cases) {
    for (const Color32 colour : {Color32{200, 40, 90, 128}, Color32{0, 0, 0, 255}, Color32{1, 2, 3, 0}}) {
      Target sdl(37, 23, false), own(37, 23, true);
      for (Target* t : {&sdl, &own}) {
        t->Pattern();
        if (c.viewport.w != 0) SDL_RenderSetViewport(t->renderer, &c.viewport);
        const SDL_Rect clip{5, 3, 11, 7};
        if (c.clip) SDL_RenderSetClipRect(t->renderer, &clip);
      }
      SDL_SetRenderDrawColor(sdl.renderer, colour.r, colour.g, colour.b, colour.a);
      if (c.region) {
        SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl.renderer, &c.rect);
      } else {
        SDL_RenderClear(sdl.renderer);
      }
      ASSERT_TRUE(ClearTarget(own.renderer, colour, c.region ? &c.rect : nullptr)) << c.name;
      EXPECT_EQ(sdl.Pixels(), own.Pixels()) << c.name << " alpha " << int{colour.a};
    }
  }
  Target own(16, 8, true);
  const SDL_Rect region{1, 1, 4, 4}, clip{0, 0, 8, 8}, viewport{2, 2, 10, 5}, empty{3, 3, 0, 2};
  EXPECT_FALSE(ClearTarget(own.renderer, {1, 2, 3, 4}, &empty));
  SDL_RenderSetClipRect(own.renderer, &clip);
  EXPECT_FALSE(ClearTarget(own.renderer, {1, 2, 3, 4}, &region));
  SDL_RenderSetClipRect(own.renderer, nullptr);
  SDL_RenderSetViewport(own.renderer, &viewport);
  EXPECT_FALSE(ClearTarget(own.renderer, {1, 2, 3, 4}, &region));
  Target unattached(16, 8, false);
  EXPECT_FALSE(ClearTarget(unattached.renderer, {1, 2, 3, 4}));
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
