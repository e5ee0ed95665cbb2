// The event window: reading its open message, the enough and milestone rules, the requests its
// regions send, the top list with its preview and what the tabs paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Item.h"
#include "features/EventMessageWriter.h"
#include "features/ServerWindowFixture.h"
#include "features/events/EventWindow.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/Button.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing::EventWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

// The tests feed the window a payload built by EventMessage, act on it through its touch regions
// or its fields, and then check the queued request bytes, the paint log or the window's tables.
class EventWindowTest : public ServerWindowFixture<EventWindow> {
 protected:
  // Whatever opening the window queued is thrown away, so a later TakeQueued returns just what the
  // test's own presses sent.
  void Open(const Bytes& payload) {
    OpenWindowOf(payload);
    TakeQueued();
  }
  void Tab(int32_t tab) {
    window->SelectTab(tab);
    window->RunFrameLogic();
  }
  // The regions are built anew on every call, so they follow the current tab, scroll offset and
  // preview. Matches keep the order in which the window made them, which Click's occurrence counts
  // on.
  std::vector<TouchRegion> Regions(int32_t action) const {
    std::vector<TouchRegion> regions, found;
    window->CreateTouchRegions(regions);
    for (const auto& region : regions) {
      if (region.actionId == action) found.push_back(region);
    }
    return found;
  }
  // Presses the centre of the chosen region, counted from 0. Without such a region nothing is
  // pressed and the result is false, so ASSERT_TRUE around a Click also proves that the button can
  // be reached.
  bool Click(int32_t action, size_t occurrence = 0) {
    const auto found = Regions(action);
    if (found.size() <= occurrence) return false;
    const auto& region = found[occurrence];
    window->OnClick(region, region.GetCenterX(), region.GetCenterY());
    return true;
  }
  // The painted lines of one text (whole run), with position and colour.
  std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const auto& line : PaintLog()) {
      // The quotes are part of the prefix, so "1.000" finds neither "11.000" nor "1.0000".
      if (line.rfind("text '" + text + "'", 0) == 0) lines.push_back(line);
    }
    return lines;
  }
  static bool EndsWith(const std::string& line, const std::string& colour) {
    // The length is compared first because the subtraction below is unsigned and would wrap on a
    // line shorter than the colour.
    return line.size() >= colour.size() &&
           line.compare(line.size() - colour.size(), colour.size(), colour) == 0;
  }
  // Cuts out what stands between the comma and the closing bracket after " at (": a line with " at
  // (12, 34)" gives "34". It stays text, fit for comparing two heights for equality but not for
  // order.
  static std::string YOf(const std::string& line) {
    const size_t comma = line.find(", ", line.find(" at ("));
    return line.substr(comma + 2, line.find(')', comma) - comma - 2);
  }
};

// Colours as the paint log prints them at the end of a text line. They are compared as text, so
// the two decimals matter.
const std::string Red = "1.00 0.00 0.00 1.00";
const std::string White = "1.00 1.00 1.00 1.00";
const std::string Yellow = "1.00 0.96 0.00 1.00";

