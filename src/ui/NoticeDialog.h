/*
 * Declares a window whose Update and action handlers do nothing, so its behaviour lies in painting
 * and in the click handler.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// A notice of given lines with one button and no close button (layer 4).
class NoticeDialog : public UiWindow {
 public:
  NoticeDialog(std::vector<std::u16string> textLines, MainScreen* owner, int32_t unusedStyle,
               int32_t okActionId);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override { AddDragRegions(regions); }
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void SetButtonText(const std::u16string& text);
  const std::vector<std::u16string>& Lines() const { return lines; }

  int8_t unusedStyle = 0;
  // Not owned, and left null by the constructor; a caller that wants an answer sets it together
  // with confirmCommand, as OnClick passes both on.
  UiComponent* callbackTarget = nullptr;
  std::u16string title;
  int8_t confirmCommand = 0;
  std::vector<std::u16string> lines;
  // Set by the constructor; SetButtonText does nothing while it is null.
  std::shared_ptr<Button> okButton;
};

}  // namespace Nuvero::Game
