// The party and relationship windows, the add-friend and reminder windows, and the friend, enemy
// and party messages that keep their lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Friend.h"
#include "data/GameSettings.h"
#include "data/Party.h"
#include "data/PlayerRecords.h"
#include "features/social/AddFriendWindow.h"
#include "features/social/PartyWindow.h"
#include "features/social/RelationshipWindow.h"
#include "features/social/ReminderWindow.h"
#include "features/social/SocialMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "support/TempDataFolder.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Toast colours are compared as int32_t, and 0xFFFF0000 does not fit that type as a positive
// number, so the cast makes it -65536, in the same signed form as the -1 and -2560 expected
// elsewhere.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);

// One member of a party message. The default level lets a test write just {u"Hiro"} when only
// names and order matter.
struct MemberSpec {
  std::u16string name;
  int16_t level = 10;
};

// Runs the social windows on the fixture's world without a server: messages go in through Send,
// user actions go straight to the window's handlers, and the requests they cause are read back
// with SentHex. The player is "Hiro" with id 77, so a party whose first member is "Hiro" is one
// the player leads.
class PartyWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    // Made before the base fixture starts and dropped after it has been torn down, so the folder
    // exists for as long as the game world does.
    folder = std::make_unique<Tests::TempDataFolder>("nuvero-party");
    GameWorldFixture::SetUp();
    UseTestFonts();
    // The installed records are global. The previous ones are kept here so that TearDown can put
    // them back for tests of other fixtures.
    previousRecords = PlayerRecords::Installed();
    PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
    Player()->name = u"Hiro";
    // The id is part of the key under which the online-only boxes are stored, hence "friend77" and
    // "enermy77" in the sorting test.
    Player()->idEntity = 77;
    SocialMessageHandlers::Register(table);
    auto& data = DataCenter::GetInstance();
    data.currentScreen = screen;
    // DataCenter is a singleton, so the size must be saved before it is overwritten. TearDown
    // restores it from this pair.
    oldScreenSize = {data.widthScreen, data.heightScreen};
    data.widthScreen = 480;
    data.heightScreen = 270;
    // The last chosen tab is static and outlives a window. Left over from another test, it would
    // change which page opens and which requests are sent first.
    PartyWindow::lastPartyTab = 0;
    RelationshipWindow::lastRelationTab = 0;
    ChatLogView::ResetStoreForTests();
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    // Drops the singleton's reference to the screen before the base fixture takes its world down.
    data.currentScreen.reset();
    data.widthScreen = oldScreenSize.first;
    data.heightScreen = oldScreenSize.second;
    PlayerRecords::Install(previousRecords);
    ChatLogView::ResetStoreForTests();
    // The tabs the windows reopen on are left as the next test expects them.
    PartyWindow::lastPartyTab = 0;
    RelationshipWindow::lastRelationTab = 0;
    GameWorldFixture::TearDown();
    folder.reset();
  }

  // Dispatches through the command table, so the registered handlers read the payload. Dispatch is
  // a direct call, which lets tests check the result on the next line.
  void Send(int8_t cmd, const Bytes& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }
  // Builds the party message (43): the lock flag, the member count, then for each member two
  // bytes, the level and the name. The order of `members` is the order of the rows, and the first
  // is the leader.
  void SendParty(const std::vector<MemberSpec>& members, bool locked = false) {
    DataWriter w;
    w.WriteBoolean(locked);
    w.WriteByte(static_cast<int>(members.size()));
    for (const auto& m : members) {
      w.WriteByte(1);
      w.WriteByte(0);
      w.WriteShort(m.level);
      w.WriteUTF(m.name);
    }
    Send(43, w.ToByteArray());
  }
  // One row of a search reply. The defaults describe a party that can be joined: one member and
  // not locked.
  struct FoundSpec {
    std::u16string leader;
    int8_t count = 1;
    bool locked = false;
  };
  // Builds the search reply (45): the number of parties, then for each its lock flag, member
  // count, two bytes, a short and the leader's name. That name is what a later join or teleport
  // request sends back.
  void SendFound(const std::vector<FoundSpec>& parties) {
    DataWriter w;
    w.WriteByte(static_cast<int>(parties.size()));
    for (const auto& p : parties) {
      w.WriteBoolean(p.locked);
      w.WriteByte(p.count);
      w.WriteByte(1);
      w.WriteByte(0);
      w.WriteShort(20);
      w.WriteUTF(p.leader);
    }
    Send(45, w.ToByteArray());
  }
  // Payload shared by the friend messages 78 and 79: name, status, online. Status 2 marks an
  // invitation that has not been accepted yet.
  void SendNameStatus(int8_t cmd, const std::u16string& name, int8_t status, bool online) {
    DataWriter w;
    w.WriteUTF(name);
    w.WriteByte(status);
    w.WriteBoolean(online);
    Send(cmd, w.ToByteArray());
  }
  // Payload shared by the enemy messages -17 (add) and 75 (online state): a name and whether that
  // player is online.
  void SendNameFlag(int8_t cmd, const std::u16string& name, bool flag) {
    DataWriter w;
    w.WriteUTF(name);
    w.WriteBoolean(flag);
    Send(cmd, w.ToByteArray());
  }
  // Puts the friend straight into the screen's list, past the message handlers. A window that is
  // already open does not show it until its list is rebuilt; one built afterwards does.
  void AddFriend(const std::u16string& name, int8_t status, bool online) {
    auto f = std::make_shared<Friend>();
    f->name = name;
    f->status = status;
    f->isOnline = online;
    screen->vFriend.push_back(f);
  }
  // Opening the window already queues a request for the party, "2B 00 00". A test that checks
  // later requests has to take that one off the queue first.
  std::shared_ptr<PartyWindow> OpenParty() {
    auto window = std::make_shared<PartyWindow>(screen.get());
    screen->OpenWindow(window);
    return window;
  }
  template <class T>
  static void Click(T& target, int32_t action, int32_t x = 0, int32_t y = 0) {
    // Calls the handler with an empty region that carries only the action, so neither layout nor
    // hit testing decides what is clicked. The point matters only to handlers that use it.
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), x, y);
  }
  // A pick of row `row`'s menu item `action`.
  template <class T>
  static void Pick(T& window, int32_t action, int32_t row) {
    // Hands over the row as a menu choice would, inside an OptionList. No menu has to be open and
    // the row need not exist, which is how the out-of-range pick is tested.
    window.OnAction(action, std::any(std::make_shared<OptionList>(row)), &window);
  }
  static void Tap(PartyWindow& window, int32_t subTab) {
    // The index has to be set before the click, because the sub-tab action carries no index of its
    // own and the window takes the page from the strip.
    window.partyTabs->tabStrip->selectedIndex = subTab;
    Click(window, ContactListWindow::SubTabAction);
  }
  // The labels of the row menu the window shows, none without one.
  static std::vector<std::u16string> MenuOf(UiContainer& window) {
    std::vector<std::u16string> labels;
    // Walks a copy of the controls, since RemoveControl changes the window's own list during the
    // loop. Taking the menu away lets the next RowMenu call start without an old one.
    for (const auto& control : std::vector(window.controls)) {
      if (auto* menu = dynamic_cast<MenuPopup*>(control.get())) {
        labels = menu->options->labels;
        window.RemoveControl(menu);
      }
    }
    return labels;
  }
  static std::vector<std::u16string> RowMenu(PartyWindow& window, ScrollView& view, int32_t row) {
    // The row comes from the view's selection, not from the click point, which is the same (10,
    // 10) for each row.
    view.selectedIndex = row;
    Click(window, ContactListWindow::RowAction, 10, 10);
    return MenuOf(window);
  }
  static bool Has(const std::vector<std::u16string>& labels, const std::u16string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
  }
  // Takes the queued bytes, so a second call shows only what was sent since the first. A request
  // reads as command, two length bytes, payload: "27 00 03 02 02 03" is command 0x27 with three
  // bytes. Several requests follow one another in the order they were sent.
  std::string SentHex() { return Hex(TakeQueued()); }
  static std::string Hex(const Bytes& bytes) { return Tools::ToHex(bytes); }
  // Returns the waiting notices with their colours and empties the queue, so each check sees only
  // the notices added since the last one.
  static std::vector<std::pair<std::u16string, int32_t>> Toasts() {
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (const auto& e : ToastMessage::GetInstance().queue) out.emplace_back(e->text, e->color);
    ToastMessage::GetInstance().Clear();
    return out;
  }
  static std::vector<std::u16string> Names(const std::vector<std::shared_ptr<Friend>>& list) {
    std::vector<std::u16string> names;
    for (const auto& f : list) names.push_back(f->name);
    return names;
  }
  // The painted texts of one frame of `window`.
  static std::vector<std::string> PaintedTexts(UiContainer& window) {
    // Paints into a log instead of onto a screen and keeps only the lines that record drawn text.
    // The translation puts the window at its own position, as its painting expects.
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    g.Translate(window.cx, window.cy);
    window.Paint(g);
    g.EndFrame();
    std::vector<std::string> texts;
    for (const auto& line : target.Log())
      if (line.rfind("text ", 0) == 0) texts.push_back(line);
    return texts;
  }
  // Counts drawn texts that contain `part` anywhere, so a short part can match more than one
  // label. The log is searched as UTF-8.
  static int32_t CountOf(const std::vector<std::string>& texts, const std::u16string& part) {
    const std::string wanted = TextUtils::ToUtf8(part);
    return static_cast<int32_t>(std::count_if(
        texts.begin(), texts.end(), [&](const auto& t) { return t.find(wanted) != std::string::npos; }));
  }
  static double XOf(const std::vector<std::string>& texts, const std::u16string& part) {
    // The quotes on both sides make the whole drawn text match, so "Dân số: 1" does not find "Dân
    // số: 12". stod then reads the number after the bracket and stops at the first character that
    // is not part of it. A text that was not drawn gives -1.
    const std::string wanted = "'" + TextUtils::ToUtf8(part) + "' at (";
    for (const auto& t : texts) {
      const size_t at = t.find(wanted);
      if (at != std::string::npos) return std::stod(t.substr(at + wanted.size()));
    }
    return -1;
  }

  std::unique_ptr<Tests::TempDataFolder> folder;
  PlayerRecords* previousRecords = nullptr;
  std::pair<int32_t, int32_t> oldScreenSize;
  CommandTable table;
};

