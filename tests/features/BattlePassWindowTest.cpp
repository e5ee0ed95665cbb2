// The battle pass window: reading its open message, the claim buttons' states, what it paints,
// the requests its regions send and the item popups of its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Item.h"
#include "features/ServerWindowFixture.h"
#include "features/events/BattlePassWindow.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing::BattlePassWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

// The open message after the function id, written from its layout.
struct PassMessage {
  // The methods append to this writer in call order, so a chain has to follow the message: header,
  // reward count, rewards, task count, tasks. They return the object itself, which lets a chain
  // run on a temporary as long as Data() ends the same expression.
  DataWriter out;

  PassMessage& Header(int16_t level, int32_t exp, int32_t need, bool vip) {
    // Two, four, four and one byte make a header of 11 bytes, the length the cut cases below are
    // measured against.
    out.WriteShort(level);
    out.WriteInt(exp);
    out.WriteInt(need);
    out.WriteBoolean(vip);
    return *this;
  }
  PassMessage& Count(int8_t n) {
    // The count is independent of the records that follow it, so a test can announce more than it
    // writes. As a signed byte it can also be negative, and it reaches 127 at most.
    out.WriteByte(n);
    return *this;
  }
  // An item record of a plain (counted) item, or the empty record.
  PassMessage& ItemRecord(int16_t id, int32_t amount = 1) {
    out.WriteShort(id);
    // An empty slot is the negative id alone, two bytes. A filled record takes 17, so the reader
    // must stop after the id as well or lose its place in everything that follows.
    if (id < 0) return *this;
    out.WriteBoolean(false);
    out.WriteLong(0);
    out.WriteInt(amount);
    out.WriteShort(0);
    return *this;
  }
  PassMessage& Reward(int16_t level, int8_t freeState, int8_t vipState, int16_t freeItem = 4,
                      int16_t vipItem = 4) {
    // The amounts are derived from the level, so a test can tell the two items apart even when
    // both have the default id: level 5 gives 6 of the free item and 7 of the VIP one.
    out.WriteShort(level);
    ItemRecord(freeItem, level + 1);
    out.WriteByte(freeState);
    ItemRecord(vipItem, level + 2);
    out.WriteByte(vipState);
    return *this;
  }
  PassMessage& Task(int8_t id, const std::u16string& name, int32_t progress, int32_t target, int32_t exp,
                    int8_t state) {
    out.WriteByte(id);
    out.WriteUTF(name);
    out.WriteInt(progress);
    out.WriteInt(target);
    out.WriteInt(exp);
    out.WriteByte(state);
    return *this;
  }
  Bytes Data() const { return out.ToByteArray(); }
};

