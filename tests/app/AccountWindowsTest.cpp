// The login screen's account windows in the whole client against the local test server:
// the server picker, the saved accounts, the password change, the security code and the
// resolution choice.
#include <gtest/gtest.h>

#include <functional>

#include "LoginFlowFixture.h"
#include "app/GameCanvas.h"
#include "core/BuildFlags.h"
#include "core/Message.h"
#include "core/ModalDialogs.h"
#include "data/GameSettings.h"
#include "data/SealedSecret.h"
#include "platform/KeyCode.h"
#include "platform/MessageBoxRenderer.h"
#include "screens/ChangePasswordWindow.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SavedAccountsWindow.h"
#include "screens/SecurityCodeWindow.h"
#include "screens/SelectCharScreen.h"
#include "screens/ServerListLoadTask.h"
#include "screens/ServerListWindow.h"
#include "screens/SystemSettingsWindow.h"

namespace Nuvero::Testing {
namespace {

using Game::CacheStore;
using Game::Server;
using Game::TouchRegion;

class AccountWindowsTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    Game::SecurityCodeWindow::ResetForTests();
  }
  void TearDown() override {
    Game::Utils::SetConnectAttempt({});
    Game::SecurityCodeWindow::ResetForTests();
    Game::BuildFlags::Reset();
    LoginFlowFixture::TearDown();
  }
  static std::shared_ptr<Server> Listed(const char16_t* name, int32_t port, const char16_t* tag = u"") {
    auto server = std::make_shared<Server>();
    server->name = name;
    server->ip = "127.0.0.1";
    server->port = port;
    server->TEXT = tag;
    return server;
  }
  static std::shared_ptr<Game::ArrayServer> Group(const char16_t* name,
                                                  std::vector<std::shared_ptr<Server>> servers) {
    auto group = std::make_shared<Game::ArrayServer>();
    group->nameServers = name;
    group->servers = std::move(servers);
    return group;
  }
  template <typename WindowType>
  std::shared_ptr<WindowType> Top(Game::MainScreen& screen) {
    return std::dynamic_pointer_cast<WindowType>(screen.GetTopWindowShared());
  }
  static void Click(Game::UiContainer& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 1, 1, nullptr, &window), 0, 0);
  }
  static std::vector<std::u16string> Names(const std::vector<std::shared_ptr<Server>>& servers) {
    std::vector<std::u16string> names;
    for (const auto& server : servers) names.push_back(server->name + u"|" + server->TEXT);
    return names;
  }
  // The security code window's open message.
  static Game::Message OpenMessage(bool hasCode, bool isUnlocked) {
    return Game::Message(0, {static_cast<uint8_t>(hasCode), static_cast<uint8_t>(isUnlocked), 0, 0, 0, 0});
  }
  bool LogIn(const std::shared_ptr<LoginPCScreen>& login) {
    login->usernameTextBox->SetText(u"demo");
    login->passwordTextBox->SetText(u"demo");
    login->OnAction(LoginPCScreen::EnterGameAction, {}, nullptr);
    return FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; });
  }
};

