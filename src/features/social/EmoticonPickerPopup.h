#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class GridView;

// A grid of the 35 face emoticons. A tap on one hands its code to the parent four ticks later
// (DispatchAction with the popup's action id, the code as data) and closes the popup.
class EmoticonPickerPopup : public Popup {
 public:
  static constexpr int32_t GridAction = -1002;
  static constexpr int32_t PopupWidth = 100;
  static constexpr int32_t PopupHeight = 80;
  static constexpr int32_t GridRows = 7;
  static constexpr int32_t GridColumns = 5;
  static constexpr int32_t CloseTicks = 4;
  static constexpr int32_t FrameMargin = 6;
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 84;
  static constexpr int32_t FrameEdgeIconId = 5;
  static constexpr int32_t IconInset = 2;

  EmoticonPickerPopup(int32_t x, int32_t y, int32_t actionId, UiContainer* parent);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<GridView>& EmoticonGrid() const { return emoticonGrid; }
  int32_t EmoticonCount() const { return emoticonCount; }
  int32_t CellSize() const { return cellSize; }
  // The cell drawn pressed (the grid's pressed cell), or -1.
  int32_t PressedCell() const;
  // The client icon of emoticon i, or 0 past the tag table.
  static int32_t IconOf(int32_t index);

  int32_t actionId;
  int32_t cellSize = 20;
  std::shared_ptr<GridView> emoticonGrid;
  int32_t closeCountdown = 0;
  int32_t emoticonCount = 35;
  // The cell tapped when the countdown started: later taps on the grid do not change the pick.
  int32_t pickedCell = -1;
};

}  // namespace Nuvero::Game