// Tests open a window from hand-written bytes, act on it through its touch regions, and judge it
// by its getters, the paint log, the queued request bytes and the toast queue.
class BattlePassWindowTest : public ServerWindowFixture<BattlePassWindow> {
 protected:
  void Open(const Bytes& payload) {
    OpenWindowOf(payload);
    // One frame runs before a test looks at the window, so checks on buttons and lists see the
    // state after its per-frame work.
    window->RunFrameLogic();
  }
  std::vector<TouchRegion> Regions() const {
    std::vector<TouchRegion> regions;
    // The regions are built anew on each call, so they follow the tab and scroll position of that
    // moment. A list taken before a change no longer describes the window.
    window->CreateTouchRegions(regions);
    return regions;
  }
  // Clicks the first region with that action id; false when there is none.
  bool Click(int32_t action, int32_t occurrence = 0) {
    for (const auto& region : Regions()) {
      // The short circuit lets occurrence count down on matching regions alone: with occurrence 1
      // the first match is passed over and the second is clicked.
      if (region.actionId != action || occurrence-- > 0) continue;
      window->OnClick(region, region.GetCenterX(), region.GetCenterY());
      return true;
    }
    return false;
  }
  static const ScreenNoticeEntry* LastToast() {
    // The entry belongs to the queue and the pointer is borrowed, so it has to be fetched again
    // after the queue is cleared or another click is made.
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? nullptr : queue.back().get();
  }
  std::vector<std::string> PaintedTexts() {
    std::vector<std::string> texts;
    for (const auto& line : PaintLog()) {
      // The prefix "text '" is six characters long, hence the 6 in both places. The text ends at
      // the next apostrophe, so a painted string with an apostrophe inside would come back
      // shortened.
      if (line.rfind("text '", 0) == 0) texts.push_back(line.substr(6, line.find('\'', 6) - 6));
    }
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    // The whole string must match: "0/10" is not found merely because "10/10" was painted.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // A size in units as the recorded sprites give it, in pixels.
  static std::string Px(int32_t w, int32_t h) {
    return std::to_string(w * Graphics::Zoom()) + "x" + std::to_string(h * Graphics::Zoom());
  }
  // The sprites of a solid colour, as "w x h" in pixels.
  std::vector<std::string> Fills(const std::string& colour) {
    std::vector<std::string> sizes;
    for (const auto& line : PaintLog()) {
      if (line.rfind("sprite ", 0) != 0 || line.find(colour) == std::string::npos) continue;
      // What stands between "sprite " (seven characters) and " at" is the size, in the form Px()
      // produces. Sizes keep the order of the log, which matters where a test compares the full
      // list.
      sizes.push_back(line.substr(7, line.find(" at") - 7));
    }
    return sizes;
  }
};

// Both colours are matched as plain substrings of a log line, so they must keep the log's
// spelling, two decimals for each of the four parts.
const std::string Veil = "1.00 1.00 1.00 0.42";
const std::string BarFill = "1.00 0.80 0.00 1.00";

TEST_F(BattlePassWindowTest, ReadingKeepsOnlyWholeRecordsAndFallsBackToTheDefaults) {
  const Bytes header = PassMessage().Header(7, 120, 900, true).Data();
  // The bytes are taken by value, so the shared header stays whole for the next case. The drop
  // must not exceed the length, or the unsigned subtraction wraps round.
  const auto cut = [](Bytes bytes, size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
  };
  struct Case {
    const char* name;
    Bytes payload;
    int32_t level, exp, need;
    bool vip;
    size_t rewards, tasks;
  };
  // Two outcomes are told apart. A short header, a missing reward count or a negative count
  // discards the whole message, even a header already read, and leaves level 1, 0 of 500 and no
  // ticket. A list that breaks off keeps the header and the whole records before the break. The
  // cut of 3 takes the last reward's VIP state and the end of its VIP item; the cut of 2 takes the
  // last task's state and one byte of its exp. A missing task count merely means no tasks.
  const std::vector<Case> cases = {
      {"ten bytes", cut(header, 1), 1, 0, 500, false, 0, 0},
      {"header only", header, 1, 0, 500, false, 0, 0},
      {"no reward and no task count", PassMessage().Header(7, 120, 900, true).Count(0).Data(), 7, 120, 900,
       true, 0, 0},
      {"negative reward count", PassMessage().Header(7, 120, 900, true).Count(-1).Reward(1, 1, 1).Data(), 1,
       0, 500, false, 0, 0},
      {"negative task count", PassMessage().Header(7, 120, 900, true).Count(0).Count(-2).Data(), 1, 0, 500,
       false, 0, 0},
      {"three rewards announced, two whole",
       cut(PassMessage()
               .Header(7, 120, 900, true)
               .Count(3)
               .Reward(1, 1, 0)
               .Reward(2, 0, 0)
               .Reward(3, 0, 0)
               .Data(),
           3),
       7, 120, 900, true, 2, 0},
      {"two tasks announced, one whole",
       cut(PassMessage()
               .Header(7, 120, 900, true)
               .Count(1)
               .Reward(1, 1, 0)
               .Count(2)
               .Task(3, u"Giết quái", 1, 2, 50, 0)
               .Task(4, u"Đi săn", 1, 2, 50, 0)
               .Data(),
           2),
       7, 120, 900, true, 1, 1},
  };
  for (const auto& c : cases) {
    Open(c.payload);
    EXPECT_EQ(window->PassLevel(), c.level) << c.name;
    EXPECT_EQ(window->PassExp(), c.exp) << c.name;
    EXPECT_EQ(window->PassNeedExp(), c.need) << c.name;
    EXPECT_EQ(window->VipActive(), c.vip) << c.name;
    EXPECT_EQ(window->Rewards().size(), c.rewards) << c.name;
    EXPECT_EQ(window->Tasks().size(), c.tasks) << c.name;
    // One control set per entry held, and the lists sized by them.
    EXPECT_EQ(window->FreeButtons().size(), c.rewards) << c.name;
    // Buttons are looked up by the same index as their entry, so a dropped partial record must not
    // leave a button behind.
    EXPECT_EQ(window->TaskButtons().size(), c.tasks) << c.name;
    EXPECT_EQ(window->TicketScroll()->itemCount, static_cast<int32_t>(c.rewards)) << c.name;
  }
  // The 11-byte header cut by one gives the 10 in this line. The uncut header passes that length
  // check and falls back later, for want of a reward count, so no line with 11 may appear.
  EXPECT_TRUE(Logged("[BattlePassWindow] Gói tin không đủ dữ liệu (Available=10), tải dữ liệu mặc định."));
  EXPECT_FALSE(Logged("Available=11"));

  // The entries read are the message's, in order.
  Open(PassMessage()
           .Header(7, 120, 900, false)
           .Count(2)
           .Reward(5, 1, 2, 4, -1)
           .Reward(6, 0, 1)
           .Count(1)
           .Task(3, u"Giết quái", 4, 10, 50, 1)
           .Data());
  ASSERT_EQ(window->Rewards().size(), 2u);
  const auto& first = window->Rewards()[0];
  EXPECT_EQ(first.level, 5);
  ASSERT_NE(first.freeItem, nullptr);
  // Level 5 plus one, the amount Reward() writes for the free item.
  EXPECT_EQ(first.freeItem->GetAmount(), 6);
  // The VIP id was -1, an empty record. The VIP state after it still reads as 2 below, which shows
  // that the reader consumed just the two bytes of the id.
  EXPECT_EQ(first.vipItem, nullptr);
  EXPECT_EQ((std::vector<int32_t>{first.freeState, first.vipState}), (std::vector<int32_t>{1, 2}));
  ASSERT_EQ(window->Tasks().size(), 1u);
  const auto& task = window->Tasks()[0];
  EXPECT_EQ(task.name, u"Giết quái");
  EXPECT_EQ((std::vector<int32_t>{task.id, task.progress, task.target, task.exp, task.state}),
            (std::vector<int32_t>{3, 4, 10, 50, 1}));

  // Without a message: the defaults and the line with no bytes.
  window = std::make_shared<BattlePassWindow>(screen.get());
  EXPECT_EQ(window->PassNeedExp(), 500);
  EXPECT_TRUE(Logged("(Available=0)"));
}

TEST_F(BattlePassWindowTest, ClaimButtonsFollowTheStateAndTheTicket) {
  struct Case {
    int8_t state;
    bool vipActive;
    std::u16string freeText, vipText, taskText;
    bool freeEnabled, vipEnabled;
  };
  // State 1 can be claimed, with the VIP side also needing the ticket, and state 2 has been
  // claimed. Any other number, such as the 5 in the last row, is treated like 0 in its texts and
  // stays disabled.
  const std::vector<Case> cases = {
      {1, false, u"Nhận", u"Khóa", u"Nhận", true, false},
      {1, true, u"Nhận", u"Nhận", u"Nhận", true, true},
      {2, true, u"Đã nhận", u"Đã nhận", u"Đã nhận", false, false},
      {0, true, u"Chưa đủ", u"Chưa đủ", u"Chưa xong", false, false},
      {5, true, u"Chưa đủ", u"Chưa đủ", u"Chưa xong", false, false},
  };
  for (const auto& c : cases) {
    // One state is given to the free reward, the VIP reward and the task, so a row checks three
    // buttons. The other numbers are chosen to disagree with it: the pass is at level 3 and the
    // reward at 2, yet state 0 still reads "Chưa đủ", and a task at 0 of 1 with state 1 can be
    // claimed. The message's state decides, not a comparison made in the window.
    Open(PassMessage()
             .Header(3, 0, 10, c.vipActive)
             .Count(1)
             .Reward(2, c.state, c.state)
             .Count(1)
             .Task(1, u"a", 0, 1, 1, c.state)
             .Data());
    const std::string name = std::to_string(c.state) + (c.vipActive ? " with ticket" : "");
    const Button& free = *window->FreeButtons()[0];
    const Button& vip = *window->VipButtons()[0];
    EXPECT_EQ(free.text, c.freeText) << name;
    EXPECT_EQ(vip.text, c.vipText) << name;
    EXPECT_EQ(!free.isDisabled, c.freeEnabled) << name;
    EXPECT_EQ(!vip.isDisabled, c.vipEnabled) << name;
    EXPECT_EQ((std::vector<int32_t>{free.width, free.height}), (std::vector<int32_t>{44, 20})) << name;
    // Veiled: a free cell in state 0, a VIP cell in state 0 or without the ticket.
    const size_t veils = (c.state == 0 ? 1u : 0u) + (c.state == 0 || !c.vipActive ? 1u : 0u);
    // State 1 without the ticket gives one veil, on the VIP cell, and state 0 gives two. States 2
    // and 5 with the ticket give none, so an unknown state has the texts of state 0 but not its
    // veil.
    EXPECT_EQ(Fills(Veil).size(), veils) << name;
    ASSERT_TRUE(Click(BattlePassWindow::TaskTabAction));
    // The frame in Open() ran with the ticket tab showing, so another one runs on the task tab
    // before the task button's text and size are read.
    window->RunFrameLogic();
    const Button& task = *window->TaskButtons()[0];
    EXPECT_EQ(task.text, c.taskText) << name;
    EXPECT_EQ((std::vector<int32_t>{task.width, task.height}), (std::vector<int32_t>{54, 19})) << name;
  }
}

TEST_F(BattlePassWindowTest, PaintsTheTaskProgressAndTheFooterByTheRules) {
  // The three tasks cover progress past the target, below zero, and with a target of zero. The
  // header's 1500 and 2000 are large enough to show the dot between thousands.
  Open(PassMessage()
           .Header(4, 1500, 2000, false)
           .Count(1)
           .Reward(4, 1, 0)
           .Count(3)
           .Task(1, u"Vượt mức", 12, 10, 30, 1)
           .Task(2, u"Âm", -3, 10, 30, 0)
           .Task(3, u"Không mục tiêu", 5, 0, 30, 0)
           .Data());
  auto ticket = PaintedTexts();
  EXPECT_TRUE(Has(ticket, "Battle Pass"));
  EXPECT_TRUE(Has(ticket, "Cấp vé: 4"));
  EXPECT_TRUE(Has(ticket, "1.500/2.000"));
  EXPECT_TRUE(Has(ticket, "Giá: 20.000 vàng"));
  EXPECT_TRUE(Has(ticket, "Lv 4"));
  EXPECT_EQ(window->VipButton()->text, u"Mua");
  EXPECT_FALSE(window->VipButton()->isDisabled);
  // The footer bar: 160 x 1500 / 2000 = 120, two short.
  EXPECT_TRUE(Has(Fills(BarFill), Px(118, 3)));

  ASSERT_TRUE(Click(BattlePassWindow::TaskTabAction));
  // Progress is held between 0 and the target, so 12 of 10 reads "10/10" and -3 of 10 reads
  // "0/10". A target of 0 sets no upper limit, and 5 stays "5/0".
  const auto tasks = PaintedTexts();
  for (const char* text : {"10/10", "0/10", "5/0", "+30 exp vé", "Vượt mức", "Cấp vé: 4"})
    EXPECT_TRUE(Has(tasks, text)) << text;
  // The clamped text must replace the raw one, not be painted beside it.
  EXPECT_FALSE(Has(tasks, "12/10"));
  // A full 150 bar for 12 of 10, none for -3 of 10 or 5 of 0, and the header's 170 x 3 / 4.
  EXPECT_EQ(Fills(BarFill), (std::vector<std::string>{Px(125, 6), Px(148, 5)}));

  // With the ticket active the button stays in place, but it is renamed and disabled. The empty
  // reward list shows that this depends on the header alone.
  Open(PassMessage().Header(4, 0, 10, true).Count(0).Data());
  EXPECT_TRUE(Has(PaintedTexts(), "VIP đã mở"));
  EXPECT_EQ(window->VipButton()->text, u"Đã mở");
  EXPECT_TRUE(window->VipButton()->isDisabled);
}

TEST_F(BattlePassWindowTest, BarRuleAndDisplayedProgress) {
  struct Case {
    int32_t w, value, max, filled;
  };
  // The fill is w x value / max in whole numbers, held to w, less two once it is at least 2. That
  // makes small values uneven: a raw 1 stays 1, 2 becomes 0 and 3 becomes 1. A full 160 gives 158.
  // A max of 0 or a negative value gives 0. The last row's product, 150 x 2,000,000,000, does not
  // fit in 32 bits and needs a wider type.
  for (const auto& c : std::vector<Case>{{160, 5, 0, 0},
                                         {160, -5, 10, 0},
                                         {160, 1, 160, 1},
                                         {160, 2, 160, 0},
                                         {160, 3, 160, 1},
                                         {160, 20, 10, 158},
                                         {150, 2'000'000'000, 2'000'000'000, 148}}) {
    EXPECT_EQ(BattlePassLayout::BarFillWidth(c.w, c.value, c.max), c.filled)
        << c.w << " " << c.value << "/" << c.max;
  }
  EXPECT_EQ(BattlePassWindow::DisplayedProgress(12, 10), 10);
  EXPECT_EQ(BattlePassWindow::DisplayedProgress(-3, 10), 0);
  EXPECT_EQ(BattlePassWindow::DisplayedProgress(5, 0), 5);
}

TEST_F(BattlePassWindowTest, ClaimsSendTheirRequestsOrAnswerWithAToast) {
  const auto open = [&](bool vip) {
    // Levels 4, 5 and 6 sit at indexes 0, 1 and 2, so a request that carried the index in place of
    // the level would show. The free states run 2, 1, 0 and the VIP states 0, 1, 2, which leaves
    // the middle reward claimable on both sides.
    Open(PassMessage()
             .Header(6, 0, 10, vip)
             .Count(3)
             .Reward(4, 2, 0)
             .Reward(5, 1, 1)
             .Reward(6, 0, 2)
             .Count(2)
             .Task(3, u"Xong", 1, 1, 5, 1)
             .Task(4, u"Chưa", 0, 1, 5, 0)
             .Data());
    // Whatever opening the window queued is dropped here, so the next TakeQueued() holds the bytes
    // of the click alone.
    TakeQueued();
  };
  open(false);
  ASSERT_TRUE(Click(BattlePassWindow::FreeClaimAction + 1));
  // Command 0x7A, a two-byte length of 4, then 0x78, 0 for the free side (1 for the VIP side
  // below) and the reward's level as a two-byte number.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x04, 0x78, 0x00, 0x00, 0x05}));
  // This reward's VIP state is 1, so the missing ticket is the sole obstacle. The button is
  // disabled, but its region still takes the click and answers with a toast instead of a request.
  ASSERT_TRUE(Click(BattlePassWindow::VipClaimAction + 1));
  EXPECT_TRUE(TakeQueued().empty());
  ASSERT_NE(LastToast(), nullptr);
  EXPECT_EQ(LastToast()->text, u"Bạn chưa mở vé VIP");
  // Read as a signed 32-bit number, 0xFFFF0000 is -65536, the form used in the table further down.
  EXPECT_EQ(LastToast()->color, static_cast<int32_t>(0xFFFF0000u));
  ASSERT_TRUE(Click(BattlePassWindow::BuyVipAction));
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x7C}));

  open(true);
  ASSERT_TRUE(Click(BattlePassWindow::VipClaimAction + 1));
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x04, 0x78, 0x01, 0x00, 0x05}));
  struct Toast {
    int32_t action;
    std::u16string text;
    int32_t color;
  };
  // Refusals are red. The notice that the ticket is already open is -1, all bits set, which is
  // white.
  for (const auto& t : std::vector<Toast>{{BattlePassWindow::FreeClaimAction + 0, u"Đã nhận mốc này", -65536},
                                          {BattlePassWindow::VipClaimAction + 0, u"Chưa đủ cấp vé", -65536},
                                          {BattlePassWindow::VipClaimAction + 2, u"Đã nhận mốc này", -65536},
                                          {BattlePassWindow::BuyVipAction, u"Vé VIP đã được mở", -1}}) {
    // Without clearing, a click that raised no toast could pass on the one left by an earlier
    // click.
    ToastMessage::GetInstance().Clear();
    ASSERT_TRUE(Click(t.action)) << t.action;
    EXPECT_TRUE(TakeQueued().empty()) << t.action;
    ASSERT_NE(LastToast(), nullptr);
    EXPECT_EQ(LastToast()->text, t.text) << t.action;
    EXPECT_EQ(LastToast()->color, t.color) << t.action;
  }

  // The task tab has the task regions, and no VIP button.
  ASSERT_TRUE(Click(BattlePassWindow::TaskTabAction));
  // The ticket tab's button has no region here. This holds for a short task list: the hundredth
  // task after the first shares the button's id, as the long-list test shows.
  EXPECT_FALSE(Click(BattlePassWindow::BuyVipAction));
  ASSERT_TRUE(Click(BattlePassWindow::TaskClaimAction + 0));
  // The last byte is the task's own id, 3, although it stands at index 0.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x79, 0x03}));
  ASSERT_TRUE(Click(BattlePassWindow::TaskClaimAction + 1));
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(LastToast()->text, u"Nhiệm vụ chưa hoàn thành");
  // Back on the tickets the list kept its place.
  ASSERT_TRUE(Click(BattlePassWindow::TicketTabAction));
  EXPECT_TRUE(window->IsTicketTab());
}

