#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/RetainedTypes.h"
#include "platform/SoftwareTarget.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Nuvero::Engine::Platform {

class PlatformTexture;
class RetainedMaterial;

// Pictures stretched once for the scaled copies of a software renderer.
//
// SDL's software renderer draws a scaled copy of a smoothly scaled texture that
// is tinted or blended in two steps, every time: it stretches the source
// rectangle into a new surface of the copy's size (SDL_SoftStretchLinear), then
// blits that surface, with the blend mode and the tint, onto the target, and
// frees it. A copy crossing the target's edge goes through such a surface too.
// The stretch depends on the source rectangle and the copy's size only, so this
// cache keeps its result as a texture of its own and draws it each frame as an
// unscaled copy with the same blend mode and tint: the blit alone.
//
// Used only where that gives SDL's own pixels: no render scale or viewport
// offset, and the copy either inside the clip rectangle or crossing the
// target's edge (a scaled copy that a clip rectangle cuts inside the target has
// its source rectangle moved by SDL first, to other pixels), and no material (the
// texture cache makes a material's variant once, from the settings of that
// moment, which may have changed since).

class ScaledCopyCache {
 public:
  // What the cache may hold at once, in pixels of stretched pictures.
  static constexpr size_t DefaultBudget = 4u << 20;
  // Renders (BeginRender calls) an entry outlasts its last use.
  static constexpr uint64_t KeptRenders = 120;

  ScaledCopyCache() = default;
  // The entries' textures belong to the renderer, which frees them itself.
  ~ScaledCopyCache();
  ScaledCopyCache(const ScaledCopyCache&) = delete;
  ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

  // Starts a render into `renderer`: drops the entries whose texture is gone, those unused for KeptRenders
  // renders, then the oldest over the budget; and checks whether the renderer's state lets the cache be used.
  void BeginRender(SDL_Renderer* renderer);

  // Draws the copy of `source` of `texture` (as `gpu`, the renderer's texture of
  // it) to `target`, tinted by `tint` with the blend mode of `gpu`, from its
  // stretched picture. `clip` is the renderer's clip rectangle or null. False,
  // with nothing drawn, where the cache does not give the renderer's own pixels,
  // under a live `material`, or when it cannot hold the picture: the caller copies.
  //
  // With `direct.surface` (the software target's pixels, flushed) the picture is
  // written straight into them (SoftwareBlend), cut by `direct.clip` (x, y, w, h:
  // the renderer's clip rectangle, or null), instead of through SDL.
  bool Draw(SDL_Renderer* renderer, const std::shared_ptr<PlatformTexture>& texture,
            const std::shared_ptr<RetainedMaterial>& material, SDL_Texture* gpu, const SDL_Rect& source,
            const SDL_FRect& target, Color32 tint, const SDL_Rect* clip, const DirectTarget& direct = {});

  // The renderer was destroyed (it freed the textures) or is about to be.
  void Forget();
  // Frees every entry's texture.
  void Clear();

  SDL_Renderer* Renderer() const { return renderer_; }
  void SetBudget(size_t pixels) { budget_ = pixels; }
  size_t EntryCount() const { return entries_.size(); }
  size_t CachedPixels() const { return pixels_; }

 private:
  struct Key {
    uint64_t texture = 0;
    int sourceX = 0, sourceY = 0, sourceW = 0, sourceH = 0;
    int width = 0, height = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<PlatformTexture> texture;
    // The stretched picture (ARGB8888, `width` pixels a row), and SDL's texture of
    // it, made when SDL first has to draw it.
    std::vector<uint32_t> argb;
    int width = 0, height = 0;
    SDL_Texture* picture = nullptr;
    size_t pixels = 0;
    // The part of the picture whose texels are not fully transparent (w 0:
    // none): a blended copy leaves the target as it is under the rest.
    int visibleX = 0, visibleY = 0, visibleW = 0, visibleH = 0;
    uint64_t lastUse = 0;
  };

  // Stretches the key's source rectangle into the entry's picture and finds its
  // visible part; false on failure.
  bool Stretch(const PlatformTexture& texture, const Key& key, Entry& entry);
  // SDL's texture of the entry's picture, made on first use; null on failure.
  SDL_Texture* PictureOf(SDL_Renderer* renderer, Entry& entry);
  // The texture's pixels as the renderer keeps them: an ARGB8888 surface of the
  // texture's size. The last one is kept, as the copies of one texture come together.
  SDL_Surface* SourceOf(const PlatformTexture& texture);
  void FreeSource();
  void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

  SDL_Renderer* renderer_ = nullptr;
  // Whether the renderer of this render draws copies where their rectangles say.
  bool usable_ = false;
  int targetW_ = 0, targetH_ = 0;
  uint64_t render_ = 0;
  size_t budget_ = DefaultBudget;
  size_t pixels_ = 0;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  SDL_Surface* source_ = nullptr;
  uint64_t sourceTexture_ = 0;
};

}  // namespace Nuvero::Engine::Platform
