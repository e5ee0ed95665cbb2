#pragma once

#include <functional>
#include <memory>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedTypes.h"
#include "render/SpritePlacement.h"
#include "views/UguiPendingElements.h"

namespace Nuvero::Game {

class GameImage;
struct UguiClientIconSource;

// A sprite placed by a callback, or a solid rectangle, on an icon element. It
// lays itself out only when its image, sprite, zoom or layout changed.
class UguiIcon : public Engine::Platform::RetainedBehaviour, public IUguiPendingElement {
 public:
  using Image = std::shared_ptr<GameImage>;
  using Source = std::function<Image()>;
  // Fills the placement for an image at a zoom; false when nothing can be shown.
  using Placer = std::function<bool(const Image& image, int32_t zoom, SpritePlacement& placement)>;

  void Configure(Source source, Placer placer);
  // A solid rectangle; left, top and the size in surface pixels.
  void ConfigureSolid(int32_t argb, float left, float top, float width, float height);
  void ConfigureSolid(const Engine::Platform::Color& color, float left, float top, float width, float height);
  void SetTint(int32_t argb);
  void SetTint(const Engine::Platform::Color& color);
  void SetSource(Source value);
  void SetPlacer(Placer value);
  void Invalidate() { MarkDirty(); }
  void MarkDirty();
  void ApplyPending() override;
  void Refresh();
  void Apply(const SpritePlacement& placement);
  // Where a placement puts an icon's node in its parent: position, size, turn and scale.
  struct Placed {
    Engine::Platform::Vector2 position;
    Engine::Platform::Vector2 size;
    float rotation = 0;
    Engine::Platform::Vector2 scale{1, 1};
  };
  static Placed PlacedAs(const SpritePlacement& placement);
  void Show(bool visible);
  void LateUpdate() override { Refresh(); }

  Engine::Platform::RetainedImage* GetImage() const { return image; }
  bool HasSource() const { return static_cast<bool>(source); }

 private:
  void Bind();
  // Notes whether the source is a client icon's (read in the icon map in place).
  void SourceChanged();

  Engine::Platform::RetainedImage* image = nullptr;
  Engine::Platform::RetainedNode* rect = nullptr;
  Source source;
  // The client icon the source shows, when it is one: found once per source, not at every refresh.
  const UguiClientIconSource* clientSource = nullptr;
  Placer placer;
  Image appliedImage;
  std::shared_ptr<Engine::Platform::RetainedSprite> appliedSprite;
  int32_t appliedZoom = 0;
  int32_t appliedLayout = -1;
  bool dirty = true;
  SpritePlacement placement;
};

}  // namespace Nuvero::Game
