// The arena list: reading the fights (a list cut short keeps the fights read whole), the cells
// with their thousands separators, the row menu and the watch request.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/events/ArenaListWindow.h"
#include "game/GameWorldFixture.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing::ArenaListWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;
using Localization::Caption;

// The payload after the function id, from its layout; `announced` overrides the count and
// `cutBytes` drops the end.
Bytes ArenaList(const std::vector<ArenaMatch>& matches, int announced = -1, size_t cutBytes = 0) {
  DataWriter out;
  // A negative `announced` means the true size, so a negative count has to be passed as 0xFFFF,
  // whose 16 bits read back as -1.
  out.WriteShort(announced < 0 ? static_cast<int>(matches.size()) : announced);
  for (const auto& match : matches) {
    // Field order is the wire layout: zone as a short, two names, then the bet as a four-byte int
    // that ends each fight.
    out.WriteShort(match.zoneId);
    out.WriteUTF(match.fighter1Name);
    out.WriteUTF(match.fighter2Name);
    out.WriteInt(match.betAmount);
  }
  auto bytes = out.ToByteArray();
  // Cutting 3 bytes leaves one of the last bet's four, so that fight is incomplete while those
  // before it stay whole. `cutBytes` must not exceed the payload's size, or the unsigned
  // subtraction wraps.
  bytes.resize(bytes.size() - cutBytes);
  return bytes;
}

// The numbers cover the separator cases: none in 999, one in 12500 and two in 1000000, with 12500
// also as a zone. Zone 7 in row 3 differs from its row number, so a request that sent the row
// would show.
const std::vector<ArenaMatch> Fights{{1, u"An", u"Bình", 500},
                                     {2, u"Chi", u"Dũng", 12500},
                                     {12500, u"Hà", u"Khoa", 999},
                                     {7, u"Lan", u"Minh", 1000000}};

class ArenaListWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    // The expected headers and menu label are Vietnamese literals, so the captions have to be
    // loaded in that language.
    Caption::LoadVN();
    DataCenter::GetInstance().SetScreen(screen);
  }
  void TearDown() override {
    // The screen's stack shares ownership of the window, so both references go while the screen
    // still exists. topWindow is cleared too, as it would otherwise point at a destroyed window.
    window.reset();
    screen->windowStack.clear();
    screen->topWindow = nullptr;
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  ArenaListWindow& Open(const Bytes& payload) {
    Message msg(122, payload);
    window = std::make_shared<ArenaListWindow>(screen.get(), msg);
    screen->OpenWindow(window);
    // Discards whatever opening queued, so Sent reports only what the test does afterwards.
    TakeQueued();
    return *window;
  }
  // Taps the list with `row` selected; the menu it opens, if any.
  std::shared_ptr<MenuPopup> Tap(int32_t row) {
    // The handler reads the row from selectedIndex, so it is set first. The result is whatever
    // menu the window holds after the tap, which is why taps expected to open none come before one
    // that does.
    window->matchListView->selectedIndex = row;
    window->OnClick(TouchRegion(ArenaListWindow::MatchListAction, 0, 0, 0, 0, nullptr, window.get()), 100,
                    90);
    return std::dynamic_pointer_cast<MenuPopup>(window->popup);
  }
  // Taking the queue empties it, so each call covers only the requests since the last one, and an
  // empty string means none.
  std::string Sent() { return Tools::ToHex(TakeQueued()); }

  std::shared_ptr<ArenaListWindow> window;
};

