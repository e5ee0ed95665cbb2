/*
 * Shows one of two groups built once under the page root: the own character's slots, one at a time
 * with details and prices, or another character's list of powers. Build must run first, since
 * Refresh only moves, fills and toggles what Build created. Refresh picks the group, then
 * RefreshUnlock or RefreshOthers lays it out from the window's current size, tab bar and page.
 * Labels, bands and rows are pooled, so spare ones are hidden rather than removed.
 */
#include "features/items/views/UguiCharacterNoiTaiSubPage.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Labels start at (0, 0); the refresh methods position them before or while they are shown,
// because the layout depends on the window.
UguiLabel* Label(UguiDraw::Node* parent, const std::string& name, const GameFont::Font& font,
                 const std::u16string& text, int32_t align, int32_t argb) {
  return UguiDraw::Text(parent, name, *font, text, 0, 0, align, argb);
}

void Show(UguiLabel* label, bool visible) {
  UguiDraw::SetVisible(label->Node(), visible);
}

// Without a game screen the result is a static empty list, so callers get a reference in both
// cases and need no null check.
const UguiCharacterNoiTaiSubPage::Slots& OwnSlots() {
  static const UguiCharacterNoiTaiSubPage::Slots none;
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->arrNoiTaiSlot : none;
}

}  // namespace

// ---- Price band ---------------------------------------------------------------------------------

UguiCharacterNoiTaiSubPage::PriceBand::PriceBand(Node* parent, const std::string& name)
    : group(UguiDraw::Group(parent, name, 0, 0)),
      frame(UguiPanelFrame::Create(group, "frame")),
      price(Label(group, "price", GameFont::regular, u"", UguiDraw::AlignLeft, PriceColor)),
      currency(Label(group, "currency", GameFont::regular, u"", UguiDraw::AlignRight, WhiteColor)) {}

UguiCharacterNoiTaiSubPage::PriceBand::~PriceBand() = default;

void UguiCharacterNoiTaiSubPage::PriceBand::Show(int32_t centerX, int32_t bandY, int64_t amount,
                                                 const std::u16string& currencyName) {
  UguiDraw::SetVisible(group, true);
  frame->Set(centerX - BandHalfWidth, bandY, 2 * BandHalfWidth, BandHeight, BandFillIconId, FrameCornerIconId,
             FrameEdgeIconId, FrameInset, FrameInset);
  // Formatting the number is skipped while the amount stays the same. Position and currency are
  // still set on each call, because the band may be reused at another height or for another
  // currency.
  if (amount != appliedPrice) {
    appliedPrice = amount;
    price->SetText(Utils::NumberFormat(amount));
  }
  price->SetPosition(centerX - BandHalfWidth + BandTextInset, bandY + BandHeight / 2);
  currency->SetText(currencyName);
  currency->SetPosition(centerX + BandHalfWidth - BandTextInset, bandY + BandHeight / 2);
}

// Hiding the group hides the frame and both labels together. The applied price is kept, so showing
// the same amount again needs no new formatting.
void UguiCharacterNoiTaiSubPage::PriceBand::Hide() {
  UguiDraw::SetVisible(group, false);
}

// ---- Sub-page -----------------------------------------------------------------------------------

UguiCharacterNoiTaiSubPage::UguiCharacterNoiTaiSubPage() : UguiCharacterSubPage("noiTai", NoiTaiTab) {}
UguiCharacterNoiTaiSubPage::~UguiCharacterNoiTaiSubPage() = default;