TEST_F(AccountWindowsTest, TheServerPickerChoosesAServerOfAnotherGroup) {
  // Nothing is probed for real: every status reads "Bảo trì".
  Game::Utils::SetConnectAttempt([](const std::string&, int32_t, int32_t) { return false; });
  auto s1 = Listed(u"Một", 1, u"NEW");
  auto s2 = Listed(u"Hai", 2);
  auto s3 = Listed(u"Ba", 3, u"hot");
  auto twin = Listed(u"Ba bis", 3, u"HOT");
  auto& data = DataCenter::GetInstance();
  // The start-up list load applies the built-in list (and chooses its server) once; the test's
  // list comes after it, and a load still under way applies nothing.
  const auto local = data.currentServer;
  FrameUntil([&] { return !data.arrayServers.empty(); }, 200);
  Game::ServerListLoadTask::ResetForTests();
  data.SetServer(local);
  data.arrayServers = {Group(u"Nhóm A", {s1, s2}), Group(u"Nhóm B", {s3, twin})};
  CacheStore::WriteUTF("arr_server", std::string_view("127.0.0.1:2"));
  auto login = ShowLogin();
  login->OnAction(LoginPCScreen::ServerPickerAction, {}, nullptr);
  auto picker = Top<Game::ServerListWindow>(*login);
  ASSERT_NE(picker, nullptr);

  // The server played last first, then the tagged ones (one per address), then the current one.
  ASSERT_EQ(picker->serverGroups.size(), 3u);
  EXPECT_EQ(picker->serverGroups[0]->nameServers, u"Đề cử");
  EXPECT_EQ(Names(picker->serverGroups[0]->servers),
            (std::vector<std::u16string>{u"Hai|LẦN TRƯỚC", u"Một|NEW", u"Ba|hot", u"Local|"}));
  EXPECT_EQ(picker->serverGroups[1]->nameServers, u"Nhóm B");
  EXPECT_EQ(picker->serverGroups[1]->servers, (std::vector<std::shared_ptr<Server>>{twin, s3}));
  EXPECT_EQ(picker->serverGroups[2]->servers, (std::vector<std::shared_ptr<Server>>{s2, s1}));

  // Group "Nhóm B", its second row: the window waits, ignores further taps, then reports.
  picker->statusCheck->Join();
  picker->tabBar->tabStrip->selectedIndex = 1;
  Click(*picker, Game::ServerListWindow::GroupTabAction);
  EXPECT_EQ(picker->SelectedGroup(), 1);
  picker->statusCheck->Join();
  Frame();
  EXPECT_EQ(s3->GetName(), u"Ba (Bảo trì)");
  EXPECT_EQ(s1->STR_STATUS, u"");  // only the group shown is probed
  picker->SelectedListView()->selectedIndex = 1;
  Click(*picker, Game::ServerListWindow::ServerRowAction);
  picker->SelectedListView()->selectedIndex = 0;
  Click(*picker, Game::ServerListWindow::ServerRowAction);
  EXPECT_EQ(picker->selectedServerIndex, 1);
  EXPECT_TRUE(s1->TEXT.empty() && s2->TEXT.empty() && s3->TEXT.empty() && twin->TEXT.empty());
  EXPECT_TRUE(login->HasWindow(picker.get()));
  ASSERT_TRUE(FrameUntil([&] { return !login->HasWindow(picker.get()); }, 10));
  EXPECT_EQ(data.currentServer, s3);
  EXPECT_EQ(CacheStore::ReadUTF("arr_server").value_or(u""), u"127.0.0.1:3");

  // The next opening shows it first as the server played last; no server is tagged any more.
  login->OnAction(LoginPCScreen::ServerPickerAction, {}, nullptr);
  auto again = Top<Game::ServerListWindow>(*login);
  ASSERT_NE(again, nullptr);
  again->statusCheck->Join();
  EXPECT_EQ(Names(again->serverGroups[0]->servers), (std::vector<std::u16string>{u"Ba|LẦN TRƯỚC"}));
}

TEST_F(AccountWindowsTest, DeletingSavedAccountsRewritesTheRecordAndTheLastReportsNone) {
  ASSERT_TRUE(Game::AccountRecords::WriteSavedAccounts({{u"an", u"pw-an"}, {u"bình", u"pw-bình"}}));
  auto login = ShowLogin();
  ASSERT_EQ(login->savedAccounts.size(), 2u);
  EXPECT_EQ(login->usernameTextBox->GetText(), u"bình");
  login->OnAction(LoginPCScreen::SavedAccountsAction, {}, nullptr);
  auto window = Top<Game::SavedAccountsWindow>(*login);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->deleteButtons.size(), 2u);

  Click(*window, Game::SavedAccountsWindow::FirstDeleteAction);
  // The login screen's own list lost the account, and the record was written again.
  ASSERT_EQ(login->savedAccounts.size(), 1u);
  EXPECT_EQ(login->savedAccounts[0][0], u"bình");
  auto stored = Game::AccountRecords::LoadSavedAccounts();
  EXPECT_EQ(stored.accounts, login->savedAccounts);
  EXPECT_EQ(window->closeDelay, 0);
  // Row 1 is gone: its delete region does nothing.
  Click(*window, Game::SavedAccountsWindow::FirstDeleteAction + 1);
  EXPECT_EQ(login->savedAccounts.size(), 1u);

  Click(*window, Game::SavedAccountsWindow::FirstDeleteAction);
  EXPECT_TRUE(login->savedAccounts.empty());
  EXPECT_EQ(CacheStore::Read("arr_acc").value_or(std::vector<uint8_t>{9}),
            (std::vector<uint8_t>{0x00, 0x00}));
  EXPECT_EQ(window->pickedIndex, -1);
  ASSERT_TRUE(FrameUntil([&] { return !login->HasWindow(window.get()); }, 10));
  EXPECT_EQ(login->usernameTextBox->GetText(), u"");
  EXPECT_EQ(login->passwordTextBox->GetText(), u"");
}

