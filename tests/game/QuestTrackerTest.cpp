// The quest tracker: its lines and targets for the main quest and side quests, the regions and taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "data/NpcTemplate.h"
#include "data/SideQuest.h"
#include "data/Task.h"
#include "game/HudPanel.h"
#include "game/QuestTracker.h"
#include "game/QuestTrackerNames.h"
#include "ui/MessageDialog.h"
#include "ui/TouchRegion.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing {
namespace {

// One main quest task with two steps, a full NPC table and an open quest panel form the base, and
// each test changes the few fields it needs. The tracker builds its lines and targets in its
// constructor, so state is set first and the tracker made afterwards, or Refresh is called. Lines,
// targets and touch regions are then read back, and taps are sent through OnClick to see which
// navigation target the screen receives. Priority, settings and template names outlive a tracker,
// which is why SetUp and TearDown reset shared data.
class QuestTrackerTest : public GameWorldFixture {
 protected:
  // Serves both as the NPC's id and as its index in the template table.
  static constexpr int32_t GiverNpc = 5;
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    QuestTrackerNames::ResetForTests();
    // Static, so a priority left by an earlier test would change which side quest is tried first.
    QuestTracker::prioritySideQuest = 0;
    auto& data = DataCenter::GetInstance();
    data.npcTemplates.clear();
    // Templates are looked up by index, so the table runs without gaps up to 102, the NPC of the
    // repeat quest. The generated names make a lookup visible in the text: NPC 73 appears as
    // "N73".
    for (int32_t id = 0; id <= 102; ++id) {
      auto templ = std::make_shared<NpcTemplate>(id);
      templ->name = u"N" + QuestTrackerNames::Number(id);
      data.npcTemplates.push_back(templ);
    }
    data.npcTemplates[GiverNpc]->name = u"Lão";
    data.npcTemplates[102]->name = u"Tuần sứ";
    // Task 0: given by NPC 5 on map 3 at (220, 300), level 10, two steps.
    data.tasks.clear();
    auto task = std::make_shared<Task>();
    task->name = u"Việc đầu";
    task->levelNeed = 10;
    task->idNpc = GiverNpc;
    task->idMap = 3;
    task->x = 220;
    task->y = 300;
    // The two counts cover both forms of a step line: a step that needs 1 shows only its name, one
    // that needs 5 shows its progress, as in "2/5".
    for (int32_t require : {1, 5}) {
      auto step = std::make_shared<Step>();
      step->name = u"Đánh";
      step->require = require;
      step->idMob = 7;
      step->idMap = 3;
      step->x = 400;
      step->y = 310;
      task->vStep.push_back(step);
    }
    data.tasks.push_back(task);
    // Each level costs 1 experience, which lets SetLevel write the level straight into exp.
    data.exps.assign(60, 1);
    SetLevel(10);
    screen->questPartyPanel = std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorTopLeft, 1);
    // With the panel folded the tracker creates no touch region, and the region checks would fail
    // for that reason alone.
    screen->questPartyPanel->isExpanded = true;
    // The player is on map 1 while the task's giver and steps are on map 3, so a target's map
    // tells where it was taken from.
    screen->mapID = 1;
    if (screen->GetTopWindow() == nullptr) screen->Init();
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.npcTemplates.clear();
    data.mapTemplates.clear();
    data.exps.clear();
    QuestTracker::prioritySideQuest = 0;
    GameWorldFixture::TearDown();
  }
  void SetLevel(int32_t level) { Player()->exp = level; }
  // The constructor reads the screen and player as they are at this moment; fields changed later
  // show up only after Refresh.
  std::shared_ptr<QuestTracker> Tracker() {
    return std::make_shared<QuestTracker>(10, 100, 0, 0, screen.get());
  }
  static std::vector<std::u16string> Texts(const QuestTracker& tracker) {
    std::vector<std::u16string> texts;
    for (const auto& line : tracker.lines) texts.push_back(line.text);
    return texts;
  }
  static std::vector<TouchRegion> Regions(QuestTracker& tracker) {
    std::vector<TouchRegion> regions;
    tracker.CreateTouchRegions(regions);
    return regions;
  }
  static bool EndsWith(const std::u16string& text, std::u16string_view end) {
    // The size is compared first, because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
};

