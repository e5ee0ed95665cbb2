// The quest state the server writes (main quest 103, side quests -5), its cues over the player and
// the quest markers over the map's NPCs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../net/NetTestSupport.h"
#include "core/Message.h"
#include "core/TestMainThread.h"
#include "data/DataCenter.h"
#include "data/DataTaskDay.h"
#include "data/GameSettings.h"
#include "data/SideQuest.h"
#include "data/Task.h"
#include "features/quests/QuestMessageHandlers.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "support/TempDataFolder.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Npc.h"
#include "world/OwnCharacterScreenState.h"

namespace Nuvero::Game::Testing {
namespace {

constexpr int32_t Changed = GameScreen::QuestChangedEffect;
constexpr int32_t Complete = GameScreen::QuestCompleteEffect;
constexpr int32_t Giver = GameScreen::QuestGiverMarkerEffect;
constexpr int32_t HandIn = GameScreen::QuestHandInMarkerEffect;

std::vector<int32_t> EffectIds(const std::vector<std::shared_ptr<CompositeEffect>>& effects) {
  std::vector<int32_t> ids;
  for (const auto& effect : effects) ids.push_back(effect->templateId);
  return ids;
}

class QuestStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.exps = {10, 10, 10, 10};
    // Task 0 is given by NPC template 20 and wants level 2; its steps: talk to NPC 21, the class
    // master's step (kind 17), a step without an NPC.
    auto task = std::make_shared<Task>();
    task->levelNeed = 2;
    task->idNpc = 20;
    for (const auto& [kind, npc] : std::vector<std::pair<int32_t, int32_t>>{{1, 21}, {17, 0}, {3, 0}}) {
      auto step = std::make_shared<Step>();
      step->id = kind;
      step->idNpc = npc;
      task->vStep.push_back(step);
    }
    data.tasks = {task};
    auto daily = std::make_shared<DataTaskDay>();
    daily->id = 0;
    daily->requiredCount = 5;
    data.dailyTasks = {daily};
    game = GameScreen::GetInstance();
    // Two NPCs of template 20, one of 21, every class master and one of template 0.
    for (int32_t templ : {20, 20, 21, 4, 5, 6, 7, 8, 0})
      game->vNpc.push_back(std::make_shared<Npc>(0, templ, 0, 0));
    SetLevel(2);
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.dailyTasks.clear();
    data.exps.clear();
    Character::ResetForTests();
    GameScreen::ResetForTests();
  }
  static void SetLevel(int32_t level) { Character::GetInstance()->exp = 10 * level; }
  static std::vector<int32_t> PlayerCues() { return EffectIds(Character::GetInstance()->attachedEffects); }
  static void ClearCues() { Character::GetInstance()->attachedEffects.clear(); }
  // The markers of every NPC, in list order.
  std::vector<std::vector<int32_t>> Markers() const {
    std::vector<std::vector<int32_t>> all;
    for (const auto& npc : game->vNpc) all.push_back(EffectIds(npc->attachedEffects));
    return all;
  }
  static void MainQuest(const Bytes& payload) {
    Message msg(103, payload);
    QuestMessageHandlers::OnReceiveMainQuestUpdate(msg);
  }
  static void SideQuest(const Bytes& payload) {
    Message msg(-5, payload);
    QuestMessageHandlers::OnReceiveSideQuestProgress(msg);
  }
  // The tracker's choice between main and side quests is saved with the settings.
  TestMainThread mainThread;
  Tests::TempDataFolder folder;
  std::shared_ptr<GameScreen> game;
};