TEST_F(EventWindowTest, ReadingFillsTheTablesOrOpensEmpty) {
  // Nothing but counts of zero still reads the ten groups and the three numbers.
  Open(EventMessage().Byte(0).Byte(0).Byte(0).Tail(true, 5, {2, 0, 0, 1}, 4321, 3, 1).Data());
  EXPECT_TRUE(window->ExchangeRewards().empty());
  EXPECT_TRUE(window->WeddingRewards().empty());
  EXPECT_TRUE(window->TopNames().empty());
  // The message named sizes for four groups, yet all ten are there: the place in the list is the
  // group's index, and empty groups keep theirs.
  ASSERT_EQ(window->TopRewards().size(), 10u);
  EXPECT_EQ(window->TopRewards()[0].size(), 2u);
  EXPECT_EQ(window->TopRewards()[3].size(), 1u);
  EXPECT_TRUE(window->eventEnded);
  EXPECT_EQ(window->topRewarded, 5);
  EXPECT_EQ(window->CurrentEventPoint(), 4321);
  EXPECT_EQ(window->commonMilestoneRewarded, 3);
  EXPECT_EQ(window->personalMilestoneRewarded, 1);

  // The rows as the message gives them; preview items carry the amounts and are locked.
  Open(EventMessage()
           .Byte(1)
           .Recipe(4, {{11, 5, 2}, {12, 1, 1}}, 30, 3)
           .Byte(1)
           .Wedding(6, {{13, 2, 2}}, 1000, 5000000000LL)
           .Byte(1)
           .Top(1, u"Lan", 900)
           .Tail(false, 0, {}, 10, 0, 0)
           .Data());
  ASSERT_EQ(window->recipeIds, (std::vector<int8_t>{4}));
  EXPECT_EQ(window->ExchangeMaterialNeeds()[0], (std::vector<int32_t>{5, 1}));
  EXPECT_EQ(window->ExchangeMaterialHas()[0], (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(window->ExchangeMaterials()[0][0]->GetAmount(), 5);
  EXPECT_TRUE(window->ExchangeMaterials()[0][0]->isLock);
  EXPECT_EQ(window->ExchangeRewards()[0]->id, 30);
  EXPECT_EQ(window->ExchangeRewards()[0]->GetAmount(), 3);
  // Five billion does not fit in 32 bits, so this fails if the gold held is read or stored as an
  // int32_t.
  EXPECT_EQ(window->WeddingGoldHas()[0], 5000000000LL);
  // The price is shown as an item too: the cost of 1000 becomes the amount of item 193.
  EXPECT_EQ(window->WeddingGoldItems()[0]->id, 193);
  EXPECT_EQ(window->WeddingGoldItems()[0]->GetAmount(), 1000);
  EXPECT_EQ(window->WeddingRewards()[0]->strOptions, u"Sính lễ đẹp");
  EXPECT_EQ(window->TopNames(), (std::vector<std::u16string>{u"Lan"}));
  EXPECT_EQ(window->ExchangeButtons().size(), 1u);
  EXPECT_EQ(window->ExchangeScroll()->itemCount, 1);

  // Faulty counts open the window empty, with the milestone tables still built.
  const Bytes whole =
      EventMessage().Byte(1).Recipe(4, {{11, 1, 1}}).Byte(0).Byte(0).Tail(true, 1, {1}, 7, 1, 1).Data();
  struct Case {
    const char* name;
    Bytes payload;
  };
  // The count 100 is a valid byte in itself, but a single recipe of eight bytes follows it, so
  // just the bytes left can expose it. The last case keeps 30 bytes of a good message, which end
  // one byte into the amount of group 0's item, before the other nine group counts.
  const std::vector<Case> faulty = {
      {"count byte 200", EventMessage().Byte(static_cast<int8_t>(200)).Data()},
      {"empty", {}},
      {"count beyond the bytes left", EventMessage().Byte(100).Recipe(1, {}).Data()},
      {"cut before a group count", Bytes(whole.begin(), whole.begin() + 30)},
  };
  for (const auto& c : faulty) {
    Open(c.payload);
    // The cut message had already delivered recipe 4 and an ended flag of true before its bytes
    // ran out. Expecting neither here means that a failed read keeps nothing of what it had
    // gathered.
    EXPECT_TRUE(window->recipeIds.empty()) << c.name;
    EXPECT_TRUE(window->TopRewards().empty()) << c.name;
    EXPECT_FALSE(window->eventEnded) << c.name;
    EXPECT_EQ(window->CurrentEventPoint(), 0) << c.name;
    EXPECT_EQ(window->SelectedTopReward(), -1) << c.name;
    EXPECT_EQ(window->CommonMilestonePoints().size(), 5u) << c.name;
  }
  // Cut inside the trailing numbers: the rest reads as zero, noted once.
  Open(Bytes(whole.begin(), whole.end() - 6));
  // The three closing numbers take twelve bytes. Without the last six, the points (7) are whole,
  // the common mask has two of its four bytes and the personal mask none.
  EXPECT_EQ(window->recipeIds.size(), 1u);
  EXPECT_EQ(window->CurrentEventPoint(), 7);
  EXPECT_EQ(window->commonMilestoneRewarded, 0);
  EXPECT_TRUE(Logged("cut short"));
}

TEST_F(EventWindowTest, EnoughAndMilestoneRules) {
  Open(EventMessage()
           .Byte(2)
           .Recipe(1, {{11, 5, 5}, {12, 3, 3}})
           .Recipe(2, {{11, 5, 5}, {12, 3, 2}})
           .Byte(3)
           .Wedding(1, {{13, 2, 2}}, 1000, 999)
           .Wedding(2, {{13, 2, 2}}, 1000, 1000)
           .Wedding(3, {{13, 2, 2}}, 2000000000, 3000000000LL)
           .Byte(0)
           .Tail(false, 0, {}, 150, 0, 0)
           .Data());
  // The two recipes differ in the last material alone, 3 held of 3 against 2 of 3, so looking at
  // the first material is not enough.
  EXPECT_TRUE(window->IsEnough(0));
  EXPECT_FALSE(window->IsEnough(1));
  EXPECT_EQ(window->ExchangeButtons()[0]->text, u"Đổi");
  EXPECT_EQ(window->ExchangeButtons()[1]->text, u"Không đủ");
  // All three have their material, so gold decides: 999 of 1000 is short and exactly 1000 is
  // enough. In the third, 3000000000 held would wrap to a negative number in 32 bits and lose
  // against the cost of 2000000000.
  EXPECT_FALSE(window->IsWeddingEnough(0));
  EXPECT_TRUE(window->IsWeddingEnough(1));
  EXPECT_TRUE(window->IsWeddingEnough(2));
  EXPECT_EQ(window->WeddingButtons()[0]->text, u"Không đủ");

  // The mask holds the milestones already claimed, one bit for each threshold, with the first
  // threshold in the lowest bit.
  struct Case {
    int32_t points, mask;
    bool personal;
    bool can;
  };
  // With 150 points the first personal threshold is reached: mask 1 has it claimed, mask 0 leaves
  // it open. With 100000 points all five common ones are reached: 31 has every bit set, while 15
  // leaves the fifth. 999 is one short of the first common threshold, 1000.
  for (const auto& c : std::vector<Case>{{150, 1, true, false},
                                         {150, 0, true, true},
                                         {100000, 31, false, false},
                                         {100000, 15, false, true},
                                         {999, 0, false, false}}) {
    // CanReceiveMilestone is given the mask and the table but takes the points from the window, so
    // they must be set before the call.
    window->currentEventPoint = c.points;
    const auto& table = c.personal ? window->PersonalMilestonePoints() : window->CommonMilestonePoints();
    EXPECT_EQ(window->CanReceiveMilestone(c.mask, table), c.can) << c.points << " " << c.mask;
  }
  EXPECT_FALSE(window->CanReceiveMilestone(0, {}));
}

TEST_F(EventWindowTest, ButtonsSendTheirRequests) {
  Open(EventMessage()
           .Byte(2)
           .Recipe(5, {{11, 5, 5}})
           .Recipe(9, {{11, 5, 1}})
           .Byte(1)
           .Wedding(12, {{13, 2, 0}}, 1000, 0)
           .Byte(0)
           .Tail(false, 1, {3}, 150, 0, 1)
           .Data());
  // A short recipe still sends.
  ASSERT_TRUE(Click(EventWindow::ExchangeButtonAction + 1));
  // The action's offset is the row, but the request carries the recipe's id: row 1 sends 9. The
  // bytes are the command 0x7A, a two-byte length of 2, the function 0x6E and the id.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6E, 0x09}));
  Tab(EventWindow::TabWedding);
  // Leaving the tab must take its buttons' regions away, or a press on the wedding tab could still
  // exchange a recipe.
  EXPECT_TRUE(Regions(EventWindow::ExchangeButtonAction + 1).empty());
  ASSERT_TRUE(Click(EventWindow::WeddingButtonAction));
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x70, 0x0C}));

  Tab(EventWindow::TabMilestones);
  // The personal mask is 1, so the first milestone is claimed, and 150 points do not reach the
  // second at 1000. Style 7 marks a button with nothing to claim, style 9 one that can be claimed.
  EXPECT_EQ(window->PersonalMilestoneButton()->style, 7);
  // The toast queue belongs to a singleton that outlives the window, so an older message could
  // otherwise satisfy the checks below.
  ToastMessage::GetInstance().Clear();
  ASSERT_TRUE(Click(EventWindow::PersonalButtonAction));
  // Unlike the exchange and wedding buttons, this one holds its request back when the points are
  // short and answers with a red toast.
  EXPECT_TRUE(TakeQueued().empty());
  const auto& queue = ToastMessage::GetInstance().queue;
  ASSERT_FALSE(queue.empty());
  EXPECT_EQ(queue.back()->text, u"Chưa đủ điểm sự kiện");
  EXPECT_EQ(queue.back()->color, static_cast<int32_t>(0xFFFF0000u));
  window->currentEventPoint = 1000;
  window->RunFrameLogic();
  EXPECT_EQ(window->PersonalMilestoneButton()->style, 9);
  EXPECT_EQ(window->PersonalMilestoneButton()->width, 70);
  ASSERT_TRUE(Click(EventWindow::PersonalButtonAction));
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x02, 0x6F, 0x01}));

  // The preview's claim sends whatever the button shows.
  Tab(EventWindow::TabTopList);
  // Setting the field opens the preview of the first place without a press on its row. The event
  // is still running and the prize counts as claimed, hence style 7.
  window->selectedTopReward = 0;
  window->RunFrameLogic();
  EXPECT_EQ(window->TopRewardButton()->style, 7);
  ASSERT_TRUE(Click(EventWindow::TopClaimAction));
  // The claim names no place: the length is 1, for the function byte alone.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x71}));
}