// Walks one window through no party, a party of one, a party of two and back to none. Each
// SendParty replaces the members, and the buttons must follow without the window being reopened.
TEST_F(PartyWindowTest, ThePartyPageButtonsFollowThePartyAndSendTheirRequests) {
  auto window = OpenParty();
  EXPECT_EQ(SentHex(), "2B 00 00");
  EXPECT_EQ(window->tabs->labels,
            (std::vector<std::u16string>{u"Đồng đội", u"Bạn bè", u"Kẻ thù", u"Tin nhắn"}));
  // No party: "Tạo nhóm" creates one, the leave button is hidden.
  EXPECT_EQ(window->createOrChatButton->text, u"Tạo nhóm");
  EXPECT_TRUE(window->leavePartyButton->isHidden);
  Click(*window, PartyWindow::CreateOrChatAction);
  EXPECT_EQ(SentHex(), "29 00 00");
  struct Case {
    std::vector<MemberSpec> members;
    std::u16string leave, createOrChat;
  };
  // The player leads in both cases, so only the member count decides the label: alone the button
  // disbands the party, with a second member it leaves it.
  for (const auto& c : {Case{{{u"Hiro"}}, u"Giải tán", u"Chat nhóm"},
                        Case{{{u"Hiro"}, {u"Lan"}}, u"Rời nhóm", u"Chat nhóm"}}) {
    SendParty(c.members);
    EXPECT_FALSE(window->leavePartyButton->isHidden);
    EXPECT_EQ(window->leavePartyButton->text, c.leave);
    EXPECT_EQ(window->createOrChatButton->text, c.createOrChat);
  }
  Click(*window, PartyWindow::LeaveAction);
  EXPECT_EQ(SentHex(), "2C 00 00");
  // The leader's boxes: lock, and the search of the found-parties page.
  window->Update();
  EXPECT_FALSE(window->lockPartyCheckBox->isHidden);
  // The new state is passed to the handler but not sent: the lock request has no payload.
  window->OnAction(PartyWindow::LockAction, std::any(true), window->lockPartyCheckBox.get());
  EXPECT_EQ(SentHex(), "2A 00 00");
  Click(*window, PartyWindow::SearchAction);
  EXPECT_EQ(SentHex(), "2D 00 00");
  // The chat button of a party goes to the chat tab on the party channel tab.
  Click(*window, PartyWindow::CreateOrChatAction);
  EXPECT_TRUE(window->IsChatTabSelected());
  EXPECT_EQ(window->SelectedChannelTab(), ChatLogView::PartyTab);
  EXPECT_EQ(SentHex(), "");

  // An empty party message empties the party: "Tạo nhóm" again, the leave button hidden.
  window->SelectTab(PartyWindow::PartyTab);
  // Lock flag 0 and member count 0. The party object stays in place with no members, which is why
  // it can still be asked whether it is empty.
  Send(43, {0x00, 0x00});
  EXPECT_TRUE(screen->party->IsEmpty());
  EXPECT_TRUE(window->leavePartyButton->isHidden);
  EXPECT_EQ(window->createOrChatButton->text, u"Tạo nhóm");
}

