// The start-up of the whole client against the local test server: the game data, the version
// check, the server list and the packs, up to the login screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <unistd.h>

#include "app/ClientFixture.h"
#include "core/Message.h"
#include "core/ModalDialogs.h"
#include "core/WebGLBridge.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/Server.h"
#include "platform/Config.h"
#include "platform/KeyCode.h"
#include "render/ResourceRequest.h"
#include "screens/CheckVersionScreen.h"
#include "screens/GameDataLoadTask.h"
#include "screens/LoginPCScreen.h"
#include "support/ManualClock.h"
#include "support/PortHold.h"
#include "testserver/HttpSite.h"
#include "testserver/TestServer.h"
#include "ui/Button.h"
#include "ui/LoadingProgressBar.h"
#include "ui/NoticeDialog.h"
#include "ui/StartupLoadingBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::Config;
using Game::CacheStore;
using Game::CheckVersionScreen;
using Game::DataCenter;
using Game::Utils;

class StartupFlowTest : public ClientTest {
 protected:
  void SetUp() override {
    savedTimeOut = Utils::timeOut;
    Config config;
    config.Set("dataUrl", site.BaseUrl());
    config.Set("serverListUrl", site.BaseUrl() + "serverlist.txt");
    config.Set("defaultHost", "127.0.0.1");
    Config::SetCurrent(config);
    ClientTest::SetUp();
    // The real game-data load of the start-up screens.
    DataCenter::SetGameDataLoader({});
  }
  void TearDown() override {
    EXPECT_TRUE(Game::GameDataLoadTask::WaitForLoads(std::chrono::seconds(30)));
    ClientTest::TearDown();
    Utils::SetPlatformReachability({});
    Config::SetCurrent(Config());
    Utils::timeOut = savedTimeOut;
  }

