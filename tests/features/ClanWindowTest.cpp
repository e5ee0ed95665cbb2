// The clan window: its record, role label and views, the member and role menus with the
// requests they send, the skill popup, and the clan invitations and join requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/Friend.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/Party.h"
#include "data/PlayerRecords.h"
#include "data/SkillClan.h"
#include "data/Task.h"
#include "features/social/ClanSkillInfoPopup.h"
#include "features/social/ClanWindow.h"
#include "game/ActionProgressWindow.h"
#include "game/GameWorldFixture.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "render/GameFont.h"
#include "screens/SettingsTab.h"
#include "support/TempDataFolder.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/ItemMap.h"
#include "world/OwnCharacterRecords.h"

// The records below name only the fields a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Nuvero::Game::Testing::ClanWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

using Localization::Caption;

// Builds clan records as bytes, opens or refreshes a clan window with them, and compares its
// views, menus and touch regions with fixed values. Open constructs the window from a record, Read
// feeds a new one to the same window, and Pick, Click and Answer stand for the player's taps.
// Requests that need a confirmation take two steps: the menu item opens a dialog, and the dialog's
// answer returns to the window and sends the frame. Singletons such as the skill list and the
// installed player records are swapped during setup and put back in teardown, since they outlive a
// test.
struct Member {
  std::u16string name;
  int8_t role = 0;
  bool online = true;
  bool banned = false;
};

// Holds just what the tests vary; Write fills in the other fields with constants. A default record
// is a level 1 clan without members, logs or skills.
struct Record {
  int32_t exp = 0;
  int32_t expNeeded = 0;
  std::vector<Member> members;
  std::vector<std::u16string> logs;
  std::vector<int8_t> skills;
  int32_t budget = 0;
  int16_t level = 1;
};

// The order and width of the writes are the record's layout, and the test of the false member
// count computes a byte offset from them. A field added before the members has to be added there
// too.
Bytes Write(const Record& r, bool withFunctionId = false) {
  DataWriter w;
  if (withFunctionId) w.WriteByte(54);
  w.WriteUTF(u"Rồng Lửa");
  w.WriteUTF(u"x");
  w.WriteLong(0);
  w.WriteShort(r.level);
  w.WriteInt(r.exp);
  w.WriteInt(r.expNeeded);
  w.WriteInt(0);
  // The last of the four ints is the fund, which the skill unlock compares with the price.
  w.WriteInt(r.budget);
  w.WriteUTF(u"");
  w.WriteByte(2);
  // Members and logs are preceded by a two-byte count, the skills by a single byte.
  w.WriteShort(static_cast<int16_t>(r.members.size()));
  for (const auto& m : r.members) {
    w.WriteByte(m.role);
    w.WriteByte(1);
    w.WriteByte(0);
    w.WriteShort(10);
    w.WriteUTF(m.name);
    w.WriteInt(0);
    w.WriteInt(0);
    w.WriteBoolean(m.online);
    w.WriteBoolean(m.banned);
  }
  w.WriteShort(static_cast<int16_t>(r.logs.size()));
  for (const auto& l : r.logs) w.WriteUTF(l);
  w.WriteShort(0);
  w.WriteByte(static_cast<int>(r.skills.size()));
  for (const int8_t s : r.skills) w.WriteByte(s);
  w.WriteLong(0);
  // Read back as recruitsLeftToday.
  w.WriteShort(3);
  return w.ToByteArray();
}

class ClanWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    folder = std::make_unique<Tests::TempDataFolder>("nuvero-clan");
    GameWorldFixture::SetUp();
    UseTestFonts();
    // Remembered before the player's own records are installed, so that teardown can put the
    // earlier ones back.
    previousRecords = PlayerRecords::Installed();
    PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
    Player()->name = u"Hiro";
    Player()->idEntity = 77;
    // Without a clan tag the player has no role label to tap, so the role menu could not be
    // reached.
    Player()->clanInfo = std::make_shared<ClanTag>();
    auto& data = DataCenter::GetInstance();
    data.currentScreen = screen;
    oldSkills = data.skillClans;
    auto skill = std::make_shared<SkillClan>();
    skill->id = 7;
    skill->name = u"Hỏa";
    skill->levelNeed = 3;
    skill->moneyBuy = 1000;
    // The one skill on offer has id 7, needs clan level 3 and costs 1000; the unlock cases are
    // built around these limits.
    data.skillClans = {skill};
    ChatLogView::ResetStoreForTests();
    ToastMessage::GetInstance().Clear();
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.skillClans = oldSkills;
    data.currentScreen.reset();
    PlayerRecords::Install(previousRecords);
    ChatLogView::ResetStoreForTests();
    GameWorldFixture::TearDown();
    folder.reset();
  }

  // Leaves the send queue as it is, so a test that compares frames after other steps empties it
  // first with TakeQueued.
  std::shared_ptr<ClanWindow> Open(const Record& r) {
    Message msg(-1, Write(r));
    auto window = std::make_shared<ClanWindow>(screen.get(), msg);
    screen->OpenWindow(window);
    return window;
  }
  // Refreshes the window in place, as a second answer from the server would, so fields the record
  // does not settle keep their former value.
  static void Read(ClanWindow& window, const Bytes& bytes) {
    Message msg(-1, bytes);
    window.ReadClanInfo(msg);
  }
  static void Click(UiComponent& target, int32_t action, int32_t x = 0, int32_t y = 0) {
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), x, y);
  }
  static void Pick(ClanWindow& window, int32_t item, int32_t row) {
    window.OnAction(item, std::any(std::make_shared<OptionList>(row)), &window);
  }
  static std::vector<std::u16string> Labels(const ClanWindow::MenuItems& items) {
    std::vector<std::u16string> out;
    for (const auto& [id, label] : items) out.push_back(label);
    return out;
  }
  MessageDialog* TopDialog() const { return dynamic_cast<MessageDialog*>(screen->GetTopWindow()); }
  // Presses the top dialog's button `id`.
  void Answer(int32_t id) {
    // An ASSERT leaves just this method, so the calling test goes on after a missing dialog and
    // reports its own checks as well.
    auto* dialog = TopDialog();
    ASSERT_NE(dialog, nullptr);
    // As a pressed button does, the dialog stays alive until its answer is given.
    const auto keep = dialog->weak_from_this().lock();
    // Read before the dialog closes, because the click goes to the window that asked and not to
    // the dialog.
    UiComponent* target = dialog->callbackTarget;
    screen->CloseWindow(dialog);
    ASSERT_NE(target, nullptr);
    Click(*target, id);
  }
  std::string SentHex() { return Tools::ToHex(TakeQueued()); }
  // Empties the queue as it reads, so a second call shows toasts raised since the first.
  static std::vector<std::u16string> Toasts() {
    std::vector<std::u16string> out;
    for (const auto& e : ToastMessage::GetInstance().queue) out.push_back(e->text);
    ToastMessage::GetInstance().Clear();
    return out;
  }

  std::unique_ptr<Tests::TempDataFolder> folder;
  PlayerRecords* previousRecords = nullptr;
  std::vector<std::shared_ptr<SkillClan>> oldSkills;
};