void UguiCharacterNoiTaiSubPage::Build(Node* root) {
  const auto& regular = GameFont::regular;
  const auto& large = GameFont::large;
  unlock = UguiDraw::Group(root, "unlock", 0, 0);
  previousArrow = std::make_unique<UguiCharacterIcon>(unlock, "previous");
  nextArrow = std::make_unique<UguiCharacterIcon>(unlock, "next");
  noData =
      Label(unlock, "noData", regular, CharacterWindow::NT_CHUA_CO_DU_LIEU, UguiDraw::AlignCenter, NoteColor);
  slotGroup = UguiDraw::Group(unlock, "slot", 0, 0);
  slotFrame = UguiPanelFrame::Create(slotGroup, "frame");
  slotIcon = std::make_unique<UguiCharacterIcon>(slotGroup, "icon");
  lockedMark =
      Label(slotGroup, "locked", large, CharacterWindow::NT_KHOA, UguiDraw::AlignCenter, LockedColor);
  slotName = Label(slotGroup, "name", large, u"", UguiDraw::AlignCenter, NameColor);
  for (size_t i = 0; i < detailLines.size(); ++i)
    detailLines[i] =
        Label(slotGroup, "detail" + std::to_string(i), regular, u"", UguiDraw::AlignCenter, WhiteColor);
  // One band per entry of the price order, which is enough even when each price of a slot is above
  // zero.
  for (int32_t i = 0; i < CharacterWindow::NoiTaiPriceOrderLength(); ++i)
    bands.push_back(std::make_unique<PriceBand>(slotGroup, "band" + std::to_string(i)));
  guideLink = Label(unlock, "guide", regular, CharacterWindow::NT_HUONG_DAN, UguiDraw::AlignLeft, WhiteColor);
  guideUnderline = std::make_unique<UguiCharacterIcon>(unlock, "guideUnderline");
  listLink = Label(unlock, "list", regular, CharacterWindow::NT_DANH_SACH, UguiDraw::AlignRight, WhiteColor);
  listUnderline = std::make_unique<UguiCharacterIcon>(unlock, "listUnderline");
  for (size_t i = 0; i < warningLines.size(); ++i)
    warningLines[i] =
        Label(unlock, "warning" + std::to_string(i), regular, u"", UguiDraw::AlignCenter, WarningColor);

  others = UguiDraw::Group(root, "others", 0, 0);
  hiddenText = Label(others, "hidden", regular, u"", UguiDraw::AlignLeft, NoteColor);
  listArea = UguiScrollArea::Create(others, "list");
  rows = UguiCharacterSkillRow::NewPool(listArea->Content());

  // The currency names are the window's constant texts: read once, not copied every frame.
  for (int32_t i = 0; i < CharacterWindow::NoiTaiPriceOrderLength(); ++i)
    currencyNames.push_back(CharacterWindow::NoiTaiCurrencyName(CharacterWindow::NoiTaiPriceOrder(i)));
}

void UguiCharacterNoiTaiSubPage::Refresh(CharacterWindow& window) {
  // A missing character counts as not own, so the page falls to the others group, which then has
  // an empty list of powers.
  const bool own = window.character != nullptr && window.character->IsMe();
  UguiDraw::SetVisible(unlock, own);
  UguiDraw::SetVisible(others, !own);
  // Both layouts start from the tab bar's right edge, so without the bar only the group visibility
  // is updated.
  if (window.sideTabBar == nullptr) return;
  if (own) {
    RefreshUnlock(window);
  } else {
    RefreshOthers(window);
  }
}

const NoiTaiSlot* UguiCharacterNoiTaiSubPage::CurrentSlot(const CharacterWindow& window, const Slots& slots) {
  // The empty case must leave first: last would be -1, and clamp needs its upper bound to be no
  // lower than 0.
  if (slots.empty()) return nullptr;
  const auto last = static_cast<int32_t>(slots.size()) - 1;
  // The window's page may lie outside the list, so it is clamped for display without being written
  // back. With 3 slots, page 5 shows index 2 and page -1 shows index 0. An empty pointer in the
  // list comes back as null and is shown as no data.
  return slots[static_cast<size_t>(std::clamp(window.noiTaiPage, 0, last))].get();
}

