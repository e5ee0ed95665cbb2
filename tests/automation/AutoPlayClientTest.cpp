// Auto-play in the whole client against the local test server: the guide lines over the village
// in a painted frame, and the bytes of the automatic pick-up, the HP threshold's potion and the
// wine at the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "views/ScreenshotCompare.h"
#include "world/Character.h"
#include "world/ItemMap.h"

namespace Nuvero::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

// The player between an NPC, another player, a ground item (the sample world's potion) and a wolf.
const char* const Village =
    "map 0\nzone 0\nspawn 600 380\nsample village\n"
    "mob 1 0 1000 380 1000\n"
    "npc 2 380 380\n"
    "char 2001 Hinata 820 380\n"
    "item 77 1 480 380\n";

class AutoPlayClientTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    PaintSampleWorld();
    ASSERT_FALSE(data.mobTemplates.empty());
    data.mobTemplates[0]->speedMove = 0;
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    server.AddResponder([this](const ClientFrame& frame) {
      {
        std::lock_guard lock(framesMutex);
        if (frame.cmd == 59 || frame.cmd == 116) received.push_back(frame.raw);
      }
      return world->Answer(frame);
    });
    data.dataWayPoint = world->WayPointRows();
  }
  void TearDown() override {
    BridgedLoginFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::vector<Bytes> Received() {
    // The client's sending thread and the server's reader take their time.
    for (int i = 0; i < 20; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(framesMutex);
    auto frames = std::move(received);
    received.clear();
    return frames;
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  std::mutex framesMutex;
  std::vector<Bytes> received;
};

TEST_F(AutoPlayClientTest, GuideLinesOverTheVillageAndItemRequestsAtTheServer) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady() && Screen()->vItemMap.size() == 1; }, 300));
  for (int i = 0; i < 30; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const auto settings = Game::SettingsTab::GetInstance();
  auto& block = settings->autoSettings;
  block[103] = block[104] = block[105] = 0;
  Screen()->isHudHidden = true;
  Screen()->weatherParticles.clear();
  Frame();
  int w = 0, h = 0;
  const auto pixels = ShotOf(host, "guide_lines_village.png", w, h);
  ASSERT_FALSE(pixels.empty());
  // The bodies' idle frames go on from the arrival: only the band of the lines is exact.
  EXPECT_EQ(ChannelsOffFixtureOutside("guide_lines_village.png", pixels, w, h, {{0, 250, w, 220, "bodies"}}),
            0u);

  // Another player's ground item is tried once and never asked for; the player's own is.
  Received();
  const auto ground = Screen()->vItemMap[0];
  ground->idChar = 99;
  Screen()->PickUpItemMap(ground);
  EXPECT_TRUE(Received().empty());
  Screen()->vItemMapPickUp.clear();
  ground->idChar = -1;
  Screen()->PickUpItemMap(ground);
  Screen()->PickUpItemMap(ground);
  EXPECT_EQ(Received(), (std::vector<Bytes>{{0x3B, 0x00, 0x02, 0x00, 0x4D}}));

  // In passing: the scrap at the player's feet is tried and never asked for, the valuable item
  // beside it is left to the valuable-items filter, which asks for it once and holds pick-ups back.
  auto& templates = DataCenter::GetInstance().itemTemplates;
  while (templates.size() <= 285)
    templates.push_back(std::make_shared<Game::ItemTemplate>(static_cast<int32_t>(templates.size())));
  const auto player = Game::Character::GetInstance();
  const auto lying = [&](int16_t templateId, int16_t id, int32_t dx) {
    auto ground = std::make_shared<Game::ItemMap>();
    ground->item = std::make_shared<Game::Item>(templateId);
    ground->idEntity = id;
    ground->idChar = -1;
    ground->cx = player->cx + dx;
    ground->cy = player->cy;
    Screen()->vItemMap.push_back(ground);
    return ground;
  };
  const auto scrap = lying(244, 90, 0);
  const auto valuable = lying(223, 91, 10);
  EXPECT_TRUE(Received().empty());
  EXPECT_NE(std::find(Screen()->vItemMapPickUp.begin(), Screen()->vItemMapPickUp.end(), scrap),
            Screen()->vItemMapPickUp.end());
  block[25] = Game::SettingsTab::Off;
  Screen()->PickUpItemMap(valuable);
  EXPECT_TRUE(Received().empty());
  Screen()->vItemMapPickUp.clear();
  block[25] = 0;
  Screen()->PickUpItemMap(valuable);
  EXPECT_EQ(Screen()->pickupCooldown, 999);
  EXPECT_EQ(Received(), (std::vector<Bytes>{{0x3B, 0x00, 0x02, 0x00, 0x5B}}));
  std::erase(Screen()->vItemMap, scrap);
  std::erase(Screen()->vItemMap, valuable);

  // Below half of its hit points the player drinks the HP potion of cell 4 once, then waits.
  templates[20]->type = 22;
  auto potion = std::make_shared<Game::Item>(20);
  potion->SetAmount(5);
  potion->index = 4;
  auto& cells = player->arrItemBag;
  ASSERT_GT(cells.size(), 6u);
  cells[4] = potion;
  block[0] = 0;
  block[10] = 9;
  player->hpFull = 1000;
  player->hp = 499;
  EXPECT_EQ(Received(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x04}}));
  EXPECT_TRUE(Received().empty()) << "the potion's 50 ticks";
  player->hp = player->hpFull;
  block[0] = Game::SettingsTab::Off;

  // Wine in cell 6 is drunk once; not with automatic wine off.
  auto wine = std::make_shared<Game::Item>(285);
  wine->SetAmount(1);
  wine->index = 6;
  cells[6] = wine;
  block[6] = Game::SettingsTab::Off;
  Screen()->UseWine(false);
  EXPECT_TRUE(Received().empty());
  block[6] = 0;
  Screen()->UseWine(false);
  Screen()->UseWine(false);
  EXPECT_EQ(Received(), (std::vector<Bytes>{{0x74, 0x00, 0x02, 0x00, 0x06}}));
}

}  // namespace
}  // namespace Nuvero::Testing
