/*
 * Shows a competition's matches as a table with a countdown line below. The table is driven by one
 * shared layout whose callbacks turn a match into column texts, while the countdown is rebuilt
 * only when its cached inputs change. Binding clears that cache, and a missing tab bar or list
 * view hides the countdown and passes a null view to the table.
 */
#include "features/events/views/UguiMatchListView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "features/events/views/UguiRankingListView.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiMatchListView::UguiMatchListView() = default;
UguiMatchListView::~UguiMatchListView() = default;

// Returns a reference, so the fallback text is a static that outlives the call. Any value other
// than 1 or 2 gives "VS".
const std::u16string& UguiMatchListView::ResultText(int32_t result) {
  static const std::u16string versus = u"VS";
  if (result == WinResult) return Caption::winsColumn;
  if (result == LossResult) return Caption::lossesColumn;
  return versus;
}

const UguiMatchListView::Table::Layout& UguiMatchListView::Layout() {
  static const Table::Layout matches = [] {
    Table::Layout layout;
    // The result is listed last but sits between the names, because its x of 160 lies between 110
    // and 210.
    layout.columns = {
        {&Caption::match, MatchX,
         [](const CompetitionMatch&, int32_t index) { return UguiRankingText::Rank(index); }},
        {&Caption::nameColumn, FirstNameX,
         [](const CompetitionMatch& match, int32_t) { return match.player1Name; }},
        {&Caption::nameColumn, SecondNameX,
         [](const CompetitionMatch& match, int32_t) { return match.player2Name; }},
        {nullptr, ResultX, [](const CompetitionMatch& match, int32_t) { return ResultText(match.result); }}};
    // A result that changes re-sets its row.
    layout.entryMode = [](const CompetitionMatch& match) { return match.result; };
    layout.headerFillIconId = HeaderFillIconId;
    layout.headerColor = HeaderColor;
    return layout;
  }();
  return matches;
}

void UguiMatchListView::OnBind() {
  // Forgets what was last written, so the next shown refresh writes the countdown text even if the
  // seconds are unchanged.
  appliedName = nullptr;
  appliedSeconds = INT_MIN;
  UguiWindowView<MatchListWindow>::OnBind();
}

void UguiMatchListView::BuildContent(Node* content) {
  tabs = UguiTabBar::Create(content, "tabs");
  list = UguiRankingList::Create(content, "matches");
  countdown =
      UguiDraw::Text(content, "countdown", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, WhiteColor);
}

void UguiMatchListView::RefreshFrame(MatchListWindow&) {
  SetFrame(UguiRankingListTitle::Text(), TitleCenter);
}

void UguiMatchListView::RefreshContent(MatchListWindow& window) {
  const auto& bar = window.CompetitionTabs();
  const auto& view = window.MatchListView();
  tabs->Refresh(bar.get());
  const bool shown = bar != nullptr && view != nullptr;
  Table::Refresh(*list, shown ? view.get() : nullptr, &Layout(), &window.matches);
  UguiDraw::SetVisible(countdown->Node(), shown);
  if (shown) RefreshCountdown(window);
}

void UguiMatchListView::RefreshCountdown(MatchListWindow& window) {
  const int32_t seconds = window.RemainingSeconds();
  const std::u16string& name = window.CompetitionName();
  // The name is compared by address, not by content, which avoids building the string on each
  // refresh. INT_MIN marks that no seconds have been applied yet.
  if (&name != appliedName || seconds != appliedSeconds) {
    appliedName = &name;
    appliedSeconds = seconds;
    countdown->SetText(Caption::matchTimePrefix + name + Caption::remainingInfix +
                       Utils::GetTextTimeFormSeconds(seconds));
  }
  // Kept outside the cache check so the line follows a change of window size: 200 by 240 puts it
  // at 100, 222.
  countdown->SetPosition(window.width / 2, window.height - CountdownBottomGap);
}

}  // namespace Nuvero::Game