TEST_F(QuestTrackerTest, MainQuestLinesByQuestState) {
  struct Case {
    int32_t taskId, idStep, idRequire, level;
    std::vector<std::u16string> lines;
    size_t targets;
    int32_t region;
  };
  const std::u16string head = u"c#cyanChính: c#whiteViệc đầu";
  // With two steps, idStep -1 is a quest not yet taken, 0 and 1 are its steps and 2 is the reward.
  // Level 9 against the required 10 gives the red line, no target and the locked action. Task 1
  // lies past the single task in the table and counts as everything done. A region of 0 stands for
  // no region at all.
  const Case cases[] = {
      {0,
       -1,
       0,
       10,
       {head, u"c#white- Tìm c#taskLãoc#white để nhận nhiệm vụ"},
       1,
       QuestTracker::ActionNavigate},
      {0, 0, 0, 9, {head, u"c#red- Level yêu cầu: 10"}, 0, QuestTracker::ActionLevelLocked},
      {0, 0, 0, 10, {head, u"c#blue- c#taskĐánh"}, 1, QuestTracker::ActionNavigate},
      {0, 1, 2, 10, {head, u"c#blue- c#taskĐánh 2/5"}, 1, QuestTracker::ActionNavigate},
      {0,
       2,
       0,
       10,
       {head, u"c#white- Tìm c#taskLãoc#white để nhận phần thưởng"},
       1,
       QuestTracker::ActionNavigate},
      {1, 0, 0, 10, {u"c#cyanChính: c#whiteĐã làm hết nhiệm vụ"}, 0, 0},
  };
  for (const Case& c : cases) {
    screen->taskId = c.taskId;
    screen->idStep = c.idStep;
    screen->idRequire = c.idRequire;
    SetLevel(c.level);
    auto tracker = Tracker();
    const std::string what = std::to_string(c.taskId) + "/" + std::to_string(c.idStep);
    EXPECT_EQ(Texts(*tracker), c.lines) << what;
    EXPECT_EQ(tracker->targets.size(), c.targets) << what;
    const auto regions = Regions(*tracker);
    if (c.region == 0) {
      EXPECT_TRUE(regions.empty()) << what;
    } else {
      ASSERT_EQ(regions.size(), 1u) << what;
      EXPECT_EQ(regions[0].actionId, c.region) << what;
      EXPECT_EQ(regions[0].right, tracker->width);
      EXPECT_EQ(regions[0].bottom, tracker->height);
      EXPECT_EQ(regions[0].scrollView, tracker->lineView);
    }
  }
}

TEST_F(QuestTrackerTest, TheStepTargetCarriesTheStepsPlaceAndTheTrackerGrowsPerLine) {
  screen->idStep = 1;
  auto tracker = Tracker();
  ASSERT_EQ(tracker->targets.size(), 1u);
  const auto& target = *tracker->targets[0];
  EXPECT_EQ(target.mobId, 7);
  EXPECT_EQ(target.mapId, 3);
  EXPECT_EQ(target.x, 400);
  EXPECT_EQ(target.y, 310);
  // Two lines: three rows at least.
  EXPECT_EQ(tracker->height, 33);
  EXPECT_EQ(tracker->header, Localization::Caption::mainQuestPrefix);
}

TEST_F(QuestTrackerTest, NoRegionWhileTheQuestPanelIsCollapsedOrCollapsing) {
  screen->idStep = -1;
  auto tracker = Tracker();
  auto& panel = *screen->questPartyPanel;
  // The panel still counts as expanded while it collapses; the toggle state alone takes the region
  // away.
  panel.toggleState = HudPanel::ToggleCollapsing;
  EXPECT_TRUE(Regions(*tracker).empty());
  panel.toggleState = HudPanel::ToggleNone;
  panel.isExpanded = false;
  EXPECT_TRUE(Regions(*tracker).empty());
  // The reverse case: isExpanded is still false, yet the region is there as soon as the panel
  // starts to open.
  panel.toggleState = HudPanel::ToggleExpanding;
  EXPECT_EQ(Regions(*tracker).size(), 1u);
}

TEST_F(QuestTrackerTest, AWrappedTaskLineHoldsItsTargetOncePerTaskPiece) {
  // Long enough to wrap in the test font, which gives one step several lines marked as task text.
  // The ASSERT below makes sure it really wrapped.
  DataCenter::GetInstance().tasks[0]->vStep[0]->name =
      u"Đánh bại thật nhiều sói xám trong khu rừng phía tây của làng lá rồi quay về báo cáo";
  auto tracker = Tracker();
  size_t taskPieces = 0;
  for (const auto& line : tracker->lines)
    if (line.text.find(u"c#task") != std::u16string::npos) ++taskPieces;
  ASSERT_GE(taskPieces, 2u);
  EXPECT_EQ(tracker->targets.size(), taskPieces);
  // Compares pointers: every piece shares one target object, so a tap leads to the same place
  // whichever piece it belongs to.
  for (const auto& target : tracker->targets) EXPECT_EQ(target, tracker->targets[0]);
  // The heading and at least two pieces make three lines or more, so the three-row minimum does
  // not hide the count.
  EXPECT_EQ(tracker->height, 11 * static_cast<int32_t>(tracker->lines.size()));
}