TEST_F(ClanWindowTest, TheRecordSizesTheViewsAndNamesThePlayersRole) {
  auto window = Open({});
  EXPECT_EQ(window->clanViews[0]->itemCount, 9);
  // The grid never shows fewer than five rows, even without an item. 30 items still fit in five
  // rows of six, and the 31st opens a sixth row.
  EXPECT_EQ(window->clanItemGrid->itemCount, 5);
  EXPECT_EQ(window->clanName, u"Rồng Lửa");
  EXPECT_EQ(window->recruitsLeftToday, 3);
  for (const size_t count : {30u, 31u}) {
    ClanInfoRecord record;
    record.items.resize(count);
    // Applies the record directly, so 31 items need not be written as bytes.
    window->ApplyRecord(record);
    EXPECT_EQ(window->clanItemGrid->itemCount, count == 30u ? 5 : 6) << count;
  }
  struct Case {
    int8_t role;
    std::u16string name;
    uint32_t color;
  };
  for (const auto& c : {Case{3, u"Thành viên", 0xFF88CC22u}, Case{4, u"Tộc phó", 0xFFCC00FFu},
                        Case{5, u"Tộc trưởng", 0xFFFFF600u}}) {
    // The player is called "Hiro", so "HIRO" shows that the own row is found whatever the case of
    // the letters, and in the second place as well as the first.
    Read(*window, Write({.members = {{u"a"}, {u"HIRO", c.role}}}));
    EXPECT_EQ(window->myRole, c.role);
    EXPECT_EQ(window->roleName, c.name);
    EXPECT_EQ(static_cast<uint32_t>(window->roleColor), c.color);
  }
  // Without the player's row the role stays.
  Read(*window, Write({.members = {{u"a", 3}}}));
  // The last case above left role 5; a record without the player must not reset it.
  EXPECT_EQ(window->myRole, 5);
}

TEST_F(ClanWindowTest, LevelProgressAndLogWrapping) {
  auto window = Open({.exp = 7, .expNeeded = 0});
  // A need of 0 counts as 1 instead of dividing by zero: 7 * 100 / 1 = 700. The percentage is not
  // capped at 100.
  EXPECT_EQ(window->LevelProgressPercent(), 700);
  Read(*window, Write({.exp = 30000000, .expNeeded = 60000000}));
  // 30000000 * 100 is 3000000000, beyond the 2147483647 of a 32-bit int, so the product needs a
  // wider type to come out as 50.
  EXPECT_EQ(window->LevelProgressPercent(), 50);
  std::u16string longLine;
  // Twelve times eight characters is 96, too wide for one line, so the entry has to wrap.
  for (int i = 0; i < 12; ++i) longLine += u"gia tộc ";
  Read(*window, Write({.logs = {longLine, u"ok"}}));
  ASSERT_GE(window->logLines.size(), 3u);
  EXPECT_EQ(window->logLines.front().substr(0, 2), u"- ");
  // The dash marks the start of an entry; a wrapped continuation goes without it, so a reader can
  // tell where the next entry begins.
  EXPECT_NE(window->logLines[1].substr(0, 2), u"- ");
  EXPECT_EQ(window->logLines.back(), u"- ok");
  for (const auto& line : window->logLines) EXPECT_LE(GameFont::GetWidth(GameFont::regular, line), 182);
  // The list counts wrapped lines, not entries: two entries give three rows or more here.
  EXPECT_EQ(window->clanViews[3]->itemCount, static_cast<int32_t>(window->logLines.size()));
}

TEST_F(ClanWindowTest, ARecordWhoseMemberCountRunsPastItsBytesLeavesTheWindowAsItWas) {
  auto window = Open({.members = {{u"Hiro", 5}, {u"a"}}});
  Bytes cut = Write({.members = {{u"b"}}});
  // Claim 40 members where one stands.
  DataWriter head;
  head.WriteUTF(u"Rồng Lửa");
  // After the clan name come "x" with 3 bytes, a long with 8, the level with 2, four ints with 16,
  // an empty text with 2 and one byte, 32 in all. The two-byte member count starts there, high
  // byte first.
  const size_t countAt = head.ToByteArray().size() + 3 + 8 + 2 + 16 + 2 + 1;
  cut[countAt] = 0;
  cut[countAt + 1] = 40;
  Read(*window, cut);
  // The two members of the first record are still there, so a record has to prove readable before
  // any of it replaces what the window holds.
  ASSERT_EQ(window->members.size(), 2u);
  EXPECT_EQ(window->members[1].name, u"a");
  EXPECT_TRUE(Logged("member count"));
}

