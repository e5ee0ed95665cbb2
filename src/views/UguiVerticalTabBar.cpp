/*
 * Mirrors a legacy vertical tab bar into retained nodes that are kept and updated in place.
 * Refresh places the root and side panel, decides whether the strip clips and scrolls, grows the
 * row pool, then passes each row to RefreshRow, which passes the label work to RefreshLines. Data
 * flows one way, from the bar and its scroll strip into the nodes. Rows and labels are reused
 * between refreshes, and the surplus ones are hidden.
 */
#include "views/UguiVerticalTabBar.h"

#include "ui/TabBar.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiWindowTabStrip.h"

namespace Nuvero::Game {

// The image, line group and badge are created under group, so group must be initialized first.
// That order comes from the member declarations in the header, not from this list.
UguiVerticalTabBar::TabRow::TabRow(Node* parent, int32_t index)
    : group(UguiDraw::Group(parent, "tab" + std::to_string(index), 0, 0)),
      image(UguiPanelDraw::NewIcon(group, "image")),
      lineGroup(UguiDraw::Group(group, "lines", 0, 0)),
      badge(UguiDraw::Badge(group, "badge", 0, 0)) {}

std::unique_ptr<UguiVerticalTabBar> UguiVerticalTabBar::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiVerticalTabBar>(parent, name);
}