TEST_F(EventWindowTest, TopListShowsTenRowsAndAPreviewPerPlace) {
  EventMessage message;
  message.Byte(0).Byte(0).Byte(12);
  // Twelve names from "Pa" to "Pl", two more than the list shows. "Pk" is the eleventh, so it must
  // not be painted.
  for (int8_t i = 0; i < 12; ++i)
    message.Top(static_cast<int8_t>(i + 1), u"P" + std::u16string(1, u'a' + i), 1000 * i);
  Open(message.Tail(true, 0, {1, 1, 1, 10}, 0, 0, 0).Data());
  Tab(EventWindow::TabTopList);
  EXPECT_EQ(Regions(EventWindow::TopRowAction + 9).size(), 1u);
  EXPECT_TRUE(Regions(EventWindow::TopRowAction + 10).empty());
  EXPECT_EQ(TextLines("Xem").size(), 10u);
  EXPECT_TRUE(TextLines("Pk").empty());
  // The podium is banded and yellow, later rows are not.
  ASSERT_EQ(TextLines("Pa").size(), 1u);
  EXPECT_TRUE(EndsWith(TextLines("Pc")[0], Yellow));
  EXPECT_FALSE(EndsWith(TextLines("Pd")[0], Yellow));
  const auto log = PaintLog();
  // Bands are recognised by their tint in the sprite lines of the log, and three of them match the
  // three yellow names.
  const auto bands = std::count_if(log.begin(), log.end(), [](const std::string& line) {
    return line.rfind("sprite ", 0) == 0 && line.find("0.78 0.45 0.16 1.00") != std::string::npos;
  });
  EXPECT_EQ(bands, 3);

  // Rows count from 0, so row 3 is the fourth place and shows group 3. That group has ten items,
  // but the preview has regions for eight slots.
  ASSERT_TRUE(Click(EventWindow::TopRowAction + 3));
  EXPECT_EQ(window->SelectedTopReward(), 3);
  EXPECT_EQ(TextLines("Quà TOP 4").size(), 1u);
  EXPECT_EQ(Regions(EventWindow::TopSlotAction + 7).size(), 1u);
  EXPECT_TRUE(Regions(EventWindow::TopSlotAction + 8).empty());
  EXPECT_EQ(Regions(EventWindow::TopOutsideAction).size(), 4u);
  // The claim needs an ended event and an unclaimed prize. Both hold here, then the lines below
  // break one condition at a time, and either is enough to bring back style 7.
  EXPECT_EQ(window->TopRewardButton()->style, 9);
  window->topRewarded = 1;
  window->RunFrameLogic();
  EXPECT_EQ(window->TopRewardButton()->style, 7);
  window->topRewarded = 0;
  window->eventEnded = false;
  window->RunFrameLogic();
  EXPECT_EQ(window->TopRewardButton()->style, 7);
  // The surroundings of the preview are four regions with the same action. Pressing the third
  // closes the preview and removes them all.
  ASSERT_TRUE(Click(EventWindow::TopOutsideAction, 2));
  EXPECT_EQ(window->SelectedTopReward(), -1);
  EXPECT_TRUE(Regions(EventWindow::TopOutsideAction).empty());
  ASSERT_TRUE(Click(EventWindow::TopRowAction + 0));
  ASSERT_TRUE(Click(EventWindow::TopCloseAction));
  EXPECT_EQ(window->SelectedTopReward(), -1);
}

