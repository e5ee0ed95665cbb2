/*
 * Keeps a header band, a scroll area and a pool of rows in step with one scroll view. Begin stores
 * the view that the later calls of the frame read, and resets the header counter and the row pool.
 * Header and Row then claim elements one by one, and End hides the header labels left unclaimed
 * and closes the pool's frame. Labels and the scroll bar are created on first need and kept for
 * reuse.
 */
#include "features/events/views/UguiRankingList.h"

#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

std::unique_ptr<UguiRankingList> UguiRankingList::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiRankingList>(parent, name);
}

// The row factory captures the area's content node, so area has to be declared, and thus
// constructed, before rows.
UguiRankingList::UguiRankingList(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      header(UguiDraw::Group(root, "header", 0, 0)),
      headerFrame(UguiPanelFrame::Create(header, "frame")),
      area(UguiScrollArea::Create(root, "rows")),
      rows(
          [content = area->Content()](int32_t slot) {
            return std::make_unique<UguiRankingRow>(content, "row" + std::to_string(slot));
          },
          [](std::unique_ptr<UguiRankingRow>& row, bool visible) {
            // Showing is left to Place, which also moves the row.
            if (!visible) row->Hide();
          }) {}

UguiRankingList::~UguiRankingList() = default;

void UguiRankingList::Begin(ScrollView* listView, int32_t headerFillIconId) {
  view = listView;
  // Both resets come before the null check, so End works without a list view too and then hides
  // every header label.
  usedHeaders = 0;
  rows.Begin();
  UguiDraw::SetVisible(root, view != nullptr);
  if (view == nullptr) return;
  UguiDraw::MoveGroup(header, view->cx, view->cy);
  // The negative y puts the band directly above the view, from -28 to 0 relative to its top.
  headerFrame->Set(0, -HeaderHeight, view->width, HeaderHeight, headerFillIconId, CornerIconId, EdgeIconId);
  area->Refresh(view);
}

// Labels are matched to columns by call order alone. Caption, colour and position are set on each
// call because a reused label may last have served another column.
void UguiRankingList::Header(const std::u16string& caption, int32_t x, int32_t argb) {
  if (usedHeaders == headerLabels.size()) {
    headerLabels.push_back(UguiDraw::Text(header, "column" + std::to_string(headerLabels.size()),
                                          *GameFont::large, u"", 0, HeaderTextY, UguiDraw::AlignCenter,
                                          argb));
  }
  UguiLabel* label = headerLabels[usedHeaders++];
  UguiDraw::SetVisible(label->Node(), true);
  label->SetText(caption);
  label->SetColor(argb);
  label->SetPosition(x, HeaderTextY);
}

UguiRankingRow& UguiRankingList::Row(int32_t index, bool selected) {
  return Row(index, selected, 0, view != nullptr ? view->width : 0);
}

// Requires the non-null view given to Begin, which is dereferenced here.
UguiRankingRow& UguiRankingList::Row(int32_t index, bool selected, int32_t selectionX,
                                     int32_t selectionWidth) {
  UguiRankingRow& row = *rows.Take(*view, index);
  // The row's y is in content coordinates, with no scroll offset subtracted: index 3 at item size
  // 24 lies at 72.
  row.Place(index * view->itemSize, selected, selectionX, selectionWidth, view->itemSize);
  return row;
}

void UguiRankingList::ShowScrollBar(int32_t offsetX, int32_t offsetY) {
  if (!scrollBar) scrollBar = UguiScrollBar::Create(root, "scrollBar");
  scrollBar->SetVisible(true);
  scrollBar->Refresh(view, offsetX, offsetY);
}

// Does not create a bar merely to hide it.
void UguiRankingList::HideScrollBar() {
  if (scrollBar) scrollBar->SetVisible(false);
}

void UguiRankingList::End() {
  for (size_t i = usedHeaders; i < headerLabels.size(); ++i)
    UguiDraw::SetVisible(headerLabels[i]->Node(), false);
  rows.End();
}

}  // namespace Nuvero::Game