TEST_F(QuestTrackerTest, SideQuestsByPriority) {
  GameSettings::GetInstance().WriteBoolean(QuestTracker::SideQuestsSetting, true);
  // The heading shows quests used out of ten: 10 - 3 left = 7/10.
  Player()->repeatQuestsLeft = 3;
  {
    auto tracker = Tracker();
    EXPECT_EQ(tracker->header, Localization::Caption::secondaryPrefix);
    EXPECT_EQ(Texts(*tracker),
              (std::vector<std::u16string>{u"c#yellowPhụ: c#whiteTuần hoàn 7/10",
                                           u"c#white- Tìm c#taskTuần sức#white để nhận nhiệm vụ"}));
    ASSERT_EQ(tracker->targets.size(), 1u);
    EXPECT_EQ(tracker->targets[0]->npcId, 102);
  }
  // Priority 1 tries the tame quest first.
  Player()->tameQuestsLeft = 2;
  // Here the total comes from the player, so 5 - 2 left = 3/5.
  Player()->tameQuestsTotal = 5;
  screen->tameQuest = std::make_shared<SideQuest>(1);
  screen->tameQuest->description = u"Thu phục sói";
  screen->tameQuest->requiredCount = 3;
  screen->tameQuest->npcId = 9;
  // The repeat quest is available too, so the tame quest's lines can only come from the priority.
  screen->repeatableQuest = std::make_shared<SideQuest>(0);
  screen->repeatableQuest->requiredCount = 3;
  QuestTracker::prioritySideQuest = 1;
  {
    auto tracker = Tracker();
    EXPECT_EQ(Texts(*tracker), (std::vector<std::u16string>{u"c#yellowPhụ: c#whiteThu phục 3/5",
                                                            u"c#blue- c#taskThu phục sói"}));
    ASSERT_EQ(tracker->targets.size(), 1u);
    EXPECT_EQ(tracker->targets[0]->npcId, 9);
  }
  // A kind outside 0 to 6: no line at all, the tracker three rows high.
  QuestTracker::prioritySideQuest = 7;
  auto tracker = Tracker();
  EXPECT_TRUE(tracker->lines.empty());
  EXPECT_EQ(tracker->height, 33);
  EXPECT_TRUE(Regions(*tracker).empty());
  // Nothing present: the no-quest line.
  QuestTracker::prioritySideQuest = 6;
  // Both quest objects are still set on the screen; with no quests left to do, neither of them
  // yields a line.
  Player()->repeatQuestsLeft = 0;
  Player()->tameQuestsLeft = 0;
  tracker->Refresh();
  EXPECT_EQ(Texts(*tracker), (std::vector<std::u16string>{u"c#yellowPhụ: c#whiteKhông có nhiệm vụ để nhận"}));
}

