#pragma once

#include <memory>
#include <optional>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class OptionList;

// A list of options to pick one from (layer 3). A pick shows its highlight
// for four ticks, then the screen closes the dialog and receives the choice.
class ListDialog : public UiWindow {
 public:
  static constexpr int32_t ListActionId = -1001;
  static constexpr int32_t RowHeight = 35;
  static constexpr int32_t PickDelayTicks = 4;

  ListDialog(std::shared_ptr<OptionList> optionList, MainScreen* owner, int32_t unusedAlign,
             bool unusedNotify);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  const std::shared_ptr<ScrollView>& ListView() const { return listView; }
  int8_t TextAlign() const { return textAlign; }
  const std::shared_ptr<OptionList>& Options() const { return options; }

  std::shared_ptr<ScrollView> listView;
  int8_t textAlign = 0;
  std::shared_ptr<OptionList> options;
  int32_t selectDelay = 0;
  // The region of the pending pick.
  std::optional<TouchRegion> pressedRegion;
  // The row picked by the pending pick; later taps cannot change it.
  int32_t pickedIndex = -1;
  bool notifyOnSelect = true;
};

}  // namespace Nuvero::Game
