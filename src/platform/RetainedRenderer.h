#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedDamage.h"
#include "platform/RetainedFrameVertices.h"
#include "platform/RetainedTypes.h"
#include "platform/Vector.h"

struct SDL_FRect;
struct SDL_Texture;

namespace Nuvero::Engine::Platform {

class RetainedGraphic;
class RetainedImage;
class RetainedQuadList;
class RetainedSprite;
class RetainedMaterial;
struct PixelSource;
class ScaledCopyCache;
class GeometryPictureCache;

// Draws the retained layer with SDL_Renderer. Rendering is on demand: each
// RenderCamera call turns the camera's canvases, as they are at that moment, into
// draw batches appended to the frame, so whatever renders later lies above it.
// The host replays the frame's batches with Render after its repaint event.
class RetainedRenderer : public FrameRenderer {
 public:
  static RetainedRenderer& GetInstance();
  static void ResetForTests();

  RetainedRenderer();
  ~RetainedRenderer() override;

  // The size of the host's render target; updated by every Render call.
  void SetTargetSize(int width, int height);
  Vector2Int TargetSize() const { return targetSize_; }

  // Starts a frame: batches captured and never rendered are dropped.
  void BeginFrame();
  // Captures the camera's enabled canvases in sorting order.
  void RenderCamera(const RetainedCamera& camera);
  // Replays the frame's batches into the renderer and empties the frame.
  void Render(SDL_Renderer* renderer, int width, int height) override;
  bool CoversTarget(SDL_Renderer* renderer, int width, int height) override;
  // For a software target whose pixels persist between frames: what the next
  // Render into it must draw of the frame captured so far, given whether the
  // target still holds the last frame Render drew into it, as it was drawn
  // (`intact`). That Render then draws the plan: nothing, only the region (every
  // batch clipped to it) or everything. A Render without a plan draws everything.
  RetainedDamage::Plan PlanRedraw(SDL_Renderer* renderer, int width, int height, bool intact);
  // What the last Render drew (tests, benchmarks).
  const RetainedDamage::Plan& LastRedraw() const { return lastRedraw_; }
  // Must be called before destroying a renderer that Render was given: its
  // cached textures are forgotten (the renderer frees them itself).
  void ForgetRenderer(SDL_Renderer* renderer);

  // Whether upright textured quads reach a software renderer as copies (the
  // default) or, like everything on a GPU renderer, as geometry, which that
  // renderer turns into the same copies (tests compare the two).
  void SetDirectCopies(bool on) { directCopies_ = on; }

  // Whether scaled copies on a software renderer are drawn from pictures
  // stretched once and kept (the default), or stretched by SDL every time (tests
  // compare the two).
  void SetScaledCopyCache(bool on) { scaledCopyCache_ = on; }
  // Whether batches of tiled triangles are drawn from kept pictures on a software
  // target (on by default; tests compare both).
  void SetGeometryPictures(bool on) { geometryPictureCache_ = on; }
  // The stretched pictures kept, and their pixels.
  size_t CachedScaledCopies() const;
  size_t CachedScaledPixels() const;

  // Whether a subtree in which nothing changed since the last capture is put in
  // the frame from what that capture made of it (the default) or walked again
  // (tests compare the two). Off, the marks of changes are left as they are.
  void SetSubtreeReplay(bool on) { subtreeReplay_ = on; }

  // Off, Render draws nothing and drops the frame's batches, and the target counts as
  // covered (no clear): benchmarks measure what a frame costs before its pixels.
  void SetDrawing(bool on) { drawing_ = on; }

  // One picture copy as Render hands it to SDL (benchmarks replay them).
  struct CopyCall {
    SDL_Texture* texture;
    int sourceX, sourceY, sourceW, sourceH;
    float x, y, w, h;
    Color32 tint;
    bool blended;
  };
  // While set, every copy of the upright pictures is appended to `log`.
  void SetCopyLog(std::vector<CopyCall>* log) { copyLog_ = log; }