TEST_F(PartyWindowTest, FoundPartiesOfferToJoinOnlyWhenOpenAndNotFull) {
  auto window = OpenParty();
  Tap(*window, PartyWindow::FoundPartiesSubTab);
  // The first request comes from opening the window, the second from going to the found-parties
  // page, which searches at once.
  EXPECT_EQ(SentHex(), "2B 00 00 2D 00 00");
  // One party for each outcome: five members still leave room, six are full, and the third has
  // room with three but is locked.
  SendFound({{u"12", 5}, {u"34", 6}, {u"56", 3, true}});
  ASSERT_EQ(window->foundParties.size(), 3u);
  EXPECT_TRUE(window->foundParties[1]->IsFull());
  struct Case {
    int32_t row;
    bool offersJoin;
  };
  for (const auto& c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    const auto menu = RowMenu(*window, *window->foundPartiesView, c.row);
    EXPECT_TRUE(Has(menu, Caption::quickTeleport)) << c.row;
    EXPECT_EQ(Has(menu, Caption::requestJoinParty), c.offersJoin) << c.row;
  }
  // The menu was last opened on row 2, yet the request names "12" of row 0: the row is taken from
  // the pick. The payload is a length of 2, then 02 03 for the two digits.
  Pick(*window, PartyWindow::JoinPartyItem, 0);
  EXPECT_EQ(SentHex(), "27 00 03 02 02 03");
  Pick(*window, PartyWindow::MemberTeleportItem, 0);
  EXPECT_EQ(SentHex(), "85 00 04 CC 02 02 03");
  // Inside a party nobody is asked to join another.
  SendParty({{u"Hiro"}});
  EXPECT_FALSE(Has(RowMenu(*window, *window->foundPartiesView, 0), Caption::requestJoinParty));
  // A later window opens on the found parties and searches again.
  window.reset();
  // Clears what the first window queued, so that the next check shows the new window's requests
  // alone. Its search now comes before the party request.
  TakeQueued();
  window = OpenParty();
  EXPECT_EQ(window->SelectedPartyTab(), PartyWindow::FoundPartiesSubTab);
  EXPECT_EQ(SentHex(), "2D 00 00 2B 00 00");
}

