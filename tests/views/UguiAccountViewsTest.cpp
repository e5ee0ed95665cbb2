// The retained views of the settings and account windows, the game menu and
// the information popups: what each shows of its window's state, and where.
#include <memory>
#include <string>
#include <vector>

#include "core/BuildFlags.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/Server.h"
#include "features/quests/GameMenuWindow.h"
#include "features/quests/UguiGameMenuView.h"
#include "game/GameScreen.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "screens/ImageQualityWindow.h"
#include "screens/SavedAccountsWindow.h"
#include "screens/ServerListWindow.h"
#include "screens/SettingsTab.h"
#include "screens/SystemSettingsWindow.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiBadge.h"
#include "views/UguiIcon.h"
#include "views/UguiInfoPopupWidgets.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/UguiSavedAccountsView.h"
#include "views/UguiServerListView.h"
#include "views/UguiSettingsView.h"
#include "views/UguiSystemSettingsView.h"
#include "views/ViewElementSupport.h"
#include "world/Character.h"
#include "world/Effect.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// All times in these tests are counted back from this fixed moment in milliseconds, so an effect
// started at Now - 30'000 has run for exactly 30 s however long the test itself takes.
constexpr int64_t Now = 1'700'000'000'000;

// Asks about the whole chain of parents, so a node whose group is hidden counts as hidden even
// when its own flag is on.
bool Visible(const Engine::Platform::RetainedNode* node) {
  return node->ActiveInHierarchy();
}

// Base of the view tests here. It freezes the clock, gives text a fixed width and starts from
// fresh singletons, so that expected strings and positions can be written as plain numbers. Tests
// build a window, hand it to Bind, change the window's state and call Refresh on the view to see
// what it shows.
class UguiAccountViewsTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    Utils::SetClockSource({[] { return Now; }, {}});
    Character::ResetForTests();
    GameScreen::ResetForTests();
    // Eight pixels a character.
    ResetFonts();
    // The four faces share one fixed-width face, and they are in place before InitRenderers runs.
    // Text widths then follow from the character count alone: "ngan" takes 4 x 8 = 32 pixels.
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace =
        std::make_shared<FixedFace>(8.0f);
    GameFont::InitRenderers();
  }
  static void ResetFonts() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
  }
  void TearDown() override {
    // The views go first, while the singletons, the fonts and the element tree of the base class
    // are still there. The base TearDown comes last for the same reason.
    views.clear();
    auto& data = DataCenter::GetInstance();
    // DataCenter is shared by the whole process, so tables filled by one test would otherwise
    // reach the next one.
    data.exps.clear();
    data.avatarIcons.clear();
    Character::ResetForTests();
    GameScreen::ResetForTests();
    SettingsTab::ResetForTests();
    // Undoes SetPlatform for the tests that switch to the desktop build, so the following test
    // sees the default platform again.
    BuildFlags::Reset();
    Utils::SetClockSource({});
    ResetFonts();
    ElementTest::TearDown();
  }
  // Creates a view, shows it and ties it to the window. Tests read the view straight after this
  // call, without a Refresh, so binding already has to fill it. The window is passed by address
  // and must stay alive for as long as the view is refreshed. The returned reference stays valid
  // when more views are bound, because the list holds pointers and not the views themselves.
  template <typename TView, typename TWindow>
  TView& Bind(TWindow& window) {
    auto view = std::make_shared<TView>();
    view->Show();
    view->BindController(&window);
    views.push_back(view);
    return *view;
  }
  std::vector<std::shared_ptr<UguiView<>>> views;
};

// ---- Game menu -------------------------------------------------------------------------

