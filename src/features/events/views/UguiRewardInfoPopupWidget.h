#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/RewardInfoPopup.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;

// The retained mirror of the treasure chest's prize description: the frame and the popup's
// lines in its scrolling text area, the title in the seagull font. Display only.
class UguiRewardInfoPopupWidget : public UguiControlWidget<RewardInfoPopup> {
 public:
  static constexpr int32_t FillIconId = -11;
  static constexpr int32_t CornerIconId = 55;
  static constexpr int32_t EdgeIconId = 56;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineTop = 5;
  static constexpr int32_t LineColor = -1;

  explicit UguiRewardInfoPopupWidget(Node* parent);
  ~UguiRewardInfoPopupWidget() override;
  void Refresh(RewardInfoPopup& popup) override;
  using UguiControlWidget<RewardInfoPopup>::Refresh;

  const std::vector<UguiLabel*>& Lines() const { return lines; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  std::unique_ptr<UguiScrollArea> area;
  std::vector<UguiLabel*> lines;
};

}  // namespace Nuvero::Game