  // Runs frames until the condition holds; the workers fetch over loopback meanwhile.
  bool RunUntil(const std::function<bool()>& condition,
                std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  static bool OnLoginScreen() {
    return dynamic_cast<Game::LoginPCScreen*>(DataCenter::GetInstance().currentScreen.get()) != nullptr;
  }
  std::shared_ptr<CheckVersionScreen> CheckScreen() {
    return std::dynamic_pointer_cast<CheckVersionScreen>(DataCenter::GetInstance().currentScreen);
  }
  static size_t IndexOf(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<size_t>(std::find(paths.begin(), paths.end(), path) - paths.begin());
  }

  // Game ports of the list are 16-bit: the game server listens below 32768.
  static std::unique_ptr<Tools::TestServer> ListenBelow32768() {
    for (int port = 20000 + static_cast<int>(::getpid() % 9000);; port += 7) {
      try {
        return std::make_unique<Tools::TestServer>(port);
      } catch (const std::exception&) {
        if (port > 32000) throw;
      }
    }
  }

  std::unique_ptr<Tools::TestServer> gameServer = ListenBelow32768();
  Tools::HttpSite site{gameServer->Port()};
  int32_t savedTimeOut = 0;
};

TEST_F(StartupFlowTest, AColdStartFetchesEverythingAndHandsOverToTheLoginScreen) {
  host.Start(*root);
  auto check = CheckScreen();
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(RunUntil(OnLoginScreen));

  const auto paths = site.Requests();
  const size_t data = IndexOf(paths, "/arr_data_game.bin");
  const size_t text = IndexOf(paths, "/checkandroid.txt");
  const size_t list = IndexOf(paths, "/serverlist.txt");
  ASSERT_LT(list, paths.size());
  EXPECT_LT(data, text);
  EXPECT_LT(text, list);
  for (const auto& pack : Tools::HttpSite::PackNames())
    EXPECT_LT(text, IndexOf(paths, "/img/zoom4/" + pack)) << pack;

  // The sizes of this download are remembered: the next start fetches none of them again.
  EXPECT_EQ(CacheStore::ReadInt("arr_check_0"), static_cast<int32_t>(site.GameData().size()));
  EXPECT_EQ(CacheStore::ReadInt("arr_check_1"), static_cast<int32_t>(site.Pack("bitmapClient.zip").size()));
  EXPECT_EQ(CacheStore::ReadInt("arr_check_2"), static_cast<int32_t>(site.Pack("bitmapChar.zip").size()));
  EXPECT_EQ(CacheStore::ReadInt("arr_check_3"), static_cast<int32_t>(site.Pack("mapmini.zip").size()));
  EXPECT_TRUE(CacheStore::Read("client_icon_1").has_value());
  // The world map's picture and node marker, for the map window.
  EXPECT_TRUE(CacheStore::Read("mapmini_0").has_value());
  EXPECT_TRUE(CacheStore::Read("mapmini_1").has_value());
  EXPECT_TRUE(check->downloadsFinished);
  ASSERT_NE(check->loadingBar, nullptr);
  EXPECT_EQ(check->loadingBar->progressBar->progress, check->loadingBar->progressBar->maxProgress);
  // The list names the local server, marked to be used.
  auto& dataCenter = DataCenter::GetInstance();
  EXPECT_TRUE(RunUntil([&] { return dataCenter.currentServer != nullptr; }));
  EXPECT_EQ(dataCenter.ipServer, "127.0.0.1");
  EXPECT_EQ(dataCenter.portServer, gameServer->Port());
  EXPECT_TRUE(dataCenter.isGameDataLoaded);
  EXPECT_FALSE(dataCenter.mapTemplates.empty());
  // The background of the version check was released when it was left.
  EXPECT_EQ(check->backgroundImage, nullptr);
}

// The browser path: the same start-up, carried by the runner's routines on the main thread.
TEST_F(StartupFlowTest, TheBrowserPathFetchesTheStartUpFilesWithItsRoutines) {
  Engine::Platform::WebGLBridge::IsWebGLRuntime = true;
  host.Start(*root);
  auto check = CheckScreen();
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(RunUntil(OnLoginScreen));

  const auto paths = site.Requests();
  // The game data comes from the first place of the site that has it.
  const size_t data = IndexOf(paths, "/arr_data_game.bin");
  EXPECT_LT(IndexOf(paths, "/data/arr_data_game.bin"), data);
  const size_t text = IndexOf(paths, "/checkandroid.txt");
  ASSERT_LT(text, paths.size());
  EXPECT_LT(data, text);
  EXPECT_LT(text, IndexOf(paths, "/serverlist.txt"));
  for (const auto& pack : Tools::HttpSite::PackNames())
    EXPECT_LT(text, IndexOf(paths, "/img/zoom4/" + pack)) << pack;

  EXPECT_EQ(CacheStore::ReadInt("arr_check_1"), static_cast<int32_t>(site.Pack("bitmapClient.zip").size()));
  EXPECT_EQ(CacheStore::ReadInt("arr_check_2"), static_cast<int32_t>(site.Pack("bitmapChar.zip").size()));
  EXPECT_TRUE(CacheStore::Read("client_icon_1").has_value());
  EXPECT_TRUE(CacheStore::Read("arr_data_game").has_value());
  auto& dataCenter = DataCenter::GetInstance();
  EXPECT_TRUE(dataCenter.isGameDataLoaded);
  EXPECT_FALSE(dataCenter.mapTemplates.empty());
  EXPECT_TRUE(RunUntil([&] { return dataCenter.currentServer != nullptr; }));
  EXPECT_EQ(dataCenter.portServer, gameServer->Port());
  EXPECT_TRUE(check->downloadsFinished);
}

TEST_F(StartupFlowTest, WithoutNetworkTheRetryDialogWaitsLongerEachTime) {
  // Game data from an earlier start; the device reports no network and no host answers.
  CacheStore::Write("arr_data_game", site.GameData());
  Utils::SetPlatformReachability([] { return false; });
  Config config = Config::Current();
  config.Set("defaultHost", "");
  Config::SetCurrent(config);
  Utils::timeOut = 10000;

  host.Start(*root);
  auto check = CheckScreen();
  ASSERT_NE(check, nullptr);
  auto notice = [&] { return dynamic_cast<Game::NoticeDialog*>(check->GetTopWindow()); };
  ASSERT_TRUE(RunUntil([&] { return notice() != nullptr; }));
  EXPECT_EQ(notice()->Lines(), Game::Localization::Caption::cannotConnectLines);
  EXPECT_EQ(notice()->okButton->text, u"Thử lại");
  EXPECT_EQ(Utils::timeOut, 30000);
  EXPECT_EQ(IndexOf(site.Requests(), "/checkandroid.txt"), site.Requests().size());

  // Retry while still offline: the same dialog, 20 s more.
  Game::TouchRegion retry;
  retry.actionId = CheckVersionScreen::RetryActionId;
  notice()->OnClick(retry, 0, 0);
  EXPECT_EQ(notice(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return notice() != nullptr; }));
  EXPECT_EQ(Utils::timeOut, 50000);

