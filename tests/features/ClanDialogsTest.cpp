// The clan dialogs, the clan list and the founding form, and the duel and vendetta messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Task.h"
#include "features/social/ClanDialogs.h"
#include "features/social/ClanListWindows.h"
#include "features/social/ClanWindow.h"
#include "features/social/SocialMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "support/TempDataFolder.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/ChatLogView.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/MultiLineTextBox.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game::Testing::ClanDialogsTestFile {
namespace {

using Bytes = std::vector<uint8_t>;
using Localization::Caption;

// Plays the server by writing payload bytes by hand, which go into a window's constructor or
// through the command table, and plays the user by calling OnClick and OnAction directly. The
// outcome is read back from the queued frames as hex, from toasts and chat lines, and from the
// characters' fields. Reading the frames or the toasts empties their queue, so a check covers what
// happened since the one before and the order of checks matters. A frame is a command byte, a
// two-byte length and the payload, in which the name "12" appears as 02 02 03.
struct Clan {
  std::u16string leader;
  int32_t level = 1;
  int32_t percent = 0;
  int32_t members = 1;
  int32_t limit = 10;
  std::u16string name;
};

// The count is passed apart from the rows so that a test can announce one the bytes do not bear
// out, such as -1 with no rows. The order of the writes is the layout the window reads, so both
// must change together.
Bytes ClanList(const std::vector<Clan>& clans, int16_t count) {
  DataWriter w;
  w.WriteShort(count);
  for (const auto& c : clans) {
    w.WriteUTF(c.leader);
    w.WriteInt(c.level);
    w.WriteInt(c.percent);
    w.WriteInt(c.members);
    w.WriteInt(c.limit);
    w.WriteUTF(c.name);
  }
  return w.ToByteArray();
}

class ClanDialogsTest : public GameWorldFixture {
 protected:
  // The folder is made before the base fixture starts and dropped after it has ended, so it exists
  // for the world's whole life. Chat log and toasts are shared stores and would otherwise carry
  // over from an earlier test.
  void SetUp() override {
    folder = std::make_unique<Tests::TempDataFolder>("nuvero-clan-dialogs");
    GameWorldFixture::SetUp();
    UseTestFonts();
    Player()->name = u"Hiro";
    Player()->idEntity = 77;
    DataCenter::GetInstance().currentScreen = screen;
    ChatLogView::ResetStoreForTests();
    ToastMessage::GetInstance().Clear();
  }
  void TearDown() override {
    DataCenter::GetInstance().currentScreen.reset();
    ChatLogView::ResetStoreForTests();
    GameWorldFixture::TearDown();
    folder.reset();
  }
  // Skips hit testing: the region has no size, so the action id and the position are what the
  // target gets to work with.
  static void Click(UiComponent& target, int32_t action, int32_t x = 0, int32_t y = 0) {
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), x, y);
  }
  // Takes the frames out of the queue; an empty string means nothing was sent since the last call.
  std::string SentHex() { return Tools::ToHex(TakeQueued()); }
  // Empties the queue as it reads, so a toast left unread turns up in the next check.
  static std::vector<std::u16string> Toasts() {
    std::vector<std::u16string> out;
    for (const auto& e : ToastMessage::GetInstance().queue) out.push_back(e->text);
    ToastMessage::GetInstance().Clear();
    return out;
  }
  static const std::vector<ChatMessage>& Lines() {
    return ChatLogView::channelLogs[ChatLogView::GeneralTab].messages;
  }
  template <typename T>
  std::shared_ptr<T> Opened(std::shared_ptr<T> window) {
    screen->OpenWindow(window);
    // Drops whatever opening the window queued, so that the next SentHex shows the test's own
    // requests.
    TakeQueued();
    return window;
  }
  // The handlers find a character by its id in this list. The list and the test share one object,
  // so the test sees what a handler changes.
  std::shared_ptr<Character> Other(int32_t id, const std::u16string& name) {
    auto other = std::make_shared<Character>(id);
    other->name = name;
    screen->vChar.push_back(other);
    return other;
  }

  std::unique_ptr<Tests::TempDataFolder> folder;
};

