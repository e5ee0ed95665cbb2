// The whole client on a small headless screen: the settings pages, the system,
// image-quality, keyboard and password windows, the server list, the saved
// accounts and the game menu shown through their retained views, each against
// a committed picture and against the same window painted by its own code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/BuildFlags.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/Server.h"
#include "features/quests/GameMenuWindow.h"
#include "game/GameScreen.h"
#include "screens/AccountRecords.h"
#include "screens/AccountWindowShots.h"
#include "screens/ChangePasswordWindow.h"
#include "screens/ImageQualityWindow.h"
#include "screens/SavedAccountsWindow.h"
#include "screens/ServerListWindow.h"
#include "screens/SettingsTab.h"
#include "screens/SystemSettingsWindow.h"
#include "support/Fixtures.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

class AccountViewScreenshotTest : public AccountWindowShotTest {
 public:
  AccountViewScreenshotTest() : AccountWindowShotTest("nuvero-account-view-shots", true) {}
  void TearDown() override {
    Game::BuildFlags::Reset();
    AccountWindowShotTest::TearDown();
  }
  // The canvas's greeting, scrolling along the bottom of every screen: it
  // moves between the two shots.
  static Allowed Marquee() { return {0, 163, 320, 17, "the canvas greeting"}; }
  // A legacy rectangle in shot pixels, grown by one pixel all round.
  static Allowed ShotRect(int32_t x, int32_t y, int32_t w, int32_t h, const char* why) {
    const auto& data = Game::DataCenter::GetInstance();
    const double sx = 320.0 / data.widthScreen;
    const double sy = 180.0 / data.heightScreen;
    return {static_cast<int32_t>(x * sx) - 1, static_cast<int32_t>(y * sy) - 1,
            static_cast<int32_t>(w * sx) + 3, static_cast<int32_t>(h * sy) + 3, why};
  }
  // The test has no pictures for the window frame pieces nor for most button
  // styles: the legacy painter draws the frame's placeholder pieces
  // differently (its mirrored corner twice the size, its border samples not
  // at all) and a placeholder box for a button, the button widget nothing.
  static std::vector<Allowed> PlaceholderArt(const Game::UiContainer& window) {
    constexpr int32_t band = 21;
    const int32_t x = window.GetScreenX();
    const int32_t y = window.GetScreenY();
    const int32_t w = window.width;
    const int32_t h = window.height;
    std::vector<Allowed> allowed = {
        ShotRect(x - band, y - band, w + 2 * band, 2 * band, "frame top"),
        ShotRect(x - band, y + h - band, w + 2 * band, 2 * band, "frame bottom"),
        ShotRect(x - band, y - band, 2 * band, h + 2 * band, "frame left"),
        ShotRect(x + w - band, y - band, 2 * band, h + 2 * band, "frame right"),
    };
    for (const auto& control : window.controls) {
      if (dynamic_cast<const Game::Button*>(control.get()) == nullptr || control->isHidden) continue;
      allowed.push_back(
          ShotRect(x + control->cx, y + control->cy, control->width, control->height, "button"));
    }
    return allowed;
  }
  // The window through its view against "view_<name>.png", then painted by
  // itself with the view layer off.
  void ExpectViewMatchesOwnPainting(const std::string& name, const Game::UiContainer& shown,
                                    const std::vector<Allowed>& allowed = {}) {
    ASSERT_NE(Game::UguiViews::BoundViewOf(&shown), nullptr) << name;
    int w = 0, h = 0;
    const auto viewed = Shot("view_" + name + ".png", w, h);
    ASSERT_FALSE(viewed.empty());
    const auto fixture = Tests::CompareWithFixture("view_" + name + ".png", w, h, viewed, 8);
    ASSERT_TRUE(fixture.loaded) << name;
    EXPECT_EQ(fixture.channelsOff, 0u) << name;
    Game::UguiViews::SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Game::UguiViews::BoundViewOf(&shown), nullptr);
    int lw = 0, lh = 0;
    const auto legacy = Shot("legacy_" + name + ".png", lw, lh);
    ASSERT_EQ(legacy.size(), viewed.size());
    std::vector<Allowed> all = PlaceholderArt(shown);
    all.insert(all.end(), allowed.begin(), allowed.end());
    all.push_back(Marquee());
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, all), 0u) << name;
    Game::UguiViews::SetEnabled(true);
    Frames(2);
  }
  // The placeholder corners of a list's row frames stand one shot pixel
  // apart at the list's left edge in the two paintings.
  static std::vector<Allowed> RowCorners(const Game::UiContainer& window, const Game::ScrollView& list) {
    const int32_t x = window.GetScreenX() + list.cx;
    const int32_t y = window.GetScreenY() + list.cy;
    return {ShotRect(x - 2, y, 16, list.height, "row frame corners at the list's left edge"),
            ShotRect(x + list.width - 14, y, 18, list.height, "row frame corners at the list's right edge")};
  }
};

TEST_F(AccountViewScreenshotTest, TheSettingsPagesOnDesktop) {
  // The desktop build has the hotkey page.
  Game::BuildFlags::SetPlatform(false, false);
  auto settings = Game::SettingsTab::GetInstance();
  screen->OpenWindow(settings);
  Frames(30);
  const int32_t pages = static_cast<int32_t>(settings->tabBar->tabs->labels.size());
  for (int32_t page = 0; page < pages; ++page) {
    settings->tabBar->SelectTab(page);
    Frames(30);
    // The hotkey buttons have no picture: the legacy painter outlines its placeholder box.
    std::vector<Allowed> allowed;
    const auto& list = settings->hotkeyView;
    for (const auto& button : settings->hotkeyButtons) {
      if (list == nullptr || page != 4) break;
      allowed.push_back(ShotRect(settings->GetScreenX() + list->cx + button->cx,
                                 settings->GetScreenY() + list->cy + button->cy - list->scrollOffset,
                                 button->width, button->height, "hotkey button placeholder"));
    }
    if (page == 4) {
      allowed.push_back(ShotRect(settings->GetScreenX() + settings->width - 50, settings->GetScreenY(), 16,
                                 settings->height, "the list frame's right corners"));
    }
    ExpectViewMatchesOwnPainting("settings_page" + std::to_string(page), *settings, allowed);
  }
}

