#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/RetainedTypes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Nuvero::Engine::Platform {

class PlatformTexture;
struct PixelSource;

// What SDL's software rasteriser makes of a batch of textured triangles,
// kept from frame to frame for a software target.
//
// A blended textured triangle is drawn by SDL as its texels written into a
// fresh transparent surface over the triangle's bounds, then blended onto the
// target. Triangles that do not overlap can therefore be drawn once, together,
// into a transparent picture of the batch's bounds, and that picture blended
// onto the target each frame: the same pixels, at the cost of one blended copy
// in place of the rasteriser's work (a window's stretched and mirrored frame
// pieces are such batches, the same every frame).
//
// Only for untinted batches (every vertex colour white) in blend mode, without
// a render scale or viewport offset; the caller checks that and that the
// triangles do not overlap (they tile quads).
class GeometryPictureCache {
 public:
  // What the cache may hold, in pixels of pictures.
  static constexpr size_t DefaultBudget = 4u << 20;
  // Renders (BeginRender calls) an entry outlasts its last use.
  static constexpr uint64_t KeptRenders = 120;

  GeometryPictureCache();
  ~GeometryPictureCache();
  GeometryPictureCache(const GeometryPictureCache&) = delete;
  GeometryPictureCache& operator=(const GeometryPictureCache&) = delete;

  // Starts a render: drops entries whose texture is gone or that were not used
  // for KeptRenders renders, then the oldest over the budget.
  void BeginRender();

  // The triangles of one piece of a batch: drawn one piece after the other,
  // each blended over what the pieces before it left.
  struct Piece {
    std::vector<RetainedVertex> vertices;
    std::vector<int> indices;
  };
  // Fills `piece` with the batch's piece `index`; false past the last one.
  using PieceSource = std::function<bool(size_t index, Piece& piece)>;

  // Draws the batch whose triangles (SDL_Vertex layout) are `vertices` and
  // `indices`, of `texture` (as `pixels`, its ARGB8888 texels with `materialId`'s
  // changes applied), into `target`, cut by `clip` (x, y, w, h, or null), from
  // its kept pictures, made now from `pieces` if needed (the triangles of a
  // piece must not overlap one another; pieces may; `pieces` may reuse the
  // storage `vertices` and `indices` point into). False, with nothing drawn,
  // when they cannot be made, or when `clip` cuts a part SDL draws as a copy
  // (whose pixels SDL then takes from elsewhere). The target's pixels within
  // `hidden` (x, y, w, h, or null) are left as they are.
  bool Draw(SDL_Surface* target, const int* clip, const std::shared_ptr<PlatformTexture>& texture,
            uint64_t materialId, const PixelSource& pixels, const RetainedVertex* vertices,
            size_t vertexCount, const int* indices, size_t indexCount, const PieceSource& pieces,
            const int* hidden = nullptr);

  // Frees every picture and the scratch target.
  void Clear();

  size_t EntryCount() const;
  size_t CachedPixels() const { return pixels_; }

 private:
  struct Picture;
  struct Entry;
  // Renders the piece into the scratch target and keeps what it drew; false on failure.
  bool Make(const Piece& piece, SDL_Texture* texture, int targetW, int targetH, Picture& picture);
  bool PrepareScratch(int targetW, int targetH);

  std::vector<Entry> entries_;
  uint64_t render_ = 0;
  size_t pixels_ = 0;
  size_t budget_ = DefaultBudget;
  // A transparent surface of the target's size and a renderer over it, where
  // pictures are made.
  SDL_Surface* scratch_ = nullptr;
  SDL_Renderer* scratchRenderer_ = nullptr;
};

}  // namespace Nuvero::Engine::Platform
