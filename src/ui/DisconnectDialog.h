#pragma once

#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The dialog shown when the connection fails or is lost: retry or quit. One
// instance is reused; Prepare refills it before each showing.
class DisconnectDialog : public UiWindow {
 public:
  static constexpr int32_t RetryActionId = 1001;
  static constexpr int32_t ExitActionId = 1002;

  DisconnectDialog();
  void Prepare(const std::u16string& text, MainScreen* owner);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  const std::vector<std::u16string>& Lines() const { return lines; }

  std::vector<std::u16string> lines;
  std::u16string message;
  std::u16string title;
};

}  // namespace Nuvero::Game
