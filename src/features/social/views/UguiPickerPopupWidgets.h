/*
 * Declares the widgets that draw the emoticon and the colour picker. Each keeps a frame, a scroll
 * area and a list of cell widgets that Refresh brings into line with the popup it is given. Nearly
 * all measures are taken from the popup classes and PickerGrid, so a change there reaches the
 * drawing without a second edit here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/social/ColorPickerPopup.h"
#include "features/social/EmoticonPickerPopup.h"
#include "features/social/PickerGrid.h"
#include "features/social/views/UguiSocialElements.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

// Declaring the names is enough while the classes are held through unique_ptr, provided that the
// destructors stay in the .cpp, where the full types are known.
class UguiRectOutline;
class UguiScrollArea;

// The emoticon picker: its frame and one icon per emoticon inside the grid's clip.
class UguiEmoticonPickerPopupWidget : public UguiControlWidget<EmoticonPickerPopup> {
 public:
  static constexpr int32_t FrameMargin = EmoticonPickerPopup::FrameMargin;
  static constexpr int32_t FrameFillIconId = EmoticonPickerPopup::FrameFillIconId;
  static constexpr int32_t CellStep = PickerGrid::CellStep;
  static constexpr int32_t IconInset = EmoticonPickerPopup::IconInset;

  explicit UguiEmoticonPickerPopupWidget(Node* parent);
  ~UguiEmoticonPickerPopupWidget() override;

  using UguiControlWidget<EmoticonPickerPopup>::Refresh;
  // This override would hide the base's other Refresh overloads by name; the using-declaration
  // above keeps them callable.
  void Refresh(EmoticonPickerPopup& popup) override;

  UguiScrollArea& Area() const { return *area; }
  // Can hold more icons than the popup has emoticons, since surplus ones are hidden and not
  // removed.
  const std::vector<std::unique_ptr<UguiSocialIcon>>& Emoticons() const { return emoticons; }

 private:
  // Members are initialised in the order of declaration, so the frame is created under the root
  // before the scroll area. Reordering them changes the order in which their nodes are made.
  UguiSocialFrame frame;
  std::unique_ptr<UguiScrollArea> area;
  std::vector<std::unique_ptr<UguiSocialIcon>> emoticons;
};

// The colour picker: its frame, the orange ground and one swatch with its outline per colour.
class UguiColorPickerPopupWidget : public UguiControlWidget<ColorPickerPopup> {
 public:
  // The picker's own measures: the widget draws what its painting draws.
  using Popup = ColorPickerPopup;
  static constexpr int32_t FrameMargin = Popup::FrameMargin;
  static constexpr int32_t FrameExtra = Popup::FrameExtra;
  static constexpr int32_t FrameFillIconId = Popup::FrameFillIconId;
  static constexpr int32_t BackgroundRgb = Popup::BackgroundRgb;
  static constexpr int32_t BackgroundMargin = Popup::BackgroundMargin;
  static constexpr int32_t BackgroundExtra = Popup::BackgroundExtra;
  static constexpr int32_t CellStep = PickerGrid::CellStep;
  static constexpr int32_t SwatchInset = Popup::SwatchInset;
  static constexpr int32_t SwatchSize = Popup::SwatchSize;
  static constexpr int32_t PressedSwatchInset = Popup::PressedSwatchInset;
  static constexpr int32_t PressedSwatchSize = Popup::PressedSwatchSize;
  static constexpr int32_t OutlineInset = Popup::OutlineInset;
  static constexpr int32_t OutlineSize = Popup::OutlineSize;
  static constexpr int32_t OutlineRgb = Popup::OutlineRgb;
  static constexpr int32_t PressedOutlineRgb = Popup::PressedOutlineRgb;

  // A swatch and its outline, which are shown and hidden together so that neither is left behind
  // alone.
  class Cell {
   public:
    Cell(Node* parent, int32_t index);
    ~Cell();
    void Show(int32_t rgb, int32_t swatchX, int32_t swatchY, int32_t swatchSize, int32_t outlineRgb,
              int32_t outlineX, int32_t outlineY);
    void Hide();
    UguiSocialIcon& Swatch() { return swatch; }
    UguiRectOutline& Outline() const { return *outline; }

   private:
    UguiSocialIcon swatch;
    // Held by pointer because the outline's type is incomplete here, which is also why the cell
    // needs a destructor of its own in the .cpp.
    std::unique_ptr<UguiRectOutline> outline;
  };

  explicit UguiColorPickerPopupWidget(Node* parent);
  ~UguiColorPickerPopupWidget() override;

  using UguiControlWidget<ColorPickerPopup>::Refresh;
  void Refresh(ColorPickerPopup& popup) override;

  const std::vector<std::unique_ptr<Cell>>& Cells() const { return cells; }
  UguiSocialIcon& Background() { return background; }

 private:
  UguiSocialFrame frame;
  // Stands between the frame and the scroll area so that it is created after the one and before
  // the other.
  UguiSocialIcon background;
  std::unique_ptr<UguiScrollArea> area;
  // Each cell is allocated on its own, so a reference to a cell stays valid when the vector grows.
  std::vector<std::unique_ptr<Cell>> cells;
};

}  // namespace Nuvero::Game