  // What the frame holds (tests, benchmarks), batch after batch, as if every batch's
  // vertices and indices followed the one before's in one array.
  size_t PendingBatches() const { return batches_.size(); }
  size_t PendingVertices() const;
  // A copy of the frame's vertices.
  std::vector<RetainedVertex> PendingVertexData() const;
  // A copy of their indices, counted from each batch's first vertex.
  std::vector<int> PendingIndexData() const;
  // A batch of the frame as the renderer will draw it (where its vertices and
  // indices begin in those copies).
  struct PendingBatch {
    const PlatformTexture* texture;
    const RetainedMaterial* material;
    int clip[4];
    bool clipped;
    uint32_t firstVertex, vertexCount, firstIndex, indexCount, otherTriangles;
    friend bool operator==(const PendingBatch&, const PendingBatch&) = default;
  };
  std::vector<PendingBatch> PendingBatchData() const;
  size_t CachedTextureCount() const;
  // Graphic meshes transformed since the renderer was made, rather than copied
  // from what an earlier capture made of them (tests, benchmarks).
  uint64_t MeshesTransformed() const { return meshesTransformed_; }
  // The vertices that frames drew from what captures of subtrees kept, where it
  // is kept (tests, benchmarks).
  uint64_t KeptVerticesDrawn() const { return keptVerticesDrawn_; }

 private:
  struct Affine {
    float a, b, c, d, tx, ty;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  };
  struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool active = false;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
  };
  struct Batch {
    std::shared_ptr<PlatformTexture> texture;
    std::shared_ptr<RetainedMaterial> material;
    ClipRect clip;
    // Where the batch's vertices and indices begin in the frame's arrays (a
    // capture's segment: in the capture's geometry).
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Triangles that are not half of an upright quad (0: the batch is quads only).
    uint32_t otherTriangles = 0;
    // A batch replayed from a capture draws from what the capture kept, which the
    // frame holds until it is drawn: the first keptVertexCount vertices at
    // keptVertices and keptIndexCount indices at keptIndices (null: everything is in
    // the frame's arrays). What a later draw adds to it goes into the frame's arrays
    // until the capture ends (Settle), firstVertex and firstIndex then counting
    // where the kept part would lie before it there (modulo 2^32, as unsigned
    // numbers wrap, so that the draws count their indices from firstVertex alike).
    const RetainedVertex* keptVertices = nullptr;
    const int* keptIndices = nullptr;
    uint32_t keptVertexCount = 0;
    uint32_t keptIndexCount = 0;
  };
  struct TextureCache;
  struct MeshCache;
  struct SubtreeCapture;
  struct KeptGeometry;

  // Where a batch's vertices and indices are, once its capture ended (Settle).
  const RetainedVertex* VerticesOf(const Batch& batch) const {
    return batch.keptVertices != nullptr ? batch.keptVertices : vertices_.data() + batch.firstVertex;
  }
  const int* IndicesOf(const Batch& batch) const {
    return batch.keptIndices != nullptr ? batch.keptIndices : indices_.data() + batch.firstIndex;
  }
  // Whether a replayed batch has more than what its capture kept (see Batch).
  static bool Extended(const Batch& batch) {
    return batch.keptVertices != nullptr &&
           (batch.vertexCount != batch.keptVertexCount || batch.indexCount != batch.keptIndexCount);
  }
  // Calls part(vertices, vertexCount, indices, indexCount) for each run of the batch's
  // vertices and indices in order, whether its capture ended or not: what a capture
  // kept of it, then what the frame's arrays hold (the indices counted from the
  // batch's first vertex either way).
  template <class Part>
  void ForEachPart(const Batch& batch, Part&& part) const;
  // Readies the frame's last batch, `batch`, for draws put at vertexEnd and indexEnd.
  void ExtendAt(Batch& batch, size_t vertexEnd, size_t indexEnd) {
    if (batch.keptVertices != nullptr) [[unlikely]]
      ExtendKept(batch, vertexEnd, indexEnd);
  }
  // The same for a replayed batch: from there on, what is added to it goes into the frame's arrays.
  void ExtendKept(Batch& batch, size_t vertexEnd, size_t indexEnd);
  // Ends a capture: each replayed batch that later draws added to is put whole at
  // the end of the frame's arrays, and so is the last batch when it no longer
  // ends them (later draws add to it there).
  void Settle();

