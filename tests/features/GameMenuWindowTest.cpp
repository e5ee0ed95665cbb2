// The game menu on its own: its rows' sizes, which values keep it open, taps while it slides,
// the home page it may open, the level of its header and where its badge shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TestMainThread.h"
#include "core/UrlOpener.h"
#include "data/DataCenter.h"
#include "features/quests/GameMenuWindow.h"
#include "net/NetTestSupport.h"
#include "platform/Config.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/WidgetTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Config;

// Keeps the toasts shown on it.
class ToastScreen : public MainScreen {
 public:
  // Records the text and colour instead of drawing them, so a test can compare the whole list of
  // toasts.
  void ShowMessage(const std::u16string& text, int32_t color) override { toasts.emplace_back(text, color); }
  std::vector<std::pair<std::u16string, int32_t>> toasts;
};

class GameMenuWindowTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Fixes the menu's height; with the header's 50 taken off, 320 remains for the rows.
    DataCenter::GetInstance().heightScreen = 370;
    screen = std::make_shared<ToastScreen>();
    screen->Init();
    UrlOpener::SetBrowserForTests([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    UrlOpener::SetBrowserForTests(nullptr);
    // SetHomePage replaces the current configuration for the whole process; a default one takes
    // its place again.
    Config::SetCurrent(Config());
    WidgetTest::TearDown();
  }
  // A menu of these values with placeholder labels, on the screen and done sliding in.
  std::shared_ptr<GameMenuWindow> Menu(std::vector<int32_t> values, int32_t mode = 0, bool settle = true) {
    std::vector<std::u16string> labels(values.size(), u"Mục");
    auto items = std::make_shared<OptionList>(GameMenuWindow::RowAction, values, labels);
    auto menu = std::make_shared<GameMenuWindow>(screen.get(), items, mode);
    screen->OpenWindow(menu);
    // With settle false the loop never runs and the menu is returned still off screen. The limit
    // of 200 updates keeps a slide that never ends from hanging the test.
    for (int i = 0; settle && i < 200 && menu->IsSliding(); ++i) menu->UpdateAll();
    return menu;
  }
  void TapRow(GameMenuWindow& menu, int32_t row) {
    // The region carries no row, so the list's selected index has to be set before the click.
    menu.menuView->selectedIndex = row;
    menu.OnClick(TouchRegion(GameMenuWindow::RowAction, 0, 0, 0, 0, nullptr, &menu), 0, 0);
  }
  static void SetHomePage(const std::string& address) {
    // The second argument is a lookup that finds nothing, which leaves the given text as the only
    // source of the value.
    Config::SetCurrent(Config::Parse("homePage = " + address + "\n",
                                     [](const std::string&) { return std::optional<std::string>(); }));
  }

  TestMainThread main;
  std::shared_ptr<ToastScreen> screen;
  std::vector<std::string> opened;
};

TEST_F(GameMenuWindowTest, RowsShareTheHeightBelowTheHeaderAndTenAtMost) {
  struct Case {
    size_t labels;
    int32_t rows;
  };
  // Seven rows get 320 / 7 = 45 each and a list of 315, the remainder of 5 staying unused. Twelve
  // labels are held to ten rows of 32.
  for (const auto& c : {Case{8, 8}, Case{7, 7}, Case{12, 10}, Case{10, 10}}) {
    SCOPED_TRACE(c.labels);
    auto menu = Menu(std::vector<int32_t>(c.labels, 8));
    EXPECT_EQ(menu->width, 220);
    EXPECT_EQ(menu->height, 370);
    EXPECT_EQ(menu->menuView->itemCount, c.rows);
    EXPECT_EQ(menu->menuView->itemSize, (370 - 50) / c.rows);
    EXPECT_EQ(menu->menuView->height, c.rows * ((370 - 50) / c.rows));
  }
}

TEST_F(GameMenuWindowTest, SomeValuesKeepTheMenuOpenAndTheOthersCloseIt) {
  struct Case {
    int32_t value;
    bool staysOpen;
  };
  // 17 is the brand toast, 18 the home page; 3, 4 and 15 only close.
  for (const auto& c : {Case{8, true}, Case{17, true}, Case{18, true}, Case{20, true}, Case{-1, true},
                        Case{3, false}, Case{4, false}, Case{15, false}}) {
    SCOPED_TRACE(c.value);
    auto menu = Menu({c.value});
    TapRow(*menu, 0);
    EXPECT_EQ(screen->HasWindow(menu.get()), c.staysOpen);
    screen->CloseWindow(menu.get());
  }
  // The list gathers toasts from all eight cases, so equality also proves that value 17 alone
  // shows one. The colour is above the int32_t maximum as an unsigned number, hence the cast.
  EXPECT_EQ(
      screen->toasts,
      (std::vector<std::pair<std::u16string, int32_t>>{{u"Pelmorix", static_cast<int32_t>(0xFFFFF600u)}}));
  // A row past the values does nothing.
  auto menu = Menu({3});
  // The only valid row is 0. Value 3 would close the menu, so its staying open shows that row 1
  // was not mapped to the last entry.
  TapRow(*menu, 1);
  EXPECT_TRUE(screen->HasWindow(menu.get()));
}

