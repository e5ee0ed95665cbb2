#pragma once

#include <string>

#include "ui/Popup.h"

namespace Nuvero::Game {

// A wrapped text 120 wide; it has no regions, so a press on it goes below.
class TooltipPopup : public Popup {
 public:
  static constexpr int32_t LineHeight = 13;

  TooltipPopup(int32_t x, int32_t y, UiContainer* owner, const std::u16string& text);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>&) override {}
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}

  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<std::u16string>& Lines() const { return lines; }

  std::shared_ptr<ScrollView> textView;
  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
