/*
 * Builds the relations page and refills it from the window on each refresh. Refresh takes the
 * scroll view of the selected sub-tab and fills one of two row pools that share a single scroll
 * list: contact rows for friends and enemies through UguiSocialContacts, player rows for nearby
 * players through NearbyRows. The footer is then set to match, with a count and, outside the
 * nearby list, a scroll bar. Build has to run before the first Refresh.
 */
#include "features/social/views/UguiRelationshipWindowView.h"

#include <exception>
#include <stdexcept>

#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t RegularFont = 0;
// The party panel's labels of the name, the class and the level.
constexpr size_t NameLabel = 3;
constexpr size_t ClassLabel = 4;
constexpr size_t LevelLabel = 5;

}  // namespace

// The order matters: both pools hang their rows under list->Content(), so the list has to exist
// first, and the count and the scroll bar need the footer group as their parent.
void UguiRelationshipPage::Build(Node* page) {
  relationTabs = UguiTabBar::Create(page, "relationTabs");
  panel = std::make_unique<UguiSocialFrame>(page, "panel");
  list = UguiScrollArea::Create(page, "list");
  contacts = std::make_unique<UguiSocialRowPool<UguiSocialContactRow>>(
      list->Content(), "contacts", [](Node* parent, const std::string& name) {
        return std::make_unique<UguiSocialContactRow>(parent, name);
      });
  players = std::make_unique<UguiSocialRowPool<UguiSocialPlayerRow>>(
      list->Content(), "players", [](Node* parent, const std::string& name) {
        return std::make_unique<UguiSocialPlayerRow>(parent, name);
      });
  // The height is left at 0 here because each Refresh moves the group to the window's current
  // content top.
  footer = UguiDraw::Group(page, "footer", OriginX, 0);
  count = std::make_unique<UguiSocialText>(footer, "count", RegularFont, UguiDraw::AlignLeft);
  scrollBar = UguiScrollBar::Create(footer, "scrollBar");
}

void UguiRelationshipPage::Refresh(RelationshipWindow& window) {
  relationTabs->Refresh(window.RelationTabs().get());
  const int32_t top = window.GetContentTop();
  const int32_t height = window.GetContentHeight();
  // With a top of 20, a width of 200 and a height of 150 the panel lies at 3, 42 and measures 193
  // by 102. It ends at 144, which leaves 26 units of the content below it for the footer.
  panel->Panel(PanelX, top + PanelTopOffset, window.width - PanelWidthTrim, height - PanelHeightTrim,
               PanelFillIconId);
  const int32_t sub = window.SelectedRelationTab();
  // Kept in a local so that the pointer taken from it below does not depend on a temporary.
  const auto views = window.ListViews();
  // A sub-tab outside 0 to 2 gives a null view instead of an index past the end. No rows are
  // filled then, and the footer is drawn as for friends.
  ScrollView* view =
      sub >= FriendsList && sub <= NearbyList ? views[static_cast<size_t>(sub)].get() : nullptr;
  list->Refresh(view);
  // Both pools go through Begin and End whatever is selected, so that the one receiving no rows
  // does not keep those of an earlier sub-tab.
  contacts->Begin();
  players->Begin();
  if (view != nullptr) {
    if (sub == NearbyList) {
      NearbyRows(window, *view);
    } else {
      UguiSocialContacts::Rows(
          *contacts, window,
          sub == EnemiesList ? ContactListWindow::Contacts::Enemies : ContactListWindow::Contacts::Friends,
          *view);
    }
  }
  contacts->End();
  players->End();
  UguiDraw::MoveGroup(footer, OriginX, top);
  if (sub == NearbyList) {
    // The position is relative to the footer group, which already sits at the content top. With a
    // top of 20 and a height of 150 the text is at 140 in the group and 160 on the page.
    count->Set(UguiSocialFormat::Prefixed(countText, Caption::populationPrefix,
                                          static_cast<int64_t>(window.nearbyChars.size())),
               PopulationX, height - PopulationRise, UguiSocialFormat::White);
    scrollBar->SetVisible(false);
  } else {
    UguiSocialContacts::Footer(*count, countText, *scrollBar, window, view,
                               sub == EnemiesList ? EnemyCountX : FriendCountX);
  }
}

// Takes a pool row only for players in view but places it by the player's own index. With an
// itemSize of 36, player 5 lands at 180 however many rows before it were skipped.
void UguiRelationshipPage::NearbyRows(RelationshipWindow& window, const ScrollView& view) {
  const bool compact = window.IsCompactView();
  for (size_t i = 0; i < window.nearbyChars.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view.IsItemVisible(r)) continue;
    UguiSocialPlayerRow& row = players->Next(0, r * view.itemSize);
    row.Begin();
    try {
      const auto& entry = window.nearbyChars.at(i);
      // A null entry is turned into an exception so that it ends in the same empty row as an index
      // that at() rejects.
      if (!entry) throw std::out_of_range("no player in that row");
      const Character& player = *entry;
      UguiSocialPlayers::Background(row, view, r, NearbySelectionHeightTrim);
      const int32_t icon = UguiSocialPlayers::AvatarIconOf(player);
      if (compact) {
        UguiSocialPlayers::Avatar(row, icon, UguiSocialPlayers::AvatarX, UguiSocialPlayers::AvatarY,
                                  UguiSocialPlayers::AvatarPercent);
        UguiSocialPlayers::Summary(row, view, r, player.name, player.Level(), player.idClass,
                                   CompactSummaryY);
      } else {
        UguiSocialPlayers::Avatar(row, icon, FullAvatarX, FullAvatarY, FullAvatarPercent);
        FullLines(row, view, r, player);
      }
    } catch (const std::exception&) {
      // A player that went away shows an empty row.
      row.Begin();
    }
    // Reached after a failure too, so each row that was begun is also ended.
    row.End();
  }
}

// Each line formats into its own cache, because the three texts are held by reference until they
// are set at the end. The labels are read with at(), so a label list that is too short throws, and
// NearbyRows shows the row empty.
void UguiRelationshipPage::FullLines(UguiSocialPlayerRow& row, const ScrollView& view, int32_t r,
                                     const Character& player) {
  const auto& labels = Caption::partyPanelLabels;
  const int32_t s = UguiSocialPlayers::IsShifted(view, r, player.name) ? 1 : 0;
  const int32_t color = r == view.selectedIndex ? UguiSocialFormat::Yellow : UguiSocialFormat::White;
  const std::u16string& name = UguiSocialFormat::Labelled(row.LineText(0), labels.at(NameLabel), player.name);
  const std::u16string& level =
      UguiSocialFormat::Labelled(row.LineText(1), labels.at(LevelLabel), player.Level());
  const std::u16string& className = UguiSocialFormat::Labelled(row.LineText(2), labels.at(ClassLabel),
                                                               UguiSocialFormat::ClassName(player.idClass));
  // The lines stand at 10, 20 and 30, or at 11, 21 and 31 while the row is pressed. The level
  // comes before the class, although their labels are stored the other way round.
  row.Line(0).Set(name, FullTextX + s, TextY + s, color);
  row.Line(1).Set(level, FullTextX + s, TextY + s + LineStep, color);
  row.Line(2).Set(className, FullTextX + s, TextY + s + 2 * LineStep, color);
}

}  // namespace Nuvero::Game
