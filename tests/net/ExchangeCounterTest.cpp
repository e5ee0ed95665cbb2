// The test server's exchange market: the village elder's way there and back, and NPC 77's pages
// written from their layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "testserver/ExchangeCounter.h"
#include "testserver/MapScript.h"
#include "testserver/MapWorld.h"

namespace Nuvero::Game::Testing {
namespace {

using Bytes = std::vector<uint8_t>;
const std::string ScriptFolder = std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/";

Tools::ClientFrame Frame(int8_t cmd, Bytes payload) {
  Tools::ClientFrame frame;
  frame.cmd = cmd;
  frame.payload = std::move(payload);
  return frame;
}

TEST(ExchangeCounterTest, TheElderTakesThePlayerToTheMarketAndNpc77Back) {
  const auto village = Tools::MapScript::Load(ScriptFolder + "village.txt");
  const auto market = Tools::MapScript::Load(ScriptFolder + "exchange.txt");
  EXPECT_EQ(market.mapId, 86);
  ASSERT_EQ(market.npcs.size(), 2u);
  EXPECT_EQ(market.npcs[0].templateId, 9);
  EXPECT_TRUE(market.npcs[0].menu.empty());
  EXPECT_EQ(market.npcs[1].templateId, 77);
  Tools::MapWorld world({village, market});
  ASSERT_FALSE(world.Enter(0).empty());
  // The elder's seventh option: the market's file and the join at its spawn.
  const auto there = world.Answer(Frame(53, {0x00, 0x00, 0x06}));
  ASSERT_EQ(there.size(), 2u);
  EXPECT_EQ(there[1], market.JoinMapFrame(market.spawnX, market.spawnY));
  EXPECT_EQ(world.PlaceOf(0)->mapId, 86);
  // NPC 77's first option opens tab 0; his tabs and exchanges get their tab's page.
  EXPECT_EQ(world.Answer(Frame(53, {0x00, 0x01, 0x00})),
            (std::vector<Bytes>{Tools::ExchangeCounter::OpenFrame(0)}));
  EXPECT_EQ(world.Answer(Frame(122, {108})), (std::vector<Bytes>{Tools::ExchangeCounter::OpenFrame(1)}));
  EXPECT_EQ(world.Answer(Frame(122, {110, 2})), (std::vector<Bytes>{Tools::ExchangeCounter::OpenFrame(3)}));
  // And back.
  const auto back = world.Answer(Frame(53, {0x00, 0x01, 0x01}));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(world.PlaceOf(0)->mapId, 0);
}

TEST(ExchangeCounterTest, ThePagesFollowTheirLayout) {
  const Bytes page = Tools::ExchangeCounter::OpenFrame(1);
  DataWriter body;
  body.WriteByte(108);
  body.WriteUTF(u"Đổi quà sự kiện");
  body.WriteUTF(u"Đổi cánh|Đổi mắt|Đổi pet|Đổi đệ tử");
  body.WriteUTF(u"- Số trong () là số lượng bạn đang có.");
  body.WriteByte(3);
  for (const int32_t times : {1, 10, 100}) {
    body.WriteByte(0);
    body.WriteByte(1);
    // Input 771: short template, bool locked, long expiry -1, int amount, short bag index 0.
    body.WriteShort(771);
    body.WriteBoolean(true);
    body.WriteLong(-1);
    body.WriteInt(times);
    body.WriteShort(0);
    body.WriteInt(0);
    body.WriteShort(803);
    body.WriteBoolean(true);
    body.WriteLong(-1);
    body.WriteInt(times);
    body.WriteShort(0);
    body.WriteUTF(u"Đổi");
  }
  const Bytes payload = body.ToByteArray();
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[0], 0x7A);
  EXPECT_EQ(Bytes(page.begin() + 3, page.end()), payload);
  std::istringstream bad("4");
  EXPECT_THROW(Tools::ExchangeCounter::EventFrame("eventexchange", bad), std::invalid_argument);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