TEST_F(PartyWindowTest, OwnRowsOpenNoMenuAndOthersGetTheirItems) {
  auto other = std::make_shared<Character>();
  // The same name is in the party and among the nearby characters, so the nearby page has to
  // recognise a member and leave out the invitation.
  other->name = u"12";
  screen->vChar.push_back(other);
  SendParty({{u"Hiro"}, {u"12"}});
  auto window = OpenParty();
  // The party page: the leader's own row has no menu, a member's has the leader's items.
  EXPECT_TRUE(RowMenu(*window, *window->membersView, 0).empty());
  // The first two items, handing over the lead and removing the member, are there because the
  // player leads. The other five are the ones the nearby page offers as well.
  EXPECT_EQ(RowMenu(*window, *window->membersView, 1),
            (std::vector<std::u16string>{u"Nhường trưởng nhóm", u"Đuổi khỏi nhóm", u"Hảo hữu", u"Gởi thư",
                                         u"Chat riêng", u"Xem thông tin", u"Dịch chuyển nhanh"}));
  // Nearby: the player first, without a menu; a party member gets no invitation.
  Tap(*window, PartyWindow::NearbySubTab);
  ASSERT_EQ(window->nearbyChars.size(), 2u);
  EXPECT_EQ(window->nearbyChars[0], Player());
  EXPECT_TRUE(RowMenu(*window, *window->nearbyView, 0).empty());
  EXPECT_EQ(RowMenu(*window, *window->nearbyView, 1),
            (std::vector<std::u16string>{u"Hảo hữu", u"Gởi thư", u"Chat riêng", u"Xem thông tin",
                                         u"Dịch chuyển nhanh"}));
  TakeQueued();
  Pick(*window, ContactListWindow::TeleportItem, 1);
  EXPECT_EQ(SentHex(), "85 00 04 CC 02 02 03");
  // Only rows 0 and 1 exist. A row past the end must be ignored rather than read.
  Pick(*window, ContactListWindow::TeleportItem, 7);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PartyWindowTest, FriendsSortByStatusThenOnlineThenNameDescending) {
  AddFriend(u"an", 1, false);
  AddFriend(u"bo", 0, true);
  AddFriend(u"ca", 1, true);
  AddFriend(u"ba", 1, true);
  AddFriend(u"da", 2, false);
  AddFriend(u"ab", 0, false);
  auto window = OpenParty();
  // Status 2 puts "da" first. Within status 1 the online "ca" and "ba" come before the offline
  // "an", and "ca" precedes "ba" because names run backwards. Status 0 repeats this with "bo"
  // online and "ab" offline.
  EXPECT_EQ(Names(window->friends), (std::vector<std::u16string>{u"da", u"ca", u"ba", u"an", u"bo", u"ab"}));
  EXPECT_EQ(window->RowCheckBoxes()[0].size(), 6u);
  // Only online: the box is kept under "friend" + the character id, and read by other windows.
  window->SelectTab(PartyWindow::FriendsTab);
  window->onlineFriendsCheckBox->isChecked = true;
  window->OnAction(ContactListWindow::OnlineOnlyAction, std::any(true), window->onlineFriendsCheckBox.get());
  // The offline "da", "an" and "ab" drop out and the rest keep their order. The row boxes are
  // rebuilt with the list, or a tick would belong to the wrong friend.
  EXPECT_EQ(Names(window->friends), (std::vector<std::u16string>{u"ca", u"ba", u"bo"}));
  EXPECT_EQ(window->RowCheckBoxes()[0].size(), 3u);
  EXPECT_TRUE(CacheStore::ReadBoolean("friend77"));
  EXPECT_FALSE(CacheStore::ReadBoolean("enermy77"));
  // This window is never opened: building it is enough to read the stored choice and filter its
  // friends. The enemies' box has its own key and stays off.
  auto relationship = std::make_shared<RelationshipWindow>(screen.get(), 0);
  EXPECT_TRUE(relationship->onlineFriendsCheckBox->isChecked);
  EXPECT_FALSE(relationship->onlineEnemiesCheckBox->isChecked);
  EXPECT_EQ(Names(relationship->friends), (std::vector<std::u16string>{u"ca", u"ba", u"bo"}));
}