// The action ids of neighbouring groups start 100 apart, so with 110 entries the later ones run
// into the next group. An id alone then no longer names one entry, and a click must be resolved to
// the entry whose region was touched.
TEST_F(BattlePassWindowTest, LongListsKeepEachRegionToItsOwnEntry) {
  const auto message = [](bool vip) {
    PassMessage out;
    out.Header(120, 0, 10, vip).Count(110);
    // Level is index plus one, so a wrong index shows in the request. Only reward 0 lacks a VIP
    // item, which the empty-cell check below depends on.
    for (int16_t i = 0; i < 110; ++i) out.Reward(static_cast<int16_t>(i + 1), 1, 1, 4, i == 0 ? -1 : 4);
    out.Count(110);
    // The task id equals the index, and 109 still fits the signed byte that carries it.
    for (int i = 0; i < 110; ++i) out.Task(static_cast<int8_t>(i), u"t", 1, 1, 1, 1);
    return out.Data();
  };
  // The VIP button buys, whatever the free buttons' ids run into.
  Open(message(false));
  ASSERT_TRUE(Click(BattlePassWindow::BuyVipAction));
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x7C}));

  // The window is opened again with the ticket, because without it a VIP claim would end in a
  // toast and queue nothing.
  Open(message(true));
  ASSERT_EQ(window->Rewards().size(), 110u);
  ASSERT_EQ(window->Tasks().size(), 110u);
  // Reward 0's VIP claim (id 9100, also free reward 100's id) claims level 1's VIP reward.
  ASSERT_TRUE(Click(BattlePassWindow::VipClaimAction));
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x04, 0x78, 0x01, 0x00, 0x01}));
  // Reward 0's VIP cell (id 9500) has no item: no popup, not free reward 100's item.
  ASSERT_TRUE(Click(BattlePassWindow::VipCellAction));
  EXPECT_EQ(window->popup, nullptr);
  // The list's background opens nothing.
  ASSERT_TRUE(Click(BattlePassWindow::TicketListAction));
  EXPECT_EQ(window->popup, nullptr);
  EXPECT_TRUE(TakeQueued().empty());

  // Task 100 (id 9300) sends its own id; scrolled to it, the region is there.
  ASSERT_TRUE(Click(BattlePassWindow::TaskTabAction));
  auto& list = *window->TaskScroll();
  // Index and offset are set together to describe one scroll position. Entry 99 then stands at the
  // start of the list and entry 100 right behind it, within sight.
  list.scrollIndex = 99;
  list.scrollOffset = 99 * list.itemSize;
  bool found = false;
  for (const auto& region : Regions()) {
    // On this tab the number of BuyVipAction belongs to task 100, TaskClaimAction + 100. The
    // request must therefore be a task claim with 0x79, not the purchase with 0x7C.
    if (region.actionId != BattlePassWindow::BuyVipAction) continue;
    window->OnClick(region, 0, 0);
    found = true;
    break;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x79, 100}));
}

