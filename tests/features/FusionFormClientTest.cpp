// A fused player in the whole client: the server reports the fusion, the client asks for the
// idle sheet, the test server streams it in chunks and the form shows behind the body, mirrored
// with the player's facing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/CacheStore.h"
#include "features/SampleVillageFixture.h"
#include "mods/HopTheFx.h"
#include "mods/HopTheInfo.h"
#include "testserver/FusionDesk.h"

namespace Nuvero::Testing {
namespace {

class FusionFormClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // The art maker's sheets of level 1, next to the client's executable.
    sheets = desk.LoadSheets(
        (std::filesystem::path(NUVERO_BINARY).parent_path() / "assets/testserver/fusion").string());
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }

  Tools::FusionDesk desk;
  int sheets = 0;
};

TEST_F(FusionFormClientTest, AFusedPlayerShowsTheStreamedFormBehindItsBodyMirroredWithItsFacing) {
  ASSERT_EQ(sheets, 2);
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  const int connection = static_cast<int>(server.ConnectionCount()) - 1;
  const int32_t me = Player()->idEntity;
  Tools::FusionDesk::State state;
  state.active = true;
  ASSERT_TRUE(server.Send(Tools::FusionDesk::StateFrame(me, state), connection));
  ASSERT_TRUE(server.Send(Tools::FusionDesk::ZoneFrame(me, 1, true), connection));
  ASSERT_TRUE(FrameUntil([&] { return Player()->hopTheActive && Game::HopTheInfo::daNhan; }));
  EXPECT_EQ(Player()->hopTheLevel, 1);

  // The cache has no sheet: the idle sheet of level 1 at scale 4 is asked for once.
  const auto asked = Requests([](const ClientFrame& f) { return f.cmd == -119 && f.Sub() == 21; }, 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].substr(0, 12), "89 00 08 15 ");
  EXPECT_EQ(asked[0].substr(asked[0].size() - 8), "00 01 04");
  ASSERT_TRUE(FrameUntil([&] { return Game::HopTheFx::BangCua(false).khung[1].has_value(); }, 600));
  EXPECT_TRUE(Game::CacheStore::Read(Game::HopTheFx::CacheKey(false, 1, 4)).has_value());

  Game::DataCenter::GetInstance().gameTick = 0;
  // Clear of the tree, which stands in front of the characters.
  Player()->cx = 440;
  Player()->facing = Game::Character::FacingLeft;
  Settle();
  ExpectMatchesFixture("fusion_form_facing_right.png");
  Player()->facing = Game::Character::FacingRight;
  Settle();
  ExpectMatchesFixture("fusion_form_facing_left.png");
}

}  // namespace
}  // namespace Nuvero::Testing