TEST_F(PartyWindowTest, DeletingTickedRowsAndInvitations) {
  auto window = OpenParty();
  window->SelectTab(PartyWindow::FriendsTab);
  // Removes the request sent on opening, so the empty result below proves that neither delete
  // button sends anything when there is nothing to delete.
  TakeQueued();
  Click(*window, ContactListWindow::DeleteInvitationsAction);
  Click(*window, ContactListWindow::DeleteSelectedAction);
  EXPECT_EQ(Toasts(), (std::vector<std::pair<std::u16string, int32_t>>{
                          {u"Đã xoá 0 lời mời kết bạn", -1}, {u"Không có mục nào được chọn", Red}}));
  EXPECT_EQ(SentHex(), "");
  AddFriend(u"12", 1, true);
  AddFriend(u"Hoa", 2, false);
  // AddFriend bypasses the open window, which would otherwise still show no rows to tick.
  window->RebuildFriendList();
  ASSERT_EQ(Names(window->friends), (std::vector<std::u16string>{u"Hoa", u"12"}));
  // A row box's action is the first one plus the row index. Row 1 is "12", because the invitation
  // "Hoa" with status 2 sorts above it.
  Click(*window, ContactListWindow::FirstRowBoxAction + 1);
  EXPECT_TRUE(window->RowCheckBoxes()[0][1]->isChecked);
  Click(*window, ContactListWindow::DeleteSelectedAction);
  EXPECT_EQ(SentHex(), "4C 00 03 02 02 03");
  Click(*window, ContactListWindow::DeleteInvitationsAction);
  // Only the command byte is compared. It is the same command as for a ticked friend, sent here
  // for "Hoa", the one entry with status 2.
  EXPECT_EQ(TakeQueued().front(), 0x4C);
  EXPECT_EQ(Toasts(), (std::vector<std::pair<std::u16string, int32_t>>{{u"Đã xoá 1 lời mời kết bạn", -1}}));
  // The lists wait for the server's answer.
  EXPECT_EQ(window->friends.size(), 2u);
}

