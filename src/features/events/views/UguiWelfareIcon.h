#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"
#include "views/UguiPlacementKey.h"

namespace Nuvero::Game {

class GameImage;
class SpritePlacement;
class UguiIcon;

// One icon element of the welfare-family views, placed in one of five ways. It remembers the kind
// and the numbers of its last placement and configures its element only when one of them (or the
// zoom) changed, so a view may restate every placement each frame. Coordinates in legacy pixels
// relative to the parent group; anchors are the legacy anchor bits.
class UguiWelfareIcon {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Color = Engine::Platform::Color;

  // Both centre bits: the rotated placement turns the icon about its centre.
  static constexpr int32_t AnchorCenter = 3;

  enum class Placement : int32_t {
    None = 0,
    Natural = 1,
    Stretched = 2,
    Scaled = 3,
    Character = 4,
    Rotated = 5
  };

  UguiWelfareIcon(Node* parent, const std::string& name);
  // The zoom level the kit's change tests compare (the panel zoom, or the test's).
  static int32_t Zoom();
  inline static int32_t (*zoomForTests)() = nullptr;

  UguiWelfareIcon(const UguiWelfareIcon&) = delete;
  UguiWelfareIcon& operator=(const UguiWelfareIcon&) = delete;

  UguiIcon* Icon() const { return icon; }
  void SetVisible(bool visible);
  void SetTint(const Color& color);

  // A client icon at its own size (a colour-box id gives a 20 x 20 box of its colour).
  void Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor);
  // A client icon stretched over the rectangle (a colour-box id fills it).
  void Stretched(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width, int32_t height);
  // A client icon at percent / 100 of its own size, tinted white.
  void Scaled(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t percent, int32_t anchor);
  // A character-sheet icon.
  void Character(int32_t iconId, int32_t x, int32_t y, int32_t anchor);
  // A client icon at its own size turned clockwise by `angle` degrees about its centre, centred on
  // (x, y). After the first rotated placement a new angle only marks the element for re-placing.
  void Rotated(int32_t iconId, int32_t angle, int32_t x, int32_t y);

  // Stores the placement at the current zoom; false when it equals the last one applied.
  bool Changes(Placement kind, int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width,
               int32_t height, int32_t anchor);
  std::shared_ptr<GameImage> RotatedImage() const;
  bool PlaceRotated(const std::shared_ptr<GameImage>& image, int32_t zoom, SpritePlacement& placement) const;

  Placement Kind() const { return static_cast<Placement>(applied.Kind()); }
  // The last placement applied: its icon, numbers and zoom.
  const UguiPlacementKey& Applied() const { return applied; }
  // How many times the element was configured, and how many times it was only marked for placing.
  int32_t Configurations() const { return configurations; }
  int32_t Invalidations() const { return invalidations; }

 private:
  UguiIcon* icon;
  UguiPlacementKey applied;
  int32_t configurations = 0;
  int32_t invalidations = 0;
};

}  // namespace Nuvero::Game