class GameMenuViewTest : public UguiAccountViewsTest {
 protected:
  void SetUp() override {
    UguiAccountViewsTest::SetUp();
    auto& data = DataCenter::GetInstance();
    data.heightScreen = 300;
    // The entry is both built with 2 and stored at index 2, matching the player's idChar below.
    // The null entries before it also make the header cope with gaps in the list.
    auto avatar = std::make_shared<DataIconChar>(2);
    avatar->idIcon = 321;
    data.avatarIcons = {nullptr, nullptr, avatar};
    // Experience needed for each level, not running totals. With 150 the first level takes 100 and
    // leaves 50 of the next 200, which gives level 1 and 25%.
    data.exps = {100, 200};
    auto player = Character::GetInstance();
    player->username = u"nuvero01";
    player->name = u"Kiếm Khách";
    player->idChar = 2;
    player->exp = 150;
  }
  // Builds a menu with one row per value and puts it on the screen's window stack, which shares
  // ownership with the caller. Mode 1 gives the in-game menu and mode 0 the one before login.
  std::shared_ptr<GameMenuWindow> Menu(int32_t mode, std::vector<int32_t> values) {
    std::vector<std::u16string> labels;
    // The label ends in the single character '0' + v, so 7 reads "Mục 7", while 10 runs past the
    // digits and reads "Mục :".
    for (int32_t v : values) labels.push_back(u"Mục " + std::u16string(1, static_cast<char16_t>(u'0' + v)));
    auto items = std::make_shared<OptionList>(GameMenuWindow::RowAction, values, labels);
    auto menu = std::make_shared<GameMenuWindow>(screen.get(), items, mode);
    screen->windowStack.push_back(menu);
    return menu;
  }
};

TEST_F(GameMenuViewTest, TheInGameMenuShowsTheAvatarAccountCharacterAndLevel) {
  auto menu = Menu(1, {7, 9, 10});
  auto& view = Bind<UguiGameMenuView>(*menu);
  EXPECT_TRUE(Visible(view.ProfileHeader()));
  EXPECT_FALSE(Visible(view.LoginHeader()));
  EXPECT_TRUE(Visible(view.Avatar()->Node()));
  EXPECT_EQ(view.AccountLabel()->Text(), u"Tài khoản: nuvero01");
  EXPECT_EQ(view.CharacterLabel()->Text(), u"Nhân vật: Kiếm Khách");
  EXPECT_EQ(view.LevelLabel()->Text(), u"Cấp: 1 + 25%");
  // 300 is exactly 100 + 200, so both levels are covered and nothing is left over: level 2 and 0%.
  Character::GetInstance()->exp = 300;
  view.Refresh();
  EXPECT_EQ(view.LevelLabel()->Text(), u"Cấp: 2 + 0%");
  // No avatar entry for the character: the rest of the header stays.
  Character::GetInstance()->idChar = 7;
  // The name changes together with the missing avatar, which proves that the rest of the header is
  // still refreshed and not just left as it was.
  Character::GetInstance()->name = u"Đao Khách";
  view.Refresh();
  EXPECT_FALSE(Visible(view.Avatar()->Node()));
  EXPECT_EQ(view.CharacterLabel()->Text(), u"Nhân vật: Đao Khách");
  // Without an experience table the level is hidden.
  DataCenter::GetInstance().exps.clear();
  view.Refresh();
  EXPECT_FALSE(Visible(view.LevelLabel()->Node()));
}

TEST_F(GameMenuViewTest, LevelProgressCountsTheCoveredLevelsAndThePercentOfTheNext) {
  struct Case {
    int64_t exp;
    int32_t level, percent;
  };
  const std::vector<int64_t> table = {100, 200};
  // The percentage is cut, not rounded: 299 leaves 199 of 200, which is 99.5%, and shows 99. Past
  // the end of the table the level stops at the table's size with 0%, as 5000 shows.
  for (const Case& c : {Case{0, 0, 0}, Case{99, 0, 99}, Case{150, 1, 25}, Case{299, 1, 99}, Case{300, 2, 0},
                        Case{5000, 2, 0}}) {
    const auto p = GameMenuWindow::ProgressOf(c.exp, table);
    EXPECT_EQ(p.level, c.level) << c.exp;
    EXPECT_EQ(p.percent, c.percent) << c.exp;
  }
  // A level that needs 0 experience is passed at once and never divided by. With exactly 100 the
  // first level is covered, the empty second one too, and the result is level 2.
  EXPECT_EQ(GameMenuWindow::ProgressOf(50, {100, 0, 10}).percent, 50);
  EXPECT_EQ(GameMenuWindow::ProgressOf(100, {100, 0, 10}).level, 2);
}