TEST_F(PartyWindowTest, APrivateChatFromARowLandsOnTheChatTabWithTheNameInTheBox) {
  AddFriend(u"Lan", 1, true);
  auto window = OpenParty();
  window->SelectTab(PartyWindow::FriendsTab);
  Pick(*window, ContactListWindow::PrivateChatItem, 0);
  EXPECT_TRUE(window->IsChatTabSelected());
  // The slash, name and colon address the message, leaving the player to type the text after them.
  EXPECT_EQ(window->chatInput->GetText(), u"/Lan: ");
  EXPECT_TRUE(window->IsTabHeaderVisible());
}

TEST_F(PartyWindowTest, FriendAndEnemyMessagesKeepOneEntryPerName) {
  auto window = OpenParty();
  window->SelectTab(PartyWindow::EnemiesTab);
  SendNameFlag(-17, u"Tuấn", false);
  // The second message with the same name must change the online flag of the existing entry
  // instead of adding another. Both lists are checked: the screen's own and the one the window
  // shows.
  SendNameFlag(-17, u"Tuấn", true);
  ASSERT_EQ(screen->vEnemy.size(), 1u);
  EXPECT_TRUE(screen->vEnemy[0]->isOnline);
  EXPECT_EQ(window->enemies.size(), 1u);
  SendNameFlag(75, u"Tuấn", false);
  EXPECT_FALSE(screen->vEnemy[0]->isOnline);
  DataWriter removed;
  removed.WriteUTF(u"Tuấn");
  Send(-18, removed.ToByteArray());
  EXPECT_TRUE(screen->vEnemy.empty());
  EXPECT_TRUE(window->enemies.empty());

  // A request marks the pending flag and says who asked; a second of that name updates it.
  ToastMessage::GetInstance().Clear();
  for (int i = 0; i < 2; ++i) {
    DataWriter w;
    w.WriteUTF(u"Hoa");
    w.WriteByte(2);
    Send(77, w.ToByteArray());
  }
  ASSERT_EQ(screen->vFriend.size(), 1u);
  EXPECT_TRUE(screen->hasFriendRequest);
  EXPECT_EQ(Toasts().front(), std::make_pair(std::u16string(u"Hoa đã gởi lời mời kết bạn."), -2560));
  EXPECT_EQ(window->friends.size(), 1u);
  // Accepted: 78 clears the flag; 79 of the same name updates the entry.
  SendNameStatus(78, u"Hoa", 1, true);
  EXPECT_FALSE(screen->hasFriendRequest);
  SendNameStatus(79, u"Hoa", 1, false);
  ASSERT_EQ(screen->vFriend.size(), 1u);
  EXPECT_FALSE(screen->vFriend[0]->isOnline);
  DataWriter gone;
  gone.WriteUTF(u"Hoa");
  Send(76, gone.ToByteArray());
  EXPECT_TRUE(screen->vFriend.empty());
  EXPECT_TRUE(window->friends.empty());
}

