// The lucky draw: its prize grid, the draw request, the result's blinking cell and play-again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/ServerWindowFixture.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/LuckyDrawWindow.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing::LuckyDrawWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

// Holds the two values a test picks; Prizes fills the rest of each record with false and zeros.
struct Prize {
  int16_t id;
  int32_t amount;
};

// The prize list of a 122/74 message after its function id; `cutBytes` drops its end.
Bytes Prizes(const std::vector<Prize>& prizes, size_t cutBytes = 0) {
  DataWriter out;
  // The count is the full number of prizes even when the end is cut off below, so a cut list
  // announces more than it holds.
  out.WriteShort(static_cast<int16_t>(prizes.size()));
  for (const auto& prize : prizes) {
    out.WriteShort(prize.id);
    out.WriteBoolean(false);
    out.WriteLong(0);
    out.WriteInt(prize.amount);
    out.WriteShort(0);
  }
  auto bytes = out.ToByteArray();
  // `cutBytes` must not exceed the bytes written, since the unsigned subtraction would wrap to a
  // huge size. A cut of 3 takes the closing short and the last byte of the final prize's amount.
  bytes.resize(bytes.size() - cutBytes);
  return bytes;
}

// Drives the window without real touches. Open feeds it a prize payload, the tap helpers call
// OnClick directly, Result delivers a server result through the command table, and Sent reads back
// the requests the window queued.
class LuckyDrawWindowTest : public ServerWindowFixture<LuckyDrawWindow> {
 protected:
  void SetUp() override {
    ServerWindowFixture::SetUp();
    // Result dispatches through this table, so the handlers have to be registered before a test
    // delivers a result.
    EventMessageHandlers::Register(table);
    GeneralMessages::Register(table);
  }
  void TearDown() override {
    // The hook is shared state that outlives the test, so it is cleared before the fixture takes
    // the window down; a later result must not reach a window that is gone.
    GeneralMessages::showLuckyDrawResult = nullptr;
    ServerWindowFixture::TearDown();
  }
  std::shared_ptr<LuckyDrawWindow> Open(const Bytes& prizes) {
    OpenWindowOf(prizes);
    return window;
  }
  // The sprites painted in the winning cell's outline colour at that game tick.
  size_t OutlineSpritesAt(int32_t tick) {
    // The outline depends on the global game tick, so the tick is set before painting. It keeps
    // this value afterwards.
    DataCenter::GetInstance().gameTick = tick;
    size_t count = 0;
    for (const auto& line : PaintLog())
      if (line.rfind("sprite ", 0) == 0 && line.find("1.00 0.96 0.00 1.00") != std::string::npos) ++count;
    return count;
  }
  void Result(const Bytes& rest) {
    // A result comes back under the command and function id of the draw request: -123 is the byte
    // 0x85 and 0xAB follows, as in the "85 00 01 AB" that a draw tap sends.
    Bytes payload{0xAB};
    payload.insert(payload.end(), rest.begin(), rest.end());
    Message msg(-123, payload);
    EXPECT_TRUE(table.Dispatch(msg));
  }
  // The result's body without its function id, which Result puts in front: a short for the item,
  // then an int for the amount.
  static Bytes ResultOf(int16_t id, int32_t amount) {
    DataWriter out;
    out.WriteShort(id);
    out.WriteInt(amount);
    return out.ToByteArray();
  }
  // Taps a cell; whether an item popup opened.
  static bool TapShowsPrize(LuckyDrawWindow& window, int32_t cell) {
    // A popup left by an earlier tap would count as a hit, so it is dropped first.
    window.popup.reset();
    // No touch passes through the grid here, so the cell is selected by hand before the action
    // runs.
    window.prizeGrid->selectedIndex = cell;
    window.OnClick(TouchRegion(LuckyDrawWindow::GridAction, 0, 0, 0, 0, nullptr, &window), 0, 0);
    return window.popup != nullptr;
  }
  static void Tap(LuckyDrawWindow& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // Takes the requests out of the queue, so each call shows what was queued since the one before.
  std::string Sent() { return Tools::ToHex(TakeQueued()); }

  CommandTable table;
};

TEST_F(LuckyDrawWindowTest, TheGridShowsTheFirstTwentyFourPrizesOnly) {
  std::vector<Prize> thirty;
  for (int32_t i = 0; i < 30; ++i) thirty.push_back({PlainItem, i + 1});
  auto window = Open(Prizes(thirty));
  EXPECT_EQ(window->width, 208);
  EXPECT_EQ(window->height, 200);
  // The window keeps all 30 prizes; the limit of 24 applies to the cells that answer a tap.
  ASSERT_EQ(window->prizeItems.size(), 30u);
  EXPECT_EQ(window->prizeItems[29]->index, 29);
  EXPECT_EQ(window->PrizeGrid()->cx, 9);
  EXPECT_EQ(window->PrizeGrid()->cy, 34);
  EXPECT_TRUE(TapShowsPrize(*window, 0));
  EXPECT_TRUE(TapShowsPrize(*window, 23));
  // Prizes 24 and 29 are in the list but have no cell, and -1 means that no cell is selected.
  for (int32_t cell : {24, 29, -1}) EXPECT_FALSE(TapShowsPrize(*window, cell)) << cell;

  // Three prizes: the other cells are empty and show nothing.
  auto three = Open(Prizes({{PlainItem, 1}, {Food, 2}, {PlainItem, 3}}));
  EXPECT_TRUE(TapShowsPrize(*three, 2));
  for (int32_t cell : {3, 12, 23}) EXPECT_FALSE(TapShowsPrize(*three, cell)) << cell;
}

TEST_F(LuckyDrawWindowTest, APrizeListCutShortKeepsThePrizesBeforeTheCut) {
  struct Case {
    Bytes prizes;
    size_t kept;
  };
  Bytes unknown = Prizes({{PlainItem, 1}});
  // The count is a big-endian short, so its low byte is the second one.
  unknown[1] = 2;  // a count of two, the second prize's template unknown
  // The appended record begins with 0x03E7, template 999.
  for (const auto b : Bytes{0x03, 0xE7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) unknown.push_back(b);
  // The last two cases have no prize to read: 0xFFFE is a count of -2, and the empty payload lacks
  // even the count. The window must still build its grid and draw button.
  for (const Case& c : {Case{Prizes({{PlainItem, 1}, {Food, 2}, {PlainItem, 3}}, 3), 2}, Case{unknown, 1},
                        Case{Bytes{0xFF, 0xFE}, 0}, Case{Bytes{}, 0}}) {
    auto window = Open(c.prizes);
    EXPECT_EQ(window->prizeItems.size(), c.kept);
    ASSERT_NE(window->PrizeGrid(), nullptr);
    EXPECT_NE(window->drawButton, nullptr);
  }
}

TEST_F(LuckyDrawWindowTest, EachDrawTapAsksAndTheResultBlinksItsFirstCellUntilPlayAgain) {
  // Cell 1 holds Food with amount 0, which reads as 1, so it ties with cell 3. Cells 0 and 4 are
  // equal as well.
  auto window = Open(Prizes({{PlainItem, 5}, {Food, 0}, {PlainItem, 1}, {Food, 1}, {PlainItem, 5}}));
  EXPECT_TRUE(window->playAgainButton->isDisabled);
  EXPECT_FALSE(window->drawButton->isDisabled);
  Tap(*window, LuckyDrawWindow::DrawAction);
  Tap(*window, LuckyDrawWindow::DrawAction);
  // Both taps send a request, so it is the result and not the tap that disables the draw button.
  EXPECT_EQ(Sent(), "85 00 01 AB 85 00 01 AB");

  struct Case {
    int16_t id;
    int32_t amount;
    int32_t cell;
  };
  // Amounts below 2 read as 1; of two equal prizes the first blinks; one not in the grid marks none.
  for (const Case& c :
       {Case{PlainItem, 5, 0}, Case{Food, 1, 1}, Case{PlainItem, 1, 2}, Case{Weapon, 1, -1}}) {
    // Clears the mark of the case before, so each result is matched from a fresh state.
    Tap(*window, LuckyDrawWindow::PlayAgainAction);
    Result(ResultOf(c.id, c.amount));
    EXPECT_EQ(window->WinningItemId(), c.id);
    EXPECT_EQ(window->WinningAmount(), c.amount);
    EXPECT_EQ(window->WinningCell(), c.cell) << c.id << " " << c.amount;
    EXPECT_TRUE(window->drawButton->isDisabled);
    EXPECT_FALSE(window->playAgainButton->isDisabled);
  }
  // The potion stack of 5 again: its cell's outline shows in ticks 6 to 9 of each ten.
  Result(ResultOf(PlainItem, 5));
  EXPECT_GT(OutlineSpritesAt(7), OutlineSpritesAt(5));
  // Other sprites may use the same colour, so the count in an unlit tick is the baseline rather
  // than zero.
  const size_t unlit = OutlineSpritesAt(5);
  std::vector<int32_t> lit;
  for (int32_t tick = 0; tick < 20; ++tick)
    if (LuckyDrawWindow::MarkShows(tick)) lit.push_back(tick);
  EXPECT_EQ(lit, (std::vector<int32_t>{6, 7, 8, 9, 16, 17, 18, 19}));

  Tap(*window, LuckyDrawWindow::PlayAgainAction);
  EXPECT_EQ(window->WinningItemId(), -1);
  EXPECT_EQ(window->WinningCell(), -1);
  EXPECT_FALSE(window->drawButton->isDisabled);
  EXPECT_TRUE(window->playAgainButton->isDisabled);
  // Tick 7 was lit before; with the winner cleared it paints no more than an unlit tick.
  EXPECT_EQ(OutlineSpritesAt(7), unlit);
  Tap(*window, LuckyDrawWindow::DrawAction);
  EXPECT_EQ(Sent(), "85 00 01 AB");
}

TEST_F(LuckyDrawWindowTest, AResultCutShortReadsZerosAndOneNotOnTopIsLost) {
  auto window = Open(Prizes({{PlainItem, 5}}));
  // One byte is too short for the item id. The result still counts as received, with item 0 and
  // amount 0 instead of the -1 that stands for no result.
  Result({0x00});
  EXPECT_EQ(window->WinningItemId(), 0);
  EXPECT_EQ(window->WinningAmount(), 0);
  EXPECT_TRUE(Logged("short lucky draw result"));

  Tap(*window, LuckyDrawWindow::PlayAgainAction);
  // With no top window the result finds no lucky draw to go to. The window stays as play-again
  // left it, ready for another draw.
  screen->topWindow = nullptr;
  Result(ResultOf(PlainItem, 5));
  EXPECT_EQ(window->WinningItemId(), -1);
  EXPECT_FALSE(window->drawButton->isDisabled);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::LuckyDrawWindowTestFile
