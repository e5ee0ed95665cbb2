#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "views/UguiPlacementKey.h"

namespace Nuvero::Game {

class CheckBox;
class UguiCheckBoxWidget;
class UguiIcon;
class UguiLabel;
class UguiPanelFrame;

// The elements of the social views. Every element starts hidden. A view that shows a varying
// set calls Begin() on each element, one of its setters on those it wants this frame (a setter
// claims the element and shows it) and End() afterwards, which hides what was not claimed.
// Hide() hides at once and drops the claim. Setters may be called every frame: they touch the
// layer only on a change.

// A panel frame: the window panel look or the list-row and popup look.
class UguiSocialFrame {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t PanelInset = 3;
  static constexpr int32_t RowCornerIconId = 84;
  static constexpr int32_t RowEdgeIconId = 5;
  static constexpr int32_t RowInset = 1;

  UguiSocialFrame(Node* parent, const std::string& name);
  ~UguiSocialFrame();

  void Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
           int32_t edgeIconId, int32_t insetX, int32_t insetY);
  void Panel(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId);
  void Row(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId);
  void Begin() { claimed = false; }
  void End();
  void Hide();
  UguiPanelFrame& Frame() const { return *frame; }
  bool IsClaimed() const { return claimed; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  bool claimed = false;
};

// One label in a game font.
class UguiSocialText {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);

  UguiSocialText(Node* parent, const std::string& name, int32_t fontType, int32_t align);

  void Set(const std::u16string& text, int32_t x, int32_t y, int32_t color);
  void Set(int32_t fontType, const std::u16string& text, int32_t x, int32_t y, int32_t color);
  void Set(const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t color);
  void Begin() { claimed = false; }
  void End();
  void Hide();
  UguiLabel* Label() const { return label; }
  bool IsClaimed() const { return claimed; }

 private:
  UguiLabel* label;
  bool claimed = false;
};

// A client icon (natural, scaled or stretched) or a solid rectangle, configured again only
// when its placement or the zoom changed.
class UguiSocialIcon {
 public:
  using Node = Engine::Platform::RetainedNode;
  enum class Placement : int32_t { None = 0, Natural = 1, Scaled = 2, Stretched = 3, Solid = 4 };

  UguiSocialIcon(Node* parent, const std::string& name);

  void Claim();
  void Begin() { claimed = false; }
  void End();
  void Hide();
  // False when the kind, the values and the zoom are those applied last; else keeps them all.
  bool Changes(Placement kind, int32_t id, int32_t transform, int32_t x, int32_t y, int32_t width,
               int32_t height, int32_t anchor);
  void Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor);
  void Scaled(int32_t iconId, int32_t x, int32_t y, int32_t percent, int32_t anchor);
  void Stretched(int32_t iconId, int32_t x, int32_t y, int32_t width, int32_t height);
  // A zero width or height hides the icon; the colour is made opaque.
  void FillRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height);

  UguiIcon* Icon() const { return icon; }
  Placement AppliedPlacement() const { return static_cast<Placement>(applied.Kind()); }
  bool IsClaimed() const { return claimed; }
  // How often the element was configured (for the views' own checks).
  int32_t Configurations() const { return configurations; }
  // The zoom level the placements are compared at (the game's own outside tests).
  static inline int32_t (*zoomSource)() = nullptr;
  static int32_t CurrentZoom();

 private:
  UguiIcon* icon;
  UguiPlacementKey applied;
  int32_t configurations = 0;
  bool claimed = false;
};

// A legacy check box shown in a row.
class UguiSocialRowCheckBox {
 public:
  using Node = Engine::Platform::RetainedNode;

  explicit UguiSocialRowCheckBox(Node* parent);
  ~UguiSocialRowCheckBox();

  // Nothing for a missing box.
  void Set(CheckBox* box, int32_t x, int32_t y);
  void Begin() { claimed = false; }
  void End();
  UguiCheckBoxWidget& Widget() const { return *widget; }

 private:
  std::unique_ptr<UguiCheckBoxWidget> widget;
  bool claimed = false;
};

}  // namespace Nuvero::Game