// Covers replies that arrive at the wrong time and payloads that end too early. A search reply is
// taken only while the party window is the top one; a party message is read as far as it goes.
TEST_F(PartyWindowTest, PartyMessagesOutsideTheWindowAndCutShort) {
  // A search reply with no party window on top is not read.
  SendFound({{u"12", 2}});
  auto window = OpenParty();
  EXPECT_TRUE(window->foundParties.empty());
  // The party window is still open here but lies under the dialog, and that is enough for the
  // reply to be dropped.
  auto dialog = std::make_shared<AddFriendWindow>(screen.get(), window);
  screen->OpenWindow(dialog);
  SendFound({{u"12", 2}});
  EXPECT_TRUE(window->foundParties.empty());
  screen->CloseWindow(dialog.get());

  // A member record cut short keeps the members before it.
  SendParty({{u"Hiro"}, {u"Lan"}});
  // Locked, two members announced. The first record is 01 00, level 00 0A (10) and the name 02 02
  // 03, which reads "12". The second ends after one byte. The complete record replaces Hiro and
  // Lan, and the lock flag, read before the members, is kept.
  Send(43, {0x01, 0x02, 0x01, 0x00, 0x00, 0x0A, 0x02, 0x02, 0x03, 0x01});
  ASSERT_EQ(screen->party->members.size(), 1u);
  EXPECT_EQ(screen->party->members[0]->name, u"12");
  EXPECT_TRUE(screen->party->isLocked);
  // Without even its count nothing changes.
  Send(43, {0x00});
  EXPECT_EQ(screen->party->members.size(), 1u);
  // The leader's values go to the first member.
  Send(-123, {0xE0, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04});
  EXPECT_EQ(screen->party->members[0]->extraShort4, 4);
}

TEST_F(PartyWindowTest, TheAddFriendDialogSendsANameAndCloseOnTheServersAnswer) {
  auto window = std::make_shared<RelationshipWindow>(screen.get(), 0);
  screen->OpenWindow(window);
  Click(*window, ContactListWindow::AddFriendButtonAction);
  auto* dialog = dynamic_cast<AddFriendWindow*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->LinkedWindow(), window);
  struct Case {
    std::u16string typed;
    std::string sent;
  };
  // Empty and blank names send nothing. " 7 " is sent with its spaces: length 3, then 00 08 00. In
  // each case the dialog stays open, since only the server's answer closes it.
  for (const auto& c : {Case{u"", ""}, Case{u"   ", ""}, Case{u" 7 ", "4F 00 04 03 00 08 00"}}) {
    dialog->nameInput->SetText(c.typed);
    Click(*dialog, AddFriendWindow::ConfirmAction);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(screen->GetTopWindow(), dialog);
  }
  // The answer closes the dialog and the linked window lists the new friend.
  EXPECT_TRUE(window->friends.empty());
  SendNameStatus(79, u"7", 1, true);
  EXPECT_EQ(screen->GetTopWindow(), window.get());
  EXPECT_EQ(Names(window->friends), std::vector<std::u16string>{u"7"});
  // A status update closes a dialog on top as well.
  Click(*window, ContactListWindow::AddFriendButtonAction);
  ASSERT_NE(dynamic_cast<AddFriendWindow*>(screen->GetTopWindow()), nullptr);
  SendNameStatus(78, u"7", 1, false);
  EXPECT_EQ(screen->GetTopWindow(), window.get());
  EXPECT_FALSE(window->friends[0]->isOnline);
  // Another friend while the relationship window is on top waits for a rebuild.
  SendNameStatus(79, u"8", 1, true);
  EXPECT_EQ(window->friends.size(), 1u);
  window->OnAction(ContactListWindow::OnlineOnlyAction, std::any(false), window->onlineFriendsCheckBox.get());
  EXPECT_EQ(window->friends.size(), 2u);
}

TEST_F(PartyWindowTest, TheCompactViewSwitchesTheNearbyRowsAndIsKept) {
  auto window = std::make_shared<RelationshipWindow>(screen.get(), 0);
  window->relationTabs->tabStrip->selectedIndex = RelationshipWindow::NearbySubTab;
  Click(*window, ContactListWindow::SubTabAction);
  EXPECT_EQ(window->ShownContacts(), ContactListWindow::Contacts::Nearby);
  struct Case {
    bool compact;
    int32_t rowHeight, top;
  };
  // Compact comes first, so the second pass shows that a stored true is overwritten with false. In
  // each pass the row height and top of the list change together, and a newly built window must
  // start with the stored choice.
  for (const auto& c : {Case{true, 22, 55}, Case{false, 42, 59}}) {
    window->compactViewCheckBox->isChecked = c.compact;
    window->OnAction(RelationshipWindow::CompactViewAction, std::any(c.compact),
                     window->compactViewCheckBox.get());
    EXPECT_EQ(window->nearbyView->itemSize, c.rowHeight);
    EXPECT_EQ(window->nearbyView->cy, c.top);
    EXPECT_EQ(GameSettings::GetInstance().ReadBoolean(RelationshipWindow::CompactViewSetting), c.compact);
    EXPECT_EQ(std::make_shared<RelationshipWindow>(screen.get(), 0)->IsCompactView(), c.compact);
  }
  // The sub-tabs name their lists.
  EXPECT_EQ(window->relationTabLabels, (std::vector<std::u16string>{u"Bạn bè", u"Kẻ thù", u"Gần đây"}));
}

