/*
 * Fills the item detail popup from the popup's current state at each Refresh. The scroll area is
 * refreshed first, then the parts inside its content, and finally the scroll bar and the action
 * buttons. Detail lines are pooled by index, and the character icon keeps its parsed id and last
 * placement so that repeated refreshes do little work.
 */
#include "views/UguiPopupItemInfoBody.h"

#include <exception>

#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

// Initialisation follows declaration order: root, contentShift and text have to exist before the
// parts created under them.
UguiPopupItemInfoBody::UguiPopupItemInfoBody(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      contentShift(UguiDraw::Group(root, "content", 0, 0)),
      text(UguiScrollArea::Create(contentShift, "text")),
      marketSlot(UguiItemSlot::Create(text->Content(), "marketSlot")),
      itemName(text->Content(), "name"),
      stars(text->Content(), "stars"),
      lineGroup(UguiDraw::Group(text->Content(), "lines", 0, 0)),
      charIcon(UguiDraw::NewIcon(text->Content(), "charIcon")),
      scrollBar(UguiScrollBar::Create(root, "scrollBar")),
      buttons(root, "buttons") {
  marketSlot->SetVisible(false);
  UguiDraw::SetVisible(charIcon->Node(), false);
}

UguiPopupItemInfoBody::~UguiPopupItemInfoBody() = default;

void UguiPopupItemInfoBody::HideAll() {
  frame->SetVisible(false);
  // The name, the stars, the lines and the character icon are children of this area's content, so
  // they need no hiding of their own.
  text->SetVisible(false);
  scrollBar->SetVisible(false);
  buttons.Hide();
}

void UguiPopupItemInfoBody::Refresh(ItemInfoPopup& popup, int32_t contentOffsetX, int32_t contentOffsetY) {
  ScrollView* view = popup.textView.get();
  const Item* item = popup.item.get();
  // Both are dereferenced below, so a popup lacking either one shows nothing.
  if (view == nullptr || item == nullptr) {
    HideAll();
    return;
  }
  frame->SetVisible(true);
  frame->Set(0, 0, popup.width, popup.height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  UguiDraw::MoveGroup(contentShift, contentOffsetX, contentOffsetY);
  text->Refresh(view);

  const MarketListing* listing = popup.marketListing.get();
  marketSlot->SetVisible(listing != nullptr);
  if (listing != nullptr)
    marketSlot->Set(popup.width - MarketSlotRightOffset, MarketSlotY, listing->item, false);

  itemName.Paint(item, NameX, NameY);
  stars.Refresh(item, popup.highlightedStarIndex);

  const auto count = static_cast<int32_t>(popup.lines.size());
  for (int32_t i = 0; i < count; ++i) {
    if (i == static_cast<int32_t>(lines.size()))
      lines.push_back(std::make_unique<UguiPopupItemInfoLine>(lineGroup, i));
    auto& line = *lines[static_cast<size_t>(i)];
    if (view->IsItemVisible(i)) {
      line.Show(popup.lines[static_cast<size_t>(i)], view->itemSize * (i + 1) + LineTextOffsetY);
    } else {
      line.Hide();
    }
  }
  // Lines left over from an item with a longer description.
  for (size_t i = static_cast<size_t>(count); i < lines.size(); ++i) lines[i]->Hide();

  RefreshCharIcon(*item, count, view->itemSize);
  scrollBar->Refresh(view);
  buttons.Refresh(popup.actionButtons);
}

int32_t UguiPopupItemInfoBody::CharIconIdOf(const Item& item) {
  try {
    const auto options = item.GetOptions();
    if (options.empty()) return NoIcon;
    const auto& values = options.front().values;
    // Reading index 4 needs at least five values.
    if (values.size() <= static_cast<size_t>(CharIconOptionValueIndex)) return NoIcon;
    return values[static_cast<size_t>(CharIconOptionValueIndex)];
  } catch (const std::exception&) {
    // A malformed option text names no image.
    return NoIcon;
  }
}

void UguiPopupItemInfoBody::RefreshCharIcon(const Item& item, int32_t lineCount, int32_t itemSize) {
  int32_t id = NoIcon;
  const auto templ = item.GetItemTemplate();
  if (templ && templ->type == CharIconItemType && !item.strOptions.empty()) {
    // The options are parsed again only when their text differs. A failed parse is remembered as
    // NoIcon too, so a malformed text is not retried at each refresh.
    if (!hasCharIconOptions || item.strOptions != charIconOptions) {
      charIconOptions = item.strOptions;
      hasCharIconOptions = true;
      charIconId = CharIconIdOf(item);
    }
    id = charIconId;
  }
  UguiDraw::SetVisible(charIcon->Node(), id != NoIcon);
  if (id == NoIcon) return;
  // The icon starts at the last two rows: 10 lines of 12 give y 12 * 8 = 96.
  const int32_t y = itemSize * (lineCount - CharIconTrailingLines);
  const std::array<int32_t, 3> now{id, y, UguiPanelDraw::Zoom()};
  if (now == appliedCharIcon) return;
  appliedCharIcon = now;
  UguiPanelDraw::SetCharIcon(charIcon, id, 0, CharIconX, y, CharIconAnchor);
}

void UguiPopupItemInfoBody::PaintIslands() {
  if (marketSlot->Root()->ActiveSelf()) marketSlot->PaintIslands();
}

void UguiPopupItemInfoBody::Release() {
  // The button widgets are bound to the popup's own buttons, so those bindings must be let go
  // here.
  buttons.Hide();
}

void UguiPopupItemInfoBody::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

}  // namespace Nuvero::Game
