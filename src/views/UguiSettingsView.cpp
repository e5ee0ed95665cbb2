/*
 * Fills the settings window's own pieces according to the selected page. RefreshContent decides
 * which page extras are visible and calls RefreshHotkeys just for the hotkey page. That method
 * lays out a pooled row for each action in view, between the pool's Begin and End calls.
 * BuildContent must have created the nodes before a refresh.
 */
#include "views/UguiSettingsView.h"

#include "data/Caption.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiSettingsView::HotkeyRow::HotkeyRow(Node* content, int32_t)
    : root(UguiDraw::Group(content, "hotkey", 0, 0)),
      name(UguiDraw::PlainText(root, "name", u"", HotkeyNameX, 0, UguiDraw::AlignLeft, White)),
      button(std::make_unique<UguiButtonWidget>(root)) {}

void UguiSettingsView::BuildContent(Node* content) {
  tabBar = UguiTabBar::Create(content, "tabs");
  autoLabel =
      UguiDraw::PlainText(content, "autoTrainLabel", u"", AutoLabelX, AutoLabelY, UguiDraw::AlignLeft, White);
  hotkeyGroup = UguiDraw::Group(content, "hotkeys", 0, 0);
  hotkeyPanel = UguiPanelFrame::Create(hotkeyGroup, "panel");
  hotkeyArea = UguiScrollArea::Create(hotkeyGroup, "list");
  hotkeyScrollBar = UguiScrollBar::Create(hotkeyGroup, "scrollBar");
  // The factory captures this node pointer by value, because the pool may call it after this local
  // is gone.
  Node* rows = hotkeyArea->Content();
  hotkeyRows = UguiKeyedRowPool<HotkeyRow>(
      [rows](int32_t slot) { return std::make_unique<HotkeyRow>(rows, slot); },
      [](HotkeyRow& row, bool visible) { UguiDraw::SetVisible(row.root, visible); },
      UguiKeyedRowPool<HotkeyRow>::Reuse::KeepPerKey);
}

void UguiSettingsView::RefreshFrame(SettingsTab&) {
  SetFrame(Caption::settings, TitleCenter);
}

void UguiSettingsView::RefreshContent(SettingsTab& window) {
  tabBar->Refresh(window.tabBar.get());
  const int32_t page = window.SelectedPage();
  // The size test guards the index used below: option 2 needs at least three captions.
  const bool autoShown = page == AutoPage && Caption::autoPlayOptions.size() > AttackRangeOption;
  UguiDraw::SetVisible(autoLabel->Node(), autoShown);
  if (autoShown) autoLabel->SetText(Caption::autoPlayOptions[AttackRangeOption]);
  // RefreshHotkeys dereferences hotkeyView without a test, so the null check belongs to this
  // condition.
  const bool hotkeysShown = page == HotkeyPage && window.hotkeyView != nullptr;
  UguiDraw::SetVisible(hotkeyGroup, hotkeysShown);
  if (hotkeysShown) RefreshHotkeys(window);
}

void UguiSettingsView::RefreshHotkeys(SettingsTab& window) {
  ScrollView& view = *window.hotkeyView;
  hotkeyPanel->Set(30, window.GetContentTop() + 25, window.width - 68, window.height - 72, -22, 84, 5, 1, 1);
  hotkeyArea->Refresh(&view);
  hotkeyRows.Begin();
  const auto& buttons = window.hotkeyButtons;
  const size_t names = Caption::hotkeyActionNames.size();
  // Stops at the shorter list, so both the button and its caption exist for each k.
  for (size_t k = 0; k < buttons.size() && k < names; ++k) {
    const int32_t top = static_cast<int32_t>(k) * view.itemSize;
    // Actions out of view take no row. The key k stays the action's index, so scrolling does not
    // renumber the rows.
    if (!view.IsPixelVisible(top)) continue;
    HotkeyRow& row = hotkeyRows.Take(static_cast<int32_t>(k));
    row.name->SetText(Caption::hotkeyActionNames[k]);
    row.name->SetPosition(HotkeyNameX, top + HotkeyNameDrop);
    Button* button = buttons[k].get();
    UguiDraw::SetVisible(row.button->Root(), button != nullptr);
    if (button == nullptr) continue;
    // Binding happens again only when the row's button object changed; position and look are
    // refreshed either way.
    if (row.button->Control() != button) row.button->Bind(button);
    row.button->MoveTo(button->cx, button->cy);
    row.button->Refresh();
  }
  hotkeyRows.End();
  hotkeyScrollBar->Refresh(&view, ScrollBarOffsetX, ScrollBarOffsetY);
}

}  // namespace Nuvero::Game