TEST_F(QuestStateTest, MainQuestUpdatesPlaceTheMarkersAndPlayTheirCues) {
  using M = std::vector<std::vector<int32_t>>;
  const M none{{}, {}, {}, {}, {}, {}, {}, {}, {}};
  struct Case {
    const char* what;
    Bytes payload;
    int32_t level;
    M markers;
    std::vector<int32_t> cues;
  };
  const Case cases[] = {
      // Only the first NPC of a template carries the marker.
      {"not taken", {0x00, 0x00, 0xFF, 0x00, 0x00}, 2, {{Giver}, {}, {}, {}, {}, {}, {}, {}, {}}, {Changed}},
      {"not taken, level too low",
       {0x00, 0x00, 0xFF, 0x00, 0x00},
       1,
       {{Giver}, {}, {}, {}, {}, {}, {}, {}, {}},
       {Changed}},
      {"step in progress",
       {0x00, 0x00, 0x00, 0x00, 0x03},
       2,
       {{}, {}, {Giver}, {}, {}, {}, {}, {}, {}},
       {Changed}},
      {"step, level too low", {0x00, 0x00, 0x00, 0x00, 0x03}, 1, none, {Changed}},
      {"step without an NPC", {0x00, 0x00, 0x02, 0x00, 0x00}, 2, none, {Changed}},
      {"every step done",
       {0x00, 0x00, 0x03, 0x00, 0x00},
       1,
       {{HandIn}, {}, {}, {}, {}, {}, {}, {}, {}},
       {Complete}},
      {"chain done", {0x00, 0x01, 0x00, 0x00, 0x00}, 2, none, {Changed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a step that differs from its own, with a stale marker on every NPC.
    game->idStep = 100;
    for (const auto& npc : game->vNpc)
      npc->attachedEffects = {std::make_shared<CompositeEffect>(HandIn, 0, 0, -1)};
    SetLevel(c.level);
    ClearCues();
    MainQuest(c.payload);
    EXPECT_EQ(Markers(), c.markers);
    EXPECT_EQ(PlayerCues(), c.cues);
  }
  EXPECT_EQ(game->GetCurrentTask(), nullptr);
  EXPECT_EQ(game->GetCurrentStep(), nullptr);
}

TEST_F(QuestStateTest, TheSameStepAgainPlaysNothingButRebuildsTheMarkers) {
  MainQuest({0x00, 0x00, 0x00, 0x00, 0x01});
  game->vNpc[2]->attachedEffects.clear();
  game->vNpc[0]->attachedEffects.push_back(std::make_shared<CompositeEffect>(Giver, 0, 0, -1));
  ClearCues();
  MainQuest({0x00, 0x00, 0x00, 0x00, 0x02});
  EXPECT_TRUE(PlayerCues().empty());
  EXPECT_EQ(Markers(), (std::vector<std::vector<int32_t>>{{}, {}, {Giver}, {}, {}, {}, {}, {}, {}}));
  EXPECT_EQ(game->idRequire, 2);
}

TEST_F(QuestStateTest, TheClassMastersStepTakesTheNpcOfThePlayersLook) {
  const auto& step = DataCenter::GetInstance().tasks[0]->vStep[1];
  struct Case {
    int8_t look;
    int32_t level;
    int32_t npc;
  };
  for (const Case c : {Case{7, 2, 6}, Case{0, 2, 4}, Case{9, 2, 5}, Case{3, 2, 8}, Case{1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "look " << int{c.look} << " level " << c.level);
    step->idNpc = 0;
    Character::GetInstance()->idChar = c.look;
    SetLevel(c.level);
    MainQuest({0x00, 0x00, 0x01, 0x00, 0x00});
    EXPECT_EQ(step->idNpc, c.npc);
  }
  // Look 7 is the class of look 2: the master of template 6 carries the marker.
  Character::GetInstance()->idChar = 7;
  SetLevel(2);
  game->LoadAfterNextMap();
  EXPECT_EQ(EffectIds(game->vNpc[5]->attachedEffects), std::vector<int32_t>{Giver});
}

TEST_F(QuestStateTest, TheOwnCharacterRecordPlacesTheMarkersOfItsQuest) {
  OwnCharacterScreenState state;
  state.taskId = 0;
  state.idStep = 3;
  game->ApplyOwnCharacterScreenState(state);
  EXPECT_EQ(EffectIds(game->vNpc[0]->attachedEffects), std::vector<int32_t>{HandIn});
  EXPECT_TRUE(PlayerCues().empty());
}

TEST_F(QuestStateTest, AMainQuestUpdateCutShortReadsZerosAndSaysSo) {
  LogCapture log;
  MainQuest({0x00, 0x00, 0x01});
  EXPECT_EQ(game->taskId, 0);
  EXPECT_EQ(game->idStep, 1);
  EXPECT_EQ(game->idRequire, 0);
  EXPECT_EQ(log.CountContaining("OnReceiveMainQuestUpdate"), 1);
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Changed});
}

TEST_F(QuestStateTest, SideQuestMessagesStoreTheirKindWithItsCues) {
  game->idStep = -1;
  game->LoadAfterNextMap();
  const auto markers = Markers();
  // Kind 1 (tame): type 2, progress 0, monster 7, map 3, (10, 20), description "ab".
  SideQuest({0x01, 0x02, 0x00, 0x00, 0x07, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x00, 0x02, 'a', 'b'});
  ASSERT_TRUE(game->tameQuest);
  EXPECT_EQ(game->tameQuest->taskType, 2);
  EXPECT_EQ(game->tameQuest->mobId, 7);
  EXPECT_EQ(game->tameQuest->targetY, 20);
  EXPECT_EQ(game->tameQuest->description, u"ab");
  EXPECT_EQ(game->tameQuest->requiredCount, 1);
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Changed});
  // Progress 1 of 1: complete, and the quest was there before.
  ClearCues();
  SideQuest({0x01, 0x02, 0x01, 0x00, 0x07, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x00, 0x00});
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Complete});

  // Kind 3 (New Year): 4 needed, 1 done, NPC 30; its map is always 86.
  ClearCues();
  SideQuest({0x03, 0x00, 0x04, 0x01, 0x00, 0x1E});
  ASSERT_TRUE(game->newYearQuest);
  EXPECT_EQ(game->newYearQuest->mapId, 86);
  EXPECT_EQ(game->newYearQuest->npcId, 30);
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Changed});
  // Kind 5 (seal): progress 1 of the fixed 1.
  ClearCues();
  SideQuest({0x05, 0x00, 0x01, 0x00, 0x09});
  ASSERT_TRUE(game->sealQuest);
  EXPECT_EQ(game->sealQuest->requiredCount, 1);
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Complete});

  // Kind 2 (daily), complete and already claimed: no completion cue.
  ClearCues();
  SideQuest({0x02, 0x00, 0x00, 0x05, 0x01});
  ASSERT_TRUE(game->dailyTask);
  EXPECT_TRUE(game->dailyTask->isRewardClaimed);
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Changed});
  ClearCues();
  SideQuest({0x02, 0x00, 0x00, 0x05, 0x00});
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Complete});

  // Kind 6 (wanted): the target defeated.
  ClearCues();
  SideQuest({0x06, 0x00, 0x00, 0x00, 0x01, 'X', 0x01, 0x02, 0x05});
  EXPECT_EQ(game->truyNaMucTieu, std::u16string(u"X"));
  EXPECT_EQ(game->truyNaDaNhan, 2);
  EXPECT_EQ(game->truyNaToiDa, 5);
  EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Complete});
  // Side quests never touch the markers; the tracker lists the last kind first.
  EXPECT_EQ(Markers(), markers);
  EXPECT_EQ(QuestTracker::prioritySideQuest, 6);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(QuestTracker::SideQuestsSetting));
  MainQuest({0x00, 0x00, 0x00, 0x00, 0x00});
  EXPECT_FALSE(GameSettings::GetInstance().ReadBoolean(QuestTracker::SideQuestsSetting));
}

