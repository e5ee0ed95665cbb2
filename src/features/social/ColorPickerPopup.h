#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class GridView;

// A 4 x 4 grid of text colours. A tap on one sets the game screen's chat colour and its colour
// tag four ticks later and closes the popup; it never dispatches an action.
class ColorPickerPopup : public Popup {
 public:
  static constexpr int32_t ChosenAction = 6010;
  static constexpr int32_t GridAction = -1002;
  static constexpr int32_t PopupWidth = 80;
  static constexpr int32_t PopupHeight = 80;
  static constexpr int32_t GridRows = 4;
  static constexpr int32_t GridColumns = 4;
  static constexpr int32_t ColorCount = 16;
  static constexpr int32_t CloseTicks = 4;
  static constexpr int32_t FrameMargin = 4;
  static constexpr int32_t FrameExtra = 9;
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 84;
  static constexpr int32_t FrameEdgeIconId = 5;
  static constexpr int32_t BackgroundRgb = static_cast<int32_t>(0xFFCF7935u);
  static constexpr int32_t BackgroundMargin = 1;
  static constexpr int32_t BackgroundExtra = 3;
  static constexpr int32_t SwatchInset = 3;
  static constexpr int32_t SwatchSize = 15;
  static constexpr int32_t PressedSwatchInset = 4;
  static constexpr int32_t PressedSwatchSize = 13;
  static constexpr int32_t OutlineInset = 1;
  static constexpr int32_t OutlineSize = 18;
  static constexpr int32_t OutlineRgb = static_cast<int32_t>(0xFF555555u);
  static constexpr int32_t PressedOutlineRgb = static_cast<int32_t>(0xFFFFFFFFu);

  static const std::array<int32_t, ColorCount> PaletteColors;
  static const std::array<std::u16string, ColorCount> PaletteTags;

  // The action id is not used: the popup always answers to 6010.
  ColorPickerPopup(int32_t x, int32_t y, int32_t unusedActionId, UiContainer* parent);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<GridView>& ColorGrid() const { return colorGrid; }
  const std::array<int32_t, ColorCount>& Colors() const { return colors; }
  int32_t CellSize() const { return cellSize; }
  // The cell drawn pressed (the grid's pressed cell), or -1.
  int32_t PressedCell() const;

  int32_t actionId = ChosenAction;
  int32_t cellSize = 20;
  std::shared_ptr<GridView> colorGrid;
  int32_t closeCountdown = 0;
  std::array<int32_t, ColorCount> colors;
  std::array<std::u16string, ColorCount> colorTags;
  // The cell tapped when the countdown started: later taps on the grid do not change the pick.
  int32_t pickedCell = -1;
};

}  // namespace Nuvero::Game
