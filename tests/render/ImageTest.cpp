#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RenderTestSupport.h"
#include "core/ImageHeader.h"
#include "render/IconManager.h"

namespace Nuvero::Game::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

ImageBytes Share(Bytes b) {
  return std::make_shared<const Bytes>(std::move(b));
}

// A PNG header of the given size (enough for the size reading).
Bytes PngHeader(uint32_t w, uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h}) {
    for (int s = 24; s >= 0; s -= 8) {
      b.push_back(static_cast<uint8_t>(v >> s));
    }
  }
  b.resize(60, 0);
  return b;
}

Bytes Reversed51(Bytes b) {
  std::reverse(b.begin(), b.begin() + 51);
  return b;
}

class ImageTest : public RenderTest {};

TEST_F(ImageTest, LockedFormsOpen) {
  const Bytes png = PngHeader(3, 2);
  const ImageBytes plain = Share(png);
  EXPECT_EQ(ImageHeader::UnlockIfNeeded(plain), plain);  // the same array

  Bytes prefixed(51, 0x42);
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0, 5, 0, 7, 1, 2, 3};
  prefixed.insert(prefixed.end(), jpeg.begin(), jpeg.end());
  EXPECT_EQ(*ImageHeader::UnlockIfNeeded(Share(prefixed)), jpeg);

  Bytes marked = {'N', 'U', 'V', 'E', '_', 'R', 'O', '_', 'L', 'O', 'C', 'K'};
  marked.resize(51, 0x00);
  Bytes markedPlain = marked;
  markedPlain.insert(markedPlain.end(), png.begin(), png.end());
  EXPECT_EQ(*ImageHeader::UnlockIfNeeded(Share(markedPlain)), png);
  const Bytes hidden = Reversed51(png);
  marked.insert(marked.end(), hidden.begin(), hidden.end());
  EXPECT_EQ(*ImageHeader::UnlockIfNeeded(Share(marked)), png);
  EXPECT_EQ(LockedImageFile::Detect(marked), LockedImageFile::Form::Marked);

  EXPECT_EQ(*ImageHeader::UnlockIfNeeded(Share(hidden)), png);
  Bytes short51(51, 0x11);
  short51[50] = 0xFF;
  short51[49] = 0xD8;
  EXPECT_EQ((*ImageHeader::UnlockIfNeeded(Share(short51)))[0], 0xFF);
  const ImageBytes forty = Share(Bytes(40, 0x11));
  EXPECT_EQ(ImageHeader::UnlockIfNeeded(forty), forty);

  int32_t w = 7, h = 7;
  EXPECT_FALSE(ImageHeader::TryReadSize(Share({1, 2, 3}), w, h));
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  ASSERT_TRUE(ImageHeader::TryReadSize(Share(marked), w, h));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
}

TEST_F(ImageTest, SizesFromHeaders) {
  struct Case {
    Bytes data;
    bool ok;
    int32_t w, h;
  };
  const Case cases[] = {
      // 0xC4 skipped by its length, then a progressive frame header
      {{0xFF, 0xD8, 0xFF, 0xC4, 0, 4, 9, 9, 0xFF, 0xC2, 0, 17, 8, 0, 20, 0, 30, 3}, true, 30, 20},
      {{0xFF, 0xD8, 0xFF, 0xDA, 0, 4, 0, 0, 0xFF, 0xC0, 0, 17, 8, 0, 20, 0, 30, 3}, false, 0, 0},
      {PngHeader(0, 5), false, 0, 0},
      {PngHeader(640, 480), true, 640, 480},
  };
  for (const Case& c : cases) {
    int32_t w = -1, h = -1;
    EXPECT_EQ(ImageHeader::TryReadSize(Share(c.data), w, h), c.ok);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
  }
  // Announced larger than 8192: refused before any decoding.
  EXPECT_EQ(EncodedTexture::FromEncodedImage(Share(PngHeader(8193, 10))), nullptr);
  EXPECT_NE(EncodedTexture::FromEncodedImage(Share(PngHeader(8192, 10))), nullptr);
}

TEST_F(ImageTest, DecodesOnFirstDrawAndFreesAfterTenIdleSeconds) {
  double now = 100;
  EncodedTexture::SetClock([&] { return now; });
  auto img = GameImage::CreateImage(Png(4, 4, [](int x, int) { return x < 2 ? 0xFF0000FFu : 0x00FF00FFu; }));
  ASSERT_NE(img, nullptr);
  EXPECT_FALSE(img->source->HasTexture());
  auto sprite = img->GetSprite(2, 0, 2, 4);
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(img->source->HasTexture());
  EXPECT_EQ(sprite->Rect(), (Engine::Platform::RectF{2, 0, 2, 4}));
  EXPECT_EQ(sprite->Texture()->Pixels()[8], 0);  // pixel (2, 0) is green
  EXPECT_EQ(sprite->Texture()->Pixels()[9], 255);

  now = 110;
  GameImage::ReleaseIdleTextures();
  EXPECT_TRUE(img->source->HasTexture());  // exactly 10 s: kept
  now = 110.5;
  GameImage::ReleaseIdleTextures();
  EXPECT_FALSE(img->source->HasTexture());
  EXPECT_FALSE(sprite->IsAlive());
  EXPECT_TRUE(EncodedTexture::Uploaded.empty());

  // Decoded again: the same rectangle gets a new sprite over the new texture.
  const auto again = img->GetSprite(2, 0, 2, 4);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, sprite);
  EXPECT_TRUE(again->IsAlive());
  EXPECT_EQ(img->GetSprite(2, 0, 2, 4), again);
  img->ReleaseSourceBytes();
  now = 1000;
  GameImage::ReleaseIdleTextures();
  EXPECT_TRUE(img->source->HasTexture());
  EXPECT_FALSE(img->source->HasEncodedData());
}