TEST_F(GameMenuViewTest, ThePreGameMenuShowsTheGameNameAndVersion) {
  auto menu = Menu(0, {0, 1, 2});
  auto& view = Bind<UguiGameMenuView>(*menu);
  EXPECT_FALSE(Visible(view.ProfileHeader()));
  EXPECT_TRUE(Visible(view.LoginHeader()));
  EXPECT_EQ(view.GameNameLabel()->Text(), u"Nuvé Rô Hồi Ức");
  EXPECT_EQ(view.VersionLabel()->Text(), u"Phiên bản: " + menu->versionText);
}

// Each case drops one of the conditions for the badge: the request, the in-game mode or the second
// row. Rows are counted from 0, so row one is the second.
TEST_F(GameMenuViewTest, TheFriendRequestBadgeOnlyOnRowOneInGameWithTwoRowsAndARequest) {
  struct Case {
    int32_t mode;
    std::vector<int32_t> values;
    bool request;
    bool badge;
  };
  const std::vector<Case> cases = {
      {1, {7, 9, 10}, true, true}, {1, {7, 9, 10}, false, false}, {0, {7, 9, 10}, true, false},
      {1, {7}, true, false},       {1, {7, 9}, true, true},
  };
  for (const Case& c : cases) {
    // Set before the menu is bound, because the rows are checked without a further Refresh.
    GameScreen::GetInstance()->hasFriendRequest = c.request;
    auto menu = Menu(c.mode, c.values);
    auto& view = Bind<UguiGameMenuView>(*menu);
    for (size_t i = 0; i < view.Rows().size(); ++i) {
      EXPECT_EQ(Visible(view.Rows()[i]->Badge->Node()), c.badge && i == 1)
          << "mode " << c.mode << ", rows " << c.values.size() << ", row " << i;
    }
  }
}

TEST_F(GameMenuViewTest, ThePressedRowStandsOnePixelRightAndDown) {
  auto menu = Menu(1, {7, 9, 10});
  // Pressed before binding, so the first fill of the view already has to place the row with its
  // offset.
  menu->menuView->pressedIndex = 1;
  auto& view = Bind<UguiGameMenuView>(*menu);
  const int32_t size = menu->menuView->itemSize;
  const auto& rows = view.Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Labels are placed at the middle of their row: row 0 at half an item's height, row 1 one item
  // lower. The pressed row adds 1 to both coordinates, and row 0 shows that its neighbour stays
  // put.
  EXPECT_EQ(rows[0]->Label->X(), menu->width / 2);
  EXPECT_EQ(rows[0]->Label->Y(), size / 2);
  EXPECT_EQ(rows[1]->Label->X(), menu->width / 2 + 1);
  EXPECT_EQ(rows[1]->Label->Y(), size + size / 2 + 1);
  EXPECT_EQ(rows[2]->Label->Text(), u"Mục :");
  // Fewer labels later: the surplus row is hidden.
  menu->menuItems->labels.pop_back();
  view.Refresh();
  // The surplus row is hidden but stays in the list, so rows[2] can still be read here after the
  // label is gone.
  EXPECT_FALSE(Visible(rows[2]->Group));
}

// ---- Information popups ----------------------------------------------------------------

class InfoPopupWidgetTest : public UguiAccountViewsTest {};

// The effect lasts 120 s and began 30 s ago, so the remaining line reads 90 s while the line above
// it keeps the full 120 s.
TEST_F(InfoPopupWidgetTest, TheRemainingTimeLineReadsTheSecondsLeftAndZeroOnceExpired) {
  auto effect = std::make_shared<Effect>(1, 0, Now - 30'000, 120'000);
  EffectInfoPopup popup(0, 0, screen.get(), effect);
  UguiEffectInfoPopupWidget widget(root.get());
  widget.Bind(&popup);
  widget.Refresh(popup);
  const auto& lines = popup.Lines();
  ASSERT_GE(lines.size(), 3u);
  ASSERT_EQ(lines[2].id, EffectInfoPopup::RemainingLine);
  EXPECT_EQ(widget.Lines()[2]->Text(), lines[2].text + u" " + Utils::FormatDurationWords(90));
  EXPECT_EQ(widget.Lines()[1]->Text(), lines[1].text + u" " + Utils::FormatDurationWords(120));
  // Run out 5 s ago.
  effect->timeStart = Now - 125'000;
  widget.Refresh(popup);
  EXPECT_EQ(widget.Lines()[2]->Text(), lines[2].text + u" " + Utils::FormatDurationWords(0));
  // The widget may hold more line elements than the popup has lines, and the extra ones must not
  // show.
  for (size_t i = lines.size(); i < widget.Lines().size(); ++i)
    EXPECT_FALSE(Visible(widget.Lines()[i]->Root()));
}