TEST_F(ClanDialogsTest, AgreeSendsEachDialogsRequestAndLeavesItOpen) {
  auto donate = Opened(std::make_shared<ClanFundDonateWindow>(screen.get()));
  Click(*donate, ClanRequestDialog::AgreeAction);
  // Length 5 is the code A1 and a four-byte amount; the untouched silver box counts as 0. The
  // second press must give the same frame again, which shows that the first changed nothing.
  EXPECT_EQ(SentHex(), "85 00 05 A1 00 00 00 00");
  Click(*donate, ClanRequestDialog::AgreeAction);
  EXPECT_EQ(SentHex(), "85 00 05 A1 00 00 00 00");
  EXPECT_EQ(screen->GetTopWindow(), donate.get());
  // Twelve digits no int carries: the toast, nothing sent, still open.
  donate->silverInput->text = u"999999999999";
  Click(*donate, ClanRequestDialog::AgreeAction);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Nhập thông tin chưa đúng"});
  EXPECT_EQ(screen->GetTopWindow(), donate.get());

  auto withdraw = Opened(std::make_shared<ClanFundWithdrawWindow>(screen.get(), 5000));
  withdraw->amountTextBox->text = u"1000";
  Click(*withdraw, ClanRequestDialog::AgreeAction);
  // 03 E8 is the typed 1000, not the fund of 5000 given to the constructor.
  EXPECT_EQ(SentHex(), "85 00 05 A2 00 00 03 E8");

  auto announcement = Opened(std::make_shared<ClanAnnouncementWindow>(screen.get()));
  EXPECT_EQ(announcement->announcementTextBox->maxLength, 200);
  Click(*announcement, ClanRequestDialog::AgreeAction);
  EXPECT_EQ(SentHex(), "85 00 04 A3 00 00 00");

  auto salary = Opened(std::make_shared<ClanSalaryWindow>(screen.get(), u"12"));
  salary->salaryTextBox->text = u"500";
  Click(*salary, ClanRequestDialog::AgreeAction);
  // Code 9E, the recipient as 02 02 03 and the amount 500 as 00 00 01 F4 make 1 + 3 + 4 = 8 bytes.
  // The recipient comes from the constructor, the amount from the box.
  EXPECT_EQ(SentHex(), "85 00 08 9E 02 02 03 00 00 01 F4");
  EXPECT_EQ(salary->salaryTextBox->maxLength, 12);

  // The whole dialog drags: one region over it, bound to the drag handle.
  std::vector<TouchRegion> regions;
  salary->CreateTouchRegions(regions);
  // An ASSERT, because regions[0] below would read past the end of an empty vector.
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].actionId, 0);
  EXPECT_EQ(regions[0].GetWidth(), salary->width);
  EXPECT_EQ(regions[0].GetHeight(), salary->height);
  ASSERT_NE(regions[0].scrollView, nullptr);
  EXPECT_EQ(regions[0].scrollView.get(), static_cast<ScrollView*>(salary->dragHandle.get()));
}