  // Back online: the retry reaches the login screen.
  Utils::SetPlatformReachability({});
  notice()->OnClick(retry, 0, 0);
  EXPECT_TRUE(RunUntil(OnLoginScreen));
  EXPECT_EQ(Utils::timeOut, 50000);
}

TEST_F(StartupFlowTest, WithoutAnyGameDataThePlayerMayTryAgain) {
  site.SetGameDataAvailable(false);
  host.Start(*root);
  ASSERT_TRUE(RunUntil([] { return Game::ModalDialogs::IsOpen(); }));
  const auto* message = root->Dialogs()->CurrentMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Message, u"Không thể tải dữ liệu trò chơi. Nhấn OK để thử lại.");
  // Nothing goes on without the game data: no version check.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(DataCenter::IsDataReady());
  EXPECT_EQ(IndexOf(site.Requests(), "/checkandroid.txt"), site.Requests().size());

  site.SetGameDataAvailable(true);
  host.KeyDown(Engine::Platform::KeyCode::Return);
  EXPECT_TRUE(RunUntil(OnLoginScreen));
  EXPECT_TRUE(DataCenter::GetInstance().isGameDataLoaded);
}

// The data site is down at start-up and comes up 2 s later: the client tries again by itself,
// 1 s after the first failure, then 2 s after the second, and goes on to the login screen.
TEST_F(StartupFlowTest, ADataSiteThatComesUpLaterIsPickedUpWithoutARestart) {
  const int sitePort = site.Port();
  site.Stop();
  Tests::PortHold down(sitePort);
  Tests::ManualClock clock(Utils::DeviceTime());
  host.Start(*root);
  ASSERT_NE(CheckScreen(), nullptr);
  ASSERT_TRUE(RunUntil([] { return Game::ModalDialogs::IsOpen(); }));
  // Two seconds of the client's clock, a tenth of a second each frame: one retry so far.
  auto& data = DataCenter::GetInstance();
  for (int frame = 0; frame < 20; ++frame) {
    clock.Advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(RunUntil([&] { return data.gameDataRetryPending || data.isGameDataLoaded; }));
  }
  EXPECT_EQ(data.gameDataRetry.Attempts(), 2);
  EXPECT_FALSE(data.isGameDataLoaded);

  down.Release();
  Tools::HttpSite revived(gameServer->Port(), sitePort);
  for (int frame = 0; frame < 50 && !data.isGameDataLoaded; ++frame) {
    clock.Advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(RunUntil([&] { return data.gameDataRetryPending || data.isGameDataLoaded; }));
  }
  ASSERT_TRUE(data.isGameDataLoaded);
  // The version check and the packs follow, the client's clock going on.
  EXPECT_TRUE(RunUntil([&] {
    clock.Advance(std::chrono::milliseconds(100));
    return OnLoginScreen();
  }));
  // The notice went with the retry that found the site.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(Game::ModalDialogs::IsOpen());
  EXPECT_EQ(data.gameDataRetry.Attempts(), 0);
}

// A client that shuts down while the start-up packs are still being fetched waits for their
// threads: none is left to run on while the process exits.
TEST_F(StartupFlowTest, AShutDownDuringThePackDownloadsLeavesNoStartUpThreadRunning) {
  // Game data from an earlier start; the data site is gone, so each pack is tried again after a
  // pause of a second.
  CacheStore::Write("arr_data_game", site.GameData());
  const int sitePort = site.Port();
  site.Stop();
  const Tests::PortHold down(sitePort);
  host.Start(*root);
  auto check = CheckScreen();
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !check->downloads.empty(); }));
  host.End();
  EXPECT_TRUE(CheckVersionScreen::WaitForStartupTasks(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace Nuvero::Testing
