#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/RetainedFrameVertices.h"
#include "platform/RetainedTypes.h"

struct SDL_Renderer;

namespace Nuvero::Engine::Platform {

// A rectangle of whole target pixels: corner (x, y) and size.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What the retained renderer drew into a software target last frame, and what of
// it the next frame must draw again. On a target whose pixels persist between
// frames (and that nothing else touched since), a frame whose batches are the
// same as the last one's, texture and material, clip and every vertex, needs no
// drawing at all; one where a few batches differ needs only the pixels those
// batches covered, old and new, drawn again with everything clipped to them.
//
// Clipping to the damage gives exactly the pixels of a full redraw for fills,
// triangles and unscaled copies; a scaled copy does not: SDL moves its source
// rectangle with the clip, so the texels sampled change. A scaled copy that
// crosses the damage's edge therefore asks for the full redraw.
class RetainedDamage {
 public:
  // One draw batch, as the comparison sees it. Vertices and indices are ranges
  // of the frame's arrays, or, where `vertices` and `indices` are set, arrays of
  // their own that the frame holds (see Keep); the indices count from the batch's
  // first vertex.
  struct Batch {
    uint64_t texture = 0;   // 0: untextured
    uint64_t material = 0;  // 0: none (or destroyed)
    int textureWidth = 0;
    int textureHeight = 0;
    PixelRect clip;
    bool clipped = false;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t otherTriangles = 0;
    // Set: the batch's own vertices and indices (firstVertex and firstIndex unused).
    const RetainedVertex* vertices = nullptr;
    const int* indices = nullptr;
  };
  // A frame's batches with the arrays they index, and where they go.
  struct Frame {
    SDL_Renderer* target = nullptr;
    int width = 0;
    int height = 0;
    // Anything else that decides how the batches are drawn (QuadsDrawnAlone and
    // the caller's own bits).
    uint32_t mode = 0;
    std::span<const Batch> batches;
    std::span<const RetainedVertex> vertices;
    std::span<const int> indices;
  };

  // Mode bit: every upright quad of a textured batch without other triangles is
  // drawn as a copy of its own, so a quad that changed damages its pixels alone.
  static constexpr uint32_t QuadsDrawnAlone = 1;

  enum class Redraw { Nothing, Region, All };
  struct Plan {
    Redraw redraw = Redraw::All;
    PixelRect region;  // Region only
  };

  // Above this share of the target a region is not worth it: everything is drawn.
  static constexpr double MaxRegionShare = 0.5;

  // What `frame` needs drawn when the target still holds the last kept frame as
  // it was drawn (`intact`); without a kept frame, for another target, size or
  // mode, or when not intact, everything. What it learnt of the frame's batches
  // serves the next plan when this frame is the next one kept.
  Plan PlanFor(const Frame& frame, bool intact);
  // Keeps the frame of these arrays as the last one drawn; the arrays get the
  // room of the one before (their contents are left unspecified). The arrays
  // must hold the frame last planned, when one of this target and size was.
  // `held` (when given) holds what the batches' own arrays belong to: kept with
  // the frame, it gets what the one before held.
  void Keep(SDL_Renderer* target, int width, int height, uint32_t mode, std::vector<Batch>& batches,
            RetainedFrameVertices& vertices, RetainedFrameIndices& indices,
            std::vector<std::shared_ptr<const void>>* held = nullptr);
  // Whether the batch at `index` of the frame last planned, not kept yet, may
  // write a pixel of `region` (true when that is not known).
  bool PlannedBatchReaches(size_t index, const PixelRect& region) const;
  // Nothing is known of any target any more.
  void Forget() {
    kept_ = false;
    held_.clear();
  }
  bool HasKept() const { return kept_; }

  // The pixels that a batch of `frame` can write (within its clip and the target).
  static PixelRect Bounds(const Frame& frame, const Batch& batch);
  // Whether drawing `batch` clipped to `region` (inside its own clip) gives exactly
  // the pixels a full draw gives there: false when a copy that SDL would scale
  // crosses the region's edge.
  static bool ClipsExactly(const Frame& frame, const Batch& batch, const PixelRect& region);

 private:
  // What a plan found out about a batch, kept with its frame: a batch the same
  // as one of the last frame's is not looked into again.
  struct Summary {
    bool bounded = false;  // whether `bounds` holds the batch's Bounds
    bool lasting = false;  // whether the batch is one of the last frame's
    PixelRect bounds;
    enum class Exact : uint8_t { Unknown, Anywhere, NotEverywhere } exact = Exact::Unknown;
  };
  Frame Last() const;
  // ClipsExactly, with what is known of the batch, finding out what is not.
  static bool ClipsExactly(const Frame& frame, const Batch& batch, Summary& summary, const PixelRect& region);

  bool kept_ = false;
  SDL_Renderer* target_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  uint32_t mode_ = 0;
  std::vector<Batch> batches_;
  RetainedFrameVertices vertices_;
  RetainedFrameIndices indices_;
  std::vector<std::shared_ptr<const void>> held_;
  // One for each of batches_.
  std::vector<Summary> summaries_;
  // Those of the frame last planned, which Keep takes when it keeps that frame.
  std::vector<Summary> planned_;
  SDL_Renderer* plannedTarget_ = nullptr;
  int plannedWidth_ = 0;
  int plannedHeight_ = 0;
  size_t plannedVertices_ = 0;
  size_t plannedIndices_ = 0;
  bool hasPlanned_ = false;
};

// The smallest rectangle holding both (an empty one holds nothing).
PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

}  // namespace Nuvero::Engine::Platform
