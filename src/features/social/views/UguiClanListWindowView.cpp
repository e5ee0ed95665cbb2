/*
 * Draws the clan list as a header panel, a scroll area of pooled rows and a scroll bar, all placed
 * from the window's ScrollView. BuildContent creates the parts, and RefreshContent then positions
 * them and walks the clans, taking a pool row for each visible one. A row remembers which entry it
 * shows, so its texts are set again only when it gets another. Rows, selection and header frame
 * are filled between Begin and End calls.
 */
#include "features/social/views/UguiClanListWindowView.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t RegularFont = 0;
constexpr int32_t LargeFont = 1;

}  // namespace

UguiSocialClanListRow::UguiSocialClanListRow(Node* parent, const std::string& name,
                                             const std::array<int32_t, ColumnCount>& centres, int32_t textY,
                                             int32_t color)
    : UguiSocialRow(parent, name), Selection(Root(), "selection") {
  for (size_t i = 0; i < ColumnCount; ++i)
    columns[i] = UguiDraw::Text(Root(), "column" + std::to_string(i), RegularFont, u"", centres[i], textY,
                                UguiDraw::AlignCenter, color);
  // Starts without a control; SetJoinButton binds one once the row has a clan with a button.
  joinButton = std::make_unique<UguiButtonWidget>(Root());
}

// Defined here because the header only forward-declares UguiButtonWidget, and unique_ptr needs the
// full type to delete it.
UguiSocialClanListRow::~UguiSocialClanListRow() = default;

void UguiSocialClanListRow::SetEntry(const RankingEntry* bound,
                                     const std::array<std::u16string, ColumnCount>& texts) {
  // Only the address is kept, not a copy, so the entry must live as long as the row may compare or
  // hand it out.
  entry = bound;
  for (size_t i = 0; i < ColumnCount; ++i) columns[i]->SetText(texts[i]);
}

void UguiSocialClanListRow::SetJoinButton(Button* button, int32_t x, int32_t y) {
  // Hiding comes first so that a reused row doesn't keep showing the button of the clan it held
  // before.
  UguiDraw::SetVisible(joinButton->Root(), button != nullptr);
  if (button == nullptr) return;
  // Rows are reused while scrolling, so the widget is bound again only when the button is a
  // different one.
  if (joinButton->Control() != button) joinButton->Bind(button);
  joinButton->MoveTo(x, y);
  joinButton->Refresh();
}

UguiClanListWindowView::UguiClanListWindowView() = default;
UguiClanListWindowView::~UguiClanListWindowView() = default;

void UguiClanListWindowView::BuildContent(Node* content) {
  header = UguiDraw::Group(content, "header", 0, 0);
  headerFrame = std::make_unique<UguiSocialFrame>(header, "frame");
  for (size_t i = 0; i < headerTexts.size(); ++i)
    headerTexts[i] = UguiDraw::Text(header, "column" + std::to_string(i), LargeFont, u"", HeaderCenters[i],
                                    HeaderTextY, UguiDraw::AlignCenter, HeaderColor);
  list = UguiScrollArea::Create(content, "list");
  // The rows are created inside the scroll area's content node, so the list has to exist before
  // the pool.
  rows = std::make_unique<UguiSocialRowPool<UguiSocialClanListRow>>(
      list->Content(), "rows", [](Node* parent, const std::string& name) {
        return std::make_unique<UguiSocialClanListRow>(parent, name, ColumnCenters, RowTextY, RowColor);
      });
  scrollBar = UguiScrollBar::Create(content, "scrollBar");
}

void UguiClanListWindowView::RefreshFrame(ClanListWindow&) {
  SetFrame(Caption::clanList, TitleCenter);
}

void UguiClanListWindowView::RefreshContent(ClanListWindow& window) {
  ScrollView* view = window.ListView();
  // A list that could not be read shows the frame only.
  const bool framed = view != nullptr;
  UguiDraw::SetVisible(header, framed);
  list->SetVisible(framed);
  scrollBar->SetVisible(framed);
  // Everything below dereferences the view, so a missing one has to end the refresh here.
  if (!framed) return;
  UguiDraw::MoveGroup(header, view->cx, view->cy);
  headerFrame->Begin();
  // The group sits at the list's top left corner, and the negative offset lifts the panel above
  // it: with cy at 60 it covers 32 to 60.
  headerFrame->Set(0, -HeaderHeight, view->width, HeaderHeight, HeaderFill,
                   UguiSocialFrame::PanelCornerIconId, UguiSocialFrame::PanelEdgeIconId,
                   UguiSocialFrame::PanelInset, UguiSocialFrame::PanelInset);
  headerFrame->End();
  // Same order as HeaderCenters. The fifth name stands over the join buttons, which is why the
  // rows have only four text columns.
  const std::u16string* names[] = {&Caption::nameHeader, &Caption::levelColumn, &Caption::member,
                                   &Caption::clanLeader, &Caption::requestJoinColumn};
  for (size_t i = 0; i < headerTexts.size(); ++i) headerTexts[i]->SetText(*names[i]);
  list->Refresh(view);
  rows->Begin();
  const int32_t count = static_cast<int32_t>(window.clans.size());
  for (int32_t index = 0; index < count; ++index) {
    // Items out of view take no row, so the pool's size follows the visible part and not the
    // number of clans.
    if (!view->IsItemVisible(index)) continue;
    const auto i = static_cast<size_t>(index);
    // Positions are relative to the scrolled content: with an item size of 30, index 3 lies at 90.
    auto& row = rows->Next(0, index * view->itemSize);
    row.Selection.Begin();
    if (index == view->selectedIndex)
      row.Selection.FillRgb(SelectionColor, 0, 0, view->width - SelectionRightGap, view->itemSize);
    row.Selection.End();
    const RankingEntry& clan = window.clans[i];
    // The entry's address decides whether the texts are set, which avoids building the level and
    // member strings on every refresh.
    if (row.Entry() != &clan)
      row.SetEntry(&clan, {clan.clanName, ClanListWindow::LevelText(clan), ClanListWindow::MembersText(clan),
                           clan.name});
    // There may be fewer buttons than clans; a row past the end gets null and hides its button.
    Button* button = i < window.joinButtons.size() ? window.joinButtons[i].get() : nullptr;
    // The button's cy counts from the top of the list, while the widget sits inside its row. With
    // cy 95, index 3 and an item size of 30, it goes to 5.
    row.SetJoinButton(button, button ? button->cx : 0, button ? button->cy - index * view->itemSize : 0);
  }
  rows->End();
  scrollBar->Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
}

}  // namespace Nuvero::Game
