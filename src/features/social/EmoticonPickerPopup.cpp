/*
 * Shows the emoticons of TextTag in a scrolling grid and reports the picked one to its owner. A
 * click does not report at once: it stores the cell and starts a countdown, which Update runs down
 * before it sends the emoticon's code and removes the popup. Painting and picking share one index,
 * the position in TextTag's list.
 */
#include "features/social/EmoticonPickerPopup.h"

#include <string>

#include "features/social/PickerGrid.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/TextTag.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

EmoticonPickerPopup::EmoticonPickerPopup(int32_t x, int32_t y, int32_t action, UiContainer* owner)
    : actionId(action) {
  parent = owner;
  SetXY(x, y);
  SetSize(PopupWidth, PopupHeight);
  emoticonGrid = std::make_shared<GridView>(1, 0, 0, width, height, cellSize, GridRows, GridColumns);
}

int32_t EmoticonPickerPopup::IconOf(int32_t index) {
  const auto& tags = TextTag::allTags();
  // An index without a tag gives icon 0 instead of reading past the list.
  if (index < 0 || static_cast<size_t>(index) >= tags.size()) return 0;
  return tags[static_cast<size_t>(index)].iconId;
}

int32_t EmoticonPickerPopup::PressedCell() const {
  return emoticonGrid ? emoticonGrid->pressedCell : -1;
}

void EmoticonPickerPopup::Paint(Graphics& g) {
  PaintFrame(g, -FrameMargin, -FrameMargin, width + 2 * FrameMargin, height + 2 * FrameMargin,
             FrameFillIconId, FrameCornerIconId, FrameEdgeIconId, 1, 1);
  BeginScrollView(g, *emoticonGrid);
  const int32_t pressed = PressedCell();
  const auto tagCount = static_cast<int32_t>(TextTag::allTags().size());
  // Takes the smaller of the two counts, so no cell is drawn without a tag behind it.
  PickerGrid::Walk(width, emoticonCount < tagCount ? emoticonCount : tagCount,
                   [&](int32_t i, int32_t a, int32_t p) {
                     if (!emoticonGrid->IsPixelVisible(p)) return;
                     // The pressed icon moves one pixel right and down as feedback.
                     const int32_t inset = i == pressed ? IconInset + 1 : IconInset;
                     IconManager::DrawClientIcon(g, IconOf(i), 0, a + inset, p + inset, 0);
                   });
  EndScrollView(g);
}

void EmoticonPickerPopup::Update() {
  emoticonGrid->UpdateScroll();
  if (closeCountdown <= 0) return;
  // From 2, the first tick leaves 1 and returns; the second reaches 0 and sends the pick.
  if (--closeCountdown > 0) return;
  const auto& tags = TextTag::allTags();
  if (parent != nullptr && pickedCell >= 0 && static_cast<size_t>(pickedCell) < tags.size())
    parent->DispatchAction(actionId, tags[static_cast<size_t>(pickedCell)].code, this);
  // Comes last, as the dispatch above still needs the parent and hands it this popup.
  RemoveFromParent();
}

void EmoticonPickerPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  regions.push_back(emoticonGrid->CreateRegion(GridAction, this));
}

void EmoticonPickerPopup::OnClick(const TouchRegion&, int32_t, int32_t) {
  // While the popup is closing, further clicks are ignored, so the first pick stands and the
  // countdown is not restarted.
  if (closeCountdown > 0) return;
  const int32_t cell = emoticonGrid->selectedIndex;
  if (cell < 0 || cell >= emoticonCount) return;
  pickedCell = cell;
  closeCountdown = CloseTicks;
}

}  // namespace Nuvero::Game
