// Auto-play in the whole client against the local test server: the guide lines over the village
// in a painted frame, and the bytes of the automatic pick-up, the HP threshold's potion and the
// wine at the server; the quiet potion, food and welfare requests of the auto-play cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "automation/AutoPlay.h"
#include "core/NamedSignals.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "features/events/PhucLoiWindow.h"
#include "features/shops/ShopWindows.h"
#include "game/GameScreen.h"
#include "gamedata/SampleWorld.h"
#include "screens/SettingsTab.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "testserver/ShopCounter.h"
#include "testserver/WelfareDesk.h"
#include "ui/ScreenNotices.h"
#include "views/ScreenshotCompare.h"
#include "world/Character.h"
#include "world/ItemMap.h"

namespace Nuvero::Testing::AutoPlayClientTestFile {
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
  // The map's name shows for 100 ticks from the arrival, and the village's leaves and sparkles
  // drift on with every frame; how many frames the arrival and the ground item take varies with
  // the load: none of them is in the picture.
  Screen()->weatherParticles.clear();
  Screen()->mapAmbientEffects.clear();
  Game::MapNameBanner::GetInstance().Clear();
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

TEST_F(AutoPlayClientTest, TheCycleBuysPotionsAndFoodAndClaimsWelfareWithoutAWindow) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  // The shops and the welfare desk of the test server; the pharmacy's supplies come from the
  // served world's templates, which the client takes over.
  Tools::ShopCounter shops;
  shops.SetStart({0, 100000, 0, 0}, {}, 30);
  Tools::WelfareDesk welfare;
  server.AddResponder([&](const ClientFrame& frame) {
    auto answers = shops.Answer(frame);
    for (auto& answer : welfare.Answer(frame)) answers.push_back(std::move(answer));
    return answers;
  });
  auto& data = DataCenter::GetInstance();
  const auto served = Tools::SampleWorld::Served();
  for (size_t id = Tools::SampleWorld::FirstBoughtHpPotion; id <= Tools::SampleWorld::BoughtFood35; ++id) {
    while (data.itemTemplates.size() <= id)
      data.itemTemplates.push_back(
          std::make_shared<Game::ItemTemplate>(static_cast<int32_t>(data.itemTemplates.size())));
    data.itemTemplates[id]->type = served.items[id].type;
    data.itemTemplates[id]->levelNeed = served.items[id].levelNeed;
    data.itemTemplates[id]->isXepChong = true;
  }
  data.exps = std::vector<int64_t>(100, 1);
  const auto player = Game::Character::GetInstance();
  player->exp = 57;
  ASSERT_EQ(player->Level(), 57);
  ASSERT_EQ(Screen()->hpPotionCount + Screen()->mpPotionCount + Screen()->foodCount, 0) << "an empty bag";

