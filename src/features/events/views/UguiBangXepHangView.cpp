/*
 * Draws a scrolling ranking table from the names held by the window. On each refresh only the
 * visible names take a row from the pool, and a row redraws its shapes and texts only when
 * something it remembers has changed. A single status text covers the two cases without rows,
 * still loading and empty. The window's list may be null, and then no panel or rows are drawn.
 */
#include "features/events/views/UguiBangXepHangView.h"

#include "features/events/VeBang.h"
#include "features/events/views/UguiRankingFillBatch.h"
#include "features/events/views/UguiRankingScaledText.h"
#include "features/events/views/UguiRankingTableShapes.h"
#include "features/events/views/UguiRankingText.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

using Tabs::BangXepHang;
using Tabs::VeBang;

UguiBangXepHangView::Row::Row(Node* parent, const std::string& rowName)
    : root(UguiDraw::Group(parent, rowName, 0, 0)),
      shapes(UguiRankingFillBatch::Create(root, "shapes")),
      rank(UguiRankingTableText::Create(root, "rank", VeBang::CO_CHU_HUY_HIEU)),
      name(UguiRankingTableText::Create(root, "name", NameFontPercent)),
      value(UguiRankingTableText::Create(root, "value", VeBang::CO_CHU)) {}

void UguiBangXepHangView::Row::Refresh(const std::vector<std::u16string>& names, int32_t read, int32_t index,
                                       int32_t y, int32_t width, int32_t rowHeight, bool selected) {
  // Moved before the early return because y is not among the remembered values.
  UguiDraw::MoveGroup(root, 0, y);
  // The names themselves are not compared, so a changed list is noticed only through a new `read`
  // number.
  if (read == boundRead && index == boundIndex && width == boundWidth && rowHeight == boundHeight &&
      selected == boundSelected)
    return;
  boundRead = read;
  boundIndex = index;
  boundWidth = width;
  boundHeight = rowHeight;
  boundSelected = selected;
  ++draws;
  const int32_t cardHeight = rowHeight - CardGap;
  // A row height of 28 gives a card of 26 and a middle of 13, so the badge runs from 3 to 23.
  const int32_t middle = cardHeight / 2;
  shapes->Begin();
  UguiRankingTableShapes::Card(*shapes, 0, 0, width, cardHeight, selected);
  UguiRankingTableShapes::Badge(*shapes, BadgeX, middle - BadgeLift, BadgeWidth, BadgeHeight, index + 1);
  shapes->End();
  rank->Set(UguiRankingText::Rank(index), BadgeX + BadgeWidth / 2, middle, VeBang::CAN_GIUA,
            VeBang::MAU_CHON);
  std::u16string valueText;
  // TachTen returns the name and fills valueText on the way, so it must run before valueText is
  // tested below.
  const std::u16string nameText = BangXepHang::TachTen(names[static_cast<size_t>(index)], valueText);
  const int32_t nameRight = valueText.empty() ? NameRightWithoutValue : NameRightWithValue;
  // Centres the name between NameLeft and the space kept on the right: a width of 200 gives x 83
  // with a value and 114 without one.
  name->Set(nameText, (NameLeft + width - nameRight) / 2, middle, VeBang::CAN_GIUA,
            selected ? VeBang::MAU_CHON : BangXepHang::MauHang(index));
  value->ShowIf(valueText, width - ValueRightGap, middle, VeBang::CAN_PHAI,
                selected ? VeBang::MAU_CHON_PHU : VeBang::MAU_CHINH);
}

UguiBangXepHangView::UguiBangXepHangView() = default;
UguiBangXepHangView::~UguiBangXepHangView() = default;

void UguiBangXepHangView::BuildContent(Node* content) {
  panel = UguiRankingFillBatch::Create(content, "panel");
  area = UguiScrollArea::Create(content, "rows");
  rows = std::make_unique<UguiRankingRowPool<std::unique_ptr<Row>>>(
      [parent = area->Content()](int32_t slot) {
        return std::make_unique<Row>(parent, "row" + std::to_string(slot));
      },
      [](std::unique_ptr<Row>& row, bool visible) { UguiDraw::SetVisible(row->Root(), visible); });
  thumb = UguiRankingFillBatch::Create(content, "scrollThumb");
  status = UguiRankingTableText::Create(content, "status", VeBang::CO_CHU);
}

void UguiBangXepHangView::RefreshFrame(BangXepHang& window) {
  SetFrame(window.Title(), TitleCenter);
}

void UguiBangXepHangView::RefreshContent(BangXepHang& window) {
  const int32_t cw = window.width;
  ScrollView* list = window.Scroll().get();
  const int32_t top = window.GetContentTop();
  panel->Begin();
  if (list != nullptr) {
    UguiRankingTableShapes::Panel(*panel, Margin, top + PanelTopGap, cw - 2 * Margin,
                                  list->height + 2 * PanelTopGap);
  }
  panel->End();
  area->Refresh(list);
  rows->Begin();
  if (list != nullptr) {
    const auto& names = window.Names();
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
      // Hidden names take no pool row. A row may therefore serve another index later, which is why
      // it remembers the one it drew.
      if (!list->IsItemVisible(i)) continue;
      rows->Take(*list, i)->Refresh(names, window.LanDoc(), i, i * list->itemSize, list->width,
                                    window.RowHeight(), i == window.SelectedIndex());
    }
  }
  rows->End();
  thumb->Begin();
  UguiRankingTableShapes::ScrollThumb(*thumb, list);
  thumb->End();
  // The unread state is tested first, so a table that is still loading is not announced as empty.
  const std::u16string text = !window.IsRead()         ? LoadingText
                              : window.Names().empty() ? EmptyText
                                                       : std::u16string();
  status->ShowIf(text, cw / 2, window.height / 2, VeBang::CAN_GIUA, VeBang::MAU_PHU);
}

}  // namespace Nuvero::Game
