/*
 * Shows the quick finder as one of two exclusive groups: a pooled list of NPC rows, or the details
 * of the selected NPC with a back icon, a preview and its service lines. Refresh picks the group
 * from IsNpcDetailOpen and updates just that one from the window's three scroll views, any of
 * which may be null. The preview picture is painted separately by the window in PaintIslands.
 * Build has to run before both.
 */
#include "features/quests/views/UguiMapQuickFindPage.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t IconAnchor = UguiDraw::AnchorCenter;

}  // namespace

UguiMapQuickFindPage::NpcRow::NpcRow(Node* parent, int32_t iconId, bool iconUnderName)
    : root(UguiDraw::Group(parent, "npc", 0, 0)), frame(UguiPanelFrame::Create(root, "frame")) {
  // The icon is made before or after the name because that order decides which lies on top: list
  // rows want it below the text, the header above.
  if (iconUnderName) icon = UguiDraw::ClientIcon(root, "icon", iconId, 0, IconX, IconCenterY, IconAnchor);
  name = UguiDraw::Text(root, "name", *GameFont::regular, u"", TextX, TextY, UguiDraw::AlignLeft, WhiteColor);
  if (!iconUnderName) icon = UguiDraw::ClientIcon(root, "icon", iconId, 0, IconX, IconCenterY, IconAnchor);
}

UguiMapQuickFindPage::NpcRow::~NpcRow() = default;

void UguiMapQuickFindPage::NpcRow::Refresh(int32_t width, int32_t top, const std::u16string& text,
                                           bool pressed) {
  UguiDraw::MoveGroup(root, 0, top);
  frame->Set(0, 0, width, RowHeight, RowFillIconId, RowCornerIconId, RowEdgeIconId, RowInset, RowInset);
  name->SetText(text);
  name->SetPosition(TextX, TextY + (pressed ? PressedOffset : 0));
}

void UguiMapQuickFindPage::NpcRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

UguiMapQuickFindPage::UguiMapQuickFindPage() : UguiTabPage<MapWindow>("quickFind", QuickFindTab) {}

UguiMapQuickFindPage::~UguiMapQuickFindPage() = default;

void UguiMapQuickFindPage::Build(Node* page) {
  listGroup = UguiDraw::Group(page, "list", 0, 0);
  listArea = UguiScrollArea::Create(listGroup, "npcs");
  // The lambda reads listArea at the time a row is made, not now. It holds this, so the page must
  // not move in memory while the pool is in use.
  listRows = UguiShopsRowPool<NpcRow>(
      [this](int32_t) { return std::make_unique<NpcRow>(listArea->Content(), NpcIconId, true); },
      [](NpcRow& row, bool visible) { row.SetVisible(visible); });
  listScrollBar = UguiScrollBar::Create(listGroup, "scrollBar");
  detailGroup = UguiDraw::Group(page, "detail", 0, 0);
  detailArea = UguiScrollArea::Create(detailGroup, "selectedNpc");
  detailRow = std::make_unique<NpcRow>(detailArea->Content(), SelectedNpcIconId, false);
  backIcon = UguiDraw::NewIcon(detailArea->Content(), "back");
  previewPanel = UguiPanelFrame::Create(detailGroup, "previewPanel");
  preview = Island(detailGroup, "preview");
  servicesArea = UguiScrollArea::Create(detailGroup, "services");
  serviceLines.clear();
  appliedServiceSources.clear();
  servicesScrollBar = UguiScrollBar::Create(detailGroup, "servicesScrollBar");
  // The new back icon has no image yet, so the remembered placement is made invalid to force the
  // first RefreshBackIcon through.
  backAppliedX = INT_MIN;
  backPressedApplied = false;
  backAppliedZoom = INT_MIN;
}

void UguiMapQuickFindPage::Refresh(MapWindow& window) {
  const bool detail = window.IsNpcDetailOpen();
  UguiDraw::SetVisible(listGroup, !detail);
  UguiDraw::SetVisible(detailGroup, detail);
  if (detail) {
    RefreshDetail(window, window.QuickFindViews());
  } else {
    RefreshList(window, window.QuickFindViews()[ListIndex].get());
  }
}

void UguiMapQuickFindPage::RefreshList(const MapWindow& window, ScrollView* view) {
  listArea->Refresh(view);
  listRows.Begin();
  if (view != nullptr) {
    const auto& npcs = window.QuickFindNpcs();
    // Both limits apply, since the view's item count need not match the number of NPCs; the
    // smaller one ends the loop.
    for (int32_t r = 0; r < view->itemCount && r < static_cast<int32_t>(npcs.size()); ++r) {
      if (!view->IsItemVisible(r)) continue;
      // Row 3 goes to y = 81 and is 26 high, with one unit free below. The view decides what is
      // visible, so its item size has to agree with RowPitch.
      listRows.Take(r).Refresh(view->width, r * RowPitch, npcs[static_cast<size_t>(r)].text,
                               r == view->pressedIndex);
    }
  }
  listRows.End();
  listScrollBar->Refresh(view, ListScrollBarOffsetX, ScrollBarOffsetY);
}