  // Triangles larger than this many pixels on a side are split before they reach
  // SDL: its software rasteriser samples textures wrongly (and can read outside
  // them) for large textured triangles.
  static constexpr float MaxTriangleSide = 256;
  // Upright quads (in screen space, with texture coordinates along the axes and
  // one colour) are emitted as two triangles sharing the top-left to
  // bottom-right diagonal: SDL's software renderer draws those as a plain copy
  // or fill. They are never split; everything else is.
  //
  // Whether the batch holds a textured triangle larger than MaxTriangleSide
  // outside an upright quad.
  // Whether every vertex of `batch` is untinted white at full alpha.
  bool FullyOpaque(const Batch& batch) const;
  bool NeedsSplit(const Batch& batch) const;
  // Fills splitVertices_ and splitIndices_ with the batch's triangles, split
  // at their edge midpoints until none is larger than MaxTriangleSide; upright
  // quads stay whole.
  void SplitBatch(const Batch& batch);
  // Upright fills of at least this many target pixels are drawn on their own:
  // below it one call for many small quads costs no more than their fills.
  static constexpr float MinSeparateFillArea = 64 * 64;
  // Calls fill(i, rect, color) for each quad of the untextured batch that is drawn
  // on its own as a fill (its triangles at indices i to i + 5) until it returns false.
  template <class Fill>
  void ForEachSeparateFill(const Batch& batch, Fill&& fill) const;
  // Whether a fill's pixels (its coordinates truncated, as the software renderer
  // takes them) lie inside `cover`.
  static bool Covers(const ClipRect& cover, const SDL_FRect& fill);
  // An untextured batch: large upright quads of one colour as fills, other
  // triangles as they are; a last fill that coveredBy holds is left out. The
  // fills leave the pixels of `hidden` (x, y, w, h, or null) as they are.
  void DrawUntextured(SDL_Renderer* renderer, const Batch& batch, const std::optional<ClipRect>& coveredBy,
                      const int* hidden);
  // The clip a batch is drawn with when only `region` of the target is drawn again
  // (or all of it, without one); none when it draws nothing.
  static std::optional<ClipRect> DrawnClip(const Batch& batch, const std::optional<ClipRect>& region);
  // For each batch from `first` on, in hiddenUnder_ (as many as the batches,
  // inactive): pixels that an opaque fill of a later batch overwrites on a
  // software target (the largest such fill), which its copies and fills written
  // straight into the target, and its triangles wholly inside, may skip.
  void FindHiddenPixels(SDL_Renderer* renderer, size_t first, const std::optional<ClipRect>& region);
  // A textured batch on the software renderer: upright quads as copies, the
  // other triangles as they are, in order.
  // Draws the split triangles of `batch` from a kept picture where that gives
  // SDL's pixels (see GeometryPictureCache); false when SDL must draw them.
  bool DrawTiledFromPicture(SDL_Renderer* renderer, const Batch& batch, const PixelSource* pixels,
                            bool blended, const int* hidden);
  // Whether the batch's triangles pair into quads, six indices over four corners each.
  bool MadeOfQuads(const Batch& batch) const;
  // `pixels` (the texture's own, when the renderer keeps them) lets the copies
  // be written straight into a software target's pixels; those leave the pixels
  // of `hidden` (x, y, w, h, or null) as they are.
  void DrawTexturedCopies(SDL_Renderer* renderer, SDL_Texture* gpu, const Batch& batch,
                          const PixelSource* pixels, bool blended, const int* hidden);
  // The pixels that the batch at `index` overwrites first, when it begins with an
  // opaque upright copy drawn without blending.
  std::optional<ClipRect> OpaqueCover(SDL_Renderer* renderer, size_t index);
  // Backgrounds come first: only this many leading batches are asked whether
  // they cover the whole target.
  static constexpr size_t CoverSearchBatches = 4;
  // The last of the leading batches that overwrites the whole target, or
  // batches_.size(): nothing drawn before it can show.
  size_t LastFullCover(SDL_Renderer* renderer, int width, int height);
  // Room for `count` vertices more at the end of the frame's, for the caller to fill.
  RetainedVertex* GrowVertices(size_t count);
  // Copies of vertices and their indices (counted from the first of them) added to
  // the frame's last batch, with the triangles among them that are not quads.
  void AppendCopy(Batch& batch, const RetainedVertex* vertices, uint32_t vertexCount, const int* indices,
                  uint32_t indexCount, uint32_t otherTriangles);
  // The texture coordinates of a sprite's rectangle in its texture; the whole texture without one.
  struct SpriteCoordinates {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    SpriteCoordinates() = default;
    // Those of a sprite that has its texture.
    explicit SpriteCoordinates(const RetainedSprite& sprite);
  };
  // A sprite's quad of one colour over `local` placed by m, in the batch.
  void AppendSpriteQuad(Batch& batch, const Affine& m, const RectF& local, Color32 color,
                        const SpriteCoordinates& uv);
  // The same written into room taken already: its corners at q, its six indices at t, counted
  // from `base` (the corners' place in the batch).
  static void WriteSpriteQuad(Batch& batch, RetainedVertex* q, int* t, int base, const Affine& m,
                              const RectF& local, Color32 color, const SpriteCoordinates& uv);
  // The six indices at t of the quad whose corners are at q (top-left, top-right,
  // bottom-left, bottom-right), counted from `base`; an upright copy is put on
  // whole pixels first.
  static void FinishQuadAt(Batch& batch, RetainedVertex* q, int* t, int base, bool upright);
  // An image's quad over the node's rectangle `local` placed by m, in the batch
  // of its texture.
  void AppendImage(const std::shared_ptr<RetainedSprite>& sprite,
                   const std::shared_ptr<RetainedMaterial>& material, const Color& tint, const Affine& m,
                   const RectF& local, const ClipRect& clip);
  // The list's images, each as AppendImage draws it on a child node of the list's node, whose
  // transform is m and rectangle `local`.
  void AppendQuadList(const RetainedQuadList& list, const Affine& m, const RectF& local,
                      const ClipRect& clip);
  // A node's transform and its rectangle in its own space, from its parent's and its own placement.
  static void Place(const Affine& parent, const RectF& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector2 position, Vector2 sizeDelta, float rotation, Vector2 scale,
                    Affine& m, RectF& local);
  // A triangle list transformed by m; every six vertices that tile an upright
  // rectangle become one quad.
  void AppendMesh(Batch& batch, const std::vector<RetainedVertex>& mesh, const Affine& m);
  // The graphic's mesh by AppendMesh, or, when the graphic's mesh, m and the
  // batch's texture size are the same as when it was last captured, a copy of
  // what that made of it. `mesh` is the graphic's own, as its Mesh gave it.
  void AppendGraphicMesh(Batch& batch, const RetainedGraphic& graphic,
                         const std::vector<RetainedVertex>& mesh, const Affine& m);

