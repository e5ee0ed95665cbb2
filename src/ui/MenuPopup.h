#pragma once

#include <string>

#include "ui/Popup.h"

namespace Nuvero::Game {

class OptionList;

// A menu of options; an option label "row,sub1,sub2" opens its sub-rows in
// place. It tells its parent the pick and removes itself four ticks later.
class MenuPopup : public Popup {
 public:
  static constexpr int32_t RowHeight = 18;
  static constexpr int32_t MaxVisibleRows = 7;
  static constexpr int32_t CloseDelayTicks = 4;

  MenuPopup(int32_t x, int32_t y, UiContainer* owner, std::shared_ptr<OptionList> optionList);
  void LayoutRows();
  void SetNarrowLayout(int32_t unusedVisibleRows);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::vector<std::u16string>& Labels() const { return labels; }
  const std::shared_ptr<ScrollView>& ListView() const { return listView; }

  std::shared_ptr<OptionList> options;
  std::shared_ptr<ScrollView> listView;
  int32_t closeCountdown = 0;
  std::vector<std::u16string> labels;
  std::vector<std::vector<std::u16string>> subLabels;
  bool isNarrow = false;
  // The action id the last region click carried, as the parent heard it.
  int32_t lastActionId = 0;
};

}  // namespace Nuvero::Game
