/*
 * Shows options as rows in a scroll view and reports the chosen one after a short delay. OnClick
 * stores the tapped row and starts a countdown; Update runs it down, writes the choice into the
 * option list, then asks the screen to close the dialog and to run the list's action. With
 * notifyOnSelect off, only the list's selected index changes.
 */
#include "ui/ListDialog.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"

namespace Nuvero::Game {

using Localization::Caption;

ListDialog::ListDialog(std::shared_ptr<OptionList> optionList, MainScreen* owner, int32_t, bool)
    : UiWindow(owner), options(std::move(optionList)) {
  SetWindowSize(200, 200);
  // Reads the member, since optionList has been moved from. The row count given to the scroll view
  // is fixed here.
  const int32_t rows = options ? static_cast<int32_t>(options->labels.size()) : 0;
  listView = std::make_shared<ScrollView>(1, 3, 29, width - 6, height - 62, RowHeight, rows);
}

void ListDialog::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::list, textAlign, hasFooterBar);
  BeginScrollView(g, *listView);
  const int32_t rows = options ? static_cast<int32_t>(options->labels.size()) : 0;
  const int32_t viewWidth = listView->width;
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t shift = i == listView->pressedIndex ? 1 : 0;
    if (i == listView->selectedIndex) {
      g.SetColor(0x6D767A);
      g.FillRect(0, RowHeight * i + 2, viewWidth, 33);
    }
    const int32_t x = textAlign == Graphics::AlignCenter ? width / 2 : 20;
    GameFont::DrawString(GameFont::regular, g, options->labels[i], x + shift, RowHeight * i + 17 + shift,
                         textAlign, static_cast<int32_t>(0xFFFFFFFFu));
    g.SetColor(0x18333F);
    g.FillRect(15, RowHeight * (i + 1), viewWidth - 30, 1);
    g.SetColor(0x6D767A);
    g.FillRect(15, RowHeight * (i + 1) + 1, viewWidth - 30, 1);
  }
  EndScrollView(g);
}

void ListDialog::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  AddDragRegions(regions);
  regions.push_back(listView->CreateRegion(ListActionId, this));
}

void ListDialog::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId != ListActionId) {
    UiWindow::OnClick(region, x, y);
    return;
  }
  // A countdown in progress ignores further taps, so the first pick stands.
  if (selectDelay != 0 || listView->selectedIndex < 0) return;
  pressedRegion = region;
  pickedIndex = listView->selectedIndex;
  selectDelay = PickDelayTicks;
}

void ListDialog::Update() {
  listView->UpdateScroll();
  if (selectDelay <= 0) return;
  // A delay of 4 counts 3, 2, 1, 0, so the pick takes effect on the fourth Update.
  if (--selectDelay > 0) return;
  // Closing may drop the last reference to this dialog, and options is still read after it.
  auto keepAlive = weak_from_this().lock();
  if (options) options->selectedIndex = pickedIndex;
  pressedRegion.reset();
  MainScreen* owner = Screen();
  if (notifyOnSelect && owner != nullptr && options) {
    // The cast matters: std::any matches exact types, and the screen looks for a UiContainer
    // pointer, not a ListDialog pointer.
    owner->DispatchAction(StandardActionId::CloseWindow, static_cast<UiContainer*>(this), this);
    owner->DispatchAction(options->actionId, options, this);
  }
}

}  // namespace Nuvero::Game
