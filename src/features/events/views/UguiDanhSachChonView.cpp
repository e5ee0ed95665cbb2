/*
 * Draws a selectable list as pooled cards between a summary above and details, a hint and buttons
 * below. BuildContent creates the fixed nodes and the empty pools once, and RefreshContent then
 * lays everything out from the window's current numbers, working from the top of the list to its
 * bottom. Only rows the scroll view reports as visible take a card. Each card remembers what it
 * was last drawn from and skips the redraw when nothing in that key has changed. Shape batches are
 * filled between Begin and End.
 */
#include "features/events/views/UguiDanhSachChonView.h"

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

using Tabs::DanhSachChon;
using Tabs::VeBang;

namespace {

// Entry `index` of a column the server sent, or none.
const std::u16string* Entry(const std::vector<std::u16string>& column, int32_t index) {
  // The sign is tested before the cast, since -1 cast to size_t would become a huge index. The
  // pointer leads into the column itself and is valid only while that vector stays unchanged.
  return index >= 0 && static_cast<size_t>(index) < column.size() ? &column[static_cast<size_t>(index)]
                                                                  : nullptr;
}

const std::u16string& EntryOrEmpty(const std::vector<std::u16string>& column, int32_t index) {
  // Static so that the returned reference outlives the call when the column has no such entry.
  static const std::u16string empty;
  const std::u16string* entry = Entry(column, index);
  return entry != nullptr ? *entry : empty;
}

}  // namespace

UguiDanhSachChonView::Card::Card(Node* parent, const std::string& cardName)
    : root(UguiDraw::Group(parent, cardName, 0, 0)),
      shapes(UguiRankingFillBatch::Create(root, "shapes")),
      title(UguiRankingTableText::Create(root, "title", VeBang::CO_CHU_TEN)),
      tagShapes(UguiRankingFillBatch::Create(root, "tagShapes")),
      tag(UguiRankingTableText::Create(root, "tag", VeBang::CO_CHU)),
      secondLine(UguiRankingTableText::Create(root, "line2", VeBang::CO_CHU)),
      thirdLeft(UguiRankingTableText::Create(root, "line3Left", VeBang::CO_CHU)),
      thirdRight(UguiRankingTableText::Create(root, "line3Right", VeBang::CO_CHU)) {}

void UguiDanhSachChonView::Card::Refresh(const DanhSachChon& window, int32_t index, int32_t y, int32_t width,
                                         bool selected) {
  // The move comes before the early return because y is not part of the key. The same row can get
  // a new y when the item size changes, and it must still move even if its drawing is kept.
  UguiDraw::MoveGroup(root, 0, y);
  // The four values form the redraw key. Row data that changes without a new LanDoc value is not
  // picked up here, so anything new that affects the drawing has to change the read number or be
  // added to the key.
  if (window.LanDoc() == boundRead && index == boundIndex && width == boundWidth && selected == boundSelected)
    return;
  boundRead = window.LanDoc();
  boundIndex = index;
  boundWidth = width;
  boundSelected = selected;
  // Without a scroll view the default row height is used. The card is then drawn shorter than the
  // row by KHOANG_GIUA_THE, which leaves the gap between neighbouring cards.
  const int32_t itemSize = window.Cuon() ? window.Cuon()->itemSize : DanhSachChon::CAO_DONG;
  shapes->Begin();
  UguiRankingTableShapes::Card(*shapes, 0, 0, width, itemSize - DanhSachChon::KHOANG_GIUA_THE, selected);
  shapes->End();
  title->Set(Entry(window.TenDong(), index), TextX, TitleY, VeBang::CAN_TRAI,
             selected ? VeBang::MAU_CHON : VeBang::MAU_TEN);
  const std::u16string& tagText = EntryOrEmpty(window.NhanDong(), index);
  // The colour column may be shorter than the tag column; a tag without its own colour gets the
  // secondary one.
  const int32_t tagColor = index >= 0 && static_cast<size_t>(index) < window.MauNhan().size()
                               ? window.MauNhan()[static_cast<size_t>(index)]
                               : VeBang::MAU_PHU;
  const int32_t right = width - RightGap;
  // Begin and End run even for an empty tag, so a card reused for a row without a tag does not
  // keep the shape of its former row.
  tagShapes->Begin();
  if (!tagText.empty()) {
    const int32_t tw = VeBang::RongNhan(tagText);
    UguiRankingTableShapes::Tag(*tagShapes, right - tw, TitleY - 7, tw, VeBang::CAO_NHAN, tagColor);
    // The x given is the middle of the tag, because the text is centred. With width 200 and
    // RightGap 10, right is 190; a tag 40 wide spans 150 to 190 and its text is centred at 190 +
    // 20 - 40 = 170.
    tag->Set(tagText, right + tw / 2 - tw, TitleY, VeBang::CAN_GIUA, tagColor);
  }
  tagShapes->End();
  tag->SetVisible(!tagText.empty());
  secondLine->Set(Entry(window.DongHai(), index), TextX, SecondLineY, VeBang::CAN_TRAI,
                  selected ? VeBang::MAU_CHON_PHU : VeBang::MAU_CHINH);
  thirdLeft->Set(Entry(window.DongBaTrai(), index), TextX, ThirdLineY, VeBang::CAN_TRAI,
                 selected ? VeBang::MAU_CHON : VeBang::MAU_PHU);
  thirdRight->ShowIf(EntryOrEmpty(window.DongBaPhai(), index), width - RightGap, ThirdLineY, VeBang::CAN_PHAI,
                     selected ? VeBang::MAU_CHON : VeBang::MAU_NHAN_MANH);
}