TEST_F(ClanWindowTest, BoxesAndTabChoicesComeBackOnReopening) {
  auto window = Open({.members = {{u"a", 0, true}, {u"b", 0, false}}});
  // A tap on a tab moves the strip's selection and then reports the action, so the test does both
  // in that order.
  window->clanTabBar->tabStrip->selectedIndex = ClanWindow::MembersSection;
  Click(*window, ClanWindow::SectionAction);
  // The box is changed first, because the action carries no value and the handler has to read it
  // from the box.
  window->onlineOnlyCheckBox->isChecked = true;
  window->OnAction(ClanWindow::ClanOnlineOnlyAction, {}, window.get());
  EXPECT_EQ(window->shownMembers.size(), 1u);
  window->compactViewCheckBox->isChecked = true;
  window->OnAction(ClanWindow::CompactViewAction, {}, window.get());
  EXPECT_EQ(window->clanViews[1]->itemSize, 25);
  screen->CloseWindow(window.get());
  // A new window with an empty record: the choices checked below can come from what was stored,
  // not from the old window or the data.
  window = Open({});
  EXPECT_TRUE(window->onlineOnlyCheckBox->isChecked);
  EXPECT_TRUE(window->compactViewCheckBox->isChecked);
  EXPECT_EQ(window->SelectedSection(), ClanWindow::MembersSection);
  EXPECT_EQ(window->GetSelectedTab(), ClanWindow::ClanTab);
  // The key ends in the player's id, 77, so characters keep this choice apart.
  EXPECT_TRUE(CacheStore::ReadBoolean("clan77"));
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(24));
}

TEST_F(ClanWindowTest, MemberMenusFollowBothRoles) {
  const std::vector<std::u16string> social = {u"Kết bạn", u"Gởi thư", u"Chat riêng", u"Xem thông tin"};
  // Puts the items that depend on rank in front of the social ones, which close the menu of every
  // other member.
  const auto with = [&social](std::vector<std::u16string> first) {
    first.insert(first.end(), social.begin(), social.end());
    return first;
  };
  struct Case {
    int8_t mine;
    int8_t theirs;
    std::vector<std::u16string> menu;
  };
  // Rank items appear where the player's role is above the other's; equals and superiors get the
  // social items alone. Paying a salary belongs to the leader, and an elder (3) can do no more
  // than mute a plain member.
  const std::vector<Case> cases = {
      {5, 4, with({u"Bãi chức", u"Trục xuất", u"Phát lương", u"Cấm chat"})},
      {5, 0,
       with({u"Nhường chức tộc trưởng", u"Bổ nhiệm tộc phó", u"Bổ nhiệm trưởng lão", u"Trục xuất",
             u"Phát lương", u"Cấm chat"})},
      {4, 4, social},
      {4, 5, social},
      {4, 0, with({u"Bổ nhiệm trưởng lão", u"Trục xuất", u"Cấm chat"})},
      {3, 3, social},
      {3, 0, with({u"Cấm chat"})},
      {0, 0, social},
  };
  auto window = Open({});
  for (const auto& c : cases) {
    Read(*window, Write({.members = {{u"Hiro", c.mine}, {u"12", c.theirs}}}));
    EXPECT_EQ(Labels(window->MemberMenu(1)), c.menu) << int(c.mine) << " on " << int(c.theirs);
  }
  // Row 0 is the player's own and has no menu.
  EXPECT_TRUE(window->MemberMenu(0).empty());
  // Someone already on the friend list loses the item for adding a friend; the others stay in
  // their order.
  auto friendEntry = std::make_shared<Friend>();
  friendEntry->name = u"12";
  screen->vFriend.push_back(friendEntry);
  EXPECT_EQ(Labels(window->MemberMenu(1)),
            (std::vector<std::u16string>{u"Gởi thư", u"Chat riêng", u"Xem thông tin"}));
  // The role menus.
  EXPECT_EQ(window->RoleMenu().size(), 2u);
  // The rise grows by 15 for an item: 57 for the two of a plain member, 72 for the leader's three,
  // that is 27 + 15 * count.
  EXPECT_EQ(ClanWindow::RoleMenuRise(window->RoleMenu().size()), 57);
  Read(*window, Write({.members = {{u"Hiro", 5}}}));
  EXPECT_EQ(Labels(window->RoleMenu()), (std::vector<std::u16string>{u"Thông báo", u"Rút quỹ", u"Góp quỹ"}));
  EXPECT_EQ(ClanWindow::RoleMenuRise(window->RoleMenu().size()), 72);
}