TEST_F(ClanDialogsTest, TheClanWindowsMenusOpenTheDialogs) {
  DataWriter w;
  w.WriteUTF(u"Rồng");
  w.WriteUTF(u"x");
  w.WriteLong(0);
  w.WriteShort(1);
  // The fourth int is the clan's fund: 4321 must reach the withdraw dialog.
  for (const int32_t v : {0, 0, 0, 4321}) w.WriteInt(v);
  w.WriteUTF(u"");
  w.WriteByte(2);
  w.WriteShort(2);
  for (const std::u16string& name : {std::u16string(u"Hiro"), std::u16string(u"12")}) {
    // The row with the player's name gets role 5, the leader's.
    w.WriteByte(name == u"Hiro" ? 5 : 0);
    w.WriteByte(1);
    w.WriteByte(0);
    w.WriteShort(10);
    w.WriteUTF(name);
    w.WriteInt(0);
    w.WriteInt(0);
    w.WriteBoolean(true);
    w.WriteBoolean(false);
  }
  w.WriteShort(0);
  w.WriteShort(0);
  w.WriteByte(0);
  w.WriteLong(0);
  w.WriteShort(3);
  Message msg(-1, w.ToByteArray());
  auto window = Opened(std::make_shared<ClanWindow>(screen.get(), msg));
  // The picks go to the clan window itself, not to the top window, so they still work while the
  // dialogs pile up over it. The row travels as a shared OptionList inside a std::any; -1 goes
  // with the items that concern no member.
  const auto pick = [&](int32_t item, int32_t row) {
    window->OnAction(item, std::any(std::make_shared<OptionList>(row)), window.get());
  };
  pick(ClanWindow::WithdrawFundMenuItem, -1);
  auto* withdraw = dynamic_cast<ClanFundWithdrawWindow*>(screen->GetTopWindow());
  ASSERT_NE(withdraw, nullptr);
  EXPECT_EQ(withdraw->ClanBudget(), 4321);
  pick(ClanWindow::ContributeFundMenuItem, -1);
  EXPECT_NE(dynamic_cast<ClanFundDonateWindow*>(screen->GetTopWindow()), nullptr);
  pick(ClanWindow::AnnouncementMenuItem, -1);
  EXPECT_NE(dynamic_cast<ClanAnnouncementWindow*>(screen->GetTopWindow()), nullptr);
  // Row 1 is the member "12", whose name the salary dialog must carry; row 0 is the player.
  pick(ClanWindow::PaySalaryMenuItem, window->GetMemberAt(1) ? 1 : 0);
  auto* salary = dynamic_cast<ClanSalaryWindow*>(screen->GetTopWindow());
  ASSERT_NE(salary, nullptr);
  EXPECT_EQ(salary->RecipientName(), u"12");
  // The queue was last emptied in Opened, so this covers all four picks: opening a dialog sends
  // nothing.
  EXPECT_EQ(SentHex(), "");
}

// Leader and clan name differ in the rows acted on, so a frame shows which of the two was sent:
// "21" travels as 02 03 02, "12" as 02 02 03.
TEST_F(ClanDialogsTest, TheClanListReadsItsRowsJoinsAndMenusOnTheLeader) {
  std::vector<Clan> clans;
  for (int i = 0; i < 8; ++i) clans.push_back({u"Lan", 1, 0, 1, 10, u"x"});
  clans[1] = {u"21", 5, 80, 12, 30, u"Hổ"};
  clans[2] = {u"34", 2, 5, 3, 20, u"12"};
  Message msg(-1, ClanList(clans, 8));
  auto window = Opened(std::make_shared<ClanListWindow>(screen.get(), msg));
  ASSERT_EQ(window->clans.size(), 8u);
  ASSERT_NE(window->ListView(), nullptr);
  EXPECT_EQ(window->clans[1].rank, 2);
  EXPECT_EQ(ClanListWindow::LevelText(window->clans[1]), u"5+80%");
  EXPECT_EQ(ClanListWindow::MembersText(window->clans[1]), u"12/30");

  // Scrolled by half a row: the first and the last visible buttons are cut and take no touch.
  window->listView->scrollOffset = ClanListWindow::RowHeight / 2;
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  std::vector<int32_t> actions;
  for (const auto& r : regions)
    if (r.actionId >= ClanListWindow::FirstJoinAction || r.actionId == ClanListWindow::RowAction)
      actions.push_back(r.actionId);
  // Of the eight rows, 1 to 6 keep their join buttons. The comparison is ordered, so the region of
  // the rows must also come after the buttons.
  EXPECT_EQ(actions, (std::vector<int32_t>{3001, 3002, 3003, 3004, 3005, 3006, 1003}));

  // The row menu names the leader, never the clan.
  window->listView->selectedIndex = 1;
  Click(*window, ClanListWindow::RowAction, 40, 60);
  ASSERT_FALSE(window->controls.empty());
  window->OnAction(ClanListWindow::ViewInfoAction, std::any(std::make_shared<OptionList>(1)), window.get());
  EXPECT_EQ(SentHex(), "22 00 03 02 03 02");
  window->OnAction(ClanListWindow::AddFriendAction, std::any(std::make_shared<OptionList>(1)), window.get());
  EXPECT_EQ(SentHex(), "4F 00 03 02 03 02");

  // A join button's id is FirstJoinAction plus its row index, so this joins clans[2]. The frame
  // names the clan "12", not its leader "34".
  Click(*window, ClanListWindow::FirstJoinAction + 2);
  EXPECT_EQ(SentHex(), "85 00 04 A4 02 02 03");
  EXPECT_NE(screen->GetTopWindow(), window.get());
}

