// The whole client against the local test server: the map of the game screen
// arrives with the end of the story, or after the fallback asks for it again.
#include <memory>
#include <string>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "game/GameScreen.h"
#include "testserver/MapScript.h"
#include "world/BlockMap.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Testing::MapJoinFlowTestFile {
namespace {

const std::vector<uint8_t> StepFour = {0x91, 0x00, 0x01, 0x04};

class MapJoinFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    Game::GameScreen::ResetForTests();
    // Map downloads find nothing, without leaving the machine.
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    DataCenter::GetInstance().dataUrl = "http://127.0.0.1:1/";
    script = Tools::MapScript::Parse("map 0\nzone 0\nspawn 300 380\nsample village\n", {});
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
    Game::GameScreen::ResetForTests();
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  size_t StepFoursSent() const {
    size_t n = 0;
    for (const auto& frame : server.Frames()) n += frame.raw == StepFour ? 1 : 0;
    return n;
  }
  size_t Floors() const { return Screen()->platformSegments.size(); }
  size_t Obstacles() const { return Screen()->obstacleMap ? Screen()->obstacleMap->blocks->size() : 0; }
  // The village: 2000 x 600, its wall and the six border blocks, three floors.
  void ExpectVillage() {
    const auto screen = Screen();
    EXPECT_EQ(screen->maxX, 2000);
    EXPECT_EQ(screen->maxY, 600);
    EXPECT_EQ(Obstacles(), 7u);
    ASSERT_EQ(Floors(), 3u);
    EXPECT_EQ(screen->platformSegments[2]->arrayXY.front()->cy, 280);
    EXPECT_TRUE(screen->obstacleMap->IsBlocked(930, 350));
    EXPECT_TRUE(screen->IsMapReady());
  }

  Tools::MapScript script;
  std::string oldDataUrl;
};

TEST_F(MapJoinFlowTest, TheMapSentAfterTheStoryIsTheScriptsAndNothingIsAskedAgain) {
  script.AnswerMapRequests(server);
  accounts.SetFramesAfterStory(script.MapFrames());
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_EQ(Screen()->mapID, script.mapId);
  ASSERT_TRUE(FrameUntil([&] { return Floors() == 3u; }, 300));
  ExpectVillage();
  // A few more ticks: still nothing asked.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(StepFoursSent(), 0u);
}

// The welcome back of a character whose introduction is done ends without a word to the
// server: the file and the join come with the selection and are read under the story.
TEST_F(MapJoinFlowTest, AReturningCharacterGetsTheMapWithItsSelection) {
  accounts.SetFramesAfterStory(script.ArrivalFrames());
  ASSERT_TRUE(EnterWithReturningCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Floors() == 3u; }, 300));
  ExpectVillage();
  EXPECT_EQ(Game::Character::GetInstance()->cx, 300);
  EXPECT_TRUE(FramesOf(-123, -123).empty());
  EXPECT_EQ(StepFoursSent(), 0u);
}

TEST_F(MapJoinFlowTest, WithTheFileWithheldTheFallbackAsksAndTheAnswerReplacesIt) {
  // Only the order to build the map: there is no file for it yet.
  accounts.SetFramesAfterStory({script.MapFrames().back()});
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return StepFoursSent() > 0; }, 300));
  EXPECT_EQ(Floors(), 1u);
  EXPECT_EQ(Obstacles(), 6u);

  // The server answers the request on its connection with the file and the order again.
  int connection = -1;
  for (const auto& frame : server.Frames())
    if (frame.raw == StepFour) connection = frame.connection;
  ASSERT_TRUE(script.SendMap(server, connection));
  ASSERT_TRUE(FrameUntil([&] { return Floors() == 3u; }, 300));
  ExpectVillage();
}

}  // namespace
}  // namespace Nuvero::Testing::MapJoinFlowTestFile