UguiDanhSachChonView::UguiDanhSachChonView() = default;
UguiDanhSachChonView::~UguiDanhSachChonView() = default;

void UguiDanhSachChonView::BuildContent(Node* content) {
  // Both vectors must be emptied before the new nodes are made. RefreshContent adds entries only
  // when there are too few, so old ones left here would be reused although they belong to the
  // former content.
  detailLines.clear();
  buttons.clear();
  panel = UguiRankingFillBatch::Create(content, "panel");
  summary = UguiRankingTableText::Create(content, "summary", VeBang::CO_CHU);
  topDivider = UguiRankingFillBatch::Create(content, "topDivider");
  area = UguiScrollArea::Create(content, "cards");
  // The factory keeps the area's content node, so cards are created on demand inside the scrolled
  // area. The second function lets the pool show or hide a card through its root without touching
  // its drawing.
  cards = std::make_unique<UguiRankingRowPool<std::unique_ptr<Card>>>(
      [parent = area->Content()](int32_t slot) {
        return std::make_unique<Card>(parent, "card" + std::to_string(slot));
      },
      [](std::unique_ptr<Card>& card, bool visible) { UguiDraw::SetVisible(card->Root(), visible); });
  // The parent is the content and not the scroll area, so the thumb and the lower divider stay in
  // place while the cards move.
  overlay = UguiRankingFillBatch::Create(content, "scrollThumbAndDivider");
  detailGroup = UguiDraw::Group(content, "detail", 0, 0);
  hint = UguiRankingTableText::Create(content, "hint", VeBang::CO_CHU);
  buttonGroup = UguiDraw::Group(content, "buttons", 0, 0);
  status = UguiRankingTableText::Create(content, "status", VeBang::CO_CHU);
}

void UguiDanhSachChonView::RefreshFrame(DanhSachChon& window) {
  SetFrame(window.TieuDe(), TitleCenter);
}

