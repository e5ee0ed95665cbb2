/*
 * Mirrors a TabBar's state into retained nodes each time Refresh runs. Whether the tabs overflow
 * the bar decides which of two StripPieces is shown: fitPieces sits directly under the root and
 * stays put, while scrollPieces sits under the content node and moves with the scroll offset.
 * Labels also live under the content node; they are created on demand and later hidden, not
 * removed. StripPieces and TabLabel remember what they last applied, so an unchanged bar costs
 * little.
 */
#include "views/UguiTabBar.h"

#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

std::function<bool(const UiContainer* owner)> UguiTabBar::showsUnreadCounts;

UguiTabBar::StripPieces::StripPieces(Node* parent)
    : highlight(UguiPanelDraw::NewIcon(parent, "highlight")),
      strip(UguiPanelDraw::NewIcon(parent, "strip")) {}

void UguiTabBar::StripPieces::Refresh(bool shown, int32_t highlightX, int32_t stripX, int32_t y,
                                      int32_t tabWidth, int32_t stripWidth) {
  // The zoom is part of the remembered key, so a zoom change stretches the icons again even when
  // the coordinates stay the same.
  const int32_t z = UguiPanelDraw::Zoom();
  const bool highlightShown = shown && tabWidth != 0;
  UguiDraw::SetVisible(highlight->Node(), highlightShown);
  if (highlightShown) {
    const std::array<int32_t, 4> now{highlightX, y, tabWidth, z};
    if (now != appliedHighlight) {
      appliedHighlight = now;
      UguiPanelDraw::SetStretched(highlight, HighlightIconId, 0, highlightX, y, tabWidth, StripHeight);
    }
  }
  const bool stripShown = shown && stripWidth != 0;
  UguiDraw::SetVisible(strip->Node(), stripShown);
  if (stripShown) {
    const std::array<int32_t, 4> now{stripX, y, stripWidth, z};
    if (now != appliedStrip) {
      appliedStrip = now;
      UguiPanelDraw::SetStretched(strip, StripIconId, 0, stripX, y, stripWidth, StripHeight);
    }
  }
}

void UguiTabBar::TabLabel::SetText(const std::u16string& text, int32_t count) {
  // The pointer test alone would miss a string edited in place, which the copy catches. A
  // different string object with equal text just sets the label again.
  if (baseText == &text && baseCopy == text && count == counter) return;
  baseText = &text;
  baseCopy = text;
  counter = count;
  // A count of 3 turns "Trade" into "Trade (3)"; zero or a negative count leaves the plain text.
  if (count > 0) {
    const std::string digits = std::to_string(count);
    shown = text;
    shown += u" (";
    shown.append(digits.begin(), digits.end());
    shown += u")";
    label->SetText(shown);
  } else {
    label->SetText(text);
  }
}

std::unique_ptr<UguiTabBar> UguiTabBar::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiTabBar>(parent, name);
}

