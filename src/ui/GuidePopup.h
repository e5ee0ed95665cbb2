#pragma once

#include <string>

#include "ui/Popup.h"

namespace Nuvero::Game {

// A guide text centred on the screen with a confirm button; it takes every
// press that lands on it.
class GuidePopup : public Popup {
 public:
  static constexpr int32_t CMD_DONG = 1700;
  static constexpr int32_t CMD_SCROLL = 1701;
  static constexpr int32_t LINE_H = 14;
  // Taken by the popup itself so that a press on it never reaches the window below.
  static constexpr int32_t WholePopupActionId = 1500;

  GuidePopup(UiContainer* owner, const std::u16string& guideText);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void Close() { RemoveFromParent(); }

  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<std::u16string>& Lines() const { return lines; }
  const std::vector<std::shared_ptr<Button>>& Buttons() const { return buttons; }

  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> textView;
  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