void UguiDanhSachChonView::RefreshContent(DanhSachChon& window) {
  const int32_t cw = window.width;
  const int32_t top = window.KhungTrenHienTai();
  const int32_t left = window.TrongTraiHienTai();
  const int32_t innerWidth = window.TrongRongHienTai();
  const int32_t listTop = window.DanhSachTrenHienTai();
  ScrollView* list = window.Cuon().get();
  // With no scroll view the list counts as having zero height, so the panel, dividers and texts
  // below still get valid positions.
  const int32_t listBottom = listTop + (list != nullptr ? list->height : 0);

  panel->Begin();
  // The panel keeps a margin of LE on both sides and ends 36 below the list. With top 40 and
  // listBottom 200 the height is 196, so the lower edge is at 236.
  UguiRankingTableShapes::Panel(*panel, DanhSachChon::LE, top, cw - 2 * DanhSachChon::LE,
                                listBottom - top + 36);
  panel->End();
  summary->ShowIf(window.TomTat(), cw / 2, top + 14, VeBang::CAN_GIUA, VeBang::MAU_TIEU_DE);
  topDivider->Begin();
  UguiRankingTableShapes::Divider(*topDivider, left, listTop - DividerLift, innerWidth);
  topDivider->End();

  area->Refresh(list);
  // Begin and End also run when there is no list, so cards taken in an earlier refresh do not stay
  // on screen.
  cards->Begin();
  if (list != nullptr) {
    for (int32_t i = 0; i < static_cast<int32_t>(window.Khoa().size()); ++i) {
      // Rows outside the view take no card, which keeps the number of cards near the number of
      // visible rows however long the list is.
      if (list->IsItemVisible(i))
        cards->Take(*list, i)->Refresh(window, i, i * list->itemSize, list->width, i == window.DangChon());
    }
  }
  cards->End();

  overlay->Begin();
  UguiRankingTableShapes::ScrollThumb(*overlay, list);
  UguiRankingTableShapes::Divider(*overlay, left, listBottom, innerWidth);
  overlay->End();

  const auto& details = window.DongChiTiet();
  const size_t lineCount = details.size();
  // Lines are only added, never removed; surplus ones are hidden below and reused when a later
  // selection has more details.
  while (detailLines.size() < lineCount) {
    detailLines.push_back(UguiRankingTableText::Create(
        detailGroup, "line" + std::to_string(detailLines.size()), VeBang::CO_CHU));
  }
  // Several lines start at 11 and go on at 25, 39 and so on below the list. A single line is
  // placed at 11 + 7 = 18, midway between the first two positions.
  const int32_t detailTop = lineCount == 1 ? MultiDetailTop + DetailLineSpacing / 2 : MultiDetailTop;
  for (size_t k = 0; k < detailLines.size(); ++k) {
    detailLines[k]->SetVisible(k < lineCount);
    if (k < lineCount) {
      detailLines[k]->Set(details[k], left + DetailIndent,
                          listBottom + detailTop + DetailLineSpacing * static_cast<int32_t>(k),
                          VeBang::CAN_TRAI, VeBang::MAU_PHU);
    }
  }
  // The hint needs a finished read, at least one row and no details, so it cannot appear together
  // with the loading text or the empty text.
  hint->ShowIf(lineCount == 0 && window.DaDoc() && !window.Khoa().empty() ? std::u16string(HintText)
                                                                          : std::u16string(),
               cw / 2, listBottom + 18, VeBang::CAN_GIUA, VeBang::MAU_TIEU_DE);

  const auto& windowButtons = window.Nut();
  while (buttons.size() < windowButtons.size())
    buttons.push_back(std::make_unique<UguiRankingDimmedButton>(buttonGroup));
  // Runs over the view's buttons and not the window's, so that buttons left from a longer set are
  // refreshed with null and not shown. The last argument is the dimmed state, the inverse of
  // NutDangBat.
  for (size_t k = 0; k < buttons.size(); ++k) {
    if (k < windowButtons.size()) {
      buttons[k]->Refresh(windowButtons[k].get(), true, !window.NutDangBat(static_cast<int32_t>(k)));
    } else {
      buttons[k]->Refresh(nullptr, false, false);
    }
  }

  // Loading wins over the empty text, because a list that has not been read yet is also empty.
  // Once rows exist the string is empty and no status is shown.
  const std::u16string text = !window.DaDoc() ? std::u16string(LoadingText)
                              : window.Khoa().empty() && !window.KhiRong().empty() ? window.KhiRong()
                                                                                   : std::u16string();
  status->ShowIf(text, cw / 2, (listBottom + listTop) / 2, VeBang::CAN_GIUA, VeBang::MAU_PHU);
}

}  // namespace Nuvero::Game