  // This frame's batches as the damage comparison sees them.
  RetainedDamage::Frame DamageFrame(SDL_Renderer* renderer, int width, int height);

  // The node's subtree into the frame: replayed from what the last capture kept
  // of it when nothing in it changed since, else walked (and kept, when it is
  // unchanged since the last frame).
  void CaptureNode(RetainedNode& node, const Affine& parent, RectF parentRect, const ClipRect& parentClip,
                   uint32_t mask);
  void WalkNode(RetainedNode& node, const Affine& parent, RectF parentRect, const ClipRect& parentClip,
                uint32_t mask);
  // Walks the subtree and keeps what it made in the node's capture.
  void RecordNode(RetainedNode& node, const Affine& parent, RectF parentRect, const ClipRect& parentClip,
                  uint32_t mask);
  // Appends what the capture kept; false (and nothing appended) when a graphic's
  // texture is no longer the one it was drawn with.
  bool Replay(const SubtreeCapture& kept);
  // Clears the marks of a subtree that is not walked (clipped away, not hidden);
  // what its nodes kept is not used again.
  static void ForgetChanges(RetainedNode& node);
  Batch& BatchFor(const std::shared_ptr<PlatformTexture>& texture,
                  const std::shared_ptr<RetainedMaterial>& material, const ClipRect& clip);
  // The same for a caller that took room at the end of the frame's vertices and indices already:
  // the next draws go at vertexEnd and indexEnd, where what it wrote ends.
  Batch& BatchFor(const std::shared_ptr<PlatformTexture>& texture,
                  const std::shared_ptr<RetainedMaterial>& material, const ClipRect& clip, size_t vertexEnd,
                  size_t indexEnd);
  // A batch of its own for the next draws, after the last one, from vertexEnd and indexEnd.
  Batch& NewBatch(const std::shared_ptr<PlatformTexture>& texture,
                  const std::shared_ptr<RetainedMaterial>& material, const ClipRect& clip, size_t vertexEnd,
                  size_t indexEnd);