TEST_F(AccountViewScreenshotTest, TheSystemImageQualityKeyboardAndPasswordWindows) {
  auto system = std::make_shared<Game::SystemSettingsWindow>(screen.get());
  screen->OpenWindow(system);
  Frames(2);
  ExpectViewMatchesOwnPainting("system_settings", *system);
  screen->CloseWindow(system.get());
  auto quality = std::make_shared<Game::ImageQualityWindow>(screen.get());
  screen->OpenWindow(quality);
  Frames(2);
  ExpectViewMatchesOwnPainting("image_quality", *quality);
  screen->CloseWindow(quality.get());
  auto keyboard = std::make_shared<Game::KeyboardSettingWindow>(screen.get());
  screen->OpenWindow(keyboard);
  Frames(2);
  ExpectViewMatchesOwnPainting("keyboard_setting", *keyboard);
  screen->CloseWindow(keyboard.get());
  auto password = std::make_shared<Game::ChangePasswordWindow>(screen.get());
  password->accountInput->SetText(u"nuvero01");
  password->oldPasswordInput->SetText(u"abc123");
  screen->OpenWindow(password);
  Frames(2);
  ExpectViewMatchesOwnPainting("change_password", *password);
}

TEST_F(AccountViewScreenshotTest, TheServerListWithTagsAndStatuses) {
  auto window = OpenServerList();
  ExpectViewMatchesOwnPainting("server_list", *window, RowCorners(*window, *window->SelectedListView()));
}

TEST_F(AccountViewScreenshotTest, TheSavedAccountsWithALongNameCut) {
  std::vector<Game::AccountRecords::Account> accounts = {
      {u"an", u"1"}, {u"tài khoản có một tên rất dài không vừa hàng", u"2"}};
  auto window = std::make_shared<Game::SavedAccountsWindow>(accounts, screen.get(), 1014);
  screen->OpenWindow(window);
  Frames(2);
  // The delete buttons have no picture: the legacy painter shows a placeholder box.
  std::vector<Allowed> allowed = RowCorners(*window, *window->listView);
  for (const auto& button : window->deleteButtons) {
    allowed.push_back(ShotRect(window->GetScreenX() + window->listView->cx + button->cx,
                               window->GetScreenY() + window->listView->cy + button->cy, button->width,
                               button->height, "delete button placeholder"));
  }
  allowed.push_back(ShotRect(window->GetScreenX() + window->listView->cx,
                             window->GetScreenY() + window->listView->cy + 25, window->listView->width, 3,
                             "row frame edges where two rows meet"));
  ExpectViewMatchesOwnPainting("saved_accounts", *window, allowed);
}

// The stretched placeholder separators and side border end one shot pixel
// apart, and the close button has no picture.
std::vector<Allowed> MenuPlaceholders(const Game::GameMenuWindow& menu) {
  const auto& list = *menu.menuView;
  const int32_t separatorEnd = list.cx + 13 + list.width - 30;
  return {AccountViewScreenshotTest::ShotRect(separatorEnd - 36, 0, menu.width - separatorEnd + 36,
                                              menu.height, "separator ends and the side border"),
          AccountViewScreenshotTest::ShotRect(menu.width - 28, 8, 24, 24, "close button placeholder")};
}

TEST_F(AccountViewScreenshotTest, TheGameMenuBeforeAndInTheGame) {
  auto& data = Game::DataCenter::GetInstance();
  const std::vector<int32_t> values = {0, 1, 2, 17, 18, 6, 16};
  auto login = std::make_shared<Game::GameMenuWindow>(screen.get(), values);
  screen->OpenWindow(login);
  while (login->IsSliding()) login->UpdateAll();  // the picture after the slide
  Frames(2);
  ExpectViewMatchesOwnPainting("game_menu_login", *login, MenuPlaceholders(*login));
  screen->CloseWindow(login.get());

  auto avatar = std::make_shared<Game::DataIconChar>(0);
  avatar->idIcon = 3;
  data.avatarIcons = {avatar};
  data.exps = {100, 200};
  auto player = Game::Character::GetInstance();
  player->username = u"nuvero01";
  player->name = u"Kiếm Khách";
  player->idChar = 0;
  player->exp = 150;
  std::vector<std::u16string> labels = {u"Nhiệm vụ", u"Quan hệ", u"Gia tộc", u"Cài đặt", u"Thoát game"};
  auto items = std::make_shared<Game::OptionList>(Game::GameMenuWindow::RowAction,
                                                  std::vector<int32_t>{7, 9, 10, 12, 6}, labels);
  auto inGame = std::make_shared<Game::GameMenuWindow>(screen.get(), items, 1);
  inGame->menuView->pressedIndex = 2;
  screen->OpenWindow(inGame);
  while (inGame->IsSliding()) inGame->UpdateAll();  // the picture after the slide
  Frames(2);
  ExpectViewMatchesOwnPainting("game_menu_in_game", *inGame, MenuPlaceholders(*inGame));
  data.avatarIcons.clear();
  data.exps.clear();
}

}  // namespace
}  // namespace Nuvero::Testing