TEST_F(AccountWindowsTest, APickedSavedAccountFillsTheLoginBoxes) {
  ASSERT_TRUE(Game::AccountRecords::WriteSavedAccounts({{u"an", u"pw-an"}, {u"bình", u"pw-bình"}}));
  auto login = ShowLogin();
  login->OnAction(LoginPCScreen::SavedAccountsAction, {}, nullptr);
  auto window = Top<Game::SavedAccountsWindow>(*login);
  ASSERT_NE(window, nullptr);
  window->listView->selectedIndex = 0;
  Click(*window, Game::SavedAccountsWindow::RowAction);
  ASSERT_TRUE(FrameUntil([&] { return !login->HasWindow(window.get()); }, 10));
  EXPECT_EQ(login->usernameTextBox->GetText(), u"an");
  EXPECT_EQ(login->passwordTextBox->GetText(), u"pw-an");
}

TEST_F(AccountWindowsTest, ThePasswordChangeGoesOutOnANewConnection) {
  auto login = ShowLogin();
  login->OnAction(LoginPCScreen::ChangePasswordAction, {}, nullptr);
  auto window = Top<Game::ChangePasswordWindow>(*login);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Game::ChangePasswordWindow::GetInstance(), window.get());
  EXPECT_EQ(window->accountInput->maxLength, 16);
  // Empty boxes still send the request, with empty texts.
  Click(*window, Game::ChangePasswordWindow::ConfirmAction);
  ASSERT_TRUE(FrameUntil([&] { return FramesOf(-123, -124).size() == 1; }));
  const auto& data = DataCenter::GetInstance();
  auto frame = FramesOf(-123, -124)[0];
  // Sub-command, three empty strings (a 0 marker and a 0 length each), the two versions.
  std::vector<uint8_t> expected = {0x84, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int32_t version : {data.VER1, data.VER2})
    for (int shift = 24; shift >= 0; shift -= 8) expected.push_back(static_cast<uint8_t>(version >> shift));
  EXPECT_EQ(frame.payload, expected);
  EXPECT_TRUE(login->HasWindow(window.get()));  // the window stays for the server's answer

  window->accountInput->SetText(u"demo");
  window->oldPasswordInput->SetText(u"demo");
  window->newPasswordInput->SetText(u"mới 123");
  Click(*window, Game::ChangePasswordWindow::ConfirmAction);
  ASSERT_TRUE(FrameUntil([&] { return FramesOf(-123, -124).size() == 2; }));
  frame = FramesOf(-123, -124)[1];
  EXPECT_GT(frame.connection, FramesOf(-123, -124)[0].connection);
  Game::DataReader body(std::vector<uint8_t>(frame.payload.begin() + 1, frame.payload.end()));
  EXPECT_EQ(body.ReadUTF(), u"demo");
  EXPECT_EQ(body.ReadUTF(), u"demo");
  EXPECT_EQ(body.ReadUTF(), u"mới 123");
  EXPECT_EQ(body.dis->ReadInt32(), data.VER1);
  EXPECT_EQ(body.dis->ReadInt32(), data.VER2);
  EXPECT_EQ(window->username, u"demo");
  EXPECT_EQ(window->newPassword, u"mới 123");
}

