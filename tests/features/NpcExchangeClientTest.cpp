// The whole client at the test server's exchange market (map 86): NPC 9 opens the counter of the
// local recipe file, written on a fresh data folder, and NPC 77's menu brings the event counter,
// whose tabs ask the server for their pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "SampleVillageFixture.h"
#include "core/GamePaths.h"
#include "data/ItemTemplate.h"
#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/Npc9ExchangeWindow.h"
#include "world/Npc.h"

namespace Nuvero::Testing::NpcExchangeClientTestFile {
namespace {

using Game::Npc77ExchangeWindow;
using Game::Npc9ExchangeWindow;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class NpcExchangeClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{
        Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/exchange.txt")});
  }
  // The goods of the counters as the served game data has them.
  static void AddExchangeGoods() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    for (const int16_t id : {768, 769, 771, 777, 803}) {
      if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
      auto templ = std::make_shared<Game::ItemTemplate>(id);
      templ->type = 30;
      templ->idIcon = id == 803 ? 4101 : 4102;
      templ->name = u"Hàng đổi";
      templates[static_cast<size_t>(id)] = templ;
    }
  }
  template <class W>
  W* Top() const {
    return dynamic_cast<W*>(Screen()->GetTopWindow());
  }
  nlohmann::json Tap(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
};

TEST_F(NpcExchangeClientTest, BothCountersOpenAtTheMarketAndSendTheirRequests) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddExchangeGoods();
  EXPECT_EQ(Screen()->mapID, 86);
  ASSERT_EQ(Screen()->vNpc.size(), 2u);
  const auto npc9 = Screen()->vNpc[0];
  ASSERT_EQ(npc9->idd, 9);
  const std::string file = Game::GamePaths::Local("npc9_exchange_db.txt");
  ASSERT_FALSE(std::filesystem::exists(file));
  auto& data = DataCenter::GetInstance();
  ASSERT_EQ(Tap(npc9->cx - data.cameraX, npc9->cy - 5 - data.cameraY)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Npc9ExchangeWindow>() != nullptr; }, 240));
  // Talking to NPC 9 asks the server nothing; the fresh folder now has the default file.
  const auto frames = server.Frames();
  for (; seen < frames.size(); ++seen) EXPECT_NE(frames[seen].cmd, 54);
  EXPECT_EQ(ReadFile(file), ReadFile(Tests::FixturePath("npc9_exchange_db.txt")));
  auto* counter = Top<Npc9ExchangeWindow>();
  EXPECT_EQ(counter->Db().title, u"Doi do Luc Dao");
  EXPECT_EQ(counter->Db().tabs.size(), 4u);
  EXPECT_EQ(counter->TabRecipes().size(), 3u);
  Settle();
  ExpectMatchesFixture("npc9_exchange.png");
  Screen()->CloseWindow(counter);
  Frame();

  // NPC 77's first option: the server's page of tab 0 with the goods.
  ASSERT_EQ(Get("/send?cmd=53&hex=00+01+00")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top<Npc77ExchangeWindow>() != nullptr; }, 240));
  auto* event = Top<Npc77ExchangeWindow>();
  EXPECT_EQ(event->Db().title, u"Đổi quà sự kiện");
  ASSERT_EQ(event->TabRecipes().size(), 3u);
  EXPECT_TRUE(event->TabRecipes()[0]->HasServerItems());
  Settle();
  ExpectMatchesFixture("npc77_exchange.png");
  // Its second tab asks for that tab's page, which replaces the window.
  std::vector<Game::TouchRegion> regions;
  event->CreateTouchRegions(regions);
  ASSERT_GE(regions.size(), 2u);
  ASSERT_EQ(regions[1].actionId, 7701);
  ASSERT_EQ(Tap(event->cx + regions[1].GetCenterX(), event->cy + regions[1].GetCenterY())["ok"], true);
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 01 6C"});
  ASSERT_TRUE(FrameUntil(
      [&] {
        return Top<Npc77ExchangeWindow>() != nullptr && Top<Npc77ExchangeWindow>()->SelectedTabIndex() == 1 &&
               Top<Npc77ExchangeWindow>() != event;
      },
      240));
  EXPECT_EQ(Top<Npc77ExchangeWindow>()->TabRecipes()[0]->inputIds, (std::vector<int32_t>{771}));
}

}  // namespace
}  // namespace Nuvero::Testing::NpcExchangeClientTestFile
