/*
 * Compares GeometryPictureCache with SDL's software rasteriser, pixel for pixel. The same
 * triangles go to both, SDL drawing onto one surface and the cache onto another, and a callback
 * hands the cache the separate pieces of a batch when it has to make a picture. Counting those
 * calls shows whether a picture was reused. The second test follows the cache's entries as batches
 * move, fall out of use or lose their texture.
 */
#include "platform/GeometryPictureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/PlatformTexture.h"
#include "platform/SoftwareBlend.h"

namespace Nuvero::Engine::Platform::GeometryPictureCacheTestFile {
namespace {

using Piece = GeometryPictureCache::Piece;

// A quad (top-left, top-right, bottom-right, bottom-left corners with their
// texture coordinates) as two triangles, or as its four corner triangles round
// its middle, the way a large triangle is split before SDL draws it.
Piece Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, bool split) {
  const SDL_Color white{255, 255, 255, 255};
  auto vertex = [&](float x, float y, float u, float v) {
    RetainedVertex out;
    out.position = {x, y};
    out.color = {white.r, white.g, white.b, white.a};
    out.uv = {u, v};
    return out;
  };
  Piece piece;
  // Clockwise from the top left; both index lists below rely on this order.
  piece.vertices = {vertex(x0, y0, u0, v0), vertex(x1, y0, u1, v0), vertex(x1, y1, u1, v1),
                    vertex(x0, y1, u0, v1)};
  if (!split) {
    piece.indices = {0, 1, 2, 0, 2, 3};
    return piece;
  }
  // The middle takes the average of position and texture coordinates, so the split does not change
  // the mapping: corners (10, 10) and (24, 110) give (17, 60). It becomes vertex 4, shared by all
  // four triangles.
  piece.vertices.push_back(vertex((x0 + x1) / 2, (y0 + y1) / 2, (u0 + u1) / 2, (v0 + v1) / 2));
  piece.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  return piece;
}

// Batches of quads, mirrored, stretched, split, overlapping one another, past
// the target's edges and under a clip, drawn from their kept pictures over a
// background of every kind of pixel: the pixels SDL's rasteriser gives for the
// same triangles, and the pictures made once.
TEST(GeometryPictureCacheTest, KeptPicturesGiveTheRasterisersPixels) {
  constexpr int W = 160, H = 120, TW = 16, TH = 16;
  // A fixed seed, so each run draws the same texture and backgrounds.
  std::mt19937 random(76);
  std::vector<uint8_t> rgba(TW * TH * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(random());
  // Index 3 is the first texel's alpha. Every fourth texel is made opaque, then every fifth from
  // the second on is made fully transparent. Where both meet, as at texel 16, the later loop wins.
  for (size_t i = 3; i < rgba.size(); i += 16) rgba[i] = 255;
  for (size_t i = 7; i < rgba.size(); i += 20) rgba[i] = 0;
  const auto texture = std::make_shared<PlatformTexture>(TW, TH, rgba);
  std::vector<uint32_t> argb(TW * TH);
  SDL_ConvertPixels(TW, TH, SDL_PIXELFORMAT_RGBA32, rgba.data(), TW * 4, SDL_PIXELFORMAT_ARGB8888,
                    argb.data(), TW * 4);
  const PixelSource pixels{argb.data(), TW, TW, TH};

  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    bool clipped;
    SDL_Rect clip;
  };
  const std::vector<Case> cases = {
      {"mirrored and stretched",
       {Quad(10.3f, 5.6f, 70.7f, 40.2f, 0.5f, 0, 0, 0.5f, false),
        Quad(80, 5, 150.5f, 30.25f, 0.25f, 0.75f, 0.75f, 0.25f, false)},
       false,
       {}},
      {"split into triangles", {Quad(5.5f, 10.3f, 140.2f, 100.9f, 1, 0, 0, 1, true)}, false, {}},
      {"a corner over an edge",
       {Quad(10, 10, 24, 110, 0, 0, 0.3125f, 0.3125f, true),
        Quad(10, 90, 21, 101, 0.25f, 0, 0, 0.25f, false)},
       false,
       {}},
      {"past the edges",
       {Quad(-20.4f, -10.6f, 60, 50, 0, 1, 1, 0, true), Quad(120, 90, 190, 140, 0, 0, 1, 1, true)},
       false,
       {}},
      {"under a clip", {Quad(5, 5, 150, 110, 1, 1, 0, 0, true)}, true, {30, 20, 50, 40}},
  };
  for (const Case& c : cases) {
    std::vector<RetainedVertex> vertices;
    std::vector<int> indices;
    for (const Piece& piece : c.pieces) {
      // Each piece counts its vertices from 0, so its indices are moved past those already there:
      // after an unsplit quad of four, the next piece's 0 becomes 4.
      const int first = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
      for (const int index : piece.indices) indices.push_back(first + index);
    }
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(bySdl && kept);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    SDL_Texture* gpu =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, TW, TH);
    SDL_UpdateTexture(gpu, nullptr, argb.data(), TW * 4);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    // A new cache for each case, so that the counts at the end belong to this case alone.
    GeometryPictureCache cache;
    int made = 0;
    // Called with rising indexes until it returns false; only calls that hand out a piece are
    // counted.
    const auto pieces = [&](size_t index, Piece& piece) {
      if (index >= c.pieces.size()) return false;
      ++made;
      piece = c.pieces[index];
      return true;
    };
    const int clip[4] = {c.clip.x, c.clip.y, c.clip.w, c.clip.h};
    // The first frame makes the picture, the second must draw the kept one onto a different
    // background and still match SDL.
    for (int frame = 0; frame < 2; ++frame) {
      for (int i = 0; i < W * H; ++i) {
        // Both surfaces get the same random pixel, alpha included, so any later difference comes
        // from the drawing.
        static_cast<uint32_t*>(bySdl->pixels)[i] = static_cast<uint32_t*>(kept->pixels)[i] = random();
      }
      SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
      // The cast relies on RetainedVertex having the memory layout of SDL_Vertex.
      SDL_RenderGeometry(renderer, gpu, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                         static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
      // SDL queues its drawing; without the flush the surface might still show only the background
      // when it is compared.
      SDL_RenderFlush(renderer);
      cache.BeginRender();
      ASSERT_TRUE(cache.Draw(kept, c.clipped ? clip : nullptr, texture, 0, pixels, vertices.data(),
                             vertices.size(), indices.data(), indices.size(), pieces))
          << c.name;
      int differing = 0;
      for (int i = 0; i < W * H; ++i) {
        differing += static_cast<uint32_t*>(bySdl->pixels)[i] != static_cast<uint32_t*>(kept->pixels)[i];
      }
      EXPECT_EQ(differing, 0) << c.name << ", frame " << frame;
    }
    // Two frames were drawn, yet each piece was handed out once: 2 for the first case, not 4.
    EXPECT_EQ(made, static_cast<int>(c.pieces.size())) << c.name << ": made once";
    EXPECT_EQ(cache.EntryCount(), 1u);
    // The texture belongs to the renderer and the renderer draws on the surface, so they are freed
    // in that order.
    SDL_DestroyTexture(gpu);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(kept);
  }
}

// A batch that moves is drawn from a new picture; one no longer drawn, or whose
// texture is gone, is let go.
TEST(GeometryPictureCacheTest, MovedBatchesAreMadeAgainAndOldOnesLetGo) {
  std::vector<uint8_t> rgba(8 * 8 * 4, 200);
  auto texture = std::make_shared<PlatformTexture>(8, 8, rgba);
  // 0xc8 is 200, so these pixels equal the texture's own in all four channels.
  std::vector<uint32_t> argb(64, 0xc8c8c8c8u);
  const PixelSource pixels{argb.data(), 8, 8, 8};
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  GeometryPictureCache cache;
  for (const float x : {4.0f, 9.5f}) {
    const Piece piece = Quad(x, 4, x + 30, 40, 1, 0, 0, 1, true);
    const auto one = [&](size_t index, Piece& out) {
      if (index > 0) return false;
      out = piece;
      return true;
    };
    cache.BeginRender();
    ASSERT_TRUE(cache.Draw(target, nullptr, texture, 0, pixels, piece.vertices.data(), piece.vertices.size(),
                           piece.indices.data(), piece.indices.size(), one));
  }
  // The shifted batch got an entry of its own, and the one at the old place is still kept.
  EXPECT_EQ(cache.EntryCount(), 2u);
  // An upright stretched quad SDL draws as a scaled copy, whose sampling a clip
  // changes: cut by a clip it is left to SDL, whole inside one it is drawn.
  const Piece copy = Quad(3.5f, 2.25f, 50.75f, 30.5f, 0, 0, 1, 1, false);
  const auto single = [&](size_t index, Piece& out) {
    if (index > 0) return false;
    out = copy;
    return true;
  };
  const int cutting[4] = {10, 10, 20, 10};
  const int around[4] = {0, 0, 60, 40};
  EXPECT_FALSE(cache.Draw(target, cutting, texture, 0, pixels, copy.vertices.data(), copy.vertices.size(),
                          copy.indices.data(), copy.indices.size(), single));
  EXPECT_TRUE(cache.Draw(target, around, texture, 0, pixels, copy.vertices.data(), copy.vertices.size(),
                         copy.indices.data(), copy.indices.size(), single));
  // The first place was last drawn one render before the second place and the copy. After
  // KeptRenders more renders only it is too old, so of three entries two stay; the refused draw
  // left none.
  for (uint64_t i = 0; i < GeometryPictureCache::KeptRenders; ++i) cache.BeginRender();
  EXPECT_EQ(cache.EntryCount(), 2u) << "the first place, unused since";
  // This drops the test's only reference. The cache must not keep the texture alive, and the next
  // render clears its pictures and their pixel count.
  texture.reset();
  cache.BeginRender();
  EXPECT_EQ(cache.EntryCount(), 0u);
  EXPECT_EQ(cache.CachedPixels(), 0u);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform::GeometryPictureCacheTestFile
