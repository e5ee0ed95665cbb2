/*
 * Draws the challenge list window with retained nodes. BuildContent creates the nodes that
 * RefreshContent relies on; RefreshContent then draws the panel, takes a pooled row for each
 * visible player and updates the thumb, buttons and loading text from the window's state. Each Row
 * remembers what it was last drawn from, and when none of that has changed it only moves its
 * group.
 */
#include "features/events/views/UguiThachDauView.h"

#include "features/events/VeBang.h"
#include "features/events/views/UguiRankingDimmedButton.h"
#include "features/events/views/UguiRankingFillBatch.h"
#include "features/events/views/UguiRankingScaledText.h"
#include "features/events/views/UguiRankingTableShapes.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

using Tabs::ThachDau;
using Tabs::VeBang;

namespace {

// An index outside the list counts as false, which covers a negative selection as well as a flag
// list shorter than the names.
bool Flag(const std::vector<bool>& flags, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

}  // namespace

UguiThachDauView::Row::Row(Node* parent, const std::string& rowName)
    : root(UguiDraw::Group(parent, rowName, 0, 0)),
      shapes(UguiRankingFillBatch::Create(root, "shapes")),
      name(UguiRankingTableText::Create(root, "name", NameFontPercent)),
      status(UguiRankingTableText::Create(root, "status", VeBang::CO_CHU)) {}

void UguiThachDauView::Row::Refresh(const ThachDau& window, int32_t index, int32_t y, int32_t width,
                                    bool selected) {
  // Moved before the early return because y is not among the compared values.
  UguiDraw::MoveGroup(root, 0, y);
  const int32_t cardHeight = window.RowHeight() - CardGap;
  // Names, ranks, statuses and challenge flags are not compared themselves, so new data shows on
  // an otherwise unchanged row only when LanDoc changes too. The initial boundIndex of -1 matches
  // no list index, so a new row is drawn on its first refresh.
  if (window.LanDoc() == boundRead && index == boundIndex && width == boundWidth &&
      cardHeight == boundHeight && selected == boundSelected)
    return;
  boundRead = window.LanDoc();
  boundIndex = index;
  boundWidth = width;
  boundHeight = cardHeight;
  boundSelected = selected;
  const auto row = static_cast<size_t>(index);
  shapes->Begin();
  UguiRankingTableShapes::Card(*shapes, 0, 0, width, cardHeight, selected);
  shapes->End();
  // Ranks may be shorter than the names, and a missing one counts as 0. Names is indexed unchecked
  // below, so the caller must pass an index within it, as the loop in RefreshContent does.
  const int32_t rank = row < window.Ranks().size() ? window.Ranks()[row] : 0;
  name->Set(ThachDau::DongTen(window.Names()[row], rank), width / 2, NameY, VeBang::CAN_GIUA,
            selected ? VeBang::MAU_CHON : VeBang::MAU_TEN);
  // Selection wins over the challenge flag, so a selected row looks the same whether or not it may
  // be challenged.
  const int32_t statusColor = selected                             ? VeBang::MAU_CHON_PHU
                              : Flag(window.CanChallenge(), index) ? VeBang::MAU_CHINH
                                                                   : VeBang::MAU_CAM;
  status->Set(row < window.Statuses().size() ? &window.Statuses()[row] : nullptr, width / 2, StatusY,
              VeBang::CAN_GIUA, statusColor);
}

UguiThachDauView::UguiThachDauView() = default;
// Defined here, where the button and scroll area types are complete, as unique_ptr needs in order
// to delete them.
UguiThachDauView::~UguiThachDauView() = default;

void UguiThachDauView::BuildContent(Node* content) {
  panel = UguiRankingFillBatch::Create(content, "panel");
  area = UguiScrollArea::Create(content, "rows");
  // The pool calls this later, from Take, so the parent pointer is captured by value.
  rows = std::make_unique<UguiRankingRowPool<std::unique_ptr<Row>>>(
      [parent = area->Content()](int32_t slot) {
        return std::make_unique<Row>(parent, "row" + std::to_string(slot));
      },
      [](std::unique_ptr<Row>& row, bool visible) { UguiDraw::SetVisible(row->Root(), visible); });
  thumb = UguiRankingFillBatch::Create(content, "scrollThumb");
  infoButton = std::make_unique<UguiRankingDimmedButton>(content);
  challengeButton = std::make_unique<UguiRankingDimmedButton>(content);
  status = UguiRankingTableText::Create(content, "status", VeBang::CO_CHU);
}

void UguiThachDauView::RefreshFrame(ThachDau& window) {
  SetFrame(window.Title(), TitleCenter);
}

void UguiThachDauView::RefreshContent(ThachDau& window) {
  const int32_t cw = window.width;
  ScrollView* list = window.Scroll().get();
  panel->Begin();
  if (list != nullptr) {
    // A list 200 high gets a panel of 200 + 2 * 2 = 204.
    UguiRankingTableShapes::Panel(*panel, Margin, window.GetContentTop() + PanelTopGap, cw - 2 * Margin,
                                  list->height + 2 * PanelTopGap);
  }
  panel->End();
  area->Refresh(list);
  // Begin and End run even without a list: with no Take between them, End hides all the rows made
  // so far.
  rows->Begin();
  if (list != nullptr) {
    for (int32_t i = 0; i < static_cast<int32_t>(window.Names().size()); ++i) {
      // The y passed on counts from the start of the list, not from the visible part: with an item
      // size of 40, item 10 stands at 400.
      if (list->IsItemVisible(i))
        rows->Take(*list, i)->Refresh(window, i, i * list->itemSize, list->width,
                                      i == window.SelectedIndex());
    }
  }
  rows->End();
  thumb->Begin();
  UguiRankingTableShapes::ScrollThumb(*thumb, list);
  thumb->End();
  const int32_t selected = window.SelectedIndex();
  infoButton->Refresh(window.InfoButton().get(), selected >= 0, false);
  challengeButton->Refresh(window.ChallengeButton().get(), selected >= 0,
                           !Flag(window.CanChallenge(), selected));
  // Once the data is read the text is empty, and ShowIf hides the label.
  status->ShowIf(window.IsRead() ? std::u16string() : LoadingText, cw / 2, window.height / 2,
                 VeBang::CAN_GIUA, VeBang::MAU_PHU);
}

}  // namespace Nuvero::Game
