/*
 * Redraws the emoticon and the colour picker from their popups. Both refreshes take the same path:
 * place the frame, refresh the scroll area, grow the list of cell widgets to the number of items,
 * then let PickerGrid walk the cells and show or hide each one. The widget lists only grow, so
 * when a popup has fewer items than before the surplus widgets are hidden and kept for later.
 */
#include "features/social/views/UguiPickerPopupWidgets.h"

#include "features/social/PickerGrid.h"
#include "render/TextTag.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

// ---- UguiEmoticonPickerPopupWidget --------------------------------------------------

UguiEmoticonPickerPopupWidget::UguiEmoticonPickerPopupWidget(Node* parent)
    : UguiControlWidget<EmoticonPickerPopup>(parent, "EmoticonPickerPopup"),
      frame(Root(), "frame"),
      area(UguiScrollArea::Create(Root(), "emoticons")) {}

// Defined here because deleting through the unique_ptr needs the complete UguiScrollArea, which
// the header only declares by name.
UguiEmoticonPickerPopupWidget::~UguiEmoticonPickerPopupWidget() = default;

void UguiEmoticonPickerPopupWidget::Refresh(EmoticonPickerPopup& popup) {
  // The frame starts one margin before the popup's origin, so its size grows by two margins to
  // reach as far past the opposite edge. With a margin of 3 and a width of 100 it runs from -3 to
  // 103.
  frame.Row(-FrameMargin, -FrameMargin, popup.width + 2 * FrameMargin, popup.height + 2 * FrameMargin,
            FrameFillIconId);
  // May be null, in which case the walk below hides every icon it visits.
  const GridView* grid = popup.EmoticonGrid().get();
  area->Refresh(grid);
  const int32_t count = popup.EmoticonCount();
  // A negative count is taken as 0 before the comparison. Cast directly to size_t, -1 would become
  // a huge number and the loop would go on creating icons.
  while (emoticons.size() < static_cast<size_t>(count < 0 ? 0 : count)) {
    emoticons.push_back(
        std::make_unique<UguiSocialIcon>(area->Content(), "emoticon" + std::to_string(emoticons.size())));
  }
  const auto& tags = TextTag::allTags();
  const int32_t pressed = popup.PressedCell();
  // Once set, this stays set for the rest of the walk. With 12 icons, a count of 10 and 8 tags,
  // index 8 sets it and each cell visited afterwards is hidden.
  bool missing = false;
  // The walk covers the icons that exist and not just the popup's count, so leftovers of a longer
  // list are reached and hidden too.
  PickerGrid::Walk(popup.width, static_cast<int32_t>(emoticons.size()), [&](int32_t i, int32_t a, int32_t p) {
    UguiSocialIcon& icon = *emoticons[static_cast<size_t>(i)];
    missing = missing || i >= count || static_cast<size_t>(i) >= tags.size();
    if (missing || grid == nullptr || !grid->IsPixelVisible(p)) {
      icon.Hide();
      return;
    }
    // The pressed icon sits one unit further right and down, which gives the press feedback.
    const int32_t inset = i == pressed ? IconInset + 1 : IconInset;
    icon.Natural(tags[static_cast<size_t>(i)].iconId, 0, a + inset, p + inset, 0);
  });
}

// ---- UguiColorPickerPopupWidget -----------------------------------------------------

UguiColorPickerPopupWidget::Cell::Cell(Node* parent, int32_t index)
    : swatch(parent, "swatch" + std::to_string(index)),
      outline(UguiRectOutline::Create(parent, "outline" + std::to_string(index))) {
  // A new cell shows no outline until the first Show.
  outline->SetVisible(false);
}

UguiColorPickerPopupWidget::Cell::~Cell() = default;

// The swatch takes its size from the caller, while the outline is a square of OutlineSize in
// either state. Visibility is set again each time because Hide may have turned it off.
void UguiColorPickerPopupWidget::Cell::Show(int32_t rgb, int32_t swatchX, int32_t swatchY, int32_t swatchSize,
                                            int32_t outlineRgb, int32_t outlineX, int32_t outlineY) {
  swatch.FillRgb(rgb, swatchX, swatchY, swatchSize, swatchSize);
  outline->SetVisible(true);
  outline->SetColor(outlineRgb);
  outline->Set(outlineX, outlineY, OutlineSize, OutlineSize);
}

void UguiColorPickerPopupWidget::Cell::Hide() {
  swatch.Hide();
  outline->SetVisible(false);
}

UguiColorPickerPopupWidget::UguiColorPickerPopupWidget(Node* parent)
    : UguiControlWidget<ColorPickerPopup>(parent, "ColorPickerPopup"),
      frame(Root(), "frame"),
      background(Root(), "background"),
      area(UguiScrollArea::Create(Root(), "colors")) {}

UguiColorPickerPopupWidget::~UguiColorPickerPopupWidget() = default;

void UguiColorPickerPopupWidget::Refresh(ColorPickerPopup& popup) {
  // The growth comes from FrameExtra and is not computed from FrameMargin, so changing the margin
  // alone would move the frame without resizing it.
  frame.Row(-FrameMargin, -FrameMargin, popup.width + FrameExtra, popup.height + FrameExtra, FrameFillIconId);
  background.FillRgb(BackgroundRgb, -BackgroundMargin, -BackgroundMargin, popup.width + BackgroundExtra,
                     popup.height + BackgroundExtra);
  const GridView* grid = popup.ColorGrid().get();
  area->Refresh(grid);
  const auto& colors = popup.Colors();
  while (cells.size() < colors.size())
    cells.push_back(std::make_unique<Cell>(area->Content(), static_cast<int32_t>(cells.size())));
  const int32_t pressed = popup.PressedCell();
  PickerGrid::Walk(popup.width, static_cast<int32_t>(cells.size()), [&](int32_t i, int32_t a, int32_t p) {
    Cell& cell = *cells[static_cast<size_t>(i)];
    // Covers a colour list that has become shorter than the cells, a null grid and a cell scrolled
    // out of view. The index is tested first, so colors is not read past its end further down.
    if (static_cast<size_t>(i) >= colors.size() || grid == nullptr || !grid->IsPixelVisible(p)) {
      cell.Hide();
      return;
    }
    // A press changes the swatch's inset and size and the outline's colour; the outline itself
    // stays where it is.
    const bool down = i == pressed;
    const int32_t inset = down ? PressedSwatchInset : SwatchInset;
    cell.Show(colors[static_cast<size_t>(i)], a + inset, p + inset, down ? PressedSwatchSize : SwatchSize,
              down ? PressedOutlineRgb : OutlineRgb, a + OutlineInset, p + OutlineInset);
  });
}

}  // namespace Nuvero::Game
