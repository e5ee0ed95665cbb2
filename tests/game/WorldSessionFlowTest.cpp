// The whole client through a scripted map session of the local test server: a
// monster spawns, is hurt, dies knocked back, drops an item the player gets and
// comes back; an effect comes and goes; hit points follow 66 and 70; another
// player joins, walks and leaves. A picture mid-fight is compared.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "data/AnimEffectTemplate.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "game/FloatingText.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"

namespace Nuvero::Testing::WorldSessionFlowTestFile {
namespace {

// The new character of the "demo" account.
constexpr int32_t PlayerId = 1002;
constexpr int64_t ClockStart = 1'700'000'010'000;

const char* const Arena =
    "map 0\nzone 0\nspawn 1000 400\nsample village\n"
    "at 10 spawn 5 0 1060 400 1000\n"
    "at 20 damage 5 700\n"
    "at 30 damage 5 400 1\n"
    "at 35 attack 1002 90 0 5\n"
    "at 40 drop 5 9 0 1080 400 1002\n"
    "at 60 damage 5 0\n"
    "at 70 effect 1002 1 1700000010000 600000\n"
    "at 80 hp 60\n"
    "at 90 join 2001 Hinata 900 400\n"
    "at 100 walk 2001 960 400\n"
    "at 110 otherhp 2001 40\n"
    "at 150 uneffect 1002 1\n"
    "at 160 respawn 5 1000\n"
    "at 170 leave 2001\n"
    "on 59 pickup 9 1002 0 3 4\n";

class WorldSessionFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    Game::Utils::SetClockSource(
        {[this] { return ClockStart + static_cast<int64_t>(host.TimeSinceStart() * 1000.0); }, {}});
    Game::Utils::SeedRandom(7);
    Game::FloatingText::ClearAll();
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    // The sample world's bodies and pictures, so that the fight can be seen.
    PaintSampleWorld();
    // The sample wolf stands its ground, so that its knockback starts where it was hit.
    ASSERT_FALSE(data.mobTemplates.empty());
    data.mobTemplates[0]->speedMove = 0;
    world =
        std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{Tools::MapScript::Parse(Arena, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    data.dataWayPoint = world->WayPointRows();
    data.itemTemplates = {std::make_shared<Game::ItemTemplate>(0)};
    data.itemTemplates[0]->type = 30;
    data.itemTemplates[0]->name = u"Đá";
    data.effectTemplates = {std::make_shared<Game::EffectTemplate>(0),
                            std::make_shared<Game::EffectTemplate>(1)};
    data.effectTemplates[1]->type = 3;
    data.animEffectTemplates = {std::make_shared<Game::AnimEffectTemplate>()};
    data.skills[0] = std::make_shared<Game::Skill>();
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    auto& data = DataCenter::GetInstance();
    data.dataUrl = oldDataUrl;
    data.skills.clear();
    Game::FloatingText::ClearAll();
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::shared_ptr<Game::Character> Player() const { return Game::Character::GetInstance(); }
  std::shared_ptr<Game::Mob> Monster() const { return Screen()->FindMobById(5); }

  // Runs the script's ticks up to `tick` (one frame each), sending each tick's
  // messages first, then lets the client read what arrived. A tick's messages
  // are waited for before its frame, so that frame dispatches them however busy
  // the machine is: the picture mid-fight is taken after as many frames of the
  // fight's animations on every run.
  bool RunTo(int32_t tick) {
    for (; nextTick <= tick; ++nextTick) {
      const int connection = static_cast<int>(server.ConnectionCount()) - 1;
      size_t sentNow = 0;
      for (const auto& frame : world->WorldEventsAt(connection, nextTick, nextTick)) {
        if (!server.Send(frame, connection)) return false;
        ++sent;
        ++sentNow;
      }
      if (sentNow > 0) WaitUntilQueued(sentNow);
      Frame();
    }
    return true;
  }
  // Waits (without frames) until the receive thread has queued `count` events,
  // and a moment more for the rest of a frame that holds several.
  static void WaitUntilQueued(size_t count) {
    auto& session = Game::Session::GetInstance();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (session.QueuedEventCountForTests() < count && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Frames until the client has dispatched what was sent (the receive thread hands it over).
  template <typename Condition>
  bool Until(Condition done) {
    return FrameUntil(done, 200);
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  int32_t nextTick = 0;
  int sent = 0;
};

TEST_F(WorldSessionFlowTest, AScriptedFightOnTheMap) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  ASSERT_EQ(Player()->idEntity, PlayerId);
  const int16_t playerX = Player()->cx;

  // The monster spawns and takes damage: ordinary, then critical.
  ASSERT_TRUE(RunTo(10));
  ASSERT_TRUE(Until([&] { return Monster() != nullptr; }));
  ASSERT_TRUE(RunTo(20));
  ASSERT_TRUE(Until([&] { return Monster()->hp == 700; }));
  ASSERT_TRUE(RunTo(30));
  ASSERT_TRUE(Until([&] { return Monster()->hp == 400; }));
  bool sawCritical = false;
  for (const auto& text : Game::FloatingText::activeTexts) sawCritical |= text.text == u"300" && text.type == 1;
  EXPECT_TRUE(sawCritical);

  // The player's attack makes it the last attacker; the drop waits with the monster.
  ASSERT_TRUE(RunTo(40));
  ASSERT_TRUE(Until([&] { return Monster()->pendingDrops.size() == 1u; }));
  EXPECT_EQ(Monster()->lastAttacker, Player());
  EXPECT_EQ(Player()->mp, 90);

  // Mid-fight, the world alone: the HUD's texts (the frame rate among them) vary from run to run.
  Screen()->isHudHidden = true;
  for (int i = 0; i < 5; ++i) Frame();
  const std::string shot = ::testing::TempDir() + "world_fight.png";
  ASSERT_TRUE(host.SaveScreenshot(shot));
  Screen()->isHudHidden = false;
  int w = 0, h = 0;
  const auto pixels = Tests::PixelsOfPng(shot, w, h);
  const auto diff = Tests::CompareWithFixture("world_fight.png", w, h, pixels, 8);
  ASSERT_TRUE(diff.loaded);
  EXPECT_LE(diff.pixelsOff, static_cast<size_t>(w * h / 200));

  // Killed while the player faces right: knocked back to the right.
  const int16_t mobX = Monster()->cx;
  ASSERT_TRUE(RunTo(60));
  ASSERT_TRUE(Until([&] { return Monster()->hp == 0; }));
  EXPECT_TRUE(Monster()->IsDead());
  EXPECT_EQ(Monster()->targetX, mobX + Monster()->knockbackDistance);

  // An effect and the player's hit points.
  ASSERT_TRUE(RunTo(80));
  ASSERT_TRUE(Until([&] { return Player()->hp == 60; }));
  ASSERT_EQ(Player()->vEffect.size(), 1u);
  EXPECT_EQ(Player()->vEffect[0]->id, 1);

  // Another player joins, walks and is hurt.
  ASSERT_TRUE(RunTo(110));
  ASSERT_TRUE(Until([&] { return Screen()->vChar.size() == 1u && Screen()->vChar[0]->hp == 40; }))
      << Screen()->vChar.size() << " " << (Screen()->vChar.empty() ? -1 : Screen()->vChar[0]->hp);
  EXPECT_EQ(Screen()->vChar[0]->name, u"Hinata");
  ASSERT_TRUE(FrameUntil([&] { return Screen()->vChar[0]->cx == 960; }, 300));

  // The player asks for the dropped item; the server's answer puts it in the bag.
  ASSERT_TRUE(FrameUntil([&] { return Screen()->vItemMap.size() == 1u; }, 300));
  Game::GameService::PickUpItem(9);
  ASSERT_TRUE(Until([&] { return Player()->arrItemBag.size() > 4 && Player()->arrItemBag[4] != nullptr; }));
  EXPECT_EQ(Player()->arrItemBag[4]->GetAmount(), 3);
  EXPECT_TRUE(Screen()->vItemMap.empty() || Screen()->vItemMap[0]->isPickedUp);

  // The effect goes, the monster comes back, the other player leaves.
  ASSERT_TRUE(RunTo(170));
  ASSERT_TRUE(Until([&] { return Screen()->vChar.empty() && Monster()->hp == 1000; }));
  EXPECT_TRUE(Player()->vEffect.empty());
  EXPECT_FALSE(Monster()->IsDead());
  EXPECT_EQ(Player()->cx, playerX);
}

}  // namespace
}  // namespace Nuvero::Testing::WorldSessionFlowTestFile
