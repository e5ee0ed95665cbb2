#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

class IconImageInfo;
class UguiIcon;

// Configures an existing icon element as a solid fill, a client icon (natural
// or stretched), a character-sheet icon or an image region at the current
// zoom. Positions in legacy pixels, sizes named "pixel" in surface pixels.
class UguiPanelDraw {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Color = Engine::Platform::Color;

  static constexpr int32_t AnchorNone = 0;
  static constexpr int32_t AnchorTopLeft = 20;
  static constexpr int32_t AnchorTopRight = 24;
  static constexpr int32_t AnchorBottomLeft = 36;
  static constexpr int32_t AnchorBottomRight = 40;
  static constexpr int32_t AnchorCenter = 3;
  static constexpr int32_t AnchorLeftMiddle = 6;
  static constexpr int32_t NoIcon = std::numeric_limits<int32_t>::min();
  static constexpr int32_t ColorIconSize = 20;

  static int32_t Zoom();
  static UguiIcon* NewIcon(Node* parent, const std::string& name);
  // A negative pixel size extends from the point to the left or upwards; 0 counts as 1.
  static void SetSolid(UguiIcon* icon, int32_t argb, int32_t x, int32_t y, int32_t pixelWidth,
                       int32_t pixelHeight);
  static void SetSolid(UguiIcon* icon, const Color& color, int32_t x, int32_t y, int32_t pixelWidth,
                       int32_t pixelHeight);
  static void SetStretched(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                           int32_t width, int32_t height);
  static void SetIcon(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                      int32_t anchor);
  static void SetImageRegion(UguiIcon* icon, UguiDraw::ImageSource image, int32_t srcX, int32_t srcY,
                             int32_t srcWidth, int32_t srcHeight, int32_t transform, int32_t x, int32_t y,
                             int32_t destPixelWidth, int32_t destPixelHeight, int32_t anchor);
  static void SetCharIcon(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                          int32_t anchor);
  // Position (x, y) and size in legacy pixels; written only on a change.
  static void Resize(Node* group, int32_t x, int32_t y, int32_t width, int32_t height);
  static const IconImageInfo* CharIconInfo(int16_t key);
  static Color ColorOf(int32_t argb);
};

}  // namespace Nuvero::Game
