// The chat window with full logs and each of its pickers, the chat filter window, the mailbox with
// its composer and both mail popups, and the party, relationship, add-friend and clan windows,
// through their retained views against committed pictures and against their own painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Thu.h"
#include "data/Friend.h"
#include "data/Party.h"
#include "features/social/AddFriendWindow.h"
#include "features/social/ChatFilterWindow.h"
#include "features/social/ChatWindow.h"
#include "features/social/ClanWindow.h"
#include "features/social/ColorPickerPopup.h"
#include "features/social/EmoticonPickerPopup.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailboxWindow.h"
#include "features/social/RecentRecipientsPopup.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "game/GameScreen.h"
#include "render/IconManager.h"
#include "features/social/PartyWindow.h"
#include "features/social/RelationshipWindow.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/ViewPictureTest.h"
#include "world/Character.h"

namespace Nuvero::Testing::SocialViewScreenshotTestFile {
namespace {

class SocialViewScreenshotTest : public ViewPictureTest {
 protected:
  SocialViewScreenshotTest() : ViewPictureTest(480, 270) {}
  void SetUp() override {
    ClientTestOn::SetUp();
    // The pictures the packaged icons lack: the channel tab highlight, the send and filter
    // buttons and the filter panel's fill.
    StartWithIcons({24, 33, 39, 80}, 16, 16, 4);
    // The registration is static, so it is reset first and every test starts from the same set of
    // views.
    Game::UguiSocialViewsRegistration::ResetForTests();
    Game::UguiSocialViewsRegistration::Register();
    // The same name appears among the party and clan members below, so the player is one of the
    // listed people.
    Game::Character::GetInstance()->name = u"Hiro";
    // The windows reopen on the tab they were left on: an earlier test's tab is not this one's.
    Game::PartyWindow::lastPartyTab = 0;
    Game::RelationshipWindow::lastRelationTab = 0;
  }
  // The retained channel tab bar and input row of the chat tab lie one shot pixel off their
  // painting at this scale: the top edge of the tab bar and the bottom of the input row.
  static std::vector<Allowed> ChatRowEdges(const Game::ChatWindow& window) {
    return {ShotRect(window.cx + 4, window.cy + window.channelTabs->cy, window.width - 8, 1,
                     "channel tab bar edge"),
            ShotRect(window.cx, window.cy + window.height - 3, window.width, 1, "input row edge")};
  }
  void TearDown() override {
    // The chat log store is static, so messages added by one test would otherwise show in the
    // pictures of the next.
    Game::ChatLogView::ResetStoreForTests();
    Game::UguiControlWidgets::ResetForTests();
    ViewPictureTest::TearDown();
  }
  // The view's picture against its fixture and against the windows' own painting, but for
  // `allowed` (and the canvas's marquee, which scrolls along the bottom between the two shots).
  void Compare(const std::string& name, const Game::UiContainer& window, std::vector<Allowed> allowed = {}) {
    Frames(3);
    // Without a bound view the first shot would be the window's own painting too, and comparing
    // the two would prove nothing.
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = Shot("view_" + name + ".png", w, h);
    ASSERT_FALSE(viewed.empty());
    // A mismatch here does not end the function, so the comparison with the own painting still
    // runs and both results are reported.
    EXPECT_TRUE(MatchesFixture("view_" + name + ".png", w, h, viewed));
    // The switch is global. It is turned on again right after the shot and before the next ASSERT,
    // which could otherwise return with the views off for everything that follows.
    Game::UguiViews::SetEnabled(false);
    Frames(2);
    int lw = 0, lh = 0;
    const auto legacy = Shot("legacy_" + name + ".png", lw, lh);
    Game::UguiViews::SetEnabled(true);
    // The pixel comparison walks both pictures together, so they must be of equal size first.
    ASSERT_EQ(legacy.size(), viewed.size());
    KeepLegacyShot("legacy_" + name + ".png", lw, lh, legacy);
    // The area reaches from 360, 245 to the corner of the 480 by 270 canvas.
    allowed.push_back({360, 245, 120, 25, "the canvas marquee"});
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u) << name;
  }
};

TEST_F(SocialViewScreenshotTest, TheChatWindowWithBothPickersAndTheFilterWindowMatchTheirOwnPainting) {
  auto& data = Game::DataCenter::GetInstance();
  auto screen = data.currentScreen;
  ASSERT_NE(screen, nullptr);
  const std::u16string texts[] = {u"Ai đi săn sói ở Làng Lá không? :)", u"c#yellowBán c#whitekiếm cấp 20",
                                  u"Bạn nhận được 1.500 Bạc", u"ok :D"};
  const std::u16string senders[] = {u"Lan", u"Minh", u"Tuấn", u"Thông báo"};
  auto window = std::make_shared<Game::ChatWindow>(screen.get(), 0);
  window->SetXY(20, 20);
  screen->OpenWindow(window);
  // Each of the three channels gets 20 messages. Since 3 and 4 share no divisor, every channel
  // sees all four texts: channel 0 gets i = 0, 3, 6, 9 and so texts 0, 3, 2, 1.
  for (int i = 0; i < 60; ++i) Game::ChatLogView::AddMessage(i % 3, senders[i % 4], texts[i % 4]);
  // The messages went straight into the static store, past the window, so the shown channel is
  // refreshed before its lines are counted.
  window->RefreshChannel();
  ASSERT_GT(window->SelectedLogView()->lines.size(), 8u);

  // The picker is built by hand at the offsets the window itself uses when its emoticon button is
  // clicked. This allows a pressed cell to be set before the first frame.
  auto emoticons = std::make_shared<Game::EmoticonPickerPopup>(
      window->emoticonButton->cx - 86, window->emoticonButton->cy - 88, 6003, window.get());
  emoticons->EmoticonGrid()->pressedCell = 3;
  // The popup must be both remembered by the window and added to its controls. When the pickers
  // change, the old one leaves the controls first, or both would be in the next picture.
  window->popup = emoticons;
  window->AddControl(emoticons);
  Compare("chat_emoticons", *window, ChatRowEdges(*window));

  window->RemoveControl(emoticons);
  auto colors = std::make_shared<Game::ColorPickerPopup>(window->colorButton->cx - 40,
                                                         window->colorButton->cy - 88, 6010, window.get());
  colors->ColorGrid()->pressedCell = 5;
  window->popup = colors;
  window->AddControl(colors);
  Compare("chat_colors", *window, ChatRowEdges(*window));

  // The chat window is closed before the filter opens, so the two do not overlap in the shot.
  screen->CloseWindow(window.get());
  auto filter = std::make_shared<Game::ChatFilterWindow>(0, screen.get());
  filter->SetXY(30, 20);
  screen->OpenWindow(filter);
  Compare("chat_filter", *filter);
}

TEST_F(SocialViewScreenshotTest, TheMailboxTheComposerAndBothMailPopupsMatchTheirOwnPainting) {
  auto& data = Game::DataCenter::GetInstance();
  auto screen = data.currentScreen;
  ASSERT_NE(screen, nullptr);
  auto& templates = data.itemTemplates;
  // Slot 1 must exist before it is filled. A table that is already longer keeps its size.
  if (templates.size() < 2) templates.resize(2);
  templates[1] = std::make_shared<Game::ItemTemplate>(1);
  templates[1]->idIcon = 4000;
  // The read and unread marks, the experience icons and the item's picture.
  auto& icons = Game::IconManager::clientIcons;
  // The pictures are put directly into the client's icon table, so both paintings draw the same
  // bands.
  for (const int32_t id : {83, 418, 377, 842}) icons[id] = Bands(12, 12, 0x60A030, 0x2040C0, 3);
  icons[4000] = Bands(20, 20, 0xC04040, 0xE0E0E0, 4);
  auto game = Game::GameScreen::GetInstance();
  // A second short of a week left, so both paintings read the same time however long they take.
  const auto expiry = static_cast<int32_t>(Game::Utils::Time() / 1000 + 7 * 86400 - 1);
  struct Spec {
    const char16_t* title;
    const char16_t* sender;
    bool read;
    int32_t vang, bacKhoa;
    int64_t exp;
    bool item;
  };
  // The three mails differ in what they carry: the first has all three amounts and an item, the
  // second is unread and carries nothing, the third has a single amount.
  for (const Spec& spec : {Spec{u"Chào mừng", u"Hệ thống", true, 2, 1500, 1234567, true},
                           Spec{u"Hẹn gặp", u"Lan", false, 0, 0, 0, false},
                           Spec{u"Quà tặng", u"Minh", true, 0, 300, 0, false}}) {
    auto mail = std::make_shared<Game::Thu>();
    // Counting from the list's size gives each mail its own id, one higher than the mail before
    // it.
    mail->id = static_cast<int32_t>(game->vThu.size()) + 1;
    mail->title = spec.title;
    mail->sender = spec.sender;
    mail->content = u"Chào mừng bạn đến với làng. Đây là quà khởi đầu.";
    mail->isRead = spec.read;
    mail->vang = spec.vang;
    mail->bacKhoa = spec.bacKhoa;
    mail->exp = spec.exp;
    if (spec.item) mail->item = std::make_shared<Game::Item>(1);
    mail->expireTime = expiry;
    game->vThu.push_back(mail);
  }
  auto window = Game::MakeBagTabWindow<Game::MailboxWindow>(screen.get());
  window->SetXY(20, 20);
  screen->OpenWindow(window);
  window->MailListView()->selectedIndex = 1;
  Compare("mailbox_list", *window);

  // The first mail opened over the list: three amounts and an item.
  window->MailListView()->selectedIndex = 0;
  window->OnClick(Game::TouchRegion(Game::MailboxWindow::MailRowAction, 0, 0, 0, 0, nullptr, window.get()), 0,
                  0);
  ASSERT_NE(std::dynamic_pointer_cast<Game::MailDetailPopup>(window->popup), nullptr);
  Compare("mailbox_detail", *window);
  // The detail popup is taken out of the controls and then released, so the next picture shows the
  // list without it.
  window->RemoveControl(window->popup.get());
  window->popup.reset();

  // The composer is opened and then left for the first tab, so this picture shows the list while
  // the composer's tab exists.
  window->OpenCompose(nullptr);
  window->SelectTab(0);
  Compare("mailbox_tabs", *window);

  // The composer's place is asked for rather than written as a number, as its tab is added on
  // demand.
  window->SelectTab(window->ComposeTab());
  window->subjectInput->SetText(u"Chào");
  window->recipientInput->SetText(u"Minh");
  window->contentInput->SetText(u"Hẹn gặp ở cổng làng.");
  window->silverInput->SetText(u"500");
  window->attachedItem = std::make_shared<Game::Item>(1);
  Compare("mailbox_compose", *window);

  *window->recentRecipients = {u"Lan", u"Minh", u"Tuấn"};
  window->OnClick(
      Game::TouchRegion(Game::SendMailWindow::RecentRecipientsAction, 0, 0, 0, 0, nullptr, window.get()), 0,
      0);
  ASSERT_NE(std::dynamic_pointer_cast<Game::RecentRecipientsPopup>(window->popup), nullptr);
  Compare("mailbox_recipients", *window);
  window->attachedItem.reset();
  screen->CloseWindow(window.get());
  // The mails belong to the shared game screen and not to the window, so closing the window would
  // leave them for later tests.
  game->vThu.clear();
}

// A tap on a sub-tab of a contact window's bar.
void TapSubTab(Game::ContactListWindow& window, Game::TabBar& bar, int32_t tab) {
  bar.tabStrip->selectedIndex = tab;
  window.OnClick(Game::TouchRegion(Game::ContactListWindow::SubTabAction, 0, 0, 0, 0, nullptr, &window), 0,
                 0);
}

std::shared_ptr<Game::MemberInfo> Member(const std::u16string& name, int16_t level) {
  auto member = std::make_shared<Game::MemberInfo>();
  member->name = name;
  member->level = level;
  return member;
}

// The marquee runs further left over the longer run of shots below. Each window has a tick
// before its picture, which hides the chat logs of the tabs not shown.
const std::vector<Allowed> LongMarquee{{336, 245, 24, 25, "the canvas marquee's head"}};

TEST_F(SocialViewScreenshotTest, ThePartyRelationshipAddFriendAndClanWindowsMatchTheirOwnPainting) {
  auto& data = Game::DataCenter::GetInstance();
  auto screen = data.currentScreen;
  ASSERT_NE(screen, nullptr);
  auto game = Game::GameScreen::GetInstance();
  auto party = std::make_shared<Game::Party>();
  for (const auto& [name, level] : {std::pair{u"Hiro", 12}, {u"Lan", 9}, {u"Minh", 15}})
    party->members.push_back(Member(name, static_cast<int16_t>(level)));
  game->party = party;
  const std::pair<const char16_t*, int8_t> friends[] = {{u"Hoa", 2}, {u"Lan", 1}, {u"Tuấn", 1}};
  for (const auto& [name, status] : friends) {
    auto entry = std::make_shared<Game::Friend>();
    entry->name = name;
    entry->status = status;
    // Only Lan is online: Tuấn also has status 1 but another first letter, and Hoa has status 2.
    // The list thus shows an online friend, an offline one and an entry of the other status.
    entry->isOnline = status == 1 && name[0] == u'L';
    game->vFriend.push_back(entry);
  }
  for (const char16_t* name : {u"Sói Xám", u"Kẻ Lạ"}) {
    auto entry = std::make_shared<Game::Enemy>();
    entry->name = name;
    game->vEnemy.push_back(entry);
  }
  auto stranger = std::make_shared<Game::Character>();
  stranger->name = u"Vân";
  // This is the one character added around the player, for the lists of people nearby.
  game->vChar.push_back(stranger);

  auto window = std::make_shared<Game::PartyWindow>(screen.get());
  window->SetXY(20, 20);
  screen->OpenWindow(window);
  // The party was assigned to the game screen directly, so the window is told to read its state
  // before a member is selected.
  window->RefreshPartyState();
  window->membersView->selectedIndex = 1;
  window->Update();
  Compare("party_members", *window, LongMarquee);
  // One found party is locked with three members and one is open with six. The count is set on its
  // own, so a single member entry is enough for each.
  for (const auto& [count, locked] : {std::pair{3, true}, {6, false}}) {
    auto found = std::make_shared<Game::Party>();
    found->members.push_back(Member(locked ? u"Minh" : u"Tuấn", 20));
    found->memberCount = count;
    found->isLocked = locked;
    window->foundParties.push_back(found);
  }
  TapSubTab(*window, *window->partyTabs, Game::PartyWindow::FoundPartiesSubTab);
  // The results were pushed straight into the window's list, so its rows have to be rebuilt before
  // they can be drawn.
  window->RebuildFoundPartyList();
  window->Update();
  Compare("party_found", *window, LongMarquee);
  TapSubTab(*window, *window->partyTabs, Game::PartyWindow::NearbySubTab);
  window->Update();
  Compare("party_nearby", *window, LongMarquee);
  // Friends and enemies are main tabs, reached with SelectTab, while the found and nearby lists
  // above are sub-tabs reached by a tap.
  window->SelectTab(Game::PartyWindow::FriendsTab);
  window->friendsView->selectedIndex = 0;
  window->Update();
  Compare("party_friends", *window, LongMarquee);
  window->SelectTab(Game::PartyWindow::EnemiesTab);
  window->Update();
  Compare("party_enemies", *window, LongMarquee);
  screen->CloseWindow(window.get());

  auto relationship = std::make_shared<Game::RelationshipWindow>(screen.get(), 0);
  relationship->SetXY(20, 20);
  screen->OpenWindow(relationship);
  TapSubTab(*relationship, *relationship->relationTabs, Game::RelationshipWindow::NearbySubTab);
  for (const bool compact : {true, false}) {
    // The check box is set by hand because OnAction is called directly, without a click that would
    // toggle it. The box and the value passed must agree, or the picture would show a mark that
    // contradicts the layout.
    relationship->compactViewCheckBox->isChecked = compact;
    relationship->OnAction(Game::RelationshipWindow::CompactViewAction, std::any(compact),
                           relationship->compactViewCheckBox.get());
    relationship->nearbyView->selectedIndex = 1;
    relationship->Update();
    Compare(compact ? "relationship_compact" : "relationship_full", *relationship, LongMarquee);
  }
  screen->CloseWindow(relationship.get());

  // The empty weak pointer means that no contact list stands behind this window, which must still
  // open and draw.
  auto addFriend =
      std::make_shared<Game::AddFriendWindow>(screen.get(), std::weak_ptr<Game::ContactListWindow>{});
  addFriend->SetXY(60, 60);
  screen->OpenWindow(addFriend);
  addFriend->Update();
  Compare("add_friend", *addFriend, LongMarquee);
  screen->CloseWindow(addFriend.get());

  // The player's clan tag is set before the clan window is built and removed again at the end,
  // since the character is shared.
  Game::Character::GetInstance()->clanInfo = std::make_shared<Game::ClanTag>();
  auto clan = std::make_shared<Game::ClanWindow>(screen.get());
  Game::ClanInfoRecord record;
  record.clanName = u"Rồng Lửa";
  record.clanLevel = 2;
  record.clanExp = 1500;
  record.clanExpNeeded = 4000;
  record.weeklyContribution = 900;
  record.clanBudget = 125000;
  record.announcement = u"Tối nay đi săn sói ở Làng Lá";
  for (const auto& [name, role] : {std::pair{u"Hiro", 5}, {u"Lan", 3}, {u"Minh", 0}}) {
    Game::MemberInfo member;
    member.name = name;
    member.level = 14;
    member.clanRole = static_cast<int8_t>(role);
    // The contribution follows the role, so each row shows a different figure: 1800 for role 5,
    // 1200 for role 3 and 300 for role 0. The member with role 0 is also the one offline.
    member.weeklyContribution = 300 * (role + 1);
    member.contribution = 4200;
    member.isOnline = role != 0;
    record.members.push_back(member);
  }
  record.logLines = {u"Lan vào tộc", u"Hiro góp 100 bạc", u"Minh được phong Trưởng lão"};
  // The record is complete before it is applied, so the window gets its members and log lines in
  // one step, before its first frame.
  clan->ApplyRecord(record);
  clan->SetXY(20, 20);
  screen->OpenWindow(clan);
  // The names are indexed by section number, so their order must follow the tabs and there must be
  // at least SectionCount of them.
  const char* sections[] = {"clan_info", "clan_members", "clan_items", "clan_skills", "clan_log"};
  for (int32_t s = 0; s < Game::ClanWindow::SectionCount; ++s) {
    clan->clanTabBar->SelectTab(s);
    clan->Update();
    Compare(sections[s], *clan, LongMarquee);
  }
  screen->CloseWindow(clan.get());
  Game::Character::GetInstance()->clanInfo.reset();
  // Party, friends, enemies and nearby characters all live in the shared game screen, so they are
  // emptied here to keep them out of other tests' pictures.
  game->party.reset();
  game->vFriend.clear();
  game->vEnemy.clear();
  game->vChar.clear();
}

}  // namespace
}  // namespace Nuvero::Testing::SocialViewScreenshotTestFile
