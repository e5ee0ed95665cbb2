#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

// A one-line field that drops a scrolling list of labels. A tapped row shows
// highlighted for four ticks, then becomes the choice and the list closes.
class ComboBox : public UiControl {
 public:
  static constexpr int32_t FieldClosedAction = -1000;
  static constexpr int32_t FieldOpenAction = -1001;
  static constexpr int32_t ListAction = -1002;
  static constexpr int32_t SelectDelayTicks = 4;

  ComboBox(int32_t x, int32_t y, int32_t maxWidth, int32_t visibleRows, std::shared_ptr<OptionList> options,
           UiContainer* owner, int32_t dropDirection, bool notifyOnSelect);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  void SetOptions(std::shared_ptr<OptionList> newOptions, int32_t visibleRowCount);
  void SetSelectedIndex(int32_t index) { options->selectedIndex = index; }
  int32_t GetCollapsedWidth() const { return std::min(maxWidth, listWidth); }
  // Folds the list away.
  virtual void Collapse();
  int16_t ArrowImageId() const { return arrowImageId; }

  bool notifyOnSelect = false;
  int32_t maxWidth = 0;
  std::shared_ptr<ScrollView> listView;
  std::shared_ptr<OptionList> options;
  int32_t listWidth = 0;
  int32_t listHeight = 0;
  int32_t selectDelay = 0;
  int32_t dropDirection = 0;
  int32_t visibleRows = 0;
  int32_t rowHeight = 20;
  std::vector<std::u16string> displayLabels;
  bool isExpanded = false;
  int16_t arrowImageId = 12;
  int32_t tag = -1;

 private:
  void BuildListView();
};

// The chat channel selector: collapsed, the selected channel's icon alone (20 x 20); expanded, a
// 100-wide list of channel icons and names that opens upwards. Picking the paid channels warns
// of their price.
class ChatChannelComboBox : public ComboBox {
 public:
  static constexpr int32_t CollapsedSize = 20;
  static constexpr int32_t ListWidth = 100;
  static constexpr int32_t CrossServerOption = 7;
  static constexpr int32_t LoudspeakerOption = 8;
  static constexpr int32_t CrossServerToastColor = static_cast<int32_t>(0xFFCC00FFu);
  static constexpr int32_t LoudspeakerToastColor = static_cast<int32_t>(0xFF88CC22u);
  static constexpr int32_t LoudspeakerIconId = 752;

  // The width, height and notify arguments are not used: the list is always 100 wide and
  // always notifies its parent.
  ChatChannelComboBox(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight, int32_t rows,
                      std::shared_ptr<OptionList> list, UiContainer* owner, bool unusedNotify);

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // The chat channel of the selected option: options 0 to 6 are channels 0 to 6, option 7 the
  // cross-server channel 8, any later option the loudspeaker channel 9.
  static int32_t ChannelOfOption(int32_t option) { return option <= 6 ? option : option == 7 ? 8 : 9; }
  int32_t GetChannelId() const { return ChannelOfOption(options ? options->selectedIndex : 0); }
  void SetSelectedChannel(int32_t option) {
    if (options) options->selectedIndex = option;
  }

 private:
  void PaintList(Graphics& g);
  void Expand();
};

}  // namespace Nuvero::Game