UguiTabBar::UguiTabBar(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      fitPieces(root),
      border(UguiDoubleBorder::Create(root, "border")),
      viewport(UguiDraw::ClipGroup(root, "tabs", 0, 0, 0, 0)),
      content(UguiDraw::Group(viewport, "content", 0, 0)),
      scrollPieces(std::make_unique<StripPieces>(content)) {}

UguiTabBar::~UguiTabBar() = default;

void UguiTabBar::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// An item size of zero means the strip has no tab width yet, so no tab counts as visible and
// IsItemVisible is not asked.
bool UguiTabBar::IsTabVisible(const ScrollView& strip, int32_t index) {
  return strip.itemSize != 0 && strip.IsItemVisible(index);
}

// Without an intro animator, or for an index outside its slots, the tab rests at offset 0.
int32_t UguiTabBar::SlotY(const TabBar& bar, int32_t index) {
  if (!bar.introAnimator || index < 0 || static_cast<size_t>(index) >= bar.introAnimator->slots.size())
    return 0;
  return bar.introAnimator->GetSlotY(index);
}

void UguiTabBar::Refresh(const TabBar* bar) {
  const bool visible = bar != nullptr && bar->tabs && bar->tabStrip;
  SetVisible(visible);
  if (!visible) return;
  UguiDraw::MoveGroup(root, bar->cx, bar->cy);
  const ScrollView& strip = *bar->tabStrip;
  const int32_t tw = strip.itemSize;
  const auto n = static_cast<int32_t>(bar->tabs->labels.size());
  const int32_t sw = bar->width - FitMargin;
  // The product is taken in 64 bits so a large tab count cannot wrap. With a width of 200, sw is
  // 196, so four tabs of 50 (200) overflow; at width 204 they just fit.
  const bool overflow = static_cast<int64_t>(tw) * n > sw;
  // Clipping is off only when an animator exists, has finished, and the tabs fit.
  const bool clipped = !bar->introAnimator || bar->introAnimator->isRunning || overflow;
  const int32_t s = bar->tabs->selectedIndex;
  // Root coordinates need the inset: for tabs of 50 with index 2 selected, the highlight starts at
  // 102. The strip loses FitMargin in width, which leaves 2 free on each side.
  fitPieces.Refresh(!overflow, tw * s + StripInset, StripInset, StripInset, tw, sw);
  border->Set(0, 0, bar->width, bar->height);
  UguiPanelDraw::Resize(viewport, strip.cx, strip.cy, strip.width, strip.height);
  if (viewport->ClipMask() != clipped) viewport->SetClipMask(clipped);
  if (clipped) {
    const auto [x, y] = UguiScrollArea::ScrollTranslation(strip);
    UguiDraw::MoveGroup(content, x, y);
  } else {
    // Going back to the origin undoes a scroll translation left from an earlier clipped refresh.
    UguiDraw::MoveGroup(content, 0, 0);
  }
  // These positions carry no scroll offset because the content node, their parent, has already
  // been moved by it.
  scrollPieces->Refresh(overflow, tw * s, 0, 0, tw, tw * n);
  RefreshLabels(*bar, strip, bar->tabs->labels, tw, s);
}

void UguiTabBar::RefreshLabels(const TabBar& bar, const ScrollView& strip,
                               const std::vector<std::u16string>& tabLabels, int32_t tabWidth,
                               int32_t selected) {
  // Label n serves tab n for good, so the list only grows; surplus labels are hidden in the loop
  // below.
  while (static_cast<int32_t>(labels.size()) < strip.itemCount) {
    labels.emplace_back(UguiDraw::Text(content, "tab" + std::to_string(labels.size()), LabelFontType, u"", 0,
                                       0, 2, LabelColor));
  }
  const std::vector<int32_t>* counts =
      showsUnreadCounts && showsUnreadCounts(bar.owner) ? &bar.tabs->values : nullptr;
  for (size_t n = 0; n < labels.size(); ++n) {
    const auto i = static_cast<int32_t>(n);
    UguiLabel* label = labels[n].Label();
    // The strip's item count and the list of texts are checked separately, since the labels may
    // outnumber either one.
    const bool visible = i < strip.itemCount && n < tabLabels.size() && IsTabVisible(strip, i);
    UguiDraw::SetVisible(label->Node(), visible);
    if (!visible) continue;
    labels[n].SetText(tabLabels[n], counts != nullptr && n < counts->size() ? (*counts)[n] : 0);
    // The middle of the tab's slot: with a width of 60, tab 2 gets 30 + 120 = 150.
    const int32_t lx = tabWidth / 2 + i * tabWidth;
    const int32_t sy = SlotY(bar, i);
    // Selection is tested before the press, so pressing the selected tab neither shifts nor
    // recolours it.
    if (i == selected) {
      label->SetPosition(lx, sy + LabelY);
      label->SetColor(SelectedLabelColor);
    } else if (i == strip.pressedIndex) {
      label->SetPosition(lx + PressedOffset, sy + LabelY + PressedOffset);
      label->SetColor(LabelColor);
    } else {
      label->SetPosition(lx, sy + LabelY);
      label->SetColor(LabelColor);
    }
  }
}

}  // namespace Nuvero::Game