void UguiMapQuickFindPage::RefreshDetail(const MapWindow& window,
                                         const std::array<std::shared_ptr<ScrollView>, 3>& views) {
  const auto& header = views[DetailIndex];
  detailArea->Refresh(header.get());
  if (header) {
    const bool pressed = header->pressedIndex == 0;
    const auto& npcs = window.QuickFindNpcs();
    const int32_t selected = window.SelectedNpcIndex();
    // An index outside the list gives an empty title. Both branches are lasting strings of the
    // same type, so title is a reference and nothing is copied.
    static const std::u16string None;
    const std::u16string& title = selected >= 0 && selected < static_cast<int32_t>(npcs.size())
                                      ? npcs[static_cast<size_t>(selected)].text
                                      : None;
    detailRow->Refresh(header->width, 0, title, pressed);
    RefreshBackIcon(header->width, pressed);
  }
  // Twelve units stay free on both sides: in a window 200 wide the panel runs from 12 to 188.
  previewPanel->Set(PreviewPanelX, window.GetContentTop() + PreviewPanelOffsetY,
                    window.width - PreviewPanelWidthTrim, window.GetContentHeight() - PreviewPanelHeightTrim,
                    PreviewPanelFillIconId, PreviewPanelCornerIconId, PreviewPanelEdgeIconId);
  const auto& services = views[ServicesIndex];
  servicesArea->Refresh(services.get());
  if (!services) {
    servicesScrollBar->SetVisible(false);
    return;
  }
  RefreshServiceLines(window.NpcServiceLines(), *services);
  servicesScrollBar->Refresh(services.get(), ServicesScrollBarOffsetX, ScrollBarOffsetY);
}

void UguiMapQuickFindPage::RefreshBackIcon(int32_t rowWidth, bool pressed) {
  // The shift and the tint depend on the same press, so one comparison covers both. For a row 150
  // wide the icon sits at (128, 4), and at (129, 5) while pressed.
  const int32_t shift = pressed ? PressedOffset : 0;
  const int32_t x = rowWidth - BackRightInset + shift;
  const int32_t z = UguiDraw::Zoom();
  if (x == backAppliedX && pressed == backPressedApplied && z == backAppliedZoom) return;
  backAppliedX = x;
  backPressedApplied = pressed;
  backAppliedZoom = z;
  UguiDraw::SetClientIcon(backIcon, BackIconId, 0, x, BackY + shift, BackAnchor);
  backIcon->SetTint(pressed ? DarkenColor : WhiteColor);
}

void UguiMapQuickFindPage::RefreshServiceLines(const std::vector<std::u16string>& lines,
                                               const ScrollView& view) {
  // Five items but three lines give n = 3, and a negative item count gives 0, which would
  // otherwise turn into a huge size_t.
  const size_t n =
      static_cast<size_t>(std::max(0, std::min(view.itemCount, static_cast<int32_t>(lines.size()))));
  while (serviceLines.size() < n) {
    const int32_t index = static_cast<int32_t>(serviceLines.size());
    serviceLines.push_back(UguiDraw::PlainText(servicesArea->Content(), "service" + std::to_string(index),
                                               u"", ServiceX, view.itemSize * index + ServiceY,
                                               UguiDraw::AlignLeft, WhiteColor));
    appliedServiceSources.emplace_back();
  }
  for (size_t l = 0; l < serviceLines.size(); ++l) {
    UguiLabel* label = serviceLines[l];
    const bool shown = l < n;
    UguiDraw::SetVisible(label->Node(), shown);
    if (!shown) continue;
    // The empty test matters for a service line that is itself empty: it equals the fresh source
    // entry, yet the new label still needs its prefix.
    if (appliedServiceSources[l] != lines[l] || label->Text().empty()) {
      appliedServiceSources[l] = lines[l];
      label->SetText(ServicePrefix + lines[l]);
    }
    label->SetPosition(ServiceX, view.itemSize * static_cast<int32_t>(l) + ServiceY);
  }
}

void UguiMapQuickFindPage::PaintIslands(MapWindow& window) {
  Graphics& g = preview->Begin(window);
  try {
    if (window.IsNpcDetailOpen()) window.PaintNpcPreview(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiMapQuickFindPage.PaintIslands");
  }
  // Runs after a caught error too, so that a rotation flag the painting left on does not stay set.
  g.rotateAroundCenter = false;
  preview->End();
}

}  // namespace Nuvero::Game
