/*
 * Builds, paints and drives small panels whose text is cut into lines up front and scrolled
 * through a ScrollView. Each Paint notes the graphics translation on entry and comes back to it,
 * since scroll views and buttons move it. Update steps the scroll views and copies their pressed
 * state to the buttons, while clicks arrive as regions told apart by action id. The menu differs:
 * a pick goes to the parent as an action, and the popup removes itself some updates later.
 */
#include "ui/Popup.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/GuidePopup.h"
#include "ui/InfoPopup.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int8_t Vertical = 1;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t GuideText = static_cast<int32_t>(0xFFFFE6A8u);

int32_t Count(const std::vector<std::u16string>& lines) {
  return static_cast<int32_t>(lines.size());
}

// Whether row i of a vertical view shows at its current scroll.
bool IsRowVisible(const ScrollView& view, int32_t i) {
  // A partly shown row counts as visible. With rows of 12 and a scroll of 30, row 1 spans -18 to
  // -6 and is skipped, while row 2 spans -6 to 6 and is drawn.
  const int32_t top = i * view.itemSize - view.scrollOffset;
  return top + view.itemSize > 0 && top < view.height;
}

// The point on the screen of the popup's top-left corner.
void CentreOnScreen(SizedEntity& popup, const UiContainer* parent) {
  const auto& data = DataCenter::GetInstance();
  const int32_t px = parent != nullptr ? parent->cx : 0, py = parent != nullptr ? parent->cy : 0;
  // Positions are relative to the parent, so its own offset is taken off: a popup 240 wide on a
  // screen of 480, in a parent at 50, gets x = 120 - 50 = 70. The popup's size must be set before
  // this is called.
  popup.SetXY((data.widthScreen - popup.width) / 2 - px, (data.heightScreen - popup.height) / 2 - py);
}
}  // namespace

// ---- Popup --------------------------------------------------------------------

std::vector<std::shared_ptr<ScrollView>> Popup::CreateButtonViews(
    const std::vector<std::shared_ptr<Button>>& buttons) {
  // Sized up front so that views[i] belongs to buttons[i]; a missing button leaves a null slot,
  // which UpdateButtonPress skips.
  std::vector<std::shared_ptr<ScrollView>> views(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& b = buttons[i];
    if (b) views[i] = std::make_shared<ScrollView>(Vertical, b->cx, b->cy, b->width, b->height, b->height, 1);
  }
  return views;
}

void Popup::PaintButtons(Graphics& g, const std::vector<std::shared_ptr<Button>>& buttons, int32_t originX,
                         int32_t originY) {
  for (const auto& b : buttons) {
    if (!b) continue;
    // Goes back to the popup's origin for each button, because Translate is relative: without this
    // the second button would also be shifted by the first one's place.
    TranslateTo(g, originX, originY);
    g.Translate(b->cx, b->cy);
    b->Paint(g);
  }
}

void Popup::UpdateButtonPress(const std::vector<std::shared_ptr<Button>>& buttons,
                              const std::vector<std::shared_ptr<ScrollView>>& views) {
  for (size_t i = 0; i < views.size() && i < buttons.size(); ++i) {
    if (!buttons[i] || !views[i]) continue;
    views[i]->UpdateScroll();
    // The view's pressedIndex is -1 when nothing is held; the button takes its pressed look from
    // that.
    buttons[i]->forcePressed = views[i]->pressedIndex != -1;
  }
}

void Popup::RemoveFromParent() {
  if (parent != nullptr) parent->RemoveControl(this);
}

// ---- GuidePopup ----------------------------------------------------------------

GuidePopup::GuidePopup(UiContainer* owner, const std::u16string& guideText) {
  parent = owner;
  SetSize(230, 180);
  CentreOnScreen(*this, owner);
  // The text is wrapped at 230 - 18 = 212 and drawn 8 from the left in a view 226 wide, which
  // leaves 6 free on the right. The size must therefore be set first.
  lines = GameFont::WrapTextToArray(GameFont::regular, guideText, width - 18);
  // The view is 180 - 62 = 118 high and starts at 28, so it ends at 146, above the button at 154.
  textView = std::make_shared<ScrollView>(Vertical, 2, 28, width - 4, height - 62, LINE_H, Count(lines));
  auto confirm = std::make_shared<Button>(177, 154, 0, 0, Caption::confirm, owner, CMD_DONG, 7);
  confirm->SetSize(49, 22);
  buttons = {confirm};
  // The views copy each button's place and size, so this has to follow SetSize on the button.
  buttonViews = CreateButtonViews(buttons);
}

void GuidePopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -11, 55, 56);
  GameFont::DrawText(GameFont::regular, g, u"Hướng dẫn", width / 2, 9, Graphics::AlignCenter, GuideText,
                     static_cast<int32_t>(0xFF633600u));
  // This inner frame reaches 5 beyond the text view above and below, hence the 10 added to its
  // height.
  PaintFrame(g, 2, textView->cy - 5, width - 4, textView->height + 10, 3, 55, 56);
  BeginScrollView(g, *textView);
  for (int32_t i = 0; i < Count(lines); ++i) {
    if (IsRowVisible(*textView, i))
      GameFont::DrawText(GameFont::regular, g, lines[i], 8, LINE_H * i + 4, 0, White, 0);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  PaintButtons(g, buttons, originX, originY);
  TranslateTo(g, originX, originY);
}

void GuidePopup::Update() {
  textView->UpdateScroll();
  UpdateButtonPress(buttons, buttonViews);
}

void GuidePopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The button and text regions are listed before the one that covers the whole popup. OnClick
  // answers only CMD_DONG, so a click reported under another id leaves the popup open.
  regions.push_back(buttonViews[0]->CreateRegion(CMD_DONG, this));
  regions.push_back(textView->CreateRegion(CMD_SCROLL, this));
  regions.emplace_back(WholePopupActionId, 0, 0, width, height, nullptr, this);
}

void GuidePopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == CMD_DONG) Close();
}

// ---- InfoPopup -----------------------------------------------------------------

InfoPopup::InfoPopup(int32_t, int32_t, UiContainer* owner, const std::u16string& content,
                     const std::u16string& popupTitle)
    : title(popupTitle) {
  SetSize(240, 155);
  CentreOnScreen(*this, owner);
  parent = owner;
  // Must exist before SetContent runs, because that method builds the button's view from it.
  closeButton = std::make_shared<Button>(221, 5, 0, 0, u"", owner, CloseActionId, 52);
  SetContent(content);
}

void InfoPopup::SetContent(const std::u16string& content) {
  // A standard exception is printed and goes no further. The views may then still be unset, which
  // is why Paint, Update and CreateTouchRegions test them for null.
  try {
    lines = TextExtensions::SplitWithoutTrailingEmpty(content, u"\r\n");
    // A new view is made for each new content, so no scroll position carries over from the old
    // text. Its height of 120 holds ten rows of 12.
    textView = std::make_shared<ScrollView>(Vertical, 5, 30, width - 10, 120, 12, Count(lines));
    closeButtonView = CreateButtonViews({closeButton})[0];
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void InfoPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -11, 55, 56);
  g.SetColor(0xFCF497);
  g.DrawLine(3, 25, width - 3, 25);
  GameFont::DrawString(GameFont::seagull, g, title, width / 2, 13, Graphics::AlignCenter,
                       static_cast<int32_t>(0xFFFFF600u), Black);
  if (textView) {
    BeginScrollView(g, *textView);
    for (int32_t i = 0; i < Count(lines); ++i) {
      if (IsRowVisible(*textView, i))
        GameFont::DrawString(GameFont::regular, g, lines[i], 5, 6 + 12 * i, 0, White);
    }
    EndScrollView(g);
  }
  TranslateTo(g, originX + closeButton->cx, originY + closeButton->cy);
  closeButton->Paint(g);
  TranslateTo(g, originX, originY);
}

void InfoPopup::Update() {
  if (textView) textView->UpdateScroll();
  if (closeButtonView) {
    closeButtonView->UpdateScroll();
    closeButton->forcePressed = closeButtonView->pressedIndex != -1;
  }
}

void InfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (textView) regions.push_back(textView->CreateRegion(TextActionId, this));
  if (closeButtonView) regions.push_back(closeButtonView->CreateRegion(CloseActionId, this));
  // Covers the whole popup under TextActionId, which OnClick ignores; only CloseActionId removes
  // the popup.
  regions.emplace_back(TextActionId, 0, 0, width, height, nullptr, this);
}

void InfoPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == CloseActionId) RemoveFromParent();
}

// ---- MenuPopup -----------------------------------------------------------------

MenuPopup::MenuPopup(int32_t x, int32_t y, UiContainer* owner, std::shared_ptr<OptionList> optionList)
    : options(std::move(optionList)) {
  parent = owner;
  SetXY(x, y);
  if (options) {
    for (const auto& label : options->labels) {
      // The part before the first comma is the row's label and the rest are its sub-menu:
      // "Sort,Up,Down" gives the row "Sort" with the sub-labels "Up" and "Down".
      auto pieces = Utils::Split(label, u",");
      labels.push_back(pieces.empty() ? std::u16string() : pieces[0]);
      if (pieces.size() > 1) {
        subLabels.emplace_back(pieces.begin() + 1, pieces.end());
      } else {
        // Even a row without a sub-menu gets an entry, so that subLabels[i] stays in step with
        // labels[i] and with the option values.
        subLabels.emplace_back();
      }
    }
  }
  LayoutRows();
}

// Sizes the panel and makes a new list view for the current labels, both at construction and when
// a sub-menu replaces them. The height is capped at MaxVisibleRows rows plus a margin of 5 above
// and below, and the width is at least 110: a widest label of 130 gives 150.
void MenuPopup::LayoutRows() {
  const int32_t rows = std::min(Count(labels), MaxVisibleRows);
  SetSize(110, RowHeight * rows + 10);
  const int32_t widest = GameFont::GetMaxWidth(GameFont::regular, labels) + 20;
  if (widest > width) SetSize(widest, height);
  // The view still gets the full number of labels, so rows beyond the visible ones are reached by
  // scrolling.
  listView =
      std::make_shared<ScrollView>(Vertical, 5, 5, width - 10, RowHeight * rows, RowHeight, Count(labels));
}

void MenuPopup::SetNarrowLayout(int32_t) {
  // Starts from a width of 70 in place of 110 and keeps the present height, so it relies on
  // LayoutRows having run.
  SetSize(70, height);
  const int32_t widest = GameFont::GetMaxWidth(GameFont::regular, labels) + 20;
  if (widest > width) SetSize(widest, height);
  listView = std::make_shared<ScrollView>(
      Vertical, 5, 5, 60, RowHeight * std::min(Count(labels), MaxVisibleRows), RowHeight, Count(labels));
  isNarrow = true;
}

void MenuPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -14, 84, 5, 1, 1);
  BeginScrollView(g, *listView);
  for (int32_t i = 0; i < Count(labels); ++i) {
    int32_t lx = 5, ly = RowHeight * i + 7;
    // The selected test comes first, so a row that is both selected and pressed gets the bar and
    // not the one-pixel shift.
    if (i == listView->selectedIndex) {
      g.SetColor(0x864219);
      g.FillRect(0, RowHeight * i - 1, listView->width, RowHeight);
    } else if (i == listView->pressedIndex) {
      lx = 6;
      ly = RowHeight * i + 8;
    }
    GameFont::DrawRichString(GameFont::regular, g, labels[i], lx, ly, 0, White, Black);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void MenuPopup::Update() {
  listView->UpdateScroll();
  // Zero means that no close is pending. A count of 3 drops to 2, then 1, and the third update
  // removes the popup.
  if (closeCountdown == 1) {
    // Cleared before the removal, so no member is touched once the parent has let go of the popup.
    closeCountdown = 0;
    RemoveFromParent();
  } else if (closeCountdown > 1) {
    --closeCountdown;
  }
}

void MenuPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The parent is passed as the region's target, where the guide, info and text popups pass
  // themselves.
  regions.push_back(listView->CreateRegion(options ? options->actionId : 0, parent));
}

void MenuPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (!options) return;
  const int32_t s = listView->selectedIndex;
  if (s < 0) return;
  int32_t action = 0;
  // A row without a matching value yields action 0.
  auto valueAt = [this](int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(options->values.size()) ? options->values[i] : 0;
  };
  // The open sub-menu's top-level row (-1 at the top level), then the pick in
  // the sub-menu, where the parent reads it.
  int32_t& subIndex = options->subIndex;
  // Relies on subIndex being -1 when the menu is first shown. Picking a row with sub-labels only
  // stores that row, swaps in its labels and returns; the parent hears nothing until a final pick.
  if (subIndex == -1) {
    if (s < static_cast<int32_t>(subLabels.size()) && !subLabels[s].empty()) {
      subIndex = s;
      labels = subLabels[s];
      listView->selectedIndex = -1;
      LayoutRows();
      return;
    }
    action = valueAt(s);
  } else {
    // The action is that of the top-level row, so it is read before subIndex is overwritten. With
    // values {5, 9}, opening row 0 and picking its second sub-label sends action 5 with subIndex
    // 1.
    action = valueAt(subIndex);
    subIndex = s;
  }
  lastActionId = action;
  (void)region;
  if (parent != nullptr) parent->OnAction(action, options, parent);
  // The parent has been told by now; the popup stays for CloseDelayTicks updates, which Update
  // counts down.
  closeCountdown = CloseDelayTicks;
}

// ---- TextPopup -----------------------------------------------------------------

TextPopup::TextPopup(int32_t x, int32_t y, int32_t w, UiContainer* owner, const std::u16string& text) {
  parent = owner;
  SetXY(x, y);
  lines = GameFont::WrapTextToArray(GameFont::regular, text, w - 20);
  // At most ten lines show at once. The panel adds 10 to that but is never lower than 100: h = 60
  // gives 100, h = 160 gives 170.
  const int32_t h = LineHeight * std::min(Count(lines), 10);
  SetSize(w, std::max(h + 10, 100));
  buttons = {std::make_shared<Button>(w - 17, 3, 0, 0, u"", owner, CloseActionId, 52)};
  buttonViews = CreateButtonViews(buttons);
  // The view keeps the text's height h even when the panel has been raised to 100.
  textView = std::make_shared<ScrollView>(Vertical, 0, 5, w, h, LineHeight, Count(lines));
}

void TextPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -11, 55, 56);
  BeginScrollView(g, *textView);
  for (int32_t i = 0; i < Count(lines); ++i) {
    GameFont::DrawString(GameFont::regular, g, lines[i], 8, LineHeight * i + 5, 0, White, Black);
  }
  EndScrollView(g);
  PaintButtons(g, buttons, originX, originY);
  TranslateTo(g, originX, originY);
  // Drawn after the return to the popup's origin, since its offsets would otherwise count from
  // wherever the button painting left off.
  textView->PaintScrollBar(g, -21, -5);
}

void TextPopup::Update() {
  textView->UpdateScroll();
  UpdateButtonPress(buttons, buttonViews);
}

void TextPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  regions.push_back(buttonViews[0]->CreateRegion(buttons[0]->actionId, this));
  regions.push_back(textView->CreateRegion(TextActionId, this));
}

void TextPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == CloseActionId) RemoveFromParent();
}

// ---- TooltipPopup --------------------------------------------------------------

TooltipPopup::TooltipPopup(int32_t x, int32_t y, UiContainer* owner, const std::u16string& text) {
  parent = owner;
  SetXY(x, y);
  lines = GameFont::WrapTextToArray(GameFont::regular, text, 106);
  const int32_t n = Count(lines);
  // Up to eight lines the panel fits the text; from nine on it stays at 114 and the text scrolls
  // in a view of 104. The view below uses the same limit, so the panel is 10 higher than its view
  // in both cases.
  SetSize(120, n < 9 ? LineHeight * n + 10 : 114);
  textView = std::make_shared<ScrollView>(Vertical, 0, 5, 120, n < 9 ? LineHeight * n : 104, LineHeight, n);
}

void TooltipPopup::Paint(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, -12, 380, -12);
  BeginScrollView(g, *textView);
  for (int32_t i = 0; i < Count(lines); ++i) {
    GameFont::DrawText(GameFont::regular, g, lines[i], 8, LineHeight * i + 5, 0, GuideText, 0);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void TooltipPopup::Update() {
  textView->UpdateScroll();
}

}  // namespace Nuvero::Game
