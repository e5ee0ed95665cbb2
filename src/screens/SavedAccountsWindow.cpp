/*
 * Lists the saved accounts with a delete button on every row and edits the login screen's vector
 * through a reference, so that vector must outlive the window. A tap on a row or the deletion of
 * the last account only starts closeDelay; Update counts it down, closes the window and then
 * reports to the owner. Buttons and their touch views are built once and matched to accounts by
 * index, so after a deletion there are more buttons than accounts and the index checks matter.
 */
#include "screens/SavedAccountsWindow.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

using Localization::Caption;

SavedAccountsWindow::SavedAccountsWindow(std::vector<AccountRecords::Account>& savedAccounts,
                                         MainScreen* ownerScreen, int32_t)
    : FeatureWindow(ownerScreen), accounts(savedAccounts) {
  hasFooterBar = false;
  // The size comes first because the list and button positions derive from width. The list's
  // height of 156 holds six rows of 26; a button ends at width - 22, inside the list's width of
  // width - 18.
  SetWindowSize(200, 200);
  const auto count = static_cast<int32_t>(accounts.size());
  listView = std::make_shared<ScrollView>(1, 10, GetContentTop() + 5, width - 18, 156, RowHeight, count);
  for (int32_t i = 0; i < count; ++i) {
    auto button = std::make_shared<Button>(width - 52, i * RowHeight + 4, 0, 0, Caption::deleteSavedAccount,
                                           this, FirstDeleteAction + i, 15);
    button->SetSize(30, 18);
    deleteButtons.push_back(button);
    deleteButtonViews.push_back(std::make_shared<NestedScrollView>(
        0, button->cx, button->cy, button->width, button->height, button->height, 1, listView.get()));
  }
}

void SavedAccountsWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::account, 2, false);
  TranslateTo(g, GetScreenX(), GetScreenY());
  BeginScrollView(g, *listView);
  const int32_t textWidth = listView->width - 60;
  for (int32_t i = 0; i < static_cast<int32_t>(deleteButtons.size()); ++i) {
    // Deleting one of three accounts leaves three buttons; the third then has no account and is
    // skipped.
    if (!listView->IsItemVisible(i) || static_cast<size_t>(i) >= accounts.size()) continue;
    PaintFrame(g, 0, i * RowHeight + 1, listView->width, RowHeight - 2, -13, 84, 5, 1, 1);
    const auto lines =
        GameFont::WrapTextToArray(GameFont::regular, accounts[static_cast<size_t>(i)][0], textWidth);
    // A name too long for the row keeps its first wrapped line, and the dots show that it was cut.
    std::u16string name = lines.empty() ? u"" : lines[0];
    if (lines.size() > 1) name += u"...";
    const int32_t p = i == listView->pressedIndex ? 1 : 0;
    GameFont::DrawString(GameFont::regular, g, name, 8 + p, i * RowHeight + 12 + p, 0,
                         static_cast<int32_t>(0xFFFFFFFFu));
    const auto& button = deleteButtons[static_cast<size_t>(i)];
    g.Translate(button->cx, button->cy);
    button->Paint(g);
    // Undoes the shift so that the next row is drawn from the list's origin again.
    g.Translate(-button->cx, -button->cy);
  }
  EndScrollView(g);
}

void SavedAccountsWindow::Update() {
  listView->UpdateScroll();
  for (size_t i = 0; i < deleteButtons.size(); ++i) {
    deleteButtons[i]->Update();
    deleteButtons[i]->forcePressed = deleteButtonViews[i]->pressedIndex >= 0;
  }
  // From 4, three ticks only count down and the fourth closes and reports; 0 means that nothing is
  // pending.
  if (closeDelay <= 0 || --closeDelay > 0) return;
  std::any picked;
  // An index outside the list, such as -1 after the last deletion, leaves the value empty, so the
  // owner gets the action without an account.
  if (pickedIndex >= 0 && static_cast<size_t>(pickedIndex) < accounts.size())
    picked = accounts[static_cast<size_t>(pickedIndex)];
  auto self = shared_from_this();  // the window leaves the stack before it reports
  MainScreen* owner = Screen();
  Close();
  if (owner) owner->DispatchAction(ChosenAction, std::move(picked), this);
}

void SavedAccountsWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  const int32_t left = listView->cx, top = listView->cy;
  const int32_t right = left + listView->width, bottom = top + listView->height;
  for (size_t i = 0; i < deleteButtons.size(); ++i) {
    const auto& button = deleteButtons[i];
    const int32_t x = left + button->cx;
    const int32_t y = top + button->cy - listView->scrollOffset;
    // A button must lie fully inside the list to be tappable: at scroll offset 10, the first row's
    // button at 4 lands 6 above the top and gets no region.
    if (x < left || y < top || x + button->width > right || y + button->height > bottom) continue;
    auto& nested = deleteButtonViews[i];
    nested->SetXY(x, y);
    regions.push_back(
        TouchRegion(button->actionId, x, y, x + button->width, y + button->height, nested, this));
  }
  regions.push_back(listView->CreateRegion(RowAction, this));
}

void SavedAccountsWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // Once a close is pending, further taps are ignored, so the picked row cannot change.
  if (closeDelay > 0) return;
  FeatureWindow::OnClick(region, x, y);
  const int32_t action = region.actionId;
  if (action >= FirstDeleteAction &&
      action < FirstDeleteAction + static_cast<int32_t>(deleteButtons.size())) {
    // Button ids run from 3000 in row order, so 3002 deletes index 2. Later accounts move up one
    // place and take over the earlier buttons.
    const auto index = static_cast<size_t>(action - FirstDeleteAction);
    if (index >= accounts.size()) return;
    accounts.erase(accounts.begin() + static_cast<std::ptrdiff_t>(index));
    AccountRecords::WriteSavedAccounts(accounts);  // a failure is logged; the list in memory lost the account
    if (accounts.empty()) {
      pickedIndex = -1;
      closeDelay = CloseDelayTicks;
    }
  } else if (action == RowAction && listView->selectedIndex >= 0) {
    pickedIndex = listView->selectedIndex;
    closeDelay = CloseDelayTicks;
  }
}

}  // namespace Nuvero::Game