TEST_F(QuestStateTest, ANegativeTypeRemovesTheKindEvenWhenItIsAbsent) {
  for (const int8_t kind : {0, 2, 4, 6}) {
    SCOPED_TRACE(int{kind});
    ClearCues();
    SideQuest({static_cast<uint8_t>(kind), 0xFF});
    EXPECT_EQ(PlayerCues(), std::vector<int32_t>{Changed});
  }
  SideQuest({0x04, 0x00, 0x02, 0x00, 0x00, 0x01});
  ASSERT_TRUE(game->lostChildQuest);
  SideQuest({0x04, 0xFF});
  EXPECT_FALSE(game->lostChildQuest);
  // A kind outside 0 to 6 changes nothing.
  ClearCues();
  SideQuest({0x07, 0x00, 0x01});
  EXPECT_TRUE(PlayerCues().empty());
}

TEST_F(QuestStateTest, ASideQuestTextRunningPastTheEndDropsTheMessage) {
  LogCapture log;
  // Kind 0 whose first text says 5 characters and holds 1: nothing stored, no cue.
  SideQuest({0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04,
             0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x05, 'a'});
  EXPECT_FALSE(game->repeatableQuest);
  EXPECT_TRUE(PlayerCues().empty());
  // Cut after its numbers: the texts read empty, and the message is noted once.
  SideQuest({0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07,
             0x00, 0x08});
  ASSERT_TRUE(game->repeatableQuest);
  EXPECT_EQ(game->repeatableQuest->requiredCount, 8);
  EXPECT_TRUE(game->repeatableQuest->description.empty());
  EXPECT_EQ(log.CountContaining("OnReceiveSideQuestProgress"), 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
