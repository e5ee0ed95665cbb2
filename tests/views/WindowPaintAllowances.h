#pragma once

// Where a window drawn by its retained view and the same window painted by its own code differ
// on purpose, for the comparisons of the two paintings.
#include <cstdint>
#include <vector>

#include "data/DataCenter.h"
#include "ui/Button.h"
#include "ui/UiContainer.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiWindowFrame.h"

namespace Nuvero::Testing {

// Without pictures of their styles the legacy painter outlines a placeholder box for a button
// (at (originX, originY) on the screen plus its own place); the button widget does not.
inline void AddButtonAllowance(std::vector<Allowed>& allowed, int32_t originX, int32_t originY,
                               const Game::Button& button, int w, int h) {
  if (button.isHidden) return;
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  allowed.push_back({static_cast<int32_t>((originX + button.cx) * sx) - 1,
                     static_cast<int32_t>((originY + button.cy) * sy) - 1,
                     static_cast<int32_t>(button.width * sx) + 3,
                     static_cast<int32_t>(button.height * sy) + 3, "button placeholder"});
}

// The scale from the legacy screen to a w x h shot, and the window's box on the shot (one pixel
// more on each side).
struct ShotBox {
  double sx, sy;
  int32_t left, top, right, bottom;
};
inline ShotBox WindowBox(const Game::UiContainer& window, int w, int h) {
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  return {sx,
          sy,
          static_cast<int32_t>(window.GetScreenX() * sx) - 1,
          static_cast<int32_t>(window.GetScreenY() * sy) - 1,
          static_cast<int32_t>((window.GetScreenX() + window.width) * sx) + 1,
          static_cast<int32_t>((window.GetScreenY() + window.height) * sy) + 1};
}

// The window's borders and its buttons, in screen pixels of a w x h shot.
inline void AddWindowFrameAllowances(std::vector<Allowed>& allowed, const Game::UiContainer& window, int w,
                                     int h) {
  const auto [sx, sy, left, top, right, bottom] = WindowBox(window, w, h);
  // The frame element stretches its border samples along the whole of each side; the window's
  // own painter covers a part of each side only.
  const int32_t bandX = static_cast<int32_t>(Game::UguiWindowFrame::BorderPiece * sx) + 3;
  const int32_t bandY = static_cast<int32_t>(Game::UguiWindowFrame::BorderPiece * sy) + 3;
  allowed.push_back({left, top, right - left, bandY, "top border"});
  allowed.push_back({left, bottom - bandY, right - left, bandY, "bottom border"});
  allowed.push_back({left, top, bandX, bottom - top, "left border"});
  allowed.push_back({right - bandX, top, bandX, bottom - top, "right border"});
  for (const auto& control : window.controls) {
    const auto* button = dynamic_cast<const Game::Button*>(control.get());
    if (button != nullptr)
      AddButtonAllowance(allowed, window.GetScreenX(), window.GetScreenY(), *button, w, h);
  }
}

// Everything outside the window, in screen pixels of a w x h shot: the world behind a window goes
// on moving between two shots, and the HUD has pictures of its own.
inline void AddOutsideWindowAllowances(std::vector<Allowed>& allowed, const Game::UiContainer& window, int w,
                                       int h) {
  const auto [sx, sy, left, top, right, bottom] = WindowBox(window, w, h);
  allowed.push_back({0, 0, w, top, "above the window"});
  allowed.push_back({0, bottom, w, h - bottom, "below the window"});
  allowed.push_back({0, 0, left, h, "left of the window"});
  allowed.push_back({right, 0, w - right, h, "right of the window"});
}

}  // namespace Nuvero::Testing