TEST_F(BattlePassWindowTest, RegionsFollowTheScrolledListAndStayInsideIt) {
  PassMessage message;
  message.Header(1, 0, 10, false).Count(10);
  for (int16_t i = 0; i < 10; ++i) message.Reward(i, 1, 1);
  message.Count(0);
  Open(message.Data());
  auto& list = *window->TicketScroll();
  list.scrollIndex = 2;
  // An item is 50 units long, so the offset is 110: two whole items and 10 units of the third. A
  // position that is not a multiple of the item size shows whether regions follow the offset or
  // just the index.
  list.scrollOffset = 2 * list.itemSize + 10;
  // The list is kept for the rest of the test because find() hands out pointers into it.
  const auto regions = Regions();
  const auto find = [&](int32_t action) -> const TouchRegion* {
    for (const auto& region : regions)
      if (region.actionId == action) return &region;
    return nullptr;
  };
  // Reward 2's free cell: list x 54 + 12 + 100 - 110.
  const TouchRegion* cell = find(BattlePassWindow::FreeCellAction + 2);
  ASSERT_NE(cell, nullptr);
  // The sum comes to 56, two units inside the list's left edge at 54, so the cell is in full view
  // and its region keeps the whole 28 by 28.
  EXPECT_EQ((std::vector<int32_t>{cell->left, cell->top, cell->right, cell->bottom}),
            (std::vector<int32_t>{54 + 12 + 100 - 110, 62 + 19, 54 + 12 + 100 - 110 + 28, 62 + 19 + 28}));
  // Reward 1 lies left of the list: whatever of it is out of sight takes no tap.
  for (const auto& region : regions) {
    // Just the regions of the list's entries are held to its bounds. The VIP button's id falls in
    // the same number range, but the button stands outside the list and is left out.
    if (region.actionId < BattlePassWindow::FreeClaimAction ||
        region.actionId >= BattlePassWindow::TicketListAction ||
        region.actionId == BattlePassWindow::BuyVipAction)
      continue;
    EXPECT_GE(region.left, 54) << region.actionId;
    EXPECT_LE(region.right, 54 + 292) << region.actionId;
  }

  // A tap on reward 2's free cell opens its item's popup beside the cell as scrolled.
  window->OnClick(*cell, 0, 0);
  auto* bar = dynamic_cast<ItemQuickActionPopup*>(window->popup.get());
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->infoPopup, nullptr);
  EXPECT_EQ(bar->infoPopup->item, window->Rewards()[2].freeItem);
  // The same popup opened by hand at the cell's right edge, shifted by the offset.
  auto reference = std::make_shared<BattlePassWindow>(screen.get());
  const auto expected = SizedEntity::ShowItemInfo(reference.get(), 54 + 12 + 100 + 28 - 110, 62 + 19, 28,
                                                  window->Rewards()[2].freeItem);
  ASSERT_NE(expected, nullptr);
  // The anchor is the cell's right edge, 56 + 28 = 84. A popup placed without the scroll offset
  // would be anchored 110 units further right.
  EXPECT_EQ((std::vector<int32_t>{bar->cx, bar->cy}), (std::vector<int32_t>{expected->cx, expected->cy}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::BattlePassWindowTestFile