TEST_F(GameMenuWindowTest, TapsWhileItSlidesDoNothing) {
  auto menu = Menu({3}, 0, false);
  ASSERT_TRUE(menu->IsSliding());
  // The slide starts a full width (220) to the left, with the menu entirely off screen.
  EXPECT_EQ(menu->cx, -220);
  TapRow(*menu, 0);
  menu->OnClick(TouchRegion(GameMenuWindow::CloseAction, 0, 0, 0, 0, nullptr, menu.get()), 0, 0);
  EXPECT_FALSE(menu->isClosing);
  EXPECT_TRUE(screen->HasWindow(menu.get()));
  for (int i = 0; i < 200 && menu->IsSliding(); ++i) menu->UpdateAll();
  EXPECT_EQ(menu->cx, 0);
  // The same tap that was ignored during the slide now counts, but it only starts the closing; the
  // window stays on the screen until it has slid out.
  menu->OnClick(TouchRegion(GameMenuWindow::CloseAction, 0, 0, 0, 0, nullptr, menu.get()), 0, 0);
  EXPECT_TRUE(menu->isClosing);
  // Sliding out: a row tap is ignored, and the menu closes once the slide ends.
  TapRow(*menu, 0);
  EXPECT_TRUE(screen->HasWindow(menu.get()));
  for (int i = 0; i < 200 && screen->HasWindow(menu.get()); ++i) menu->UpdateAll();
  EXPECT_FALSE(screen->HasWindow(menu.get()));
}

TEST_F(GameMenuWindowTest, TheHomePageOpensOnlyWhenItIsAWebAddress) {
  struct Case {
    std::string address;
    std::vector<std::string> opened;
    const char* logged;
  };
  const Case cases[] = {
      {"https://nuvero.example/", {"https://nuvero.example/"}, nullptr},
      {"http://nuvero.example/", {"http://nuvero.example/"}, nullptr},
      {"file:///x", {}, "not http or https"},
      {"", {}, "no homePage is set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    SetHomePage(c.address);
    opened.clear();
    LogCapture log;
    auto menu = Menu({18});
    TapRow(*menu, 0);
    // Work queued for the main thread runs only here, so the opened addresses must be compared
    // after it.
    main.Drain();
    EXPECT_EQ(opened, c.opened);
    if (c.logged) {
      EXPECT_EQ(log.CountContaining(c.logged), 1);
    }
    screen->CloseWindow(menu.get());
  }
}

TEST_F(GameMenuWindowTest, TheLevelCountsTheTableAndReportsExperiencePastItOnce) {
  struct Case {
    int64_t exp;
    int32_t level;
    int32_t percent;
    bool past;
  };
  // Each entry is the experience needed for one level, not a running total. With 150, the first
  // 100 give level 1 and the other 50 of 200 make 25%. With 699, 399 of 400 is cut down to 99%. At
  // 700, the sum of the table, the level is 3 and the progress is past its end.
  const std::vector<int64_t> table{100, 200, 400};
  for (const auto& c :
       {Case{0, 0, 0, false}, Case{99, 0, 99, false}, Case{150, 1, 25, false}, Case{300, 2, 0, false},
        Case{699, 2, 99, false}, Case{700, 3, 0, true}, Case{5000, 3, 0, true}}) {
    SCOPED_TRACE(c.exp);
    const auto progress = GameMenuWindow::ProgressOf(c.exp, table);
    EXPECT_EQ(progress.level, c.level);
    EXPECT_EQ(progress.percent, c.percent);
    EXPECT_EQ(progress.pastTable, c.past);
  }
  EXPECT_EQ(GameMenuWindow::LevelText(u"Cấp: ", {3, 0, true}), u"Cấp: 3 + 0%");
  // Capturing starts before the menu exists, so a report made while it opens would count as well.
  // Three calls with the same excess experience may log only one line.
  LogCapture log;
  auto menu = Menu({7}, GameMenuWindow::InGameMode);
  for (int i = 0; i < 3; ++i) menu->HeaderProgress(5000, table);
  EXPECT_EQ(log.CountContaining("past the level table"), 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