TEST_F(EventWindowTest, TabsPaintCountsLocksAndThresholds) {
  Open(EventMessage()
           .Byte(1)
           .Recipe(1, {{11, 5, 4}, {12, 3, 3}})
           .Byte(0)
           .Byte(0)
           .Tail(false, 0, {}, 0, 0, 0)
           .Data());
  // The log shows the amount held: 4 of 5 is short and red, 3 of 3 is enough and white.
  ASSERT_EQ(TextLines("(4)").size(), 1u);
  EXPECT_TRUE(EndsWith(TextLines("(4)")[0], Red));
  ASSERT_EQ(TextLines("(3)").size(), 1u);
  EXPECT_TRUE(EndsWith(TextLines("(3)")[0], White));
  EXPECT_EQ(TextLines("(khóa)").size(), 1u);
  EXPECT_EQ(TextLines("Sự kiện Giỗ Tổ Hùng Vương 2026").size(), 1u);

  Tab(EventWindow::TabMilestones);
  const auto first = TextLines("1.000");
  const auto second = TextLines("10.000");
  const auto third = TextLines("30.000");
  // 1.000 is the common row's first and the personal row's second threshold.
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  ASSERT_EQ(third.size(), 1u);
  // The event has 0 points, so the threshold of 30.000 is not reached and is painted red.
  EXPECT_TRUE(EndsWith(third[0], Red));
  // The first "1.000" painted stands level with "30.000" but at another height than the first
  // "10.000".
  EXPECT_NE(YOf(first[0]), YOf(second[0]));
  EXPECT_EQ(YOf(first[0]), YOf(third[0]));
  EXPECT_EQ(TextLines("(100000)").size(), 1u);
}