// A count of 0 is a valid empty list and gets its list view, while a negative count or rows that
// end early give none. No half-read row may remain after a failure.
TEST_F(ClanDialogsTest, ListsThatCannotBeReadShowOnlyTheFrame) {
  struct Case {
    Bytes bytes;
    bool listed;
    size_t clans;
  };
  // The count says 3, but the two bytes that follow hold no more than the first leader's empty
  // name.
  const Bytes cutShort = {0x00, 0x03, 0x00, 0x00};
  for (const auto& c : {Case{ClanList({}, 0), true, 0}, Case{ClanList({}, -1), false, 0},
                        Case{cutShort, false, 0}, Case{ClanList({{u"a", 1, 0, 1, 10, u"b"}}, 1), true, 1}}) {
    Message msg(-1, c.bytes);
    ClanListWindow window(screen.get(), msg);
    EXPECT_EQ(window.ListView() != nullptr, c.listed);
    EXPECT_EQ(window.clans.size(), c.clans);
    EXPECT_EQ(window.joinButtons.size(), c.clans);
  }
}

TEST_F(ClanDialogsTest, ClosingTheListOnlyOnTheGuidedStepOpensTheNextFunction) {
  auto& tasks = DataCenter::GetInstance().tasks;
  // The task list belongs to a singleton and outlives the test, so it is put back at the end. The
  // checks in between are EXPECTs, which do not return early and so cannot skip that.
  const auto oldTasks = tasks;
  auto task = std::make_shared<Task>();
  for (const int32_t id : {43, 44}) {
    auto step = std::make_shared<Step>();
    step->id = id;
    task->vStep.push_back(step);
  }
  tasks = {task};
  screen->taskId = 0;
  Message msg(-1, ClanList({}, 0));
  ClanListWindow window(screen.get(), msg);
  for (const auto& [stepIndex, sent] : {std::pair{0, ""}, std::pair{1, "7A 00 01 5D"}}) {
    // idStep is an index into vStep, not a step's id: 0 is the step 43, where closing sends
    // nothing, and 1 is the step 44, where it sends command 122 (7A) with function 93 (5D).
    screen->idStep = stepIndex;
    window.OnClose();
    EXPECT_EQ(SentHex(), sent) << stepIndex;
  }
  tasks = oldTasks;
}

TEST_F(ClanDialogsTest, FoundingSendsTheNameAsTypedAndStays) {
  auto window = Opened(std::make_shared<CreateClanWindow>(screen.get()));
  EXPECT_TRUE(window->clanTagInput->isHidden);
  EXPECT_EQ(window->clanNameInput->maxLength, 12);
  window->clanNameInput->text = u"12";
  Click(*window, CreateClanWindow::AgreeAction);
  // The name follows the code 96 as 02 02 03, and three zero bytes complete the length of 7.
  EXPECT_EQ(SentHex(), "85 00 07 96 02 02 03 00 00 00");
  EXPECT_EQ(screen->GetTopWindow(), window.get());
}