// Draws are timed once a frame: by the clock at the frame's first draw, read
// again after each idle release, however long the pause before the next frame.
TEST_F(ImageTest, DrawsAreTimedByTheFramesFirstDraw) {
  double now = 100;
  EncodedTexture::SetClock([&] { return now; });
  auto early = Image(4, 4), late = Image(4, 4);
  ASSERT_NE(early->GetSprite(), nullptr);
  now = 105;
  ASSERT_NE(late->GetSprite(), nullptr);  // the same frame: timed at 100
  now = 110.5;
  GameImage::ReleaseIdleTextures();
  EXPECT_FALSE(early->source->HasTexture());
  EXPECT_FALSE(late->source->HasTexture());
  now = 1000;
  ASSERT_NE(late->GetSprite(), nullptr);
  now = 1010;
  GameImage::ReleaseIdleTextures();
  EXPECT_TRUE(late->source->HasTexture());
}

// The kept sprite answers a call only when every input is the one it was made from: after any
// change an image gives what a new image of the same state gives, and nothing once disposed.
TEST_F(ImageTest, TheKeptSpriteAnswersOnlyItsOwnInputs) {
  using RectF = Engine::Platform::RectF;
  struct Case {
    const char* name;
    std::function<void(GameImage&)> change;
    RectF second;  // the second call's rectangle; the first asks for {0, 1, 4, 2}
    bool same;     // the first call's sprite itself
  };
  const Case cases[] = {
      {"nothing", [](GameImage&) {}, {0, 1, 4, 2}, true},
      {"x", [](GameImage&) {}, {3, 1, 4, 2}, false},
      {"y", [](GameImage&) {}, {0, 0, 4, 2}, false},
      {"width", [](GameImage&) {}, {0, 1, 5, 2}, false},
      {"height", [](GameImage&) {}, {0, 1, 4, 3}, false},
      // Equal only as numbers: made again, and the texture gives the same sprite.
      {"negative zero", [](GameImage&) {}, {-0.0f, 1, 4, 2}, true},
      {"image width", [](GameImage& i) { i.width = 4; }, {0, 1, 4, 2}, false},
      {"image height", [](GameImage& i) { i.height = 4; }, {0, 1, 4, 2}, false},
      {"texels",
       [](GameImage& i) {
         i.texelRegion = {1, 1, 7, 7};
       },
       {0, 1, 4, 2},
       false},
  };
  for (const Case& c : cases) {
    auto img = Image(8, 8);
    const auto first = img->GetSprite(0, 1, 4, 2);
    ASSERT_NE(first, nullptr);
    c.change(*img);
    const RectF& r = c.second;
    const auto fresh = img->ScaledTo(img->width, img->height);  // the same state, nothing kept
    const auto expected = fresh->GetSprite(r.x, r.y, r.width, r.height);
    const auto got = img->GetSprite(r.x, r.y, r.width, r.height);
    ASSERT_NE(got, nullptr) << c.name;
    EXPECT_EQ(got->Rect(), expected->Rect()) << c.name;
    EXPECT_EQ(got == first, c.same) << c.name;
    EXPECT_EQ(img->GetSprite(r.x, r.y, r.width, r.height), got) << c.name;
    img->Dispose();
    EXPECT_EQ(img->GetSprite(r.x, r.y, r.width, r.height), nullptr) << c.name;
  }
}

TEST_F(ImageTest, ReferencesRegionsAndSnapping) {
  auto sheet = Image(100, 100);
  sheet->texelRegion = {0, 0, 200, 200};
  auto region = GameImage::CreateRegion(sheet, 10, 20, 30, 40);
  EXPECT_EQ(region->texelRegion, (Engine::Platform::RectF{20, 40, 60, 80}));
  EXPECT_EQ(sheet->source->References(), 2);
  region->Dispose();
  region->Dispose();
  EXPECT_EQ(sheet->source->References(), 1);
  EXPECT_EQ(region->GetSprite(), nullptr);
  sheet->Dispose();
  EXPECT_TRUE(sheet->source->IsDisposed());

  IconManager::emptyImage = GameImage::CreateImage(1, 1);
  IconManager::emptyImage->Dispose();
  EXPECT_TRUE(IconManager::emptyImage->GetSprite() == nullptr);  // no source, nothing to dispose
  IconManager::emptyImage.reset();

  EXPECT_EQ(GameImage::SnapToTexel(12.004f), 12);
  EXPECT_FLOAT_EQ(GameImage::SnapToTexel(12.02f), 12.02f);
}