TEST_F(ClanWindowTest, MenuItemsSendTheirRequests) {
  auto window = Open({.members = {{u"Hiro", 5}, {u"12", 0, true, false}}});
  TakeQueued();
  Pick(*window, ClanWindow::AppointElderMenuItem, 1);
  // Code 9D carries the name "12" as 02 02 03 and the new role, 3 for an elder. Handing over the
  // leadership uses the same code with role 5.
  EXPECT_EQ(SentHex(), "85 00 05 9D 02 02 03 03");
  Pick(*window, ClanWindow::ExpelMenuItem, 1);
  // Expelling sends nothing until the dialog is confirmed. Muting and appointing an elder go out
  // at once.
  EXPECT_EQ(SentHex(), "");
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->Lines().empty(), false);
  Answer(ClanWindow::ConfirmExpelAction);
  EXPECT_EQ(SentHex(), "85 00 04 9F 02 02 03");
  Pick(*window, ClanWindow::TransferMenuItem, 1);
  Answer(ClanWindow::ConfirmTransferAction);
  EXPECT_EQ(SentHex(), "85 00 05 9D 02 02 03 05");
  Pick(*window, ClanWindow::MuteMenuItem, 1);
  EXPECT_EQ(SentHex(), "85 00 04 A5 02 02 03");
  Pick(*window, ClanWindow::LeaveMenuItem, 0);
  Answer(ClanWindow::ConfirmLeaveAction);
  EXPECT_EQ(SentHex(), "85 00 01 A0");
  // A row that no longer exists sends nothing; an expel without a target neither.
  Pick(*window, ClanWindow::AppointElderMenuItem, 9);
  // The member is remembered here between the menu and the confirmation. With the name empty, the
  // confirmation must not send a request for nobody.
  window->targetMemberName.clear();
  Click(*window, ClanWindow::ConfirmExpelAction);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(ClanWindowTest, TheSkillPopupAndItsUnlock) {
  auto window = Open({.members = {{u"Hiro", 5}}, .budget = 1000, .level = 3});
  const std::u16string three = u"a\r\nb\r\nc";
  for (const bool hide : {true, false}) {
    ClanSkillInfoPopup popup(0, 0, 220, window.get(), three, hide);
    // The unlock button adds 18 to the height for the same three lines: 49 without it, 67 with it.
    EXPECT_EQ(popup.height, hide ? 49 : 67);
    EXPECT_EQ(popup.Buttons()[1]->isHidden, hide);
    if (!hide) {
      EXPECT_EQ(popup.Buttons()[1]->cy, 41);
    }
  }
  // The second argument hides the price line, as for a skill the clan already has.
  EXPECT_EQ(window->BuildSkillTooltip(0, true).find(u"Giá:"), std::u16string::npos);
  EXPECT_NE(window->BuildSkillTooltip(0, false).find(u"Giá:"), std::u16string::npos);
  struct Case {
    int32_t budget;
    int16_t level;
    bool confirms;
  };
  // Having exactly the 1000 and the level 3 the skill asks for is enough. In the last case both
  // fall short and the toast is still the one about the budget, so that shortage is reported
  // first.
  for (const auto& c : {Case{1000, 3, true}, Case{999, 3, false}, Case{999, 2, false}}) {
    Read(*window, Write({.members = {{u"Hiro", 5}}, .budget = c.budget, .level = c.level}));
    // The click carries no row, so the selection must be set before it.
    window->clanViews[2]->selectedIndex = 0;
    Click(*window, ClanWindow::SkillListAction);
    auto* popup = dynamic_cast<ClanSkillInfoPopup*>(window->popup.get());
    ASSERT_NE(popup, nullptr);
    Click(*popup, ClanSkillInfoPopup::UnlockAction);
    // The popup closes whether or not the unlock goes on to a confirmation, so the popup pointer
    // must not be used after the click.
    EXPECT_EQ(window->popup, nullptr);
    if (c.confirms) {
      EXPECT_TRUE(Toasts().empty());
      ASSERT_NE(TopDialog(), nullptr);
      Answer(ClanWindow::ConfirmUnlockAction);
      // Code BC and the skill's id 7, not its row 0.
      EXPECT_EQ(SentHex(), "85 00 02 BC 07");
    } else {
      EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::notEnoughBudgetToUnlockSkill});
    }
  }
  // A learned skill shows no price line, nor unlock button.
  Read(*window, Write({.members = {{u"Hiro", 5}}, .skills = {7}}));
  window->clanViews[2]->selectedIndex = 0;
  Click(*window, ClanWindow::SkillListAction);
  auto* popup = dynamic_cast<ClanSkillInfoPopup*>(window->popup.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Buttons()[1]->isHidden);
}