class DuelMessagesTest : public ClanDialogsTest {
 protected:
  void SetUp() override {
    ClanDialogsTest::SetUp();
    UseReadyMap();
    SocialMessageHandlers::Register(table);
  }
  // Dispatches through the table, so a test also covers that the handler is registered under its
  // command number.
  void Send(int8_t cmd, const std::function<void(DataWriter&)>& fill) {
    DataWriter w;
    fill(w);
    Message msg(cmd, w.ToByteArray());
    table.Dispatch(msg);
  }
  void Start(int32_t a, int32_t b) {
    Send(31, [&](DataWriter& w) {
      w.WriteInt(a);
      w.WriteByte(1);
      w.WriteInt(b);
      w.WriteByte(1);
    });
  }
  // The result is told from the side of the first id: 2 means a beat b, 3 that b beat a, 1 a draw.
  void Result(int8_t result, int32_t a, int32_t b) {
    Send(29, [&](DataWriter& w) {
      w.WriteByte(result);
      w.WriteInt(a);
      w.WriteInt(b);
    });
  }

  CommandTable table;
};

TEST_F(DuelMessagesTest, ADuelStartsLocksOnTheOpponentAndEndsWithItsResult) {
  auto other = Other(5, u"12");
  auto third = Other(6, u"34");
  // Neither id is the player's 77, so both fighters are marked but the player gets no opponent,
  // target or lock.
  Start(5, 6);
  EXPECT_EQ(other->typePK, 1);
  EXPECT_EQ(third->typePK, 1);
  EXPECT_EQ(Player()->idCharPk, -1);
  EXPECT_FALSE(screen->isTargetLocked);
  EXPECT_EQ(screen->selectedTarget, nullptr);
  // Cleared so that a write by the next message would show.
  third->typePK = 0;
  // An absent first character: only its id is read.
  DataWriter w;
  // The payload is 4 + 1 + 4 + 1 = 10 bytes. Reading stops after the unknown id 99, which leaves
  // 6, and character 6 stays untouched although it is present.
  w.WriteInt(99);
  w.WriteByte(1);
  w.WriteInt(6);
  w.WriteByte(1);
  Message absent(31, w.ToByteArray());
  // Called directly, because Send keeps its message to itself and the unread bytes are counted
  // here.
  SocialMessageHandlers::OnReceiveDuelStart(absent);
  EXPECT_EQ(absent.Available(), 6);
  EXPECT_EQ(third->typePK, 0);

  Start(5, 77);
  EXPECT_EQ(Player()->typePK, 1);
  EXPECT_EQ(Player()->idCharPk, 5);
  EXPECT_EQ(screen->selectedTarget, other);
  EXPECT_TRUE(screen->isTargetLocked);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"12 và bạn bắt đầu tỷ võ."});
  EXPECT_TRUE(Lines().empty());

  // The first id won, so the player gets the loser's 3. The duel marks are wiped on both sides,
  // while the result keeps an end time five seconds ahead.
  Result(2, 5, 77);
  EXPECT_EQ(other->duelResult, 2);
  EXPECT_EQ(Player()->duelResult, 3);
  EXPECT_EQ(Player()->typePK, 0);
  EXPECT_EQ(other->typePK, 0);
  EXPECT_EQ(Player()->idCharPk, -1);
  EXPECT_EQ(Player()->duelResultEndTime, Utils::CurrentTimeSeconds() + 5);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines().back().channel, ChatChannel::Nearby);
  EXPECT_EQ(Lines().back().sender, u"Thông báo");
  EXPECT_EQ(Lines().back().text, u"12 đã tỷ võ thắng Hiro.");
  EXPECT_TRUE(Toasts().empty());

  struct Case {
    int8_t result;
    int8_t first, second;
    std::u16string text;
  };
  // Result 7 stands for no outcome: both results stay 0 and the chat line is empty, yet the duel
  // still ends.
  for (const auto& c : {Case{1, 1, 1, u"12 và Hiro đã tỷ võ hòa nhau."},
                        Case{3, 3, 2, u"Hiro đã tỷ võ thắng 12."}, Case{7, 0, 0, u""}}) {
    // Puts the duel back to running with its results at 0, so that the values read below come from
    // this message.
    other->duelResult = Player()->duelResult = 0;
    other->typePK = Player()->typePK = 1;
    Player()->idCharPk = 5;
    Result(c.result, 5, 77);
    EXPECT_EQ(other->duelResult, c.first) << int{c.result};
    EXPECT_EQ(Player()->duelResult, c.second) << int{c.result};
    EXPECT_EQ(other->typePK, 0);
    EXPECT_EQ(Player()->idCharPk, -1);
    EXPECT_EQ(Lines().back().text, c.text) << int{c.result};
    EXPECT_EQ(Lines().back().channel, ChatChannel::Nearby);
  }
}

