// The text fields that the debug snapshot lists for each kind of component.
#include <algorithm>

#include "automation/DebugState.h"
#include "features/quests/GameMenuWindow.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/CuaSoDanhSach.h"
#include "features/events/EventWindow.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/VxmmWindow.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DisconnectDialog.h"
#include "ui/GuidePopup.h"
#include "ui/InfoPopup.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/MultiLineTextBox.h"
#include "ui/NoticeDialog.h"
#include "ui/RadioButton.h"
#include "ui/TextBox.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"

namespace Nuvero::Game::Debugging {

namespace {

using TextList = std::vector<std::u16string>;

void Add(TextList& list, const std::u16string& text) {
  DebugState::AddText(list, text);
}

void Add(TextList& list, const std::vector<std::u16string>& texts) {
  const size_t count = std::min(texts.size(), DebugState::MaxArrayTexts);
  for (size_t i = 0; i < count; ++i) DebugState::AddText(list, texts[i]);
}

// The text fields a class declares itself, in declaration order.
template <typename T, auto... Fields>
void ListOwn(const UiComponent& component, TextList& list) {
  if (const auto* object = dynamic_cast<const T*>(&component)) (Add(list, object->*Fields), ...);
}

using Lister = void (*)(const UiComponent&, TextList&);

// The item popup paints its own buttons: their texts, then the description lines.
void ListItemInfo(const UiComponent& component, TextList& list) {
  const auto* popup = dynamic_cast<const ItemInfoPopup*>(&component);
  if (popup == nullptr) return;
  for (const auto& button : popup->actionButtons)
    if (button) Add(list, button->text);
  const size_t count = std::min(popup->lines.size(), DebugState::MaxArrayTexts);
  for (size_t i = 0; i < count; ++i) Add(list, popup->lines[i].text);
}

// The quick-action bar: its buttons while collapsed, the item popup once expanded.
void ListQuickAction(const UiComponent& component, TextList& list) {
  const auto* bar = dynamic_cast<const ItemQuickActionPopup*>(&component);
  if (bar == nullptr) return;
  if (bar->IsExpanded()) {
    if (bar->infoPopup) ListItemInfo(*bar->infoPopup, list);
    return;
  }
  for (const auto& button : bar->Buttons())
    if (button) Add(list, button->text);
}

// The menu paints its rows from its option list.
void ListGameMenu(const UiComponent& component, TextList& list) {
  const auto* menu = dynamic_cast<const GameMenuWindow*>(&component);
  if (menu != nullptr && menu->menuItems) Add(list, menu->menuItems->labels);
}

// One entry per class with text fields: a class comes before its base classes,
// so that an object's texts are listed from its own class down to the root.
// A class joins here with its string and string-list fields. Never list a field
// that holds a password, a saved password or a key.
constexpr Lister Classes[] = {
    &ListOwn<CurseCaptchaDialog, &CurseCaptchaDialog::casterName>,
    &ListOwn<VxmmWindow, &VxmmWindow::TITLE, &VxmmWindow::TOTAL_BAC, &VxmmWindow::WINNER_INFO,
             &VxmmWindow::myMoney>,
    &ListOwn<MessageDialog, &MessageDialog::lines, &MessageDialog::message, &MessageDialog::title>,
    &ListOwn<DisconnectDialog, &DisconnectDialog::lines, &DisconnectDialog::message,
             &DisconnectDialog::title>,
    &ListOwn<NoticeDialog, &NoticeDialog::title, &NoticeDialog::lines>,
    &ListOwn<CurrencyTextBox, &CurrencyTextBox::formattedAmount>,
    &ListOwn<MultiLineTextBox, &MultiLineTextBox::wrappedLines>,
    &ListOwn<TextBox, &TextBox::maskedText, &TextBox::displayText, &TextBox::hint, &TextBox::text,
             &TextBox::lastText>,
    &ListOwn<Button, &Button::text>,
    &ListOwn<CheckBox, &CheckBox::text>,
    &ListOwn<RadioButton, &RadioButton::text>,
    &ListOwn<ComboBox, &ComboBox::displayLabels>,
    &ListOwn<GuidePopup, &GuidePopup::lines>,
    &ListOwn<InfoPopup, &InfoPopup::lines, &InfoPopup::title>,
    &ListItemInfo,
    &ListQuickAction,
    &ListGameMenu,
    &ListOwn<MenuPopup, &MenuPopup::labels>,
    &ListOwn<TextPopup, &TextPopup::lines>,
    &ListOwn<TooltipPopup, &TooltipPopup::lines>,
};

}  // namespace

std::u16string DebugState::RegionText(const UiComponent& owner, const TouchRegion& region) {
  if (const auto* event = dynamic_cast<const EventWindow*>(&owner)) return event->RegionLabel(region);
  if (const auto* welfare = dynamic_cast<const PhucLoiWindow*>(&owner)) return welfare->RegionLabel(region);
  if (const auto* list = dynamic_cast<const Tabs::CuaSoDanhSach*>(&owner)) return list->RegionLabel(region);
  // The battle pass paints its own buttons and tabs: each region names what it presses.
  const auto* pass = dynamic_cast<const BattlePassWindow*>(&owner);
  if (pass == nullptr) return {};
  if (region.actionId == BattlePassWindow::TicketTabAction) return BattlePassLayout::TicketTabText;
  if (region.actionId == BattlePassWindow::TaskTabAction) return BattlePassLayout::TaskTabText;
  const auto* target = std::any_cast<BattlePassWindow::Target>(&region.tag);
  if (target == nullptr) return {};
  const auto at = [&](const std::vector<std::shared_ptr<Button>>& buttons) -> std::u16string {
    const auto index = static_cast<size_t>(target->index);
    return index < buttons.size() && buttons[index] ? buttons[index]->text : std::u16string();
  };
  using Kind = BattlePassWindow::Target::Kind;
  switch (target->kind) {
    case Kind::FreeClaim:
      return at(pass->FreeButtons());
    case Kind::VipClaim:
      return at(pass->VipButtons());
    case Kind::TaskClaim:
      return at(pass->TaskButtons());
    case Kind::BuyVip:
      return pass->VipButton() ? pass->VipButton()->text : std::u16string();
    case Kind::FreeCell:
    case Kind::VipCell:
      return {};
  }
  return {};
}

void DebugState::CollectFieldTexts(const UiComponent& component, std::vector<std::u16string>& list) {
  for (Lister lister : Classes) lister(component, list);
}

}  // namespace Nuvero::Game::Debugging
