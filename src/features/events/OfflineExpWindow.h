#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Message;

// The notice of what the player gained while away, wrapped into lines. It has no close button:
// "Xác nhận" closes it, and closing it by any path acknowledges the notice to the server once and
// empties the game screen's waiting report, so it does not come back.
class OfflineExpWindow : public FeatureWindow {
 public:
  static constexpr int32_t Width = 240;
  static constexpr int32_t Height = 150;
  static constexpr int32_t WrapWidth = Width - 40;
  static constexpr int32_t ConfirmAction = 100;
  static constexpr int32_t TextX = 10;
  static constexpr int32_t TextTop = 12;
  static constexpr int32_t LineHeight = 12;

  using FeatureWindow::FeatureWindow;
  OfflineExpWindow(const std::u16string& text, MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;
  // The y of line `index`: the lines stand centred on the middle of the content.
  int32_t LineY(size_t index) const;

  const std::vector<std::u16string>& Lines() const { return lines; }

  // -89: the report of the time away, the time of the experience item and the experience gained.
  static std::u16string ReportText(int64_t offlineMillis, int64_t usedMillis, int64_t experience);
  static void OnReceiveReport(Message& msg);

  std::vector<std::u16string> lines;

 private:
  bool acknowledged = false;
};

}  // namespace Nuvero::Game
