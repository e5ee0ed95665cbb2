#pragma once

// Where a shot of the character window shown through its retained view and a shot of the same
// window painted by its own code differ on purpose.
#include <cstdint>
#include <vector>

#include "data/DataCenter.h"
#include "features/items/CharacterWindow.h"
#include "ui/Button.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiWindowFrame.h"

namespace Nuvero::Testing {

// The rectangles (shot pixels, the shot w x h over the whole legacy screen) to leave out.
inline std::vector<Allowed> CharacterWindowShotAllowances(const Game::CharacterWindow& window, int w, int h) {
  // The canvas's marquee scrolls along the bottom of every screen.
  std::vector<Allowed> allowed{{0, h - 14, w, 14, "the canvas marquee"}};
  // The frame element stretches its border samples along the whole of each side; the window's
  // own painter covers a part of each side only.
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  const int32_t left = static_cast<int32_t>(window.GetScreenX() * sx) - 1;
  const int32_t top = static_cast<int32_t>(window.GetScreenY() * sy) - 1;
  const int32_t right = static_cast<int32_t>((window.GetScreenX() + window.width) * sx) + 1;
  const int32_t bottom = static_cast<int32_t>((window.GetScreenY() + window.height) * sy) + 1;
  const int32_t bandX = static_cast<int32_t>(Game::UguiWindowFrame::BorderPiece * sx) + 3;
  const int32_t bandY = static_cast<int32_t>(Game::UguiWindowFrame::BorderPiece * sy) + 3;
  allowed.push_back({left, top, right - left, bandY, "top border"});
  allowed.push_back({left, bottom - bandY, right - left, bandY, "bottom border"});
  allowed.push_back({left, top, bandX, bottom - top, "left border"});
  allowed.push_back({right - bandX, top, bandX, bottom - top, "right border"});
  // Without pictures of their styles the window's painter outlines a placeholder box for a
  // button; the button widget does not.
  for (const auto& control : window.controls) {
    const auto* button = dynamic_cast<const Game::Button*>(control.get());
    if (button == nullptr || button->isHidden) continue;
    allowed.push_back({static_cast<int32_t>((window.GetScreenX() + button->cx) * sx) - 1,
                       static_cast<int32_t>((window.GetScreenY() + button->cy) * sy) - 1,
                       static_cast<int32_t>(button->width * sx) + 3,
                       static_cast<int32_t>(button->height * sy) + 3, "button placeholder"});
  }
  return allowed;
}

// The same, and everything outside the window (the world behind it goes on moving).
inline std::vector<Allowed> CharacterWindowOnlyAllowances(const Game::CharacterWindow& window, int w, int h) {
  auto allowed = CharacterWindowShotAllowances(window, w, h);
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  const int32_t left = static_cast<int32_t>(window.GetScreenX() * sx) - 1;
  const int32_t top = static_cast<int32_t>(window.GetScreenY() * sy) - 1;
  const int32_t right = static_cast<int32_t>((window.GetScreenX() + window.width) * sx) + 1;
  const int32_t bottom = static_cast<int32_t>((window.GetScreenY() + window.height) * sy) + 1;
  allowed.push_back({0, 0, w, top, "above the window"});
  allowed.push_back({0, bottom, w, h - bottom, "below the window"});
  allowed.push_back({0, 0, left, h, "left of the window"});
  allowed.push_back({right, 0, w - right, h, "right of the window"});
  return allowed;
}

}  // namespace Nuvero::Testing
