// The account and settings windows painted by the whole client on a small headless screen,
// compared with committed pictures.
#include <gtest/gtest.h>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Server.h"
#include "screens/AccountRecords.h"
#include "screens/AccountWindowShots.h"
#include "screens/SavedAccountsWindow.h"
#include "screens/SecurityCodeWindow.h"
#include "screens/ServerListWindow.h"
#include "screens/SettingsTab.h"
#include "screens/SystemSettingsWindow.h"

namespace Nuvero::Testing {
namespace {

// The windows' own painting; their retained views are compared with it elsewhere.
class AccountWindowsScreenshotTest : public AccountWindowShotTest {
 protected:
  // With false, the base SetUp turns the retained views off before a window opens, and its
  // TearDown turns them on again.
  AccountWindowsScreenshotTest() : AccountWindowShotTest("nuvero-account-shots", false) {}
};

TEST_F(AccountWindowsScreenshotTest, TheServerPickerWithTagsAndStatuses) {
  // Returns after the status check has been joined and 30 frames have run, so the picture does not
  // depend on thread timing. Connection attempts report failure at once.
  OpenServerList();
  ExpectMatchesFixture("server_list_window.png");
}

TEST_F(AccountWindowsScreenshotTest, TheSavedAccountsWithALongNameCut) {
  // One name fits its row and the other does not, so a single picture shows both the plain and the
  // cut form.
  std::vector<Game::AccountRecords::Account> accounts = {
      {u"an", u"1"}, {u"tài khoản có một tên rất dài không vừa hàng", u"2"}};
  auto window = std::make_shared<Game::SavedAccountsWindow>(accounts, screen.get(), 1014);
  screen->OpenWindow(window);
  Frames(2);
  ExpectMatchesFixture("saved_accounts_window.png");
}

TEST_F(AccountWindowsScreenshotTest, TheSettingsWindowOnItsFirstPage) {
  // The window is a shared instance and no page is selected here, so the picture shows the page it
  // opens on.
  auto settings = Game::SettingsTab::GetInstance();
  screen->OpenWindow(settings);
  Frames(30);
  ExpectMatchesFixture("settings_window.png");
}

TEST_F(AccountWindowsScreenshotTest, TheSystemSettingsOnAPhone) {
  screen->OpenWindow(std::make_shared<Game::SystemSettingsWindow>(screen.get()));
  Frames(2);
  ExpectMatchesFixture("system_settings_window.png");
}

TEST_F(AccountWindowsScreenshotTest, TheSecurityCodeWindowWithACodeAndItsDeletionTime) {
  // The window is built from a message, so fixed bytes made here replace a server's answer and
  // keep the picture's input constant.
  Game::Message open(0, {1, 0, 0x65, 0x5F, 0x3B, 0x00});
  screen->OpenWindow(std::make_shared<Game::SecurityCodeWindow>(screen.get(), open));
  Frames(2);
  ExpectMatchesFixture("security_code_window.png");
}

}  // namespace
}  // namespace Nuvero::Testing