TEST_F(ArenaListWindowTest, ReadsTheFightsAndKeepsThoseReadWholeFromAListCutShort) {
  struct Case {
    const char* what;
    Bytes payload;
    size_t matches;
  };
  const std::vector<Case> cases = {
      {"four fights", ArenaList(Fights), 4},
      {"none", ArenaList({}), 0},
      {"a negative count", ArenaList({}, 0xFFFF), 0},
      {"three announced, two whole", ArenaList({Fights[0], Fights[1], Fights[2]}, -1, 3), 2},
      {"nothing at all", Bytes{}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& arena = Open(c.payload);
    EXPECT_EQ(arena.width, 310);
    EXPECT_EQ(arena.height, 218);
    ASSERT_EQ(arena.Matches().size(), c.matches);
    ASSERT_NE(arena.MatchListView(), nullptr) << "the list view is always built";
    const auto& view = *arena.MatchListView();
    EXPECT_EQ(view.itemCount, static_cast<int32_t>(c.matches));
    EXPECT_EQ(view.cx, 4);
    EXPECT_EQ(view.cy, arena.GetContentTop() + 28);
    // 302 is the window's 310 less 4 on each side, and the height of 154 shows exactly seven rows
    // of 22.
    EXPECT_EQ(view.width, 302);
    EXPECT_EQ(view.height, 154);
    EXPECT_EQ(view.itemSize, 22);
    // Every payload with fights starts from the first of Fights, so the same index fits both
    // lists.
    for (size_t i = 0; i < c.matches; ++i) {
      EXPECT_EQ(arena.Matches()[i].zoneId, Fights[i].zoneId);
      EXPECT_EQ(arena.Matches()[i].fighter2Name, Fights[i].fighter2Name);
      EXPECT_EQ(arena.Matches()[i].betAmount, Fights[i].betAmount);
    }
  }
  EXPECT_TRUE(Logged("ends inside a match"));
}

TEST_F(ArenaListWindowTest, TheCellsSeparateThousandsWithAFullStop) {
  struct Case {
    size_t fight;
    std::vector<std::u16string> cells;
  };
  for (const auto& c : std::vector<Case>{{1, {u"2", u"Chi", u"vs", u"Dũng", u"12.500"}},
                                         {2, {u"12.500", u"Hà", u"vs", u"Khoa", u"999"}},
                                         {3, {u"7", u"Lan", u"vs", u"Minh", u"1.000.000"}}}) {
    std::vector<std::u16string> cells;
    for (size_t column = 0; column < ArenaListWindow::CellCount; ++column)
      cells.push_back(ArenaListWindow::CellText(Fights[c.fight], column));
    EXPECT_EQ(cells, c.cells) << c.fight;
  }
  std::vector<int32_t> xs;
  for (size_t column = 0; column < ArenaListWindow::CellCount; ++column)
    xs.push_back(ArenaListWindow::CellX(310, column));
  EXPECT_EQ(xs, (std::vector<int32_t>{44, 110, 150, 200, 266}));
  std::vector<std::u16string> headers;
  for (const auto& column : ArenaListWindow::Columns(310)) headers.push_back(*column.caption);
  // Four headers stand over five cells, because the "vs" cell has none.
  EXPECT_EQ(headers, (std::vector<std::u16string>{u"Khu vực", u"Tên", u"Tên", u"Bạc cược"}));
}

TEST_F(ArenaListWindowTest, ARowTapOpensTheWatchMenuWhoseEntrySendsTheZone) {
  Open(ArenaList({}));
  EXPECT_EQ(Tap(0), nullptr) << "an empty list opens no menu";
  Open(ArenaList(Fights));
  EXPECT_EQ(Tap(-1), nullptr) << "no selected row";
  const auto menu = Tap(3);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->options->labels, std::vector<std::u16string>{u"Vào xem"});
  EXPECT_EQ(menu->options->values, std::vector<int32_t>{2002});
  // The menu's actionId holds the row, while the option's value 2002 says what to do with it.
  EXPECT_EQ(menu->options->actionId, 3);
  // Opening the menu sends nothing; the request waits for the entry.
  EXPECT_EQ(Sent(), "");

  window->OnAction(2002, std::any(menu->options), menu.get());
  // 85 is command -123 as a signed byte, 00 03 the length, D8 the function and 00 07 the zone of
  // row 3.
  EXPECT_EQ(Sent(), "85 00 03 D8 00 07");
  // A row that no longer exists, another action or data that is not the menu's send nothing.
  window->OnAction(2002, std::any(std::make_shared<OptionList>(4)), nullptr);
  window->OnAction(2003, std::any(menu->options), menu.get());
  // The any holds an int instead of the menu's option list, so no row can be read from it. The
  // list made with 4 above names a row one past the last, 3.
  window->OnAction(2002, std::any(7), nullptr);
  EXPECT_EQ(Sent(), "");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ArenaListWindowTestFile
