#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/SizedEntity.h"
#include "ui/KeyState.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

class Graphics;
class ScrollView;
class UiContainer;

// The root of the interface tree: a positioned, sized thing that paints itself
// every frame, steps every tick and describes where it can be touched. The
// operations the design leaves to each subclass do nothing by default.
class UiComponent : public SizedEntity, public std::enable_shared_from_this<UiComponent> {
 public:
  UiComponent() = default;
  UiComponent(int32_t x, int32_t y, int32_t w, int32_t h) {
    SetXY(x, y);
    SizedEntity::SetSize(w, h);
  }

  // Makes (x, y) the drawing origin, whatever it was.
  virtual void TranslateTo(Graphics& g, int32_t x, int32_t y);
  // Paints with the origin at the component's screen position.
  virtual void Paint(Graphics&) {}
  virtual void Update() {}
  virtual void UpdateKey() {}
  // Appends this tick's regions, in the component's own coordinates.
  virtual void CreateTouchRegions(std::vector<TouchRegion>&) {}
  // A completed click; x and y relative to the receiver.
  virtual void OnClick(const TouchRegion&, int32_t, int32_t) {}
  virtual void OnRelease() {}
  virtual int32_t GetScreenX() const { return cx; }
  virtual int32_t GetScreenY() const { return cy; }
  virtual void EndScrollView(Graphics& g);
  virtual void BeginScrollView(Graphics& g, ScrollView& view);

  void PaintTranslated(Graphics& g);
  void TranslateToView(Graphics& g, ScrollView& view);
  // Outlines every region in red (a debugging aid).
  void PaintTouchRegionsDebug(Graphics& g);
  // Refills the region set from CreateTouchRegions, keeping its storage.
  void RebuildTouchRegions();
  // Answers for region 0 whatever the index (every caller asks for 0).
  bool IsRegionPressed(int32_t regionIndex) const;

  // Sorts windows by ascending layer with the exchange sort of the stack.
  static void SortByLayer(std::vector<std::shared_ptr<UiContainer>>& list);

  KeyState keyState;
  // None until the first rebuild; then kept for the component's life.
  std::unique_ptr<TouchRegionSet> touchRegions;
};

}  // namespace Nuvero::Game