UguiVerticalTabBar::UguiVerticalTabBar(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      panel(UguiPanelFrame::Create(root, "panel")),
      viewport(UguiDraw::ClipGroup(root, "tabs", 0, 0, 0, 0)),
      content(UguiDraw::Group(viewport, "content", 0, 0)) {}

// Defaulted here because the header only forward-declares UguiPanelFrame, and the unique_ptr that
// owns the panel needs the complete type to delete it.
UguiVerticalTabBar::~UguiVerticalTabBar() = default;

void UguiVerticalTabBar::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

bool UguiVerticalTabBar::IsHidden(const VerticalTabBar& bar, int32_t index) {
  return UguiWindowTabStrip::IsFlagged(&bar.hiddenTabs, index);
}

void UguiVerticalTabBar::Refresh(const VerticalTabBar* bar, int32_t panelImageId) {
  // A bar without its tabs or its strip counts as absent. The code below dereferences both without
  // a further check.
  const bool visible = bar != nullptr && bar->tabs && bar->tabStrip;
  SetVisible(visible);
  if (!visible) return;
  UguiDraw::MoveGroup(root, bar->cx, bar->cy);
  const int32_t w = bar->width, h = bar->height;
  // The panel takes the width left beside the tabs. With a tab width of 60 and an owner width of
  // 300 it starts at x 61 and is 300 - 60 - 8 = 232 wide.
  panel->Set(w + PanelGap, PanelY, bar->ownerWidth - w - PanelWidthTrim, h - PanelHeightTrim, panelImageId,
             PanelCornerIconId, PanelEdgeIconId, 3, 3);
  const ScrollView& strip = *bar->tabStrip;
  const auto n = static_cast<int32_t>(bar->tabs->labels.size());
  // Clipping is on during the intro or when the tabs need more than the height less the margin.
  // With a height of 200 and an item size of 40, four tabs need 160 of 180 and stay unclipped,
  // while five need 200 and clip. The 64-bit arithmetic keeps the product from overflowing.
  const bool clipped = bar->IsIntroRunning() ||
                       static_cast<int64_t>(h) - ListMargin < static_cast<int64_t>(n) * strip.itemSize;
  UguiPanelDraw::Resize(viewport, strip.cx, strip.cy, strip.width + ClipExtraWidth, strip.height);
  if (viewport->ClipMask() != clipped) viewport->SetClipMask(clipped);
  if (clipped) {
    const auto [x, y] = UguiScrollArea::ScrollTranslation(strip);
    UguiDraw::MoveGroup(content, x, y);
  } else {
    // Without clipping the scroll offset is ignored, so an offset left from an earlier refresh has
    // to be cleared.
    UguiDraw::MoveGroup(content, 0, 0);
  }
  while (static_cast<int32_t>(rows.size()) < n) {
    rows.push_back(std::make_unique<TabRow>(content, static_cast<int32_t>(rows.size())));
  }
  // Walks the whole pool rather than just n rows, so that rows left from a longer tab list are
  // hidden.
  for (size_t i = 0; i < rows.size(); ++i) RefreshRow(*bar, strip, *rows[i], static_cast<int32_t>(i), n);
}

void UguiVerticalTabBar::RefreshRow(const VerticalTabBar& bar, const ScrollView& strip, TabRow& row,
                                    int32_t index, int32_t count) {
  // The range test comes first, so a surplus row never queries the strip or the hidden flags with
  // an index past the tabs.
  const bool visible =
      index < count && strip.itemSize != 0 && strip.IsItemVisible(index) && !IsHidden(bar, index);
  UguiDraw::SetVisible(row.Group(), visible);
  if (!visible) return;
  const bool selected = index == bar.tabs->selectedIndex;
  const bool pressed = !selected && index == strip.pressedIndex;
  const int32_t s = strip.itemSize;
  const int32_t slotX = bar.introAnimator ? bar.GetTabSlotX(index) : 0;
  const int32_t ix = slotX + strip.width / 2 + 1;
  // Vertical centre of the tab's slot in content coordinates: index 2 with an item size of 40
  // gives 80 + 20 = 100.
  const int32_t iy = index * s + s / 2;
  const int32_t z = UguiPanelDraw::Zoom();
  const std::array<int32_t, 4> now{bar.tabImageId, ix, iy, z};
  // The icon is set again only when its image, position or zoom differs from what was last
  // applied. Any new input to SetIcon has to join this key, or its changes will not show. The tint
  // is outside the key and is set on each visible refresh.
  if (now != row.AppliedImage()) {
    row.AppliedImage() = now;
    UguiPanelDraw::SetIcon(row.Image(), bar.tabImageId, 0, ix, iy, UguiPanelDraw::AnchorCenter);
  }
  row.Image()->SetTint(selected ? SelectedTint : -1);
  // A tab with no entry in the label lines passes null, which makes RefreshLines hide the row's
  // labels.
  const std::vector<std::u16string>* lines =
      static_cast<size_t>(index) < bar.tabLabelLines.size() ? &bar.GetTabLabelLines(index) : nullptr;
  RefreshLines(row, lines, iy - 1, strip.width / 2, selected, pressed);
  const bool badge = UguiWindowTabStrip::IsFlagged(&bar.tabBadges, index);
  UguiDraw::SetVisible(row.Badge()->Node(), badge);
  if (badge) row.Badge()->SetPosition(slotX + bar.width - BadgeRightInset, index * s + BadgeY);
}

void UguiVerticalTabBar::RefreshLines(TabRow& row, const std::vector<std::u16string>* lines, int32_t textY,
                                      int32_t centerX, bool selected, bool pressed) {
  const size_t k = lines == nullptr ? 0 : lines->size();
  // Lifts the block once, so two lines sit evenly around the one-line position. For a textY of 99
  // they land at 94 and 104, and a pressed tab moves both to 95 and 105.
  if (k > 1) textY -= TwoLineLift;
  auto& labels = row.Lines();
  while (labels.size() < k) {
    labels.push_back(UguiDraw::Text(row.LineGroup(), "line" + std::to_string(labels.size()), LabelFontType,
                                    u"", 0, 0, 2, LabelColor));
  }
  const int32_t q = pressed ? PressedOffset : 0;
  // Labels past the line count are hidden before lines is read, so a null lines pointer is never
  // dereferenced.
  for (size_t j = 0; j < labels.size(); ++j) {
    const bool visible = j < k;
    UguiDraw::SetVisible(labels[j]->Node(), visible);
    if (!visible) continue;
    labels[j]->SetText((*lines)[j]);
    labels[j]->SetPosition(centerX + q, textY + q + LineSpacing * static_cast<int32_t>(j));
    labels[j]->SetColor(selected ? SelectedLabelColor : LabelColor);
  }
}

}  // namespace Nuvero::Game