// Keeps the last wrapped text, so a refresh wraps again only when the detail or the width changes.
// The flag marks that a result exists at all. The returned reference points at the cache, and its
// lines are replaced by the next call with other input.
const std::vector<std::u16string>& UguiCharacterNoiTaiSubPage::WrappedDetail(const std::u16string& detail,
                                                                             int32_t width) {
  if (hasWrappedDetail && width == wrappedDetailWidth && detail == wrappedDetailSource) return wrappedDetail;
  hasWrappedDetail = true;
  wrappedDetailSource = detail;
  wrappedDetailWidth = width;
  wrappedDetail = GameFont::WrapTextToArray(GameFont::regular, detail, width);
  ++detailWraps;
  return wrappedDetail;
}

void UguiCharacterNoiTaiSubPage::RefreshUnlock(CharacterWindow& window) {
  const int32_t a = window.sideTabBar->GetRight();
  const int32_t w = window.width;
  const int32_t top = window.GetContentTop();
  const Slots& slots = OwnSlots();
  const bool arrows = slots.size() > 1;
  previousArrow->SetVisible(arrows);
  nextArrow->SetVisible(arrows);
  if (arrows) {
    previousArrow->Natural(ArrowIconId, PreviousArrowTransform, a + ContentGap + ArrowInset,
                           top + SlotCenterOffsetY, UguiDraw::AnchorCenter);
    nextArrow->Natural(ArrowIconId, NextArrowTransform, w - ContentGap - ArrowInset, top + SlotCenterOffsetY,
                       UguiDraw::AnchorCenter);
  }
  const NoiTaiSlot* slot = CurrentSlot(window, slots);
  Show(noData, slot == nullptr);
  UguiDraw::SetVisible(slotGroup, slot != nullptr);
  const int32_t width = w - a - 2 * ContentGap;
  // The centre of the area between the tab bar and the window's right edge, with a gap on both
  // sides. If a is 60, w is 300 and the gap is 10, width is 220 and the centre is 60 + 110 + 10 =
  // 180.
  const int32_t centerX = a + width / 2 + ContentGap;
  if (slot != nullptr) {
    RefreshSlot(window, *slot, centerX, top, width);
  } else {
    noData->SetPosition(centerX, top + NoDataOffsetY);
  }
  PlaceLink(guideLink, *guideUnderline, CharacterWindow::NT_HUONG_DAN, a + ContentGap + LinkInset,
            top + LinkOffsetY, UguiDraw::AlignLeft);
  PlaceLink(listLink, *listUnderline, CharacterWindow::NT_DANH_SACH, w - ContentGap - LinkInset,
            top + LinkOffsetY, UguiDraw::AlignRight);
  const auto& warning = window.GetNoiTaiWarningLines();
  // Warnings beyond the number of labels are not shown, and labels without a warning are hidden so
  // that old text does not remain.
  for (size_t i = 0; i < warningLines.size(); ++i) {
    const bool visible = i < warning.size();
    Show(warningLines[i], visible);
    if (!visible) continue;
    warningLines[i]->SetText(warning[i]);
    warningLines[i]->SetPosition(centerX, top + WarningOffsetY + WarningLineHeight * static_cast<int32_t>(i));
  }
}

