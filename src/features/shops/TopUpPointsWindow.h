#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class Message;
class ScrollView;

// The accumulated top-up points: the monthly reward tiers in a scrolling text whose first line
// holds the player's points, and a button that claims the reward. The page is opened by the
// server with the points and cannot be moved; the claim leaves it open, the server's answer
// decides what follows.
class TopUpPointsWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t WindowWidth = 280;
  static constexpr int32_t WindowHeight = 160;
  static constexpr int32_t ClaimAction = 1000;
  static constexpr int32_t ScrollAction = 1010;
  static constexpr int32_t TextX = 15;
  static constexpr int32_t TextY = 14;
  static constexpr int32_t TextWidthTrim = 35;
  static constexpr int32_t TextHeight = 112;
  static constexpr int32_t LineHeight = 14;
  static constexpr int32_t LineTop = 5;
  static constexpr int32_t LineColor = -1;

  TopUpPointsWindow(MainScreen* ownerScreen, Message& msg);

  const std::shared_ptr<ScrollView>& InfoView() const { return infoView; }
  const std::vector<std::u16string>& InfoLines() const { return infoLines; }
  int32_t TopUpPoints() const { return topUpPoints; }
  // The first line's template with its "#" replaced by the points, "." between groups of three.
  static std::u16string WithPoints(const std::u16string& templ, int32_t points);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

 private:
  int32_t topUpPoints = 0;
  std::vector<std::u16string> infoLines;
  std::shared_ptr<ScrollView> infoView;
};

}  // namespace Nuvero::Game
