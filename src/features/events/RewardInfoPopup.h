#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class ScrollView;
class UiContainer;

// The description of one prize of the treasure chest board: a title line in the seagull font
// over a short text, in a scrolling frame 80 high. Touches on it scroll the text and never
// reach the window below.
class RewardInfoPopup : public Popup {
 public:
  static constexpr int32_t Height = 80;
  static constexpr int32_t WrapMargin = 20;
  static constexpr int32_t TextTop = 5;
  static constexpr int32_t TextHeight = 65;
  static constexpr int32_t LineHeight = 13;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t TextActionId = 2000;
  static constexpr int32_t BodyActionId = 1011;
  static constexpr int32_t FillIconId = -11;
  static constexpr int32_t CornerIconId = 55;
  static constexpr int32_t EdgeIconId = 56;

  RewardInfoPopup(int32_t x, int32_t y, int32_t width, UiContainer* parent, int32_t rewardId);

  // The title and the description of a reward: empty for an id without one.
  static std::u16string RewardText(int32_t rewardId);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}

  const std::shared_ptr<ScrollView>& TextView() const { return textView; }

  // The wrapped text; line 0 is the title.
  std::vector<std::u16string> lines;
  std::shared_ptr<ScrollView> textView;
};

}  // namespace Nuvero::Game