TEST_F(AccountWindowsTest, TheRememberedSecurityCodeIsSentAgainOnlyToItsOwnServer) {
  auto login = ShowLogin();
  ASSERT_TRUE(LogIn(login));
  Game::Character::GetInstance()->idEntity = 77;
  auto select = Current<Game::SelectCharScreen>();
  // Unlock with "Lưu và tự mở khóa trên thiết bị này" checked.
  auto open = OpenMessage(true, false);
  auto window = std::make_shared<Game::SecurityCodeWindow>(select.get(), open);
  EXPECT_EQ(window->unlockButton->text, u"Mở khóa");
  window->codeTextBox->SetText(u"2468");
  Click(*window, Game::SecurityCodeWindow::UnlockAction);
  ASSERT_TRUE(FrameUntil([&] { return FramesOf(-123, -47).size() == 1; }));
  // The server reports the character unlocked: the code is remembered, sealed.
  auto unlocked = OpenMessage(true, true);
  auto after = std::make_shared<Game::SecurityCodeWindow>(select.get(), unlocked);
  EXPECT_EQ(after->unlockButton->text, u"Đã mở");
  EXPECT_TRUE(after->unlockButton->isDisabled);
  const auto stored = CacheStore::ReadUTF("aupro77");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(Game::SealedSecret::IsSealed(*stored));
  EXPECT_EQ(stored->find(u"2468"), std::u16string::npos);

  // The next login asks for it: it goes out by itself, action 2 and the code.
  Game::SecurityCodeWindow::TryAutoUnlock();
  ASSERT_TRUE(FrameUntil([&] { return FramesOf(-123, -47).size() == 2; }));
  const auto again = FramesOf(-123, -47)[1];
  Game::DataReader body(std::vector<uint8_t>(again.payload.begin() + 1, again.payload.end()));
  EXPECT_EQ(body.dis->ReadSByte(), 2);
  EXPECT_EQ(body.ReadUTF(), u"2468");

  // On another server the same character's code stays on the device.
  auto& data = DataCenter::GetInstance();
  data.portServer = static_cast<int16_t>(data.portServer + 1);
  EXPECT_FALSE(Game::SecurityCodeWindow::ReadRememberedCode(77).has_value());
  Game::SecurityCodeWindow::TryAutoUnlock();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(FramesOf(-123, -47).size(), 2u);
}

TEST_F(AccountWindowsTest, ChoosingNineSixtyByFourFortyStoresItAndStartsTheFlowAgain) {
  Game::BuildFlags::SetPlatform(false, false);
  auto login = ShowLogin();
  login->OnAction(LoginPCScreen::SystemSettingsAction, {}, nullptr);
  auto window = Top<Game::SystemSettingsWindow>(*login);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->height, 186);
  ASSERT_EQ(window->resolutionGroup->buttons.size(), 5u);
  // The size already in force changes nothing.
  auto* inForce = window->resolutionGroup->buttons[1];
  inForce->OnClick(TouchRegion(Game::SystemSettingsWindow::ResolutionAction, 0, 0, 1, 1, nullptr, inForce), 0,
                   0);
  EXPECT_FALSE(CacheStore::Read("arr_screen").has_value());
  EXPECT_EQ(DataCenter::GetInstance().currentScreen, login);

  auto* choice = window->resolutionGroup->buttons[2];
  choice->OnClick(TouchRegion(Game::SystemSettingsWindow::ResolutionAction, 0, 0, 1, 1, nullptr, choice), 0,
                  0);
  EXPECT_EQ(CacheStore::Read("arr_screen").value_or(std::vector<uint8_t>{}),
            (std::vector<uint8_t>{0x03, 0xC0, 0x02, 0x80}));
  EXPECT_EQ(CacheStore::ReadScreenSize(), (Engine::Platform::Vector2Int{960, 640}));
  EXPECT_NE(dynamic_cast<Game::CheckVersionScreen*>(DataCenter::GetInstance().currentScreen.get()), nullptr);
  Frame();
  EXPECT_EQ(host.ScreenWidth(), 960);
  EXPECT_EQ(host.ScreenHeight(), 640);
}

// A player's tap at a point of the screen, in game units, with a tick between press and release.
void TapAt(int32_t x, int32_t y, const std::function<void()>& tick) {
  Main::ActiveCanvas()->OnPointerPressed(x, y);
  tick();
  Main::ActiveCanvas()->OnPointerReleased(x, y);
}