TEST_F(InfoPopupWidgetTest, ADurationLineIsComposedAgainOnlyWhenItsInputsChange) {
  DurationText duration;
  const std::u16string line = u"Còn lại:";
  const std::u16string* first = &duration.Of(line, 90);
  EXPECT_EQ(*first, u"Còn lại: " + Utils::FormatDurationWords(90));
  // Compares addresses, not text: with the same label and seconds the call must hand back the very
  // same string object.
  EXPECT_EQ(&duration.Of(line, 90), first);
  // Each of the two inputs is changed on its own, first the seconds and then the label, because
  // either one must lead to a new text.
  EXPECT_EQ(duration.Of(line, 89), u"Còn lại: " + Utils::FormatDurationWords(89));
  EXPECT_EQ(duration.Of(u"Thời gian:", 89), u"Thời gian: " + Utils::FormatDurationWords(89));
}

TEST_F(InfoPopupWidgetTest, PlayTimeShowsFreeThenPaidTimeAndTakesTheOverdrawFromThePaidTime) {
  auto game = GameScreen::GetInstance();
  PlayTimePopup popup(0, 0, screen.get());
  UguiPlayTimePopupWidget widget(root.get());
  widget.Bind(&popup);
  struct Case {
    int64_t syncAgo;
    int32_t freeLeft;
    int64_t paidLeft;
    int32_t freeSeconds, paidSeconds;
  };
  // 10 minutes free and 1 hour paid; then 5 minutes past the free time.
  for (const Case& c : {Case{0, 600'000, 3'600'000, 600, 3600}, Case{900'000, 600'000, 3'600'000, 0, 3300}}) {
    game->playTimeSyncTime = Now - c.syncAgo;
    game->freePlayTimeLeft = c.freeLeft;
    game->paidPlayTimeLeft = c.paidLeft;
    widget.Refresh(popup);
    EXPECT_EQ(widget.Lines()[0]->Text(),
              Caption::freePlayTimePrefix + Utils::FormatDurationWords(c.freeSeconds));
    EXPECT_EQ(widget.Lines()[1]->Text(),
              Caption::paidPlayTimePrefix + Utils::FormatDurationWords(c.paidSeconds));
  }
  // Still shows the last case of the loop, where 3300 s are 55 minutes. The prefix is spelled out
  // here, so a changed caption is noticed too.
  EXPECT_EQ(widget.Lines()[1]->Text(), u"- Giờ chơi nạp: " + Utils::FormatDurationWords(55 * 60));
  EXPECT_EQ(widget.Lines()[4]->Text(), Caption::freePlayNoteLine3);
}

// ---- Settings and account windows ------------------------------------------------------

TEST_F(UguiAccountViewsTest, SystemSettingsShowTheResolutionOnDesktopAndNoStripOnPhones) {
  SystemSettingsWindow phone(screen.get());
  auto& phoneView = Bind<UguiSystemSettingsView>(phone);
  EXPECT_FALSE(Visible(phoneView.TabBar()->Root()));
  EXPECT_FALSE(Visible(phoneView.ResolutionLabel()->Node()));
  // The platform is switched before the second window is built, so this window is constructed as a
  // desktop one while the first stays a phone one.
  BuildFlags::SetPlatform(false, false);
  SystemSettingsWindow desktop(screen.get());
  auto& view = Bind<UguiSystemSettingsView>(desktop);
  EXPECT_TRUE(Visible(view.TabBar()->Root()));
  EXPECT_FALSE(Visible(view.ResolutionLabel()->Node()));
  // The resolution label belongs to the second tab. Selecting the tab changes the window only; the
  // view follows at the next Refresh.
  desktop.tabBar->SelectTab(1);
  view.Refresh();
  const int32_t selected = desktop.resolutionGroup->GetSelectedIndex();
  // The index is cast to size_t below, where a -1 for "nothing selected" would turn into a huge
  // index.
  ASSERT_GE(selected, 0);
  EXPECT_TRUE(Visible(view.ResolutionLabel()->Node()));
  EXPECT_EQ(view.ResolutionLabel()->Text(), Caption::resolutionOptions[static_cast<size_t>(selected)]);
}

TEST_F(UguiAccountViewsTest, ImageQualityAtZoomTwoShowsAMemoryLabelUnderEachRadio) {
  ImageQualityWindow window(screen.get());
  auto& view = Bind<UguiImageQualityView>(window);
  const auto& labels = view.OptionLabels();
  ASSERT_EQ(labels.size(), 3u);
  // Listed in the order of the radios, which is not the order of the amounts.
  const std::u16string expected[] = {u"RAM còn trống từ 550M trở lên", u"RAM còn trống từ 750M trở lên",
                                     u"RAM còn trống từ 450M trở lên"};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(Visible(labels[k]->Node()));
    EXPECT_EQ(labels[k]->Text(), expected[k]);
    EXPECT_EQ(labels[k]->X(), window.qualityRadios[k]->cx + 18);
    EXPECT_EQ(labels[k]->Y(), window.qualityRadios[k]->cy + 21);
  }
  // A zoom level without options gives an empty list, not a fallback set.
  EXPECT_TRUE(UguiImageQualityView::OptionsFor(9).empty());
  // Without radios there is nothing to place the labels against, so both the notes and the options
  // are hidden.
  window.qualityRadios.clear();
  view.Refresh();
  EXPECT_FALSE(Visible(view.Notes()));
  EXPECT_FALSE(Visible(view.Options()));
}

TEST_F(UguiAccountViewsTest, AServerRowIsLaidOutAgainOnceWhenItsStatusArrives) {
  auto& data = DataCenter::GetInstance();
  auto group = std::make_shared<ArrayServer>();
  group->nameServers = u"Cụm 1";
  for (int i = 0; i < 3; ++i) {
    auto server = std::make_shared<Server>();
    server->name = u"Máy chủ " + std::u16string(1, static_cast<char16_t>(u'1' + i));
    group->servers.push_back(server);
  }
  // One server out of three carries a tag, so the loop below meets rows with and without one.
  group->servers[1]->TEXT = u"hot";
  data.arrayServers = {group};
  ServerListWindow window(nullptr, screen.get(), 0);
  // Chosen before binding, so that the rows are built for this tab's servers.
  window.tabBar->tabs->selectedIndex = 1;
  auto& view = Bind<UguiServerListView>(window);
  const auto* servers = window.SelectedServers();
  ASSERT_NE(servers, nullptr);
  ASSERT_EQ(view.Rows().size(), servers->size());
  auto& row = *view.Rows()[0];
  // A copy, not a reference: the label's text changes at the Refresh below and the old one is
  // needed for comparison.
  const std::u16string before = row.Name->Text();
  (*servers)[0]->STR_STATUS = u"Tốt";
  view.Refresh();
  EXPECT_NE(row.Name->Text(), before);
  EXPECT_EQ(row.Name->Text(), (*servers)[0]->GetName());
  // Guards the loop: if no tag were visible, its checks would never run and the test would pass
  // for nothing.
  bool hotShown = false;
  for (const auto& r : view.Rows()) {
    if (Visible(r->Tag->Root())) {
      hotShown = true;
      EXPECT_EQ(r->Tag->Text(), u"hot");
      EXPECT_EQ(r->TagIndex, 2);
    }
  }
  EXPECT_TRUE(hotShown);
  // Colours are signed 32-bit values, hence the cast of a constant above the signed range. The -1
  // for a tag index without its own colour has all 32 bits set.
  EXPECT_EQ(UguiServerListView::TagColor(2), static_cast<int32_t>(0xFFCC00FFu));
  EXPECT_EQ(UguiServerListView::TagColor(3), -1);
  // TearDown does not clear this list, so the test removes its own group.
  data.arrayServers.clear();
}

TEST_F(UguiAccountViewsTest, ASavedAccountWiderThanItsRowShowsTheFirstLineAndDots) {
  std::vector<AccountRecords::Account> accounts = {
      {u"ngan", u"x"}, {u"mot ten tai khoan rat rat dai khong vua mot dong, dai hon nua, dai hon nua, dai hon nua", u"x"}};
  SavedAccountsWindow window(accounts, screen.get(), 0);
  auto& view = Bind<UguiSavedAccountsView>(window);
  ASSERT_EQ(view.Rows().size(), 2u);
  EXPECT_EQ(view.Rows()[0]->Name->Text(), u"ngan");
  // The expected text is wrapped with the same font and width as the row, the list's width less 60
  // pixels. The check that there is more than one line makes sure the name really is too long.
  const auto lines =
      GameFont::WrapTextToArray(GameFont::regular, accounts[1][0], window.listView->width - 60);
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(view.Rows()[1]->Name->Text(), lines[0] + u"...");
  EXPECT_TRUE(Visible(view.Rows()[1]->DeleteButton->Root()));
}

TEST_F(UguiAccountViewsTest, TheHotkeyPageShowsOnlyTheRowsInView) {
  BuildFlags::SetPlatform(false, false);
  auto settings = SettingsTab::GetInstance();
  ASSERT_NE(settings->tabBar, nullptr);
  // Index 4 is the hotkey page and 0 the auto-play page. The index is written before binding, so
  // the view opens on the hotkeys.
  settings->tabBar->tabs->selectedIndex = 4;
  if (settings->hotkeyButtons.empty()) settings->CreateHotkeyButtons();
  ASSERT_NE(settings->hotkeyView, nullptr);
  auto& view = Bind<UguiSettingsView>(*settings);
  EXPECT_TRUE(Visible(view.HotkeyGroup()));
  EXPECT_FALSE(Visible(view.AutoLabel()->Node()));
  auto& pool = view.HotkeyRows();
  auto& list = *settings->hotkeyView;
  // Lists the hotkeys on show, in order. Find gives null for a row without an element, which
  // counts as not shown just like a hidden one.
  const auto shownAt = [&] {
    std::vector<int32_t> shown;
    for (int32_t k = 0; k < static_cast<int32_t>(settings->hotkeyButtons.size()); ++k) {
      auto* row = pool.Find(k);
      if (row != nullptr && Visible(row->root)) shown.push_back(k);
    }
    return shown;
  };
  std::vector<int32_t> expected;
  for (int32_t k = 0; k < static_cast<int32_t>(settings->hotkeyButtons.size()); ++k)
    if (list.IsPixelVisible(k * list.itemSize)) expected.push_back(k);
  EXPECT_EQ(shownAt(), expected);
  // If all rows fitted, the comparison above would say nothing about leaving rows out.
  ASSERT_LT(expected.size(), settings->hotkeyButtons.size());
  // Moves the list down by exactly five rows.
  list.scrollOffset = list.itemSize * 5;
  view.Refresh();
  std::vector<int32_t> scrolled;
  for (int32_t k = 0; k < static_cast<int32_t>(settings->hotkeyButtons.size()); ++k)
    if (list.IsPixelVisible(k * list.itemSize)) scrolled.push_back(k);
  EXPECT_EQ(shownAt(), scrolled);
  // The first row of the earlier page can still be found after scrolling, with its own name: its
  // element was not handed to another hotkey.
  EXPECT_EQ(pool.Find(expected.front())->name->Text(), Caption::hotkeyActionNames[expected.front()]);
  list.scrollOffset = 0;
  view.Refresh();
  EXPECT_EQ(shownAt(), expected);
  // The auto-play page shows its caption and no hotkeys.
  settings->tabBar->tabs->selectedIndex = 0;
  view.Refresh();
  EXPECT_FALSE(Visible(view.HotkeyGroup()));
  EXPECT_EQ(view.AutoLabel()->Text(), u"Phạm vi đánh:");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
