#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/RetainedTypes.h"
#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

class GameImage;
class SpritePlacement;
class UguiIcon;

// One image element of the retained HUD, drawn every frame with the arguments
// of the legacy call it mirrors and placed exactly where that call paints.
// Positions are legacy pixels unless the argument's name begins with "pixel"
// (screen pixels). The icon is configured again only when the placement kind,
// an argument, the client icon's image or the visibility changed; solid fills
// compare their tint too.
class UguiHudSprite : public UguiHudElement {
 public:
  using Color = Engine::Platform::Color;

  static constexpr int32_t OpaqueBlack = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t ColorIconSize = 20;
  static constexpr int32_t WholeImage = -1;
  static constexpr int32_t BadgeIconId = 713;
  static constexpr Engine::Platform::Vector2 TopLeft{0, 1};
  static constexpr Engine::Platform::Vector2 Middle{0.5f, 0.5f};

  enum class Placement {
    None = 0,
    ClientIcon = 1,
    ClientIconStretched = 2,
    ClientIconScaled = 3,
    ClientImage = 4,
    Pixels = 5,
    ScaledPixels = 6,
    UnitStrip = 7,
    Solid = 8,
  };

  UguiHudSprite(Node* parent, const std::string& name);
  explicit UguiHudSprite(UguiIcon* icon);

  void ClientIcon(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor, const Color& tint);
  void ClientIconStretched(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width,
                           int32_t height, const Color& tint);
  void ClientIconScaled(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t percent,
                        int32_t anchor, const Color& tint);
  void ClientImage(int32_t iconId, int32_t x, int32_t y, const Color& tint);
  void Pixels(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY, const Color& tint);
  void ScaledPixels(int32_t iconId, int32_t sourceWidth, int32_t sourceHeight, int32_t pixelX, int32_t pixelY,
                    int32_t pixelWidth, int32_t pixelHeight, const Color& tint);
  void UnitStrip(int32_t iconId, int32_t pixelX, int32_t pixelY, int32_t unitCount, const Color& tint);
  // Nothing at all, not even a use, for a zero width or height.
  void FillRectPixels(int32_t argb, int32_t pixelX, int32_t pixelY, int32_t pixelWidth, int32_t pixelHeight);
  // At legacy (x, y), the size in screen pixels (0 counts as 1).
  void FillSolid(int32_t argb, int32_t x, int32_t y, int32_t pixelWidth, int32_t pixelHeight);
  // An axis-parallel line one legacy pixel thick, opaque.
  void Line(int32_t rgb, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The pulsing notification dot at (x, y); a tint other than white is kept as it is.
  void Badge(int32_t x, int32_t y, const Color& pressedTint);

  // Makes the sprite clickable with no visual transition; the listener replaces
  // any earlier one (none: no listener).
  void EnableButton(std::function<void()> onClick);

  static int32_t Zoom();
  static int32_t AtLeastOnePixel(int32_t pixels) { return pixels == 0 ? 1 : pixels; }
  // Where an image drawn by pixels with a transform lands, as the legacy painting puts it.
  static bool PlacePixels(const std::shared_ptr<GameImage>& image, int32_t transform, int32_t pixelX,
                          int32_t pixelY, SpritePlacement& placement);
  static bool PlaceUnitStrip(const std::shared_ptr<GameImage>& image, int32_t pixelX, int32_t pixelY,
                             int32_t unitCount, int32_t zoom, SpritePlacement& placement);

  UguiIcon* Icon() const { return icon; }
  Placement AppliedPlacement() const { return placement; }
  // The arguments of the placement last applied, in call order (the icon id or
  // the fill colour first).
  std::array<int32_t, 7> AppliedArguments() const {
    return {first, second, third, fourth, fifth, sixth, seventh};
  }

 private:
  bool Changed(bool force, Placement requested, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e = 0,
               int32_t f = 0, int32_t g = 0);
  bool ImageReplaced(int32_t iconId);
  // The force of an image placement: re-shown, or the client icon's image replaced.
  bool ImageForce(bool reactivated, int32_t iconId);
  // After the placement's configuration, if any (a new configuration keeps the colour the icon had).
  void ApplyTint(const Color& tint, bool configured);
  void Solid(int32_t argb, int32_t pixelLeft, int32_t pixelTop, int32_t pixelWidth, int32_t pixelHeight,
             const Color& tint, bool reactivated);

  UguiIcon* icon;
  Placement placement = Placement::None;
  int32_t first = 0, second = 0, third = 0, fourth = 0, fifth = 0, sixth = 0, seventh = 0;
  Color appliedTint{1, 1, 1, 1};
  std::shared_ptr<GameImage> configuredImage;
};

}  // namespace Nuvero::Game
