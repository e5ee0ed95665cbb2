/*
 * Fills the saved-accounts list and the labels of the password form from their window objects at
 * each refresh. The list keeps its row objects, adding some when the item count grows and hiding
 * those it does not need. RefreshContent hands each visible row to RefreshRow, which takes the
 * shortened name from DisplayNameOf and keeps the delete button bound to the right control.
 * BuildContent has to run first, since the refresh uses the elements it creates.
 */
#include "views/UguiSavedAccountsView.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiSavedAccountsView::AccountRow::AccountRow(Node* content, int32_t index)
    : UguiListRow(content, "account" + std::to_string(index)),
      DeleteButton(std::make_unique<UguiButtonWidget>(Group)) {}

void UguiSavedAccountsView::BuildContent(Node* content) {
  // The rows live under the content of the old scroll area, so they are dropped before that area
  // is replaced; RefreshContent creates new ones.
  rows.clear();
  accountArea = UguiScrollArea::Create(content, "accounts");
}

void UguiSavedAccountsView::RefreshFrame(SavedAccountsWindow&) {
  SetFrame(Caption::account, TitleCenter);
}

void UguiSavedAccountsView::RefreshContent(SavedAccountsWindow& window) {
  const ScrollView* view = window.listView.get();
  accountArea->Refresh(view);
  const int32_t items = view != nullptr ? view->itemCount : 0;
  while (static_cast<int32_t>(rows.size()) < items)
    rows.push_back(std::make_unique<AccountRow>(accountArea->Content(), static_cast<int32_t>(rows.size())));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    // The item count comes from the list view and the names from the window's accounts, so the
    // index is checked against both before accounts[i] is read.
    const bool visible =
        view != nullptr && index < items && i < window.accounts.size() && view->IsItemVisible(index);
    rows[i]->SetVisible(visible);
    if (visible) RefreshRow(*rows[i], window.accounts[i], window.deleteButtons, *view, index);
  }
}

const std::optional<std::u16string>& UguiSavedAccountsView::DisplayNameOf(
    AccountRow& row, const AccountRecords::Account* account, int32_t wrapWidth) {
  // The function returns a reference, so the case without a name needs a value that outlives the
  // call.
  static const std::optional<std::u16string> none;
  if (account == nullptr || (*account)[0].empty()) return none;
  const std::u16string& name = (*account)[0];
  const int32_t zoom = UguiView<>::Zoom();
  if (row.LayoutZoom != 0 && name == row.NameSource && wrapWidth == row.LayoutWidth && zoom == row.LayoutZoom)
    return row.DisplayName;
  // The key is stored and the old name dropped before wrapping, so a name that fails to wrap is
  // not tried again until the name, width or zoom changes.
  row.NameSource = name;
  row.LayoutWidth = wrapWidth;
  row.LayoutZoom = zoom;
  row.DisplayName.reset();
  try {
    const auto lines = GameFont::WrapTextToArray(GameFont::regular, name, wrapWidth);
    // Only the first line is kept. The dots are added after wrapping, so their width is not part
    // of wrapWidth.
    if (!lines.empty()) row.DisplayName = lines.size() > 1 ? lines[0] + u"..." : lines[0];
  } catch (const std::exception&) {
    // A name that cannot be wrapped shows no row text.
  }
  return row.DisplayName;
}

void UguiSavedAccountsView::RefreshRow(AccountRow& row, const AccountRecords::Account& account,
                                       const std::vector<std::shared_ptr<Button>>& deleteButtons,
                                       const ScrollView& view, int32_t i) {
  const int32_t size = view.itemSize;
  row.SetFrame(0, i * size + 1, view.width, RowFrameHeight, RowFill);
  const auto& display = DisplayNameOf(row, &account, view.width - NameRightMargin);
  Button* button =
      static_cast<size_t>(i) < deleteButtons.size() ? deleteButtons[static_cast<size_t>(i)].get() : nullptr;
  UguiDraw::SetVisible(row.Name->Node(), display.has_value());
  UguiDraw::SetVisible(row.DeleteButton->Root(), display.has_value() && button != nullptr);
  if (!display) return;
  // The pressed row's name shifts by one in both directions: with an item size of 25, the name of
  // row 2 sits at (8, 62), or at (9, 63) while pressed.
  const int32_t p = i == view.pressedIndex ? 1 : 0;
  row.Name->SetText(*display);
  row.Name->SetPosition(NameX + p, i * size + p + NameDrop);
  if (button == nullptr) return;
  // Rows are reused by index, so after the list changes this row may face another button; binding
  // is repeated only then.
  if (row.DeleteButton->Control() != button) row.DeleteButton->Bind(button);
  row.DeleteButton->MoveTo(button->cx, button->cy);
  row.DeleteButton->Refresh();
}

void UguiChangePasswordView::BuildContent(Node* content) {
  // The empty text and the y of 0 are provisional; RefreshContent sets both from the captions and
  // the window's layoutY.
  account = UguiDraw::PlainText(content, "account", u"", LabelX, 0, UguiDraw::AlignLeft, White);
  oldPassword = UguiDraw::PlainText(content, "oldPassword", u"", LabelX, 0, UguiDraw::AlignLeft, White);
  newPassword = UguiDraw::PlainText(content, "newPassword", u"", LabelX, 0, UguiDraw::AlignLeft, White);
}

void UguiChangePasswordView::RefreshFrame(ChangePasswordWindow&) {
  SetFrame(Caption::changePassword, TitleCenter);
}

void UguiChangePasswordView::RefreshContent(ChangePasswordWindow& window) {
  // With no captions loaded the label stays blank, as element 0 would not exist.
  account->SetText(Caption::accountInputLabels.empty() ? std::u16string() : Caption::accountInputLabels[0]);
  account->SetPosition(LabelX, window.layoutY + AccountDrop);
  oldPassword->SetText(Caption::oldPasswordLabel);
  oldPassword->SetPosition(LabelX, window.layoutY + OldPasswordDrop);
  newPassword->SetText(Caption::newPasswordLabel);
  newPassword->SetPosition(LabelX, window.layoutY + NewPasswordDrop);
}

}  // namespace Nuvero::Game