TEST_F(EventWindowTest, ListRegionsStayInsideTheListAndPastTheTenthMaterialNone) {
  EventMessage message;
  message.Byte(11);
  // Eleven rows, because material actions take ten ids a row: row 9 starts at 90, and row 10 would
  // start at 100, where the reward actions begin.
  for (int8_t r = 0; r < 11; ++r) message.Recipe(r, {{11, 1, 1}});
  Open(message.Byte(0).Byte(0).Tail(false, 0, {}, 0, 0, 0).Data());
  // At the top only the rows the list shows have regions.
  EXPECT_EQ(Regions(EventWindow::ExchangeButtonAction + 0).size(), 1u);
  EXPECT_TRUE(Regions(EventWindow::ExchangeButtonAction + 4).empty());
  // Scrolled to the end: row 0 is gone, and row 10's material, whose id would be row 0's
  // reward's, has no region.
  window->exchangeScroll->scrollOffset = 49 * 9;
  EXPECT_EQ(Regions(EventWindow::ExchangeMaterialAction + 90).size(), 1u);
  EXPECT_EQ(Regions(EventWindow::ExchangeButtonAction + 10).size(), 1u);
  EXPECT_TRUE(Regions(EventWindow::ExchangeButtonAction + 0).empty());
  // Two things must hold for this to be empty: row 0's own reward is scrolled out of view, and row
  // 10's material has not taken over its id.
  EXPECT_TRUE(Regions(EventWindow::ExchangeRewardAction).empty());
  // The material left without a region is reported in the log rather than dropped silently.
  EXPECT_TRUE(Logged("cannot be tapped"));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::EventWindowTestFile