void UguiCharacterNoiTaiSubPage::RefreshSlot(CharacterWindow& window, const NoiTaiSlot& slot, int32_t centerX,
                                             int32_t top, int32_t width) {
  slotFrame->Set(centerX - SlotFrameHalf, top + SlotFrameOffsetY, SlotFrameSize, SlotFrameSize,
                 SlotFillIconId, FrameCornerIconId, FrameEdgeIconId, FrameInset, FrameInset);
  const int32_t slotY = top + SlotCenterOffsetY;
  // Icon and locked mark share one centre, so exactly one of them is visible. A slot that is not
  // opened also gets the placeholder name and no detail lines, but its prices are still shown.
  slotIcon->SetVisible(slot.opened);
  Show(lockedMark, !slot.opened);
  if (slot.opened) {
    slotIcon->Natural(slot.idIcon, 0, centerX, slotY, UguiDraw::AnchorCenter);
  } else {
    lockedMark->SetPosition(centerX, slotY);
  }
  slotName->SetText(slot.opened ? slot.name : CharacterWindow::NT_CHUA_CO);
  slotName->SetPosition(centerX, top + NameOffsetY);
  // A static list lets both branches below yield a reference, so the cached lines are not copied
  // at each refresh.
  static const std::vector<std::u16string> noLines;
  const auto& lines = slot.opened ? WrappedDetail(slot.detail, width - DetailWidthTrim) : noLines;
  for (size_t i = 0; i < detailLines.size(); ++i) {
    const bool visible = i < lines.size();
    Show(detailLines[i], visible);
    if (!visible) continue;
    detailLines[i]->SetText(lines[i]);
    detailLines[i]->SetPosition(centerX, top + DetailOffsetY + DetailLineHeight * static_cast<int32_t>(i));
  }
  // The count sets where the bands sit, so it has to agree with the number of prices above zero
  // that the loop below finds.
  const int32_t count = window.CountNoiTaiPrices(slot);
  size_t band = 0;
  // Order walks the price list while band advances only for a positive amount, which leaves no
  // gaps. Amounts 0, 500 and 20 put 500 in band 0 with currency name 1, and 20 in band 1 with
  // currency name 2.
  for (int32_t order = 0; order < CharacterWindow::NoiTaiPriceOrderLength() && band < bands.size(); ++order) {
    const int64_t amount = slot.Gia(CharacterWindow::NoiTaiPriceOrder(order));
    if (amount <= 0) continue;
    bands[band]->Show(centerX, window.GetNoiTaiBandY(count, static_cast<int32_t>(band)), amount,
                      currencyNames[static_cast<size_t>(order)]);
    ++band;
  }
  // Bands left over from a slot with more prices are hidden.
  for (; band < bands.size(); ++band) bands[band]->Hide();
}

// The text is only measured, not set, so it must match what the label already shows for the
// underline to fit. A right-aligned link ends at x: with x at 200 and a text width of 60, the line
// runs from 140 to 200. Other alignments start the line at x.
void UguiCharacterNoiTaiSubPage::PlaceLink(UguiLabel* link, UguiCharacterIcon& underline,
                                           const std::u16string& text, int32_t x, int32_t y, int32_t align) {
  link->SetPosition(x, y);
  const int32_t textWidth = GameFont::GetPlainWidth(GameFont::regular, text);
  underline.FillRgb(WhiteColor, align == UguiDraw::AlignRight ? x - textWidth : x, y + UnderlineGap,
                    textWidth, 1);
}

void UguiCharacterNoiTaiSubPage::RefreshOthers(CharacterWindow& window) {
  // Without the checkbox the information counts as visible.
  const bool visible = !(window.hideInfoCheckBox && window.hideInfoCheckBox->isChecked);
  Show(hiddenText, !visible);
  listArea->SetVisible(visible);
  if (!visible) {
    hiddenText->SetText(Caption::skillInfoHidden);
    hiddenText->SetPosition(window.sideTabBar->GetRight() + HiddenTextOffsetX,
                            window.sideTabBar->cy + HiddenTextOffsetY);
    return;
  }
  const auto& lists = window.GetListViews(NoiTaiTab);
  // The view is null when the window has no list at this index; the selection passed to the rows
  // is then -1.
  const ScrollView* view =
      NoiTaiListIndex < static_cast<int32_t>(lists.size()) ? lists[NoiTaiListIndex].get() : nullptr;
  listArea->Refresh(view);
  static const std::vector<std::shared_ptr<NoiTai>> none;
  const auto& powers = window.character ? window.character->arrNoiTai : none;
  // An empty place of the list shows its frame alone, as the window paints it.
  UguiCharacterSkillRow::ShowRows(*rows, view, powers, view != nullptr ? view->selectedIndex : -1, true,
                                  [](UguiCharacterSkillRow& row, const NoiTai& power) {
                                    row.SetName(power.name);
                                    row.SetDetail(power.detail);
                                    row.SetIcon(power.idIcon);
                                  });
}

}  // namespace Nuvero::Game