TEST_F(PartyWindowTest, ALongReminderWrapsAndStandsCentred) {
  // The function byte inside the payload has the same value as the command that carries it. The
  // text is long enough to need more than one line, without which the wrapping and centring checks
  // would show little.
  Send(-123, [] {
    DataWriter w;
    w.WriteByte(-123);
    w.WriteUTF(
        u"Hãy nhớ nhận quà mỗi ngày ở cổng làng trước khi trời tối, rồi ghé tiệm thuốc mua thêm "
        u"bình máu và bình khí cho chuyến đi săn sói ở khu rừng phía đông của làng nhé");
    return w.ToByteArray();
  }());
  auto* reminder = dynamic_cast<ReminderWindow*>(screen->GetTopWindow());
  ASSERT_NE(reminder, nullptr);
  const size_t n = reminder->Lines().size();
  ASSERT_GT(n, 1u);
  for (const auto& line : reminder->Lines()) EXPECT_LE(GameFont::GetWidth(GameFont::regular, line), 200);
  const int32_t middle = reminder->GetContentHeight() / 2;
  // Lines are 12 apart, so n lines are 12n high and start 6n above the middle. With three lines
  // the offsets from 20 + middle are -18, -6 and 6.
  for (size_t i = 0; i < n; ++i)
    EXPECT_EQ(reminder->LineY(i), 20 + 12 * static_cast<int32_t>(i) + middle - 6 * static_cast<int32_t>(n));
}

TEST_F(PartyWindowTest, PaintingMarksTheLeaderInvitationsAndPlacesTheCounts) {
  SendParty({{u"Hiro"}, {u"Lan"}});
  auto window = OpenParty();
  // The party has two members, but only the first may carry the leader's mark.
  EXPECT_EQ(CountOf(PaintedTexts(*window), u"(Nhóm trưởng)"), 1);
  AddFriend(u"Hoa", 2, false);
  AddFriend(u"Lan", 1, true);
  // Built after both friends were added, so its list already has them. It is painted directly and
  // does not need to be the screen's top window.
  auto relationship = std::make_shared<RelationshipWindow>(screen.get(), 0);
  const auto friendsTexts = PaintedTexts(*relationship);
  EXPECT_EQ(CountOf(friendsTexts, u"Hoa (mời kết bạn)"), 1);
  EXPECT_EQ(CountOf(friendsTexts, u"Lan (mời kết bạn)"), 0);
  relationship->relationTabs->tabStrip->selectedIndex = RelationshipWindow::EnemiesSubTab;
  Click(*relationship, ContactListWindow::SubTabAction);
  const auto enemyTexts = PaintedTexts(*relationship);
  relationship->relationTabs->tabStrip->selectedIndex = RelationshipWindow::NearbySubTab;
  Click(*relationship, ContactListWindow::SubTabAction);
  const auto nearbyTexts = PaintedTexts(*relationship);
  // Window x 116 for friends, 101 for enemies, 14 for the population, whatever the zoom.
  const double friendsX = XOf(friendsTexts, u"Số lượng: 2");
  const double populationX = XOf(nearbyTexts, u"Dân số: 1");
  // Comparing two distances cancels both the zoom and any offset the three texts share: (116 -
  // 101) / (116 - 14) = 15 / 102.
  EXPECT_DOUBLE_EQ((friendsX - XOf(enemyTexts, u"Số lượng: 0")) / (friendsX - populationX), 15.0 / 102.0);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
