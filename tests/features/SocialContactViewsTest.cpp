// The party, relationship, add-friend and clan views outside the whole client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialViewTestSupport.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Friend.h"
#include "data/GameSettings.h"
#include "data/Party.h"
#include "features/social/AddFriendWindow.h"
#include "features/social/ClanWindow.h"
#include "features/social/PartyWindow.h"
#include "features/social/RelationshipWindow.h"
#include "features/social/views/UguiAddFriendWindowView.h"
#include "features/social/views/UguiClanWindowView.h"
#include "features/social/views/UguiPartyWindowView.h"
#include "features/social/views/UguiRelationshipWindowView.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "render/GameFont.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiIcon.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "views/UguiToggleWidgets.h"
#include "views/UguiWindowFrame.h"
#include "views/ViewElementSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Runs the four social windows against their Ugui views without the whole client. Each test fills
// the shared `game` lists or a clan record, builds a window, gets its view from `ViewOf`, then
// changes the window and calls `Refresh` to see what the view picks up. Labels, positions and
// hidden nodes are read back, and counters on rows and pages show whether a refresh redid work.
// `Geometry` only republishes `PositionOf` from its base so that free test code can call it.
struct Geometry : ElementTest {
  using ElementTest::PositionOf;
};

// The lists in `game`, the static sub-tab choices and the character singleton all reach beyond one
// window, so this fixture sets or clears them around each test. The helpers add contacts, find a
// page by type and imitate a sub-tab tap.
class SocialContactViewsTest : public SocialViewTest {
 protected:
  void SetUp() override {
    // The base goes first here and last in `TearDown`, so `game` is used only between the two.
    SocialViewTest::SetUp();
    // The sub-tabs the windows open on are those tapped last by any window.
    PartyWindow::lastPartyTab = 0;
    // Without these two resets, a test that taps the nearby or enemies sub-tab would decide where
    // the next test's window opens.
    RelationshipWindow::lastRelationTab = 0;
  }
  void TearDown() override {
    game->vFriend.clear();
    game->vEnemy.clear();
    game->party.reset();
    // The clan tests hang a `ClanTag` on the singleton. If it stayed, the test that begins without
    // a clan would find the status and role shown.
    Character::GetInstance()->clanInfo.reset();
    SocialViewTest::TearDown();
  }
  // `status` drives both order and wording: in the test below, Hoa with status 2 sorts above Lan
  // with status 1 and gets the invitation suffix.
  void AddFriend(const std::u16string& name, int8_t status, bool online) {
    auto entry = std::make_shared<Friend>();
    entry->name = name;
    entry->status = status;
    entry->isOnline = online;
    game->vFriend.push_back(entry);
  }
  void AddEnemy(const std::u16string& name) {
    auto entry = std::make_shared<Enemy>();
    entry->name = name;
    game->vEnemy.push_back(entry);
  }
  template <typename TPage, typename TView>
  static TPage& PageOf(TView& view) {
    // Returns the first page whose dynamic type matches. The reference points into the page held
    // by the view, so it must not be used after the view is gone.
    for (const auto& page : view.Pages()) {
      if (auto* found = dynamic_cast<TPage*>(page.get())) return *found;
    }
    // Throwing lets the helper return a reference and stops the test here, rather than at a null
    // pointer later on.
    throw std::logic_error("no such page");
  }
  static bool Active(const Engine::Platform::RetainedNode* node) { return node->ActiveInHierarchy(); }
  static bool Shown(UguiSocialText& text) { return Active(text.Label()->Node()); }
  // A tap on a sub-tab of the window's bar.
  template <typename TWindow>
  static void SelectSubTab(TWindow& window, TabBar& bar, int32_t tab) {
    // The region below carries the action and zeros but no tab number, so the chosen index has to
    // be in the strip before the click is delivered.
    bar.tabStrip->selectedIndex = tab;
    window.OnClick(TouchRegion(ContactListWindow::SubTabAction, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
};

TEST_F(SocialContactViewsTest, SwitchingFromFriendsToEnemiesKeepsTheContactsPageAndSwapsItsRows) {
  AddFriend(u"Hoa", 2, false);
  AddFriend(u"Lan", 1, true);
  AddEnemy(u"Tuấn");
  PartyWindow window(game.get());
  // The enemies' box array is cut short: their row shows no box and nothing fails.
  window.RebuildFriendList();
  window.RebuildEnemyList();
  // Cleared after the rebuild, so `vEnemy` still has its one entry but there is no box to go with
  // it.
  window.rowCheckBoxes[1].clear();
  window.SelectTab(PartyWindow::FriendsTab);
  auto& view = ViewOf<UguiPartyWindowView>(window);
  // The page is checked without a `Refresh` first, so this test relies on `ViewOf` handing back a
  // view that has already been drawn.
  auto& contacts = PageOf<UguiPartyContactsPage>(view);
  ASSERT_TRUE(contacts.IsShown());
  ASSERT_EQ(contacts.Rows().Count(), 2);
  // Friends sort by status first: the invitation leads.
  auto& invited = contacts.Rows().RowAt(0);
  EXPECT_EQ(invited.Name().Label()->Text(), u"Hoa" + Caption::inviteFriendSuffix);
  EXPECT_EQ(invited.Name().Label()->Color(), UguiSocialFormat::Pale);
  EXPECT_EQ(invited.Status().AppliedPlacement(), UguiSocialIcon::Placement::Natural);
  EXPECT_TRUE(Active(invited.Check().Widget().Root()));
  // Row 1 stands one row step down, so its y of 21 is also the height given to row 0.
  EXPECT_EQ(Geometry::PositionOf(contacts.Rows().RowAt(1).Root()), (std::pair<float, float>{0, 21}));
  EXPECT_EQ(Geometry::PositionOf(contacts.Footer()), (std::pair<float, float>{4, 29}));
  EXPECT_EQ(contacts.Count().Label()->Text(), u"Số lượng: 2");
  EXPECT_EQ(contacts.Count().Label()->X(), 112);

  window.SelectTab(PartyWindow::EnemiesTab);
  view.Refresh();
  EXPECT_TRUE(contacts.IsShown());
  // Comparing addresses proves that friends and enemies share one page object, and that switching
  // tabs did not build a second.
  EXPECT_EQ(&PageOf<UguiPartyContactsPage>(view), &contacts);
  ASSERT_EQ(contacts.Rows().Count(), 1);
  auto& enemy = contacts.Rows().RowAt(0);
  EXPECT_EQ(enemy.Name().Label()->Text(), u"Tuấn");
  EXPECT_EQ(enemy.Name().Label()->Color(), UguiSocialFormat::White);
  EXPECT_FALSE(Active(enemy.Check().Widget().Root()));
  // `Count` dropped from 2 to 1, yet row 1 can still be reached: surplus rows are kept and hidden,
  // so a stale friend would show if the node stayed active.
  EXPECT_FALSE(Active(contacts.Rows().RowAt(1).Root()));
  EXPECT_EQ(contacts.Count().Label()->Text(), u"Số lượng: 1");
  EXPECT_FALSE(PageOf<UguiPartyGroupPage>(view).IsShown());
}

TEST_F(SocialContactViewsTest, ThePartyPageMarksTheLeaderSizesFoundPartiesAndCountsOnlyNearby) {
  auto party = std::make_shared<Party>();
  for (const char16_t* name : {u"Hiro", u"Lan"}) {
    auto member = std::make_shared<MemberInfo>();
    member->name = name;
    member->level = 12;
    party->members.push_back(member);
  }
  game->party = party;
  PartyWindow window(game.get());
  window.RebuildPartyMemberList();
  auto& view = ViewOf<UguiPartyWindowView>(window);
  auto& group = PageOf<UguiPartyGroupPage>(view);
  ASSERT_TRUE(group.IsShown());
  ASSERT_EQ(group.Rows().Count(), 2);
  EXPECT_TRUE(Shown(group.Rows().RowAt(0).Side()));
  EXPECT_EQ(group.Rows().RowAt(0).Side().Label()->Text(), u"(" + Caption::partyLeader + u")");
  EXPECT_FALSE(Shown(group.Rows().RowAt(1).Side()));
  // No class was set on the member, so the line ends right after its label.
  EXPECT_EQ(group.Rows().RowAt(1).Line(0).Label()->Text(), u"Tên: Lan, Cấp: 12, Lớp: ");
  EXPECT_FALSE(Shown(group.Population()));

  // Found parties: a locked one shows its lock left of the size text, a full one "(đã đầy)".
  struct Found {
    int32_t count;
    bool locked;
  };
  // One party for each outcome: 3 members and locked gives the size text with a lock, 6 gives the
  // full suffix in red without a lock, and 2 marks the party left without a leader.
  for (const Found& spec : {Found{3, true}, Found{6, false}, Found{2, false}}) {
    auto found = std::make_shared<Party>();
    // The third party's leader went away: its row shows empty and the others are not hurt.
    if (spec.count != 2) found->members.push_back(party->members[1]);
    found->memberCount = spec.count;
    found->isLocked = spec.locked;
    // The list is filled by hand in place of an answer from the server, and before the rebuild
    // that turns it into rows.
    window.foundParties.push_back(found);
  }
  SelectSubTab(window, *window.partyTabs, PartyWindow::FoundPartiesSubTab);
  window.RebuildFoundPartyList();
  view.Refresh();
  ASSERT_EQ(group.Rows().Count(), 3);
  EXPECT_FALSE(Shown(group.Rows().RowAt(2).Line(0)));
  EXPECT_FALSE(group.Rows().RowAt(2).Frame().IsClaimed());
  auto& locked = group.Rows().RowAt(0);
  const std::u16string size = u"(3" + Caption::membersSuffix;
  EXPECT_EQ(locked.Side().Label()->Text(), size);
  EXPECT_EQ(locked.Side().Label()->X(), window.width - 26);
  ASSERT_TRUE(locked.Lock().IsClaimed());
  // The lock stands the whole size text and 44 pixels left of the window's right edge.
  EXPECT_FALSE(locked.Lock().Changes(UguiSocialIcon::Placement::Natural, 44, 0,
                                     window.width - 44 - GameFont::GetWidth(GameFont::regular, size), 5, 0, 0,
                                     0));
  auto& full = group.Rows().RowAt(1);
  EXPECT_EQ(full.Side().Label()->Text(), Caption::fullSuffix);
  EXPECT_EQ(full.Side().Label()->Color(), UguiSocialFormat::Red);
  EXPECT_FALSE(full.Lock().IsClaimed());

  SelectSubTab(window, *window.partyTabs, PartyWindow::NearbySubTab);
  window.RebuildNearbyList();
  view.Refresh();
  ASSERT_TRUE(Shown(group.Population()));
  // Adding the size to `u'0'` yields one digit, so this expectation holds only while at most nine
  // characters are nearby.
  EXPECT_EQ(group.Population().Label()->Text(),
            Caption::populationPrefix + std::u16string(1, char16_t(u'0' + window.nearbyChars.size())));
  EXPECT_EQ(group.Population().Label()->X(), 14);
  EXPECT_EQ(group.Population().Label()->Y(), window.GetContentTop() + window.GetContentHeight() - 10);
}

TEST_F(SocialContactViewsTest, TheFrameFollowsTheTabHeader) {
  struct Case {
    bool header;
    std::u16string title;
  };
  PartyWindow party(game.get());
  RelationshipWindow relationship(game.get(), 0);
  auto& partyView = ViewOf<UguiPartyWindowView>(party);
  auto& relationshipView = ViewOf<UguiRelationshipWindowView>(relationship);
  // Both views live through the two cases, so the second pass shows the title coming back and the
  // strip going away on a view already drawn with its header.
  for (const Case& c : {Case{true, u""}, Case{false, u"-"}}) {
    party.isTabHeaderVisible = c.header;
    relationship.isTabHeaderVisible = c.header;
    partyView.Refresh();
    relationshipView.Refresh();
    EXPECT_EQ(partyView.Frame()->Title()->Text(), c.header ? u"" : Caption::party) << c.header;
    EXPECT_EQ(relationshipView.Frame()->Title()->Text(), c.header ? u"" : Caption::relationships) << c.header;
    EXPECT_EQ(Active(partyView.TabStrip()->Root()), c.header);
  }
}

TEST_F(SocialContactViewsTest, NearbyRowsAreCompactOrFullAndASteadyFrameChangesNothing) {
  auto other = std::make_shared<Character>();
  other->name = u"Lan";
  // Two players are expected below and Lan is read from row 1, so one other player stands ahead of
  // her in the list.
  game->vChar.push_back(other);
  RelationshipWindow window(game.get(), 0);
  SelectSubTab(window, *window.relationTabs, RelationshipWindow::NearbySubTab);
  struct Case {
    bool compact;
    float rowStep;
    bool thirdLine;
  };
  auto& view = ViewOf<UguiRelationshipWindowView>(window);
  auto& page = PageOf<UguiRelationshipPage>(view);
  for (const Case& c : {Case{true, 22, false}, Case{false, 42, true}}) {
    // Setting the flag does not stand for a whole tap, so the box's action is sent by hand with
    // the same value.
    window.compactViewCheckBox->isChecked = c.compact;
    window.OnAction(RelationshipWindow::CompactViewAction, std::any(c.compact),
                    window.compactViewCheckBox.get());
    view.Refresh();
    ASSERT_EQ(page.Players().Count(), 2) << c.compact;
    EXPECT_EQ(page.Contacts().Count(), 0);
    auto& row = page.Players().RowAt(1);
    // Row 1's y equals one row step: 22 when compact, 42 when the third line needs room.
    EXPECT_EQ(Geometry::PositionOf(row.Root()).second, c.rowStep) << c.compact;
    EXPECT_EQ(Shown(row.Line(2)), c.thirdLine) << c.compact;
    // The compact first line packs name, level and class together, while the full one holds the
    // name alone.
    EXPECT_EQ(row.Line(0).Label()->Text(), c.compact ? u"Tên: Lan, Cấp: 0, Lớp: " : u"Tên: Lan") << c.compact;
    EXPECT_EQ(page.Count().Label()->Text(), u"Dân số: 2");
    EXPECT_EQ(page.Count().Label()->X(), 10);
    EXPECT_FALSE(Active(page.ScrollBar().Root()));
  }
  // A second frame of the same state formats no text and places no icon again.
  auto& row = page.Players().RowAt(1);
  const int32_t stores = row.LineText(0).Stores() + page.Players().RowAt(0).LineText(2).Stores();
  const int32_t placements = row.Avatar().Configurations() + row.Selection().Configurations();
  view.Refresh();
  view.Refresh();
  EXPECT_EQ(row.LineText(0).Stores() + page.Players().RowAt(0).LineText(2).Stores(), stores);
  EXPECT_EQ(row.Avatar().Configurations() + row.Selection().Configurations(), placements);

  // The enemies sub-tab puts its count at x 97 and hides the players.
  SelectSubTab(window, *window.relationTabs, RelationshipWindow::EnemiesSubTab);
  view.Refresh();
  EXPECT_EQ(page.Players().Count(), 0);
  // The sub-tab change empties the player list but keeps its row objects, so the old row has to be
  // inactive as well as uncounted.
  EXPECT_FALSE(Active(page.Players().RowAt(0).Root()));
  EXPECT_EQ(page.Count().Label()->X(), 97);
  EXPECT_EQ(page.Count().Label()->Text(), u"Số lượng: 0");
}

// A clan record of two members and a two-line log, announcing `announcement`.
ClanInfoRecord ClanRecord(const std::u16string& announcement) {
  // Two calls with the same text give equal values in separate records, which the rebuild test
  // depends on. An empty `announcement` is passed on as it is and ends up as zero rows.
  ClanInfoRecord record;
  record.clanName = u"Rồng Lửa";
  record.clanLevel = 2;
  record.announcement = announcement;
  for (const char16_t* name : {u"Hiro", u"Lan"}) {
    MemberInfo member;
    member.name = name;
    member.level = 10;
    // Hiro gets role 5 and Lan 0, so the two members differ in role while sharing level and
    // contribution.
    member.clanRole = name[0] == u'H' ? 5 : 0;
    member.weeklyContribution = 1200;
    member.isOnline = true;
    record.members.push_back(member);
  }
  record.logLines = {u"Lan vào tộc", u"Hiro góp 100 bạc"};
  return record;
}

TEST_F(SocialContactViewsTest, TheClanMembersFollowTheCompactFlagAndARecordRebuildsOnlyWhatChanged) {
  // The tag has to be there for the status and role to show; the record alone does not bring them
  // out, as the next test proves.
  Character::GetInstance()->clanInfo = std::make_shared<ClanTag>();
  ClanWindow window(game.get());
  window.ApplyRecord(ClanRecord(u"Chào mừng"));
  auto& view = ViewOf<UguiClanWindowView>(window);
  auto& page = PageOf<UguiClanPage>(view);
  ASSERT_TRUE(page.IsShown());
  auto& info = page.Info();
  EXPECT_EQ(info.Line(0).Label()->Text(), Caption::clanNamePrefix + u"Rồng Lửa");
  EXPECT_TRUE(Shown(info.Status()));
  ASSERT_EQ(info.Announcement().Count(), 1);
  EXPECT_EQ(info.Announcement().RowAt(0).Text().Label()->Text(), u"Chào mừng");
  EXPECT_TRUE(Active(page.Role()));

  // The same values in a new record: only the announcement rows are laid out again.
  const int32_t lines = info.LineLayouts();
  const int32_t announcements = info.AnnouncementLayouts();
  // First a refresh with no new record, where neither counter may move. Then an equal record
  // arrives: the info lines are compared by value and stay, while the announcement is laid out
  // once more.
  view.Refresh();
  EXPECT_EQ(info.LineLayouts(), lines);
  EXPECT_EQ(info.AnnouncementLayouts(), announcements);
  window.ApplyRecord(ClanRecord(u"Chào mừng"));
  view.Refresh();
  EXPECT_EQ(info.LineLayouts(), lines);
  EXPECT_EQ(info.AnnouncementLayouts(), announcements + 1);

  window.clanTabBar->SelectTab(ClanWindow::MembersSection);
  struct Case {
    bool compact;
    bool fullLines;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, true}}) {
    window.compactViewCheckBox->isChecked = c.compact;
    window.OnAction(ClanWindow::CompactViewAction, std::any(c.compact), window.compactViewCheckBox.get());
    view.Refresh();
    ASSERT_TRUE(Active(page.Members().Rows().Container())) << c.compact;
    ASSERT_GE(page.Members().Rows().Count(), 2) << c.compact;
    auto& leader = page.Members().Rows().RowAt(0);
    // The expected text comes from the window's own `MemberLines`, so this checks that the view
    // shows the right lines in the right places, not how they are worded.
    const auto expected = ClanWindow::MemberLines(window.shownMembers[0], c.compact);
    EXPECT_EQ(leader.Line(0).Label()->Text(), expected[0]) << c.compact;
    EXPECT_EQ(leader.Line(1).Label()->Text(), expected[1]) << c.compact;
    EXPECT_EQ(Shown(leader.Line(2)), c.fullLines) << c.compact;
    EXPECT_EQ(Shown(leader.Line(3)), c.fullLines) << c.compact;
  }
  // A still frame makes no member text again.
  const int32_t builds = page.Members().Rows().RowAt(0).TextBuilds();
  view.Refresh();
  EXPECT_EQ(page.Members().Rows().RowAt(0).TextBuilds(), builds);
}

TEST_F(SocialContactViewsTest, WithoutAClanTheSkillsRoleAndStatusStayHidden) {
  ClanWindow window(game.get());
  // The record is applied although the character has no `clanInfo`, which separates having clan
  // data from belonging to a clan.
  window.ApplyRecord(ClanRecord(u""));
  auto& view = ViewOf<UguiClanWindowView>(window);
  auto& page = PageOf<UguiClanPage>(view);
  EXPECT_FALSE(Shown(page.Info().Status()));
  EXPECT_FALSE(Active(page.Role()));
  EXPECT_EQ(page.Info().Announcement().Count(), 0);
  window.clanTabBar->SelectTab(ClanWindow::SkillsSection);
  view.Refresh();
  EXPECT_FALSE(Active(page.Skills().Root()));
  // The items section lends the grid the window's items only while it refreshes.
  window.clanTabBar->SelectTab(ClanWindow::ItemsSection);
  view.Refresh();
  EXPECT_TRUE(Active(page.Items().Root()));
  EXPECT_EQ(page.ClanItemAt(0), nullptr);
  // Joining a clan brings the status and the role back.
  Character::GetInstance()->clanInfo = std::make_shared<ClanTag>();
  window.clanTabBar->SelectTab(ClanWindow::InfoSection);
  // The same window and view are kept, so the status and role must follow the character's tag at
  // each refresh rather than a value read at construction.
  view.Refresh();
  EXPECT_TRUE(Shown(page.Info().Status()));
  EXPECT_TRUE(Active(page.Role()));
}

TEST_F(SocialContactViewsTest, TheAddFriendDialogShowsItsPanelAndPromptAndEveryViewIsRegistered) {
  AddFriendWindow window(game.get(), {});
  auto& view = ViewOf<UguiAddFriendWindowView>(window);
  // The dialog draws on its own panel, so the common window frame has to stay hidden.
  EXPECT_FALSE(view.Frame()->IsVisible());
  EXPECT_TRUE(view.Panel()->IsClaimed());
  EXPECT_EQ(view.Prompt()->Text(), Caption::enterFriendNameToAdd);
  EXPECT_EQ(view.Prompt()->X(), 10);
  EXPECT_EQ(view.Prompt()->Y(), 25);
  UguiSocialViewsRegistration::Register();
  // Views are looked up by the window's type, not the view's, so each window class needs its own
  // entry.
  EXPECT_TRUE(UguiViews::HasView(typeid(PartyWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(RelationshipWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(AddFriendWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(ClanWindow)));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