TEST_F(ClanWindowTest, InvitationsAndJoinRequestsAnswerTheirOwnAsker) {
  UseReadyMap();
  CommandTable table;
  GeneralMessages::Register(table);
  // Clan messages share the command -123, the byte 85 of the frames sent; the first payload byte
  // tells them apart.
  const auto send = [&table](int8_t sub, const std::function<void(DataWriter&)>& fill) {
    DataWriter w;
    w.WriteByte(sub);
    fill(w);
    Message msg(-123, w.ToByteArray());
    table.Dispatch(msg);
  };
  const auto invite = [&send](const std::u16string& who, int8_t role) {
    send(-105, [&](DataWriter& w) {
      w.WriteUTF(who);
      w.WriteUTF(u"Rồng");
      w.WriteByte(role);
    });
  };
  invite(u"12", 0);
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->title, u"Thông báo");
  std::u16string text;
  for (const auto& l : TopDialog()->Lines()) text += l;
  // Role 0 has no name, so nothing stands between the two spaces. The lines are joined first
  // because the dialog stores its text wrapped.
  EXPECT_NE(text.find(u" là  của gia tộc "), std::u16string::npos);
  // Another asker stored meanwhile: the dialog still answers its own.
  GameScreen::requesterName = u"56";
  Answer(2985);
  // The frame names "12", whom the dialog asked about, although requesterName now says "56".
  EXPECT_EQ(SentHex(), "85 00 04 9C 02 02 03");
  send(-104, [](DataWriter& w) {
    w.WriteUTF(u"12");
    w.WriteShort(20);
    w.WriteInt(12345);
  });
  EXPECT_EQ(GameScreen::requesterName, u"12");
  text.clear();
  for (const auto& l : TopDialog()->Lines()) text += l;
  // The wealth is grouped with dots, 12345 becoming 12.345.
  EXPECT_NE(text.find(u"12 cấp 20 Tài phú 12.345"), std::u16string::npos);
  Answer(2988);
  EXPECT_EQ(SentHex(), "85 00 04 99 02 02 03");
  // Dropped while a valuable item is picked up with its auto-pickup on.
  auto ground = std::make_shared<ItemMap>();
  ground->item = std::make_shared<Item>(223);
  screen->vItemMapPickUp.push_back(ground);
  auto progress = std::make_shared<ActionProgressWindow>(screen.get(), 1000, u"", 0);
  // Set directly instead of through OpenWindow, so the screen does not own the progress window and
  // the local pointer has to keep it alive.
  screen->topWindow = progress.get();
  for (const bool on : {true, false}) {
    // The same invitation is tried with the pickup setting on and off, so the setting alone
    // decides whether a dialog appears.
    SettingsTab::GetInstance()->autoSettings[25] = on ? 0 : 200;
    invite(u"56", 4);
    EXPECT_EQ(TopDialog() != nullptr, !on) << on;
    // The dialog shown in the second round takes the top place, so the progress window is put
    // back.
    screen->topWindow = progress.get();
  }
  // The progress window dies with this test, and the screen must not go into teardown with a
  // pointer to it.
  screen->topWindow = screen.get();
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ClanWindowTestFile

