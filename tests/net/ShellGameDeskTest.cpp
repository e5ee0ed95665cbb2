// The test server's treasure chest: a game's spins answered with 72 then 73, the claims with
// 74, the crafts with -24, each frame written out from its layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ClientRequests.h"
#include "testserver/MapScript.h"
#include "testserver/ShellGameDesk.h"

namespace Nuvero::Game::Testing::ShellGameDeskTestFile {
namespace {

using Tools::ShellGameDesk;
using Bytes = std::vector<uint8_t>;

TEST(ShellGameDeskTest, AGameGoesFromASpinToTheChestAndItsClaim) {
  ShellGameDesk desk;
  struct Step {
    int8_t cmd;
    Bytes payload;
    Bytes answer;
  };
  const Step steps[] = {
      // Stake 1: level 0, cell 9, stamina, no chest, no items.
      {72, {1}, {0x48, 0x00, 0x06, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00}},
      {72, {1}, {0x49, 0x00, 0x04, 0x01, 0x0A, 0x01, 0x00}},
      {72, {1}, {0x49, 0x00, 0x04, 0x01, 0x0E, 0x01, 0x01}},
      {74, {}, {0x4A, 0x00, 0x00}},
      // A new game, ended by taking the reward.
      {72, {0}, {0x48, 0x00, 0x06, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00}},
      {74, {0}, {0x4A, 0x00, 0x00}},
      // Progress 30, stamina 495.
      {-24, {5}, {0xE8, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x01, 0xEF, 0x00, 0x00}},
  };
  for (const auto& step : steps) {
    const auto answer = desk.Answer(Tests::ClientRequest(step.cmd, step.payload));
    ASSERT_EQ(answer.size(), 1u) << int{step.cmd};
    EXPECT_EQ(answer[0], step.answer) << int{step.cmd};
  }
  // Other commands are left to the others.
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(73, {})).empty());
}

TEST(ShellGameDeskTest, TheVillageEldersLastMenuOptionOpensTheChest) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  // 122: function 86, no game running, crafting level 0.
  const Bytes open = {0x7A, 0x00, 0x06, 0x56, 0x00, 0x00, 0x00, 0x00, 0x00};
  bool found = false;
  for (const auto& pick : village.menuPicks)
    found = found || (pick.npcIndex == 0 && pick.option == 5 && !pick.subOption && pick.frame == open);
  EXPECT_TRUE(found);
  EXPECT_NE(village.npcs.at(0).menu.find(u"Bách bảo rương"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ShellGameDeskTestFile