TEST_F(QuestTrackerTest, SideQuestBuildersWithTheirTargets) {
  auto& data = DataCenter::GetInstance();
  // The quest's mapId 1 indexes this table, which is where the name in brackets at the end of the
  // line comes from.
  data.mapTemplates = {std::make_shared<MapTemplate>(0), std::make_shared<MapTemplate>(1)};
  data.mapTemplates[1]->name = u"Rừng";
  // Four left of ten makes the 6/10 in the heading, while the 2/8 comes from the quest's own
  // progress.
  Player()->repeatQuestsLeft = 4;
  auto quest = std::make_shared<SideQuest>(0);
  quest->description = u"Diệt sói";
  quest->requiredCount = 8;
  quest->progress = 2;
  quest->taskType = 12;
  quest->mapId = 1;
  quest->mobId = 3;
  screen->repeatableQuest = quest;
  QuestTracker::Lines lines;
  QuestTracker::Targets targets;
  ASSERT_TRUE(QuestTracker::AppendRepeatQuest(lines, targets, u"H: "));
  EXPECT_EQ(lines, (QuestTracker::Lines{u"c#yellowH: c#whiteTuần hoàn 6/10",
                                        u"c#blue  - c#taskDiệt sói 2/8c#white (Rừng)"}));
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0]->mobId, 3);
  // Complete: the reward line of NPC 102.
  quest->progress = 8;
  // The builders append and never empty the lists, so without clearing, index 1 would still be the
  // line of the previous call.
  lines.clear();
  targets.clear();
  ASSERT_TRUE(QuestTracker::AppendRepeatQuest(lines, targets, u""));
  EXPECT_TRUE(EndsWith(lines[1], u" để nhận phần thưởng"));

  // No daily quest is set on the screen, and the builder reports that by returning false, which
  // lets a caller go on to another kind.
  EXPECT_FALSE(QuestTracker::AppendDailyQuest(lines, targets, u""));
  screen->sealQuest = std::make_shared<SideQuest>(5);
  screen->sealQuest->progress = 1;
  lines.clear();
  targets.clear();
  ASSERT_TRUE(QuestTracker::AppendSealQuest(lines, targets, u""));
  // This quest is still to be taken, so the line names its NPC, and the target carries map 86 and
  // the quest's kind 5 along.
  EXPECT_EQ(lines[1], u"c#white- Tìm c#taskN73c#white để nhận nhiệm vụ");
  EXPECT_EQ(targets[0]->mapId, 86);
  EXPECT_EQ(targets[0]->sideQuestType, 5);
  screen->truyNaMucTieu = u"Kẻ cướp";
  screen->truyNaDaNhan = 1;
  screen->truyNaToiDa = 3;
  lines.clear();
  targets.clear();
  ASSERT_TRUE(QuestTracker::AppendTruyNaQuest(lines, targets, u"H: "));
  EXPECT_EQ(lines, (QuestTracker::Lines{u"c#yellowH: c#whiteTruy nã 1/3",
                                        u"c#green- c#taskCừu sát Kẻ cướpc#white (dùng bùa uế thổ)"}));
}

TEST_F(QuestTrackerTest, AnNpcOutsideTheTemplateTableGivesAnEmptyNameLoggedOnce) {
  // The table ends at 102. The name stays empty, but the line and its colour marks are still built
  // around it.
  DataCenter::GetInstance().tasks[0]->idNpc = 500;
  screen->idStep = -1;
  auto tracker = Tracker();
  EXPECT_EQ(tracker->lines[1].text, u"c#white- Tìm c#taskc#white để nhận nhiệm vụ");
  // The second build looks the same NPC up again, so a count of 1 proves that the repeat was kept
  // quiet.
  tracker->Refresh();
  std::lock_guard lock(logMutex);
  EXPECT_EQ(std::count_if(
                logLines.begin(), logLines.end(),
                [](const std::string& line) { return line.find("NPC template 500") != std::string::npos; }),
            1);
}

TEST_F(QuestTrackerTest, ATapWalksToTheQuestNpcHereElseOnTheTasksMapElseTheNearestVillage) {
  screen->idStep = -1;
  auto tracker = Tracker();
  // Not on this map: the task's map, kept by the stored target.
  auto started = tracker->NavigateToFirstTarget(0);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->mapId, 3);
  ASSERT_TRUE(screen->navTarget);
  EXPECT_EQ(screen->navTarget->npcId, GiverNpc);
  // The screen gets an object of its own, so changes made to it while walking do not reach the
  // target in the tracker's list.
  EXPECT_NE(screen->navTarget, tracker->targets[0]);

  // Standing here: this map.
  screen->vNpc.push_back(std::make_shared<Npc>(0, GiverNpc, 640, 300));
  // Needed for the tracker to notice the NPC that was just added; the stored target then changes
  // from map 3 to the current map 1.
  tracker->Refresh();
  TouchRegion tap(QuestTracker::ActionNavigate, 0, 0, 10, 10, nullptr, tracker.get());
  tracker->OnClick(tap, 1, 1);
  ASSERT_TRUE(screen->navTarget);
  EXPECT_EQ(screen->navTarget->mapId, 1);
  EXPECT_EQ(tracker->targets[0]->mapId, 1);

  // Neither: the nearest village (map 2 is one exit away, map 4 two).
  screen->vNpc.clear();
  // Without a map in the task and without the NPC here, only the search for a village is left.
  DataCenter::GetInstance().tasks[0]->idMap = -1;
  // Type 2 marks maps 2 and 4 as villages, the others get 0.
  for (int16_t id = 0; id < 5; ++id) UseTemplate(id, 1000)->type = id == 2 || id == 4 ? 2 : 0;
  // Each row joins the map in its first column to the map in its sixth. From map 1 the last row is
  // used from its far side and reaches map 2 in one exit; map 4 takes two, by way of map 3.
  DataCenter::GetInstance().dataWayPoint = {{1, 0, 0, 10, 10, 3, 0, 0, 10, 10, 0, 0, 0, 0},
                                            {3, 0, 0, 10, 10, 4, 0, 0, 10, 10, 0, 0, 0, 0},
                                            {2, 0, 0, 10, 10, 1, 0, 0, 10, 10, 0, 0, 0, 0}};
  tracker->Refresh();
  started = tracker->NavigateToFirstTarget(0);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->mapId, 2);
}