namespace Nuvero::Game::Testing::ClanWindowTestFile {
namespace {

// Returns the first match or null. The pointer leads into the caller's vector and holds only while
// that vector is unchanged.
const TouchRegion* RegionOf(const std::vector<TouchRegion>& regions, int32_t action) {
  for (const auto& region : regions)
    if (region.actionId == action) return &region;
  return nullptr;
}

TEST_F(ClanWindowTest, TheRoleLabelsRegionStandsOnTheContentsBottomAndTheTextListsOnlyScroll) {
  auto window = Open({.members = {{u"Hiro", 5}}});
  // The label is placed by the frame logic, so a frame has to run before its position is read.
  window->RunFrameLogic();
  EXPECT_EQ(window->roleTextX, ClanWindow::RoleTextLeft);
  const int32_t bottom = window->GetContentTop() + window->GetContentHeight();
  EXPECT_EQ(bottom, 216);
  for (const int32_t section : {ClanWindow::InfoSection, ClanWindow::LogSection}) {
    window->clanTabBar->SelectTab(section);
    std::vector<TouchRegion> regions;
    window->CreateTouchRegions(regions);
    const TouchRegion* role = RegionOf(regions, ClanWindow::RoleLabelAction);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->left, 16);
    EXPECT_EQ(role->top, bottom - 14);
    // The region is the text widened by 2 on both sides: it starts at 18 - 2 = 16 and ends at 18 +
    // width + 2. It is 14 high and ends at 216, so it starts at 202.
    EXPECT_EQ(role->right, 18 + window->roleTextWidth + 2);
    EXPECT_EQ(role->bottom, bottom);
    const TouchRegion* list = RegionOf(regions, ClanWindow::ScrollOnlyAction);
    ASSERT_NE(list, nullptr) << section;
    // The two text sections scroll through their own views, 0 for the information and 3 for the
    // log.
    EXPECT_EQ(list->scrollView, window->clanViews[section == ClanWindow::InfoSection ? 0 : 3]);
  }
  // Without a clan there is no role label to tap.
  Player()->clanInfo.reset();
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  EXPECT_EQ(RegionOf(regions, ClanWindow::RoleLabelAction), nullptr);
}

TEST_F(ClanWindowTest, EachMenuOrPopupTakesThePopupSlotFromTheOneBefore) {
  auto window = Open({.members = {{u"Hiro", 5}, {u"Lan", 0}}});
  // The argument is a null pointer that serves for its type alone; the lambda counts the controls
  // that are of that type.
  const auto count = [&window](auto* kind) {
    using Kind = std::remove_pointer_t<decltype(kind)>;
    return std::count_if(window->controls.begin(), window->controls.end(),
                         [](const auto& c) { return dynamic_cast<Kind*>(c.get()) != nullptr; });
  };
  Click(*window, ClanWindow::RoleLabelAction, 40, 200);
  ASSERT_NE(dynamic_cast<MenuPopup*>(window->popup.get()), nullptr);
  window->clanTabBar->SelectTab(ClanWindow::SkillsSection);
  window->clanViews[2]->selectedIndex = 0;
  Click(*window, ClanWindow::SkillListAction);
  ASSERT_NE(dynamic_cast<ClanSkillInfoPopup*>(window->popup.get()), nullptr);
  // The slot holding the new popup is not enough: the old menu must also have left the controls,
  // or it would stay there beside it.
  EXPECT_EQ(count(static_cast<MenuPopup*>(nullptr)), 0);
  window->clanTabBar->SelectTab(ClanWindow::MembersSection);
  // Row 1, because the player's own row 0 has no menu to open.
  window->clanViews[1]->selectedIndex = 1;
  Click(*window, ClanWindow::MemberListAction, 60, 80);
  ASSERT_NE(dynamic_cast<MenuPopup*>(window->popup.get()), nullptr);
  EXPECT_EQ(count(static_cast<ClanSkillInfoPopup*>(nullptr)), 0);
  EXPECT_EQ(count(static_cast<MenuPopup*>(nullptr)), 1);
}

TEST_F(ClanWindowTest, MemberRowsReadTwoLinesCompactAndFourInFull) {
  auto& classes = DataCenter::GetInstance().charClassNames;
  // The class names belong to a singleton, so they are put back at the end. The checks on the way
  // are EXPECTs and do not return before that.
  const auto oldClasses = classes;
  classes = {std::make_shared<DataNameChar>(0), std::make_shared<DataNameChar>(1)};
  classes[1]->name = u"Ninja Tiêu";
  MemberInfo m;
  m.name = u"Lan";
  m.idClass = 1;
  m.level = 35;
  m.weeklyContribution = 1500;
  m.contribution = 12000;
  struct Case {
    int32_t role;
    bool compact;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {4,
       true,
       {u"Tên: Lan (Tộc phó), Lớp: Ninja Tiêu, Cấp: 35", u"Cống hiến tuần:  1.500, Cống hiến:  12.000"}},
      {0, true, {u"Tên: Lan, Lớp: Ninja Tiêu, Cấp: 35", u"Cống hiến tuần:  1.500, Cống hiến:  12.000"}},
      {3,
       false,
       {u"Tên: Lan (Trưởng lão)", u"Lớp: Ninja Tiêu, Cấp: 35", u"Cống hiến tuần:  1.500",
        u"Cống hiến:  12.000"}},
      {5,
       false,
       {u"Tên: Lan (Tộc trưởng)", u"Lớp: Ninja Tiêu, Cấp: 35", u"Cống hiến tuần:  1.500",
        u"Cống hiến:  12.000"}},
      // Positions 1 and 2 have no name.
      {2,
       false,
       {u"Tên: Lan", u"Lớp: Ninja Tiêu, Cấp: 35", u"Cống hiến tuần:  1.500", u"Cống hiến:  12.000"}},
  };
  for (const Case& c : cases) {
    m.clanRole = static_cast<int8_t>(c.role);
    // The role's name follows the member's in brackets when the role has one. Compact rows put
    // name, class and level on the first line and both contributions on the second; the full form
    // spreads the same data over four.
    EXPECT_EQ(ClanWindow::MemberLines(m, c.compact), c.lines) << c.role << " " << c.compact;
  }
  EXPECT_EQ(ClanWindow::SkillPriceText(100000), u"Giá: 100.000 bạc ngân sách");
  classes = oldClasses;
}

TEST_F(ClanWindowTest, TheChatTabShowsTheClanChannelAndClosingOnTheClanStepAsksForTheNextFunction) {
  auto window = Open({.members = {{u"Hiro", 0}}});
  // Starts from the general channel, so that the change to the clan channel can only come from
  // opening the chat tab.
  window->channelTabs->SelectTab(ChatLogView::GeneralTab);
  window->SelectTab(window->GetLastTabIndex());
  EXPECT_EQ(window->channelTabs->tabs->selectedIndex, ChatLogView::ClanTab);
  window->SelectTab(ClanWindow::ClanTab);
  // Switching tabs may queue requests; they are cleared so that the loop compares just what
  // closing sends.
  TakeQueued();

  auto& tasks = DataCenter::GetInstance().tasks;
  const auto oldTasks = tasks;
  auto task = std::make_shared<Task>();
  for (const int32_t id : {43, 44}) {
    auto step = std::make_shared<Step>();
    step->id = id;
    task->vStep.push_back(step);
  }
  tasks = {task};
  screen->taskId = 0;
  for (const auto& [stepIndex, sent] : {std::pair{0, ""}, std::pair{1, "7A 00 01 5D"}}) {
    // idStep indexes vStep: 0 is the step 43 and sends nothing, 1 is the step 44 and asks for
    // function 93 (5D). OnClose is called directly, so one window serves for both rounds.
    screen->idStep = stepIndex;
    window->OnClose();
    EXPECT_EQ(SentHex(), sent) << stepIndex;
  }
  tasks = oldTasks;
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ClanWindowTestFile
