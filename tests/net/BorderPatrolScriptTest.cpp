// The sample world's border patrol: the village elder's pick that makes the main quest a task
// whose giver stands in the forest, that giver in the forest's script, and the exits the walk
// there follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamedata/SampleWorld.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::BorderPatrolScriptTestFile {
namespace {

using Tools::MapScript;
using Bytes = std::vector<uint8_t>;

const std::string ScriptFolder = std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/";
// The elder's menu entry of the border patrol and the task it gives.
constexpr int8_t PatrolOption = 33;
constexpr size_t PatrolTask = 3;

TEST(BorderPatrolScriptTest, TheEldersPatrolGivesTheTaskOfTheForestsEnvoy) {
  const MapScript village = MapScript::Load(ScriptFolder + "village.txt");
  const MapScript forest = MapScript::Load(ScriptFolder + "forest.txt");
  ASSERT_FALSE(village.npcs.empty());
  EXPECT_EQ(village.npcs[0].OptionLabel(PatrolOption), u"Tuần tra biên giới");
  std::vector<Bytes> answers;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == PatrolOption && !pick.subOption) answers.push_back(pick.frame);
  }
  // The main-quest message (103): task 3, step -1 (not yet received), progress 0.
  EXPECT_EQ(answers, (std::vector<Bytes>{{103, 0, 5, 0, 3, 0xFF, 0, 0}}));

  const auto world = Tools::SampleWorld::Served();
  ASSERT_GT(world.quests.size(), PatrolTask);
  const auto& task = world.quests[PatrolTask];
  EXPECT_EQ(task.idMap, forest.mapId);
  const auto giver = std::find_if(forest.npcs.begin(), forest.npcs.end(), [&task](const MapScript::Npc& npc) {
    return npc.templateId == task.idNpc;
  });
  ASSERT_NE(giver, forest.npcs.end());
  EXPECT_EQ(giver->OptionLabel(0), u"Tuần tra biên giới");

  // The walk there: a row of the game data joins the two maps, and each script has its exit.
  EXPECT_TRUE(std::any_of(world.waypoints.begin(), world.waypoints.end(), [&](const auto& row) {
    return row[0] == village.mapId && row[5] == forest.mapId;
  }));
  const auto leadsTo = [](const MapScript& from, int16_t mapId) {
    return std::any_of(from.exits.begin(), from.exits.end(),
                       [mapId](const MapScript::Exit& exit) { return exit.nextMap == mapId; });
  };
  EXPECT_TRUE(leadsTo(village, forest.mapId));
  EXPECT_TRUE(leadsTo(forest, village.mapId));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::BorderPatrolScriptTestFile
