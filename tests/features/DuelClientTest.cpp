// Duels and the clan list in the whole client: the player invites "12" from the player action
// menu, accepts the test server's invitation from "12", sees the duel start and end over both
// characters, and the test server's clan list opens its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/social/ClanListWindows.h"
#include "testserver/ClanDesk.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"
#include "ui/ScrollView.h"

namespace Nuvero::Testing::DuelClientTestFile {
namespace {

constexpr int32_t OtherId = 2002;

class DuelClientTest : public SampleVillageFixture {
 protected:
  // One pixel in 64 of a duel's shot may differ from its picture (the village's budget is one in
  // 100).
  static constexpr size_t DuelShotPixelsPerOff = 64;
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // "12" stands beside the spawn and answers every duel invitation with one of its own.
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{Tools::MapScript::Parse(
        std::string(QuietVillage) + "char 2002 12 720 380\non 32 duelinvite 12\n", {})});
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
  }
  Game::NpcMenuWindow* Menu() const { return dynamic_cast<Game::NpcMenuWindow*>(Screen()->GetTopWindow()); }
  Game::MessageDialog* Dialog() const { return dynamic_cast<Game::MessageDialog*>(Screen()->GetTopWindow()); }
  nlohmann::json Tap(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
  // The test server's frame of one of its clan desk's events.
  void SendEvent(const std::string& line) {
    std::istringstream words(line);
    std::string event;
    words >> event;
    const auto frame = Tools::ClanDesk::DuelOrListFrame(event, words);
    ASSERT_TRUE(frame.has_value()) << line;
    ASSERT_TRUE(server.Send(*frame)) << line;
  }
};

TEST_F(DuelClientTest, ADuelFromInvitationToResultAndTheClanList) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_TRUE(FrameUntil([&] { return Screen()->FindOtherCharById(OtherId) != nullptr; }, 300));
  const auto other = Screen()->FindOtherCharById(OtherId);
  Screen()->OpenPlayerActionMenu(other);
  ASSERT_TRUE(FrameUntil([&] { return Menu() != nullptr; }, 120));
  Settle();
  const auto texts = Menu()->OptionTexts();
  const auto row = std::find_if(texts.begin(), texts.end(),
                                [](const std::u16string& text) { return text.ends_with(u"Tỷ võ"); });
  ASSERT_NE(row, texts.end());
  const int32_t index = static_cast<int32_t>(row - texts.begin());
  const auto& list = *Menu()->OptionListView();
  ASSERT_EQ(Tap(Menu()->cx + list.cx + list.width / 2,
                Menu()->cy + list.cy + index * list.itemSize + list.itemSize / 2)["ok"],
            true);
  // Command 32 with the name as a charset string: its length, then the indexes of "1" and "2".
  EXPECT_EQ(Requests({32}, 1), std::vector<std::string>{Hex({0x20, 0x00, 0x03, 0x02, 0x02, 0x03})});

  // The invitation from "12": its agree button accepts it.
  ASSERT_TRUE(FrameUntil([&] { return Dialog() != nullptr; }, 300));
  Settle();
  auto* dialog = Dialog();
  const Game::Button* agree = nullptr;
  for (const auto& control : dialog->controls) {
    const auto* button = dynamic_cast<const Game::Button*>(control.get());
    if (button && button->actionId == 2993) agree = button;
  }
  ASSERT_NE(agree, nullptr);
  ASSERT_EQ(Tap(dialog->cx + agree->cx + agree->width / 2, dialog->cy + agree->cy + agree->height / 2)["ok"],
            true);
  EXPECT_EQ(Requests({31}, 1), std::vector<std::string>{Hex({0x1F, 0x00, 0x03, 0x02, 0x02, 0x03})});

  const int32_t playerId = Player()->idEntity;
  SendEvent("duelstart " + std::to_string(OtherId) + " " + std::to_string(playerId));
  ASSERT_TRUE(FrameUntil([&] { return Player()->typePK == 1 && other->typePK == 1; }, 300));
  EXPECT_EQ(Player()->idCharPk, OtherId);
  EXPECT_EQ(Screen()->selectedTarget, other);
  EXPECT_TRUE(Screen()->isTargetLocked);
  Settle();
  // Two figures face each other with their duel lights, which go on with the frames at the
  // machine's speed: a little more of the shot than the quiet village's may differ.
  ExpectShotNearFixture(host, "duel_started.png", DuelShotPixelsPerOff);

  // "12" wins: "Thắng" over it, "Thua" over the player.
  SendEvent("duelresult 2 " + std::to_string(OtherId) + " " + std::to_string(playerId));
  ASSERT_TRUE(FrameUntil([&] { return Player()->duelResult == 3 && other->duelResult == 2; }, 300));
  EXPECT_EQ(Player()->typePK, 0);
  EXPECT_EQ(Player()->idCharPk, -1);
  Settle();
  ExpectShotNearFixture(host, "duel_result.png", DuelShotPixelsPerOff);

  SendEvent("clanlist");
  ASSERT_TRUE(FrameUntil(
      [&] { return dynamic_cast<Game::ClanListWindow*>(Screen()->GetTopWindow()) != nullptr; }, 300));
  auto* clans = dynamic_cast<Game::ClanListWindow*>(Screen()->GetTopWindow());
  EXPECT_EQ(clans->clans.size(), 8u);
  Settle();
  ExpectMatchesFixture("clan_list_window.png");
}

}  // namespace
}  // namespace Nuvero::Testing::DuelClientTestFile