TEST_F(DuelMessagesTest, VendettasMarkTheirSidesAndCancelQuietlyWithoutNotify) {
  // The general tab collects system lines.
  ChatLogView::generalTabChannels[ChatChannel::System] = ChatChannel::System;
  auto other = Other(5, u"12");
  // Command 19 names the one who starts, then his target. Here the other one starts: he gets the
  // mark and the player's target locks on him. When the player starts, idCharPk holds the target.
  Send(19, [](DataWriter& w) {
    w.WriteInt(5);
    w.WriteInt(77);
  });
  EXPECT_TRUE(other->isCuuSat);
  EXPECT_EQ(screen->selectedTarget, other);
  EXPECT_TRUE(screen->isTargetLocked);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"12 đã bắt đầu cừu sát bạn."});
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines().back().channel, ChatChannel::System);

  Send(19, [](DataWriter& w) {
    w.WriteInt(77);
    w.WriteInt(5);
  });
  EXPECT_EQ(Player()->idCharPk, 5);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Bạn đã bật trạng thái cừu sát 12."});

  // Kept as a number, because the starts above have already written to the log and the quiet
  // cancel must add nothing.
  const size_t lines = Lines().size();
  // The boolean says whether to tell the player. With false the opponent is cleared without toast
  // or line, and the target lock stays.
  Send(18, [](DataWriter& w) {
    w.WriteInt(77);
    w.WriteBoolean(false);
  });
  EXPECT_EQ(Player()->idCharPk, -1);
  EXPECT_TRUE(screen->isTargetLocked);
  EXPECT_EQ(Lines().size(), lines);
  EXPECT_TRUE(Toasts().empty());
  Send(18, [](DataWriter& w) {
    w.WriteInt(5);
    w.WriteBoolean(true);
  });
  EXPECT_FALSE(other->isCuuSat);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"12 đã hủy cừu sát."});
}

TEST_F(DuelMessagesTest, TheInvitationAnswersItsOwnInviter) {
  for (const auto& [answer, sent] :
       {std::pair{2993, "1F 00 03 02 02 03"}, std::pair{2992, "1E 00 03 02 02 03"}}) {
    Send(32, [](DataWriter& w) { w.WriteUTF(u"12"); });
    auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
    ASSERT_NE(dialog, nullptr);
    std::u16string text;
    for (const auto& l : dialog->Lines()) text += l;
    EXPECT_NE(text.find(u"muốn tỷ võ"), std::u16string::npos);
    // requesterName is shared, so a later request can overwrite it before the answer. The frame
    // must still name "12", which the dialog has to remember itself.
    GameScreen::requesterName = u"56";
    // Holds the dialog through CloseWindow, which may drop the last other reference, so that the
    // click still finds a living target.
    const auto keep = dialog->weak_from_this().lock();
    UiComponent* target = dialog->callbackTarget;
    screen->CloseWindow(dialog);
    ASSERT_NE(target, nullptr);
    Click(*target, answer);
    EXPECT_EQ(SentHex(), sent);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ClanDialogsTestFile
