// The whole client against the test server as `make run` starts it (the sample world's game data
// and pictures, the packaged map scripts, the demo account's "Naruto"): the login screen's menu
// and its settings, then a fight with the village's wolf until it dies, the pickup of what it
// drops and its return, read from the debug snapshot a player's tools see.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/LoginFlowFixture.h"
#include "automation/DebugState.h"
#include "core/TextUtils.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "features/quests/GameMenuWindow.h"
#include "game/GameScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SettingsTab.h"
#include "testserver/AccountWorld.h"
#include "testserver/MapWorld.h"
#include "world/ItemMap.h"
#include "world/Mob.h"

namespace Nuvero::Testing::FightFlowTestFile {
namespace {

using Game::Debugging::DebugState;
using Tools::ClientFrameKind;
using Bytes = std::vector<uint8_t>;
using Json = nlohmann::json;

constexpr int32_t WorldTap = 9000;
constexpr int32_t AttackButton = 1020;
constexpr int16_t WolfId = 1;

class FightFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    PaintSampleWorld();
    world = std::make_unique<Tools::MapWorld>(
        Tools::MapWorld::ScriptsOfFolder(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps"));
    world->SetClock([this] { return serverMillis.load(); });
    world->SetCharacterIds([this](int connection) { return accounts.CharacterIdOf(connection); });
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    accounts.SetWorldEntry([this](int connection) { return world->Enter(connection); });
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::shared_ptr<Game::Character> Player() const { return Game::Character::GetInstance(); }
  static Json State() { return Json::parse(DebugState::ToJson()); }
  static Json WolfState() {
    const Json state = State();
    for (const auto& mob : state["mobs"])
      if (mob["id"] == WolfId) return mob;
    return {};
  }
  // A player's tap at the centre of the target whose texts hold `text` (its list item `item`).
  bool TapText(const std::u16string& text, int32_t item = -1) {
    auto hit = DebugState::FindByText(text, 0);
    if (hit && item >= 0) hit = DebugState::ItemOf(*hit, item);
    if (!hit) return false;
    Main::ActiveCanvas()->OnPointerPressed(hit->X, hit->Y);
    Frame();
    Main::ActiveCanvas()->OnPointerReleased(hit->X, hit->Y);
    Frame();
    return true;
  }
  std::vector<Bytes> Requests(int8_t cmd) const {
    std::vector<Bytes> out;
    for (const auto& frame : server.Frames())
      if (frame.cmd == cmd && frame.kind != ClientFrameKind::Movement) out.push_back(frame.raw);
    return out;
  }
  // One press of the attack button at the wolf; true once the server got the request.
  bool Attack(const std::shared_ptr<Game::Mob>& wolf) {
    const size_t before = Requests(61).size();
    return FrameUntil(
        [&] {
          if (Requests(61).size() > before) return true;
          Screen()->selectedTarget = wolf;
          Screen()->OnAction(AttackButton, {}, nullptr);
          return false;
        },
        200);
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::atomic<int64_t> serverMillis{0};
  std::string oldDataUrl;
};

TEST_F(FightFlowTest, TheLoginMenuShowsItsRowsAndEachRowDoesWhatItSays) {
  const std::vector<std::string> rows = {"Chất lượng hình ảnh", "Xóa dữ liệu", "Cài đặt",
                                         "Tác Giả Phiên Bản",   "Trang chủ",   "Thoát game",
                                         "Phiên bản có gì mới?"};
  // Per row (the home page row opens a browser and is left out): the window on top afterwards,
  // and a text it or the toasts show.
  struct Case {
    int32_t row;
    std::string window;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, "ImageQualityWindow", ""},
      {1, "MessageDialog", "Xóa dữ liệu để tải lại dữ liệu từ đầu. Bạn có muốn thực hiện không ?"},
      {2, "SystemSettingsWindow", ""},
      {3, "GameMenuWindow", "Pelmorix"},
      {5, "MessageDialog", "Bạn có đồng ý thoát khỏi trò chơi không?"},
  };
  for (const auto& c : cases) {
    ShowLogin();
    Frame();
    // The menu button on the left edge.
    ASSERT_TRUE(
        FrameUntil([] { return DebugState::FindById(LoginPCScreen::MenuAction, 0).has_value(); }, 20));
    const auto button = *DebugState::FindById(LoginPCScreen::MenuAction, 0);
    Main::ActiveCanvas()->OnPointerPressed(button.X, button.Y);
    Frame();
    Main::ActiveCanvas()->OnPointerReleased(button.X, button.Y);
    ASSERT_TRUE(FrameUntil(
        [&] { return dynamic_cast<Game::GameMenuWindow*>(Current<LoginPCScreen>()->topWindow) != nullptr; },
        20));
    // Every row's text is in the snapshot, in the login screen's order.
    const auto menu = State()["windows"].back();
    EXPECT_EQ(menu["window"], "GameMenuWindow");
    EXPECT_EQ(menu["texts"].get<std::vector<std::string>>(), rows);
    // The row, once the menu has slid in.
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_TRUE(TapText(Game::TextUtils::FromUtf8(rows[static_cast<size_t>(c.row)]), c.row));
    for (int i = 0; i < 5; ++i) Frame();
    const auto state = State();
    const auto& top = state["windows"].back();
    EXPECT_EQ(top["window"], c.window) << "row " << c.row;
    if (c.text.empty()) continue;
    const auto texts = top["texts"].get<std::vector<std::string>>();
    const auto toasts = state["toasts"].get<std::vector<std::string>>();
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.text) != texts.end() ||
                std::find(toasts.begin(), toasts.end(), c.text) != toasts.end())
        << "row " << c.row << ": " << state.dump().substr(0, 600);
  }
}

TEST_F(FightFlowTest, TheWolfFallsToThePlayersBlowsDropsAPotionThatIsPickedUpAndComesBack) {
  LogCapture log;
  // The tap's own pick-up: the automatic one would take the drop beside the player first.
  Game::SettingsTab::GetInstance()->autoSettings[17] = Game::SettingsTab::Off;
  ASSERT_TRUE(EnterWithReturningCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady() && !Screen()->vMob.empty(); }, 300));
  for (int i = 0; i < 20; ++i) Frame();
  const auto wolf = Screen()->vMob[0];
  ASSERT_EQ(wolf->idEntity, WolfId);
  EXPECT_EQ(WolfState()["hp"], 100);
  // The player steps up to the wolf with a skill that reaches it.
  Player()->SetXY(static_cast<int16_t>(wolf->cx - 30), wolf->cy);
  auto skill = std::make_shared<Game::Skill>();
  skill->idTemplate = 3;
  skill->rangeNgang = 100;
  skill->rangeDoc = 100;
  Player()->selectedSkill = skill;

  // The first blow: [61][length 4][short skill template 3][short monster 1] at the server, and
  // the wolf's health falls by the server's damage.
  ASSERT_TRUE(Attack(wolf));
  EXPECT_EQ(Requests(61).front(), (Bytes{0x3D, 0x00, 0x04, 0x00, 0x03, 0x00, 0x01}));
  ASSERT_TRUE(FrameUntil([&] { return wolf->hp == 100 - Tools::MapFights::HitDamage; }, 100));
  EXPECT_EQ(WolfState()["hp"], 60);
  // Until it dies: it lies dying (or dead) and its drop is on the ground.
  for (int blow = 0; blow < 5 && wolf->hp > 0; ++blow) {
    ASSERT_TRUE(Attack(wolf));
    const int64_t before = wolf->hp;
    FrameUntil([&] { return wolf->hp < before; }, 100);
  }
  ASSERT_EQ(wolf->hp, 0);
  const auto dead = WolfState();
  EXPECT_EQ(dead["hp"], 0);
  EXPECT_TRUE(dead["status"] == Game::Entity::StatusDying || dead["status"] == Game::Entity::StatusDead)
      << dead.dump();
  ASSERT_TRUE(
      FrameUntil([&] { return !State()["groundItems"].empty() && Screen()->vItemMap.size() == 2; }, 100));
  // The kill brings the player experience and silver.
  ASSERT_TRUE(FrameUntil([&] { return Player()->exp == Tools::MapFights::KillExperience; }, 100));
  EXPECT_EQ(Player()->bac, Tools::AccountWorld::SampleMoney[0] + Tools::MapFights::KillSilver);
  std::shared_ptr<Game::ItemMap> drop;
  for (const auto& item : Screen()->vItemMap)
    if (item->idEntity == Tools::MapFights::FirstDropId) drop = item;
  ASSERT_NE(drop, nullptr);
  ASSERT_NE(drop->item, nullptr);
  EXPECT_EQ(drop->item->id, Tools::MapFights::DropItemTemplate);
  // Let it land, then the player taps it: [59][length 2][short 1000], and the server hands it over.
  for (int i = 0; i < 60; ++i) Frame();
  auto& data = DataCenter::GetInstance();
  Game::TouchRegion region;
  region.actionId = WorldTap;
  Screen()->OnClick(region, drop->cx - data.cameraX, drop->cy - 5 - data.cameraY);
  ASSERT_TRUE(FrameUntil([&] { return drop->isPickedUp; }, 200));
  EXPECT_EQ(Requests(59).back(), (Bytes{0x3B, 0x00, 0x02, 0x03, 0xE8}));
  ASSERT_FALSE(Player()->arrItemBag.empty());
  ASSERT_NE(Player()->arrItemBag[Tools::MapFights::DropBagIndex], nullptr);
  EXPECT_EQ(Player()->arrItemBag[Tools::MapFights::DropBagIndex]->id, Tools::MapFights::DropItemTemplate);

  // A while later on the server's clock the wolf is back at full health.
  serverMillis += Tools::MapFights::RespawnMillis;
  for (const auto& due : world->DueFrames()) ASSERT_TRUE(server.Send(due.frame, due.connection));
  ASSERT_TRUE(FrameUntil([&] { return wolf->hp == 100 && wolf->status == 0; }, 100));
  EXPECT_EQ(WolfState()["hp"], 100);

  // Nothing was logged over and over while this went on.
  EXPECT_LE(log.Count(Engine::Platform::LogLevel::Info, "GameScreen.Update"), 0);
}

}  // namespace
}  // namespace Nuvero::Testing::FightFlowTestFile