  // The automation's clock moves a cycle's 100 ms a frame; it stands while a quiet request waits
  // for the server and while a purchase sent has not come back, so the local server is on time.
  constexpr int64_t Step = 100;
  // It goes on from the real time at which the cycle has been waiting since the login.
  int64_t now = Game::AutoPlay::Now();
  Game::AutoPlay::clock = [&now] { return now; };
  Game::NamedSignals::clock = [&now] { return now; };
  const auto waiting = [] {
    for (int32_t function : {1, 5, 88})
      if (Game::NamedSignals::Get(Game::AutoPlay::OpenFunctionSignal(function))->isWait) return true;
    return false;
  };
  struct Request {
    int64_t time;
    std::string hex;
  };
  std::vector<Request> requests;
  size_t seen = server.Frames().size();
  bool windowSeen = false;
  const auto run = [&](int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames && !done(); ++i) {
      Frame();
      const auto all = server.Frames();
      for (; seen < all.size(); ++seen) {
        const auto& frame = all[seen];
        if (frame.cmd != 121 && frame.cmd != 122 && frame.cmd != -123) continue;
        requests.push_back({now, Tools::ToHex(frame.raw)});
      }
      const auto* top = Screen()->GetTopWindow();
      windowSeen = windowSeen || dynamic_cast<const Game::ShopWindow*>(top) != nullptr ||
                   dynamic_cast<const Game::PhucLoiWindow*>(top) != nullptr;
      const int bought =
          (Screen()->hpPotionCount > 0) + (Screen()->mpPotionCount > 0) + (Screen()->foodCount > 0);
      const auto purchases = std::count_if(requests.begin(), requests.end(),
                                           [](const Request& r) { return r.hex.rfind("79", 0) == 0; });
      if (!waiting() && purchases <= bought) {
        now += Step;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  };
  const auto hexes = [&] {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(r.hex);
    return out;
  };
  auto& block = Game::SettingsTab::GetInstance()->autoSettings;
  block[100 + Game::AutoPlay::BuyPotionsSwitch] = block[100 + Game::AutoPlay::BuyFoodSwitch] = 0;

  // Level 57: the level-55 HP potion (buy id 5), then the MP one (buy id 8), 500 of each; no
  // level-55 food exists, so no food shop is asked for.
  run(200, [&] {
    return Screen()->hpPotionCount > 0 && Screen()->mpPotionCount > 0 && now > requests.back().time + 2500;
  });
  EXPECT_EQ(hexes(), (std::vector<std::string>{"7A 00 01 01", "79 00 04 00 05 01 F4", "7A 00 01 01",
                                               "79 00 04 00 08 01 F4"}));
  EXPECT_EQ(player->CountBagItem(Tools::SampleWorld::FirstBoughtHpPotion + 1), 500);
  EXPECT_EQ(player->CountBagItem(Tools::SampleWorld::FirstBoughtMpPotion + 1), 500);
  ASSERT_EQ(requests.size(), 4u);
  // Times are read when the server has the request: a purchase's may be one frame late.
  EXPECT_NEAR(requests[2].time - requests[1].time, 2000, Step) << "the HP purchase settles for 2 s";
  const int64_t lastPurchase = requests[3].time;

  // Level 37: the level-35 food, 10 of it, once the potions' purchase has been over for 2 s.
  requests.clear();
  player->exp = 37;
  run(200, [&] { return Screen()->foodCount > 0; });
  EXPECT_EQ(hexes(), (std::vector<std::string>{"7A 00 01 05", "79 00 04 00 0C 00 0A"}));
  ASSERT_FALSE(requests.empty());
  EXPECT_GE(requests[0].time - (lastPurchase + 2000), 2000 - Step);

  // The welfare step: the fetched window's claimable reward is claimed at once, the window stays
  // hidden, and it is fetched again 10 s later.
  block[100 + Game::AutoPlay::BuyPotionsSwitch] = block[100 + Game::AutoPlay::BuyFoodSwitch] =
      Game::SettingsTab::Off;
  block[100 + Game::AutoPlay::WelfareSwitch] = 0;
  requests.clear();
  run(300, [&] { return !requests.empty() && now > requests[0].time + 10500; });
  const auto welfareHexes = hexes();
  ASSERT_GE(welfareHexes.size(), 3u);
  EXPECT_EQ(welfareHexes[0], "7A 00 01 58");
  EXPECT_EQ(welfareHexes[1], "85 00 03 BA 00 65");
  EXPECT_EQ(welfareHexes[2], "7A 00 01 58");
  EXPECT_EQ(std::count(welfareHexes.begin(), welfareHexes.end(), "85 00 03 BA 00 65"), 1);
  EXPECT_GE(requests[2].time - requests[0].time, 10000);
  EXPECT_NE(Game::AutoPlay::srcPL, nullptr);

  EXPECT_FALSE(windowSeen) << "no shop or welfare window ever opened";
  const auto state = Get("/state").dump();
  EXPECT_EQ(state.find("ShopWindow"), std::string::npos);
  EXPECT_EQ(state.find("PhucLoiWindow"), std::string::npos);
  block[100 + Game::AutoPlay::WelfareSwitch] = Game::SettingsTab::Off;
  Game::AutoPlay::clock = nullptr;
  Game::NamedSignals::clock = nullptr;
}

}  // namespace
}  // namespace Nuvero::Testing::AutoPlayClientTestFile