TEST_F(ImageTest, SpriteCacheIsDroppedWhenFull) {
  auto img = Image(600, 2);
  auto first = img->GetSprite(0, 0, 1, 1);
  for (int i = 1; i < 512; ++i) {
    img->GetSprite(static_cast<float>(i), 0, 1, 1);
  }
  EXPECT_EQ(img->source->SpriteCount(), 512u);
  EXPECT_EQ(img->GetSprite(0, 0, 1, 1), first);
  const auto last = img->GetSprite(512, 0, 1, 1);
  EXPECT_EQ(img->source->SpriteCount(), 1u);
  EXPECT_FALSE(first->IsAlive());
  // The dropped sprites are never handed out again, not even the latest ones.
  EXPECT_EQ(img->GetSprite(512, 0, 1, 1), last);
  const auto remade = img->GetSprite(0, 0, 1, 1);
  EXPECT_NE(remade, first);
  EXPECT_TRUE(remade->IsAlive());
  EXPECT_EQ(img->source->SpriteCount(), 2u);
  // Rectangles drawn by turns each keep their own sprite.
  std::vector<EncodedTexture::Sprite> turns;
  for (int i = 1; i < 4; ++i) turns.push_back(img->GetSprite(static_cast<float>(i), 0, 1, 1));
  for (int i = 1; i < 4; ++i) {
    const auto sprite = img->GetSprite(static_cast<float>(i), 0, 1, 1);
    EXPECT_EQ(sprite, turns[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(sprite->Rect().x, static_cast<float>(i));
  }
}

// A draw asking again for what it drew last gets the sprite back without a search;
// whatever input changed in between, the answer is the one a fresh image over the
// same texture gives, and a sprite taken from there still counts as a use.
TEST_F(ImageTest, RepeatedDrawsGetTheSpriteOfTheirCurrentInputs) {
  using Rect = Engine::Platform::RectF;
  double now = 100;
  EncodedTexture::SetClock([&] { return now; });
  auto img = Image(64, 32);
  struct Case {
    const char* change;
    std::function<void(GameImage&)> apply;
    Rect source;
  };
  const Case cases[] = {
      {"nothing", [](GameImage&) {}, {0, 0, 16, 16}},
      {"the source rectangle", [](GameImage&) {}, {16, 0, 16, 16}},
      {"its size", [](GameImage&) {}, {16, 0, 8, 16}},
      {"the image size", [](GameImage& i) { i.width = 32; }, {16, 0, 8, 16}},
      {"the texel region",
       [](GameImage& i) {
         i.texelRegion = {8, 0, 56, 32};
       },
       {16, 0, 8, 16}},
      {"the first column", [](GameImage&) {}, {0, 0, 8, 16}},
      {"the same column with its corner at -0", [](GameImage&) {}, {-0.0f, 0, 8, 16}},
      {"an idle release of the texture",
       [&](GameImage&) {
         now += 11;
         GameImage::ReleaseIdleTextures();
       },
       {16, 0, 8, 16}},
      {"a drop of the texture's sprite cache",
       [](GameImage& i) {
         for (int n = 0; n < 520; ++n) {
           i.source->GetSprite({static_cast<float>(n % 64), static_cast<float>(n / 64), 1, 1});
         }
       },
       {16, 0, 8, 16}},
  };
  auto previous = img->GetSprite(0, 0, 16, 16);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply(*img);
    const auto got = img->GetSprite(c.source.x, c.source.y, c.source.width, c.source.height);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->IsAlive());
    const auto fresh = img->ScaledTo(img->width, img->height);
    EXPECT_EQ(got, fresh->GetSprite(c.source.x, c.source.y, c.source.width, c.source.height));
    EXPECT_EQ(got, img->GetSprite(c.source.x, c.source.y, c.source.width, c.source.height));
    previous = got;
  }
  // Drawn from the cache every few seconds, the texture is never idle.
  for (int i = 0; i < 5; ++i) {
    now += 5;
    EXPECT_EQ(img->GetSprite(16, 0, 8, 16), previous);
    GameImage::ReleaseIdleTextures();
    EXPECT_TRUE(previous->IsAlive());
  }
  // A disposed image draws nothing, whatever it drew before.
  img->Dispose();
  EXPECT_EQ(img->GetSprite(16, 0, 8, 16), nullptr);
}

TEST_F(ImageTest, UndecodableBytesDrawNothingForever) {
  Bytes broken = PngHeader(4, 4);
  auto img = GameImage::CreateImage(Share(broken));
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->GetSprite(), nullptr);
  EXPECT_FALSE(img->source->HasEncodedData());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