  Vector2Int targetSize_{1280, 720};
  bool directCopies_ = true;
  bool drawing_ = true;
  bool scaledCopyCache_ = true;
  bool geometryPictureCache_ = true;
  bool subtreeReplay_ = true;
  uint64_t meshesTransformed_ = 0;
  // While a subtree is recorded: the graphics drawn from their meshes, with the
  // texture each was drawn with (none nested: the outermost keeps everything).
  bool recording_ = false;
  std::vector<std::pair<RetainedGraphic*, const PlatformTexture*>> recordedTextures_;
  // The captures replayed, ever, and the vertices they put in frames.
  uint64_t replays_ = 0;
  uint64_t replayedVertices_ = 0;
  // The vertices that frames drew from what captures kept, ever.
  uint64_t keptVerticesDrawn_ = 0;
  // The vertices a kept part draws on average, at least, for its parent to rely
  // on its parts (many small ones cost more to replay one by one than together).
  static constexpr uint64_t MinKeptPart = 64;
  std::vector<CopyCall>* copyLog_ = nullptr;
  RetainedFrameVertices vertices_;
  RetainedFrameIndices indices_;
  // What captures kept that this frame's batches draw from, held until the frame
  // is drawn (and then, for the damage comparison, until the next one is).
  std::vector<std::shared_ptr<const void>> keptHeld_;
  // Whether a replayed batch of the frame was added to since the last Settle.
  bool extended_ = false;
  // Reused each frame for batches whose triangles must be split before drawing.
  struct Triangle {
    RetainedVertex a, b, c;
  };
  std::vector<RetainedVertex> splitVertices_;
  std::vector<int> splitIndices_;
  std::vector<Triangle> splitPending_;
  std::vector<Batch> batches_;
  // Reused each render: see FindHiddenPixels.
  std::vector<ClipRect> hiddenUnder_;
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<MeshCache> meshCache_;
  std::unique_ptr<ScaledCopyCache> scaledCopies_;
  std::unique_ptr<GeometryPictureCache> geometryPictures_;
  RetainedDamage damage_;
  std::vector<RetainedDamage::Batch> damageBatches_;
  struct PlannedRedraw {
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    RetainedDamage::Plan plan;
  };
  std::optional<PlannedRedraw> planned_;
  RetainedDamage::Plan lastRedraw_;
};

}  // namespace Nuvero::Engine::Platform
