// The screen notices of the whole client against the local test server, seen the way a tool
// sees them through the debug bridge's state and in painted frames: the map name on arrival,
// two received-silver toasts merged into one, a top notice and a world-chat message, with
// damage numbers on a wolf and an NPC's speech bubble over the village; a dropped connection then
// takes every notice away at once.
#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/TextUtils.h"
#include "data/MobTemplate.h"
#include "game/FloatingText.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/ScreenNotices.h"
#include "views/ScreenshotCompare.h"
#include "world/ChatBubble.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Testing::ScreenNoticeClientTestFile {
namespace {

using nlohmann::json;

// The player stands in the village between an NPC and a wolf; the script's events come at the
// test's ticks, those of one tick in one burst.
const char* const Village =
    "map 0\nzone 0\nspawn 900 380\nsample village\n"
    "mob 1 0 1010 380 1000\n"
    "npc 2 760 380\n"
    "at 1 toast Bạn nhận được 1.500 Bạc\n"
    "at 1 toast Bạn nhận được 500 Bạc\n"
    "at 2 topnotice Máy chủ sẽ bảo trì lúc 23 giờ\n"
    "at 2 worldchat 1 Hinata Ai đi săn sói ở Làng Lá không?\n"
    "at 2 damage 1 880\n"
    "at 2 npcchat 0 Cẩn thận, sói đến kìa!\n"
    "at 3 damage 1 655 1\n";

const std::string MergedToast = "Bạn nhận được 2.000 Bạc";
const std::string MapName = "Làng Lá\nKhu 0";

class ScreenNoticeClientTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    PaintSampleWorld();
    // The wolf stands its ground, so that its numbers and bubble stay where it was hit.
    ASSERT_FALSE(data.mobTemplates.empty());
    data.mobTemplates[0]->speedMove = 0;
    Game::Utils::SeedRandom(7);
    Game::FloatingText::ClearAll();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    data.dataWayPoint = world->WayPointRows();
  }
  void TearDown() override {
    BridgedLoginFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
    Game::FloatingText::ClearAll();
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  // The notice texts of the bridge's state, in its order.
  std::vector<std::string> Toasts() {
    const json state = Get("/state");
    std::vector<std::string> texts;
    for (const auto& text : state["toasts"]) texts.push_back(text.get<std::string>());
    return texts;
  }
  // Sends the script's messages of `tick` in one burst and gives the client's receiving thread
  // the time to take them in before the next frame.
  bool SendTick(int32_t tick) {
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return true;
  }
  // Frames until the pictures the frame names have been loaded and painted.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The shot against its committed picture outside the allowed bands, with a budget of one pixel
  // in 200: what moves with the real-time clock or with the network's timing lies in the bands or
  // the budget, a notice that is missing or out of place does not.
  void ExpectNearFixtureOutside(const std::string& name, const std::vector<Allowed>& allowed) {
    int w = 0, h = 0;
    const auto pixels = ShotOf(host, name, w, h);
    ASSERT_FALSE(pixels.empty()) << name;
    const auto d = DifferenceFromFixtureOutside(name, pixels, w, h, allowed);
    ASSERT_TRUE(d.has_value()) << "no fixture " << name;
    EXPECT_LE(d->pixels, static_cast<size_t>(w * h / 200))
        << name << ": differences from (" << d->left << ", " << d->top << ") to (" << d->right << ", "
        << d->bottom << ")";
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
};

TEST_F(ScreenNoticeClientTest, NoticesOverTheVillageUntilTheConnectionDrops) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  // The map's name shows on arrival.
  auto toasts = Toasts();
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), MapName), 1) << json(toasts);
  Settle();
  auto& banner = Game::MapNameBanner::GetInstance();
  ASSERT_NE(banner.current, nullptr);
  EXPECT_EQ(banner.cy, 10);

  // Two received quantities of silver: one toast with their sum, listed once.
  ASSERT_TRUE(SendTick(1));
  auto& toast = Game::ToastMessage::GetInstance();
  ASSERT_TRUE(FrameUntil([&] { return toast.current && toast.current->text != u"Bạn nhận được 1.500 Bạc"; }));
  toasts = Toasts();
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), MergedToast), 1) << json(toasts);
  for (const auto& text : toasts) EXPECT_EQ(text.find("1.500"), std::string::npos) << text;
  EXPECT_EQ(toast.queue.size(), 1u);

  // The top notice, a world-chat message with its loudspeaker badge, the village elder's warning
  // and two damage numbers on the wolf, the critical one eleven ticks after the other. Each burst
  // is read by the first frame after it, so that the numbers have risen the same in every run.
  auto& top = Game::TopNotice::GetInstance();
  auto& chat = Game::WorldChatBanner::GetInstance();
  const auto wolf = Screen()->FindMobById(1);
  ASSERT_NE(wolf, nullptr);
  ASSERT_EQ(Screen()->vNpc.size(), 1u);
  const auto elder = Screen()->vNpc[0];
  Screen()->isHudHidden = true;
  // The village's falling leaves drift on with every frame, whose number varies with the
  // network: none in the picture.
  Screen()->weatherParticles.clear();
  ASSERT_TRUE(SendTick(2));
  ASSERT_TRUE(
      FrameUntil([&] { return top.current && chat.current && elder->chatBubble && wolf->hp == 880; }));
  for (int i = 0; i < 11; ++i) Frame();
  ASSERT_TRUE(SendTick(3));
  ASSERT_TRUE(FrameUntil([&] { return wolf->hp == 655; }));
  Frame();

  // All four channels on screen, the strip revealed, the numbers still rising: the world alone
  // under them (the HUD's own texts vary from run to run).
  EXPECT_EQ(chat.RevealWidth(), chat.width);
  ASSERT_NE(banner.current, nullptr);
  ASSERT_EQ(Game::FloatingText::activeTexts.size(), 2u);
  // The bodies' idle frames and the drifting lights go on from the arrival, a number of frames that
  // varies with the network; so does how far the first damage number has risen.
  ExpectNearFixtureOutside("notices_village.png", {{0, 290, 1280, 180, "bodies and lights"}});

  EXPECT_EQ(top.current->text, u"Máy chủ sẽ bảo trì lúc 23 giờ");
  EXPECT_EQ(chat.current->text, u"Hinata: c#white:-loaAi đi săn sói ở Làng Lá không?");
  EXPECT_EQ(Game::FloatingText::activeTexts[0].text, u"120");
  EXPECT_EQ(Game::FloatingText::activeTexts[0].type, 0);
  EXPECT_EQ(Game::FloatingText::activeTexts[1].text, u"225");
  EXPECT_EQ(Game::FloatingText::activeTexts[1].type, 1);
  toasts = Toasts();
  for (const auto& text : {MapName, MergedToast, std::string("Máy chủ sẽ bảo trì lúc 23 giờ")})
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), text), 1) << text;
  EXPECT_EQ(
      std::count_if(toasts.begin(), toasts.end(), [](const std::string& t) { return t.find("Hinata") == 0; }),
      1);

  // The connection drops: the list is empty at once and the next frame paints no notice.
  server.CloseConnection();
  ASSERT_TRUE(FrameUntil([&] { return !toast.current && !top.current && !chat.current && !banner.current; }));
  EXPECT_TRUE(toast.queue.empty() && top.queue.empty() && chat.queue.empty() && banner.queue.empty());
  EXPECT_EQ(chat.RevealWidth(), 0);
  Frame();
  // The login screen's greeting scrolls along its bottom on the real-time clock.
  ExpectNearFixtureOutside("notices_after_disconnect.png", {{0, 670, 1280, 50, "the scrolling greeting"}});
  EXPECT_EQ(Get("/state")["toasts"], json::array());
}

}  // namespace
}  // namespace Nuvero::Testing::ScreenNoticeClientTestFile