TEST_F(QuestTrackerTest, FixedVillagesOfSomeNpcs) {
  // The target starts with no map. For NPC 101 both map fields receive 86, with no village types
  // or exit rows set up in this test.
  NavigationTarget target(101, -1, -1, -1, 0, 0);
  GameScreen::AssignNearestVillageMap(target);
  EXPECT_EQ(target.mapId, 86);
  EXPECT_EQ(target.destinationMapId, 86);
}

TEST_F(QuestTrackerTest, ATapWithoutTargetsLogsAndStartsNothing) {
  // Past the only task, so the tracker shows the line for everything done and holds no targets.
  screen->taskId = 1;
  auto tracker = Tracker();
  EXPECT_EQ(tracker->NavigateToFirstTarget(0), nullptr);
  EXPECT_FALSE(screen->navTarget);
  EXPECT_TRUE(Logged("no target"));
}

TEST_F(QuestTrackerTest, TheLevelLockAsksToSwitchToSideQuests) {
  SetLevel(3);
  auto tracker = Tracker();
  ASSERT_GE(tracker->lockedLineIndex, 0);
  // Counted before the tap, so the check holds however many windows the fixture already has open.
  const size_t before = screen->windowStack.size();
  TouchRegion tap(QuestTracker::ActionLevelLocked, 0, 0, 10, 10, nullptr, tracker.get());
  tracker->OnClick(tap, 1, 1);
  ASSERT_EQ(screen->windowStack.size(), before + 1);
  EXPECT_NE(dynamic_cast<MessageDialog*>(screen->windowStack.back().get()), nullptr);
  // Agreeing reaches the game screen, which flips the view.
  screen->questTracker = tracker;
  screen->isMapDataLoaded = true;
  GameScreen::isWaitingForMap = false;
  ASSERT_TRUE(screen->IsMapReady());
  // The dialog's answer is sent by its id straight to the screen, without pressing the button in
  // the dialog.
  screen->OnClick(TouchRegion(QuestTracker::LevelLockAgreeId, 0, 0, 1, 1, nullptr, screen.get()), 0, 0);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(QuestTracker::SideQuestsSetting));
  EXPECT_EQ(tracker->header, Localization::Caption::secondaryPrefix);
}

TEST_F(QuestTrackerTest, TaskTwentyTwoHandsTheTameQuestItsTargetWithoutNavigating) {
  // The same task object fills every place up to index 22, so task 22 exists with the usual steps
  // and level.
  auto& tasks = DataCenter::GetInstance().tasks;
  while (tasks.size() <= 22) tasks.push_back(tasks[0]);
  screen->taskId = 22;
  screen->idStep = 0;
  Player()->tameQuestsLeft = 1;
  Player()->tameQuestsTotal = 4;
  screen->tameQuest = std::make_shared<SideQuest>(1);
  screen->tameQuest->requiredCount = 2;
  // Different from the giver, NPC 5, so the target found below can only come from the tame quest.
  screen->tameQuest->npcId = 98;
  auto tracker = Tracker();
  Player()->SetXY(100, 200);
  TouchRegion tap(QuestTracker::ActionNavigate, 0, 0, 10, 10, nullptr, tracker.get());
  tracker->OnClick(tap, 1, 1);
  // The tap changes three things together: the priority, the view setting and the screen's target.
  EXPECT_EQ(QuestTracker::prioritySideQuest, 1);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(QuestTracker::SideQuestsSetting));
  ASSERT_TRUE(screen->navTarget);
  EXPECT_EQ(screen->navTarget->npcId, 98);
  // The target is only handed over: unlike the usual tap, this one must not set the player
  // walking.
  EXPECT_FALSE(Player()->IsMoving());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
