// A whole play-through of the sample world as `make run` serves it, from the login screen to
// the game menu: every picture the client asks for on the way is there (no fallback draw), and
// the screens look as their committed 1280 x 720 pictures show them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/MainThread.h"
#include "features/SampleVillageFixture.h"
#include "features/items/BagTabWindow.h"
#include "features/items/CharacterWindow.h"
#include "features/quests/GameMenuWindow.h"
#include "render/FallbackDraws.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "screens/ServerListWindow.h"
#include "testserver/MapScript.h"

namespace Nuvero::Testing {
namespace {

using Game::FallbackDraws;

class PlayThroughPicturesTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // The village as `make run` has it: its monster, shopkeeper, ground item and other player.
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{
        Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt")});
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
    FallbackDraws::Reset();
  }
  template <typename Window>
  Window* Top() const {
    return dynamic_cast<Window*>(DataCenter::GetInstance().currentScreen->topWindow);
  }
  static std::string MissingList() {
    std::string text;
    for (const auto& name : FallbackDraws::Missing()) text += name + " ";
    return text;
  }
  void CloseTop() {
    auto* screen = DataCenter::GetInstance().currentScreen.get();
    screen->CloseWindow(screen->topWindow);
    Settle();
  }
};

TEST_F(PlayThroughPicturesTest, FromTheLoginToTheGameMenuEveryPictureIsThere) {
  const auto local = DataCenter::GetInstance().currentServer;
  auto login = ShowLogin();
  SettleScreen();
  ExpectMatchesFixture("play_login.png");

  // The picker as at a player's first start: the server the start-up list chose is current. The
  // start-up threads (the list's load among them) have ended and handed over what they found, so
  // that none of it lands after the choice below.
  ASSERT_TRUE(Game::CheckVersionScreen::WaitForStartupTasks(std::chrono::seconds(30)));
  Engine::Platform::MainThread::ExecutePending();
  const auto& groups = DataCenter::GetInstance().arrayServers;
  ASSERT_FALSE(groups.empty());
  ASSERT_FALSE(groups.back()->servers.empty());
  DataCenter::GetInstance().SetServer(groups.back()->servers.back());
  login->OnAction(Game::LoginPCScreen::ServerPickerAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::ServerListWindow>() != nullptr; }));
  Settle();
  ExpectMatchesFixture("play_server_list.png");
  CloseTop();

  // Back to the local one.
  DataCenter::GetInstance().SetServer(local);

  login->usernameTextBox->SetText(u"demo");
  login->passwordTextBox->SetText(u"demo");
  login->OnAction(Game::LoginPCScreen::EnterGameAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; }));
  auto select = Current<Game::SelectCharScreen>();
  SettleScreen();
  ExpectMatchesFixture("play_select.png");

  // A new character: its introduction, then the village.
  select->OnAction(Game::SelectCharScreen::CreateAction, {}, nullptr);
  select->SelectLook(1);
  select->nameTextBox->SetText(u"Sakura");
  select->OnAction(Game::SelectCharScreen::CreateAction, {}, nullptr);
  ASSERT_TRUE(ReadStoryIntoGame());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  LeaveTheGuidedTasks();
  SettleScreen();
  ExpectMatchesFixture("play_village.png");

  ASSERT_EQ(Get("/click?id=7004")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::BagWindow>() != nullptr; }));
  SettleIcons();
  ExpectMatchesFixture("play_bag.png");
  CloseTop();

  ASSERT_EQ(Get("/click?id=1001")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::CharacterWindow>() != nullptr; }));
  SettleIcons();
  ExpectMatchesFixture("play_character.png");
  CloseTop();

  ASSERT_EQ(Get("/click?id=1012")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::GameMenuWindow>() != nullptr; }, 60));
  Settle();

  EXPECT_EQ(FallbackDraws::Count(), 0) << MissingList();
  EXPECT_EQ(Get("/state")["fallbackDraws"], 0);
}

}  // namespace
}  // namespace Nuvero::Testing
