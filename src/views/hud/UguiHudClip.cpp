/*
 * Clips a group of nodes by moving and sizing the root while shifting the content back by the same
 * amount. Both Apply methods turn an inactive rectangle into Disable and clamp sizes before
 * Enable, which remembers the last rectangle to skip repeated writes.
 */
#include "views/hud/UguiHudClip.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "game/HudPanel.h"
#include "views/UguiDraw.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

UguiHudClipRect UguiHudClipRect::Of(const HudPanel& panel) {
  int32_t x = 0, y = 0, w = 0, h = 0;
  if (!panel.TryGetAnimationClip(x, y, w, h)) return None;
  return At(x, y, w, h);
}

UguiHudClip::UguiHudClip(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)), content(UguiDraw::Group(root, "content", 0, 0)) {}

void UguiHudClip::Enable(int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight) {
  // The clipping flag is part of the test, because Disable keeps the old rectangle and enabling it
  // again must still write.
  if (clipping && clipX == x && clipY == y && clipWidth == width && clipHeight == height) return;
  x = clipX;
  y = clipY;
  width = clipWidth;
  height = clipHeight;
  clipping = true;
  const auto z = static_cast<float>(UguiDraw::Zoom());
  const float px = static_cast<float>(x) * z;
  const float py = static_cast<float>(y) * z;
  // Legacy y grows downwards and node y upwards, hence the sign. At zoom 2, (10, 20) puts the root
  // at (20, -40) and the content at (-20, 40), which cancel out.
  UguiMath::SetPosition(*root, {px, -py});
  UguiMath::SetSize(*root, {static_cast<float>(width) * z, static_cast<float>(height) * z});
  // The content stays where it was relative to the clip's parent.
  UguiMath::SetPosition(*content, {-px, py});
  if (!root->ClipMask()) root->SetClipMask(true);
}

void UguiHudClip::Disable() {
  if (!clipping) return;
  clipping = false;
  if (root->ClipMask()) root->SetClipMask(false);
  UguiMath::SetPosition(*root, {0, 0});
  UguiMath::SetSize(*root, {0, 0});
  UguiMath::SetPosition(*content, {0, 0});
}

void UguiHudClip::ApplyPanelClip(const UguiHudClipRect& clip) {
  if (!clip.Active) {
    Disable();
    return;
  }
  const auto& data = DataCenter::GetInstance();
  // Only the sizes are limited, not the position: on a 320 pixel wide screen a width of 500
  // becomes 320, and -5 becomes 0.
  Enable(clip.X, clip.Y, std::max(std::min(clip.Width, data.widthScreen), 0),
         std::max(std::min(clip.Height, data.heightScreen), 0));
}

void UguiHudClip::ApplyExactClip(const UguiHudClipRect& clip) {
  if (!clip.Active) {
    Disable();
    return;
  }
  Enable(clip.X, clip.Y, std::max(clip.Width, 0), std::max(clip.Height, 0));
}

}  // namespace Nuvero::Game