TEST_F(AccountWindowsTest, ATapOnADrawnRowOfTheServerListOrTheSavedAccountsPicksThatRow) {
  Game::Utils::SetConnectAttempt([](const std::string&, int32_t, int32_t) { return false; });
  auto& data = DataCenter::GetInstance();
  FrameUntil([&] { return !data.arrayServers.empty(); }, 200);
  Game::ServerListLoadTask::ResetForTests();
  CacheStore::Delete("arr_server");
  ASSERT_TRUE(Game::AccountRecords::WriteSavedAccounts({{u"an", u"pw-an"}, {u"bình", u"pw-bình"}}));
  auto login = ShowLogin();
  const auto tick = [this] { Frame(); };
  // Rows are drawn one under the other from the list's top: (list x + width / 2, list y + row
  // height * i + half a row). Below the last row and across a row's width nothing else is hit.
  struct Case {
    int32_t row;
    int32_t below;  // pixels under the row's middle
    int32_t picked;
  };
  const std::vector<Case> cases = {{0, 0, 0}, {1, 0, 1}, {1, 30, -1}, {3, 0, -1}};
  for (const auto& c : cases) {
    data.arrayServers = {Group(u"Nhóm A", {Listed(u"Một", 1), Listed(u"Hai", 2)})};
    login->OnAction(LoginPCScreen::ServerPickerAction, {}, nullptr);
    auto picker = Top<Game::ServerListWindow>(*login);
    ASSERT_NE(picker, nullptr);
    // The probes ask the main thread for addresses: they end while it runs frames.
    ASSERT_TRUE(FrameUntil([&] { return !picker->statusCheck->IsAlive(); }, 200));
    // The group of the list, whose rows are its two servers.
    picker->tabBar->tabStrip->selectedIndex = 1;
    Click(*picker, Game::ServerListWindow::GroupTabAction);
    ASSERT_TRUE(FrameUntil([&] { return !picker->statusCheck->IsAlive(); }, 200));
    for (int i = 0; i < 30; ++i) Frame();
    const auto view = picker->SelectedListView();
    TapAt(picker->GetScreenX() + view->cx + view->width / 2,
          picker->GetScreenY() + view->cy + c.row * view->itemSize + view->itemSize / 2 + c.below, tick);
    Frame();
    EXPECT_EQ(picker->selectedServerIndex, c.picked < 0 ? Game::ServerListWindow::ChosenAction : c.picked)
        << "row " << c.row << " +" << c.below;
    login->CloseWindow(picker.get());

    login->OnAction(LoginPCScreen::SavedAccountsAction, {}, nullptr);
    auto accounts = Top<Game::SavedAccountsWindow>(*login);
    ASSERT_NE(accounts, nullptr);
    for (int i = 0; i < 30; ++i) Frame();
    const auto list = accounts->listView;
    // Left of the delete buttons.
    TapAt(accounts->GetScreenX() + list->cx + 20,
          accounts->GetScreenY() + list->cy + c.row * list->itemSize + list->itemSize / 2 + c.below, tick);
    Frame();
    EXPECT_EQ(accounts->pickedIndex, c.picked < 0 ? Game::SavedAccountsWindow::ChosenAction : c.picked)
        << "account row " << c.row << " +" << c.below;
    login->CloseWindow(accounts.get());
  }
}

TEST_F(AccountWindowsTest, ThePasswordBoxsTextDialogShowsStarsAndHandsOverTheRealText) {
  // Text entry through the platform's dialog (the settings' second choice), as on a phone.
  Game::GameSettings::GetInstance().WriteByte(9, 1);
  auto login = ShowLogin();
  for (int i = 0; i < 10; ++i) Frame();
  // A tap on the password box, left of its eye.
  const auto box = login->passwordTextBox;
  Main::ActiveCanvas()->OnPointerPressed(box->cx + 20, box->cy + box->height / 2);
  Frame();
  Main::ActiveCanvas()->OnPointerReleased(box->cx + 20, box->cy + box->height / 2);
  ASSERT_TRUE(FrameUntil([] { return Game::ModalDialogs::IsOpen(); }, 20));
  for (char16_t c : std::u16string(u"bí mật9")) host.KeyDown(0, c);
  Frame();
  Frame();
  auto* renderer = Main::Instance()->Dialogs()->Renderer();
  ASSERT_TRUE(renderer->IsTextInput());
  EXPECT_EQ(renderer->FieldText(), "*******");
  ExpectShotNearFixture(host, "password_text_dialog.png", 1000);
  host.KeyDown(Engine::Platform::KeyCode::Return);
  ASSERT_TRUE(FrameUntil([&] { return box->GetText() == u"bí mật9"; }, 10));
  EXPECT_FALSE(Game::ModalDialogs::IsOpen());
}

}  // namespace
}  // namespace Nuvero::Testing
