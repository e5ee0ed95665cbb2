// The quest book: the rows of its three tabs, the targets behind the underlined texts, the reward
// rows, cancelling the task and the tab it reopens on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataTemplateAchievement.h"
#include "data/Item.h"
#include "data/NpcTemplate.h"
#include "data/Task.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/quests/QuestWindow.h"
#include "game/GameScreen.h"
#include "net/NetTestSupport.h"
#include "net/SessionTestSupport.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;
using Tools::ToHex;

// Drives the quest window through a game screen, item data and an in-memory connection that are
// set up anew before each test. A test puts the quest state into the screen's taskId, idStep and
// idRequire or changes the sample task, and then opens the window, since the rows are built from
// that state. It then reads the rows and touch regions, or passes an action id to OnClick, and
// checks the top window, the navigation target or the bytes sent. Screen, character and item data
// are process-wide, so what a test puts there has to be taken out again.
class QuestWindowTest : public WidgetTest, public SessionFixture {
 protected:
  // The base set-up runs first and the singletons are reset before GetInstance, so `game` is the
  // new screen and not one left by an earlier test. The connection is marked established before
  // the session receives it, and the test keeps its own pointer to read what was sent.
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 800;
    data.heightScreen = 480;
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    connection = std::make_shared<ServerConnection>("memory", 0);
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
    auto elder = std::make_shared<NpcTemplate>(0);
    elder->name = u"Lão";
    data.npcTemplates = {elder};
    // Task 0 from NPC 0 wants level 0: a talk step, a hunt of 3 and a step far away.
    auto task = std::make_shared<Task>();
    task->name = u"Đầu";
    task->idMap = 1;
    task->amountExp = 100;
    task->STR3 = u"Gợi ý";
    // Each step is named after the list's size before it is added, giving B0, B1 and B2. The pairs
    // are the required count and the map: B1 needs 3, and B2 lies on map -2, the case that does
    // not navigate.
    for (auto [require, mapId] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {3, 1}, {0, -2}}) {
      auto step = std::make_shared<Step>();
      step->name = u"B" + std::u16string(1, static_cast<char16_t>(u'0' + task->vStep.size()));
      step->require = require;
      step->idNpc = -1;
      step->idMap = mapId;
      task->vStep.push_back(step);
    }
    data.tasks = {task};
  }
  // Empties the shared lists and lets go of the screen before resetting it. The tutorial pointer
  // is not cleared here, so a test that sets one has to reset it itself.
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.npcTemplates.clear();
    data.achievementTemplates.clear();
    data.currentScreen.reset();
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }

  // Taking the frames also removes them: each call returns what was sent since the call before.
  // The cancel test relies on this when it expects a single frame in its second round.
  std::vector<std::string> SentFrames() { return TakeSentFramesHex(*connection); }
  // The payload holds the achievement progress; left empty, it gives no values. The returned
  // pointer keeps the window usable after Close has taken it off the screen.
  std::shared_ptr<QuestWindow> Open(const Bytes& payload = {}) {
    Message msg(122, payload);
    auto window = std::make_shared<QuestWindow>(game.get(), msg);
    game->OpenWindow(window);
    return window;
  }
  // A row with children is reported as "[rewards]" and its own text is dropped, so tests can check
  // where the reward row stands without describing its items.
  static std::vector<std::u16string> Texts(const QuestWindow& window, int32_t tab) {
    std::vector<std::u16string> texts;
    for (const auto& row : window.TabRows(tab))
      texts.push_back(row.children.empty() ? row.text : u"[rewards]");
    return texts;
  }
  // The regions are built anew on each call, so they follow the current tab and scroll position.
  static std::vector<TouchRegion> Regions(QuestWindow& window) {
    std::vector<TouchRegion> regions;
    window.CreateTouchRegions(regions);
    return regions;
  }
  // Accepts the whole range from 3000 to 3999, far more than the ten ids expected, so that a
  // target row past the limit would show up in the result.
  static std::vector<int32_t> TargetActions(QuestWindow& window) {
    std::vector<int32_t> actions;
    for (const auto& r : Regions(window))
      if (r.actionId >= 3000 && r.actionId < 4000) actions.push_back(r.actionId);
    return actions;
  }
  // Calls OnClick directly with a region that has an action id but no tag or bounds. This can send
  // an action for which the window made no region, but it cannot stand in for a tap that needs the
  // region's tag.
  static void Click(QuestWindow& window, int32_t action) {
    TouchRegion region;
    region.actionId = action;
    window.OnClick(region, 10, 10);
  }

  std::shared_ptr<GameScreen> game;
  std::shared_ptr<ServerConnection> connection;
};

TEST_F(QuestWindowTest, TheMainTabFollowsTheQuestState) {
  // The three numbers are copied to the screen before opening. With one task in the data, taskId 1
  // is past the end; idStep -1 means not taken, and idStep 3 equals the number of steps, so all
  // are done.
  struct Case {
    const char* what;
    int32_t taskId, idStep, idRequire;
    // The lines before wrapping; "[rewards]" stands for the reward row.
    std::vector<std::u16string> lines;
    bool cancel;
  };
  const std::u16string header = u"c#yellow" + Caption::questPrefix + u"c#whiteĐầu";
  const std::u16string reward = u"c#bluePhần thưởng:";
  const Case cases[] = {
      {"all done", 1, 0, 0, {u"c#white" + Caption::allQuestsCompletedAwaitUpdate}, false},
      {"not taken", 0, -1, 0, {header, u"c#whiteGhi chú: đi tìm c#taskLãoc#white để nhận nhiệm vụ"}, false},
      {"hunting",
       0,
       1,
       2,
       {header, u"c#white  - Level yêu cầu: 0", u"c#white  - B0", u"c#green  - c#taskB1 2/3",
        u"c#white  - B2", u"c#whiteGợi ý", reward, u"[rewards]"},
       true},
      {"every step done",
       0,
       3,
       0,
       {header, u"c#white  - Level yêu cầu: 0", u"c#white  - B0", u"c#white  - B1 3/3", u"c#white  - B2",
        u"c#whiteGhi chú: nhiệm vụ đã hoàn thành hãy đi tìm c#taskLãoc#white để nhận phần thưởng", reward,
        u"[rewards]"},
       true},
  };
  // Comes to 168 and has to equal the width at which the window wraps, because the expected lines
  // are wrapped here with the same font before the comparison.
  const int32_t wrapWidth = 280 - 104 - 8;
  for (const Case& c : cases) {
    game->taskId = c.taskId;
    game->idStep = c.idStep;
    game->idRequire = c.idRequire;
    auto window = Open();
    std::vector<std::u16string> expected;
    for (const auto& line : c.lines) {
      if (line == u"[rewards]") {
        expected.push_back(line);
        continue;
      }
      for (auto& piece : GameFont::WrapWords(GameFont::regular, line, wrapWidth)) expected.push_back(piece);
    }
    auto rows = Texts(*window, QuestWindow::MainTab);
    // What follows the reward row's line break carries only the colour.
    while (!rows.empty() && (rows.back().empty() || rows.back() == u"c#blue")) rows.pop_back();
    EXPECT_EQ(rows, expected) << c.what;
    EXPECT_EQ(window->cancelQuestButton->isHidden, !c.cancel) << c.what;
    const bool rewards = std::any_of(window->TabRows(0).begin(), window->TabRows(0).end(),
                                     [](const IdTextItem& row) { return !row.children.empty(); });
    // `cancel` serves for the rewards too: in these four cases the reward row appears exactly when
    // the task can be cancelled.
    EXPECT_EQ(rewards, c.cancel) << c.what;
    window->Close();
  }
}

TEST_F(QuestWindowTest, EveryRowOfAWrappedTargetLeadsToTheSameTarget) {
  // The name grows one word at a time until it no longer fits in 168 with its "  - " prefix, so it
  // spills over by one word at most and fills two rows.
  std::u16string name = u"Nói chuyện với";
  while (GameFont::GetWidth(GameFont::regular, u"  - " + name) <= 280 - 104 - 8) name += u" trưởng";
  DataCenter::GetInstance().tasks[0]->vStep[0]->name = name;
  game->idStep = 0;
  auto window = Open();
  ASSERT_EQ(window->mainQuestTargets.size(), 2u);
  EXPECT_EQ(window->mainQuestTargets[0], window->mainQuestTargets[1]);
  EXPECT_EQ(TargetActions(*window), (std::vector<int32_t>{3000, 3001}));
  // The region of a row starts after the text before the tag and is as wide as the target text.
  for (const auto& r : Regions(*window)) {
    if (r.actionId != 3000) continue;
    // The left edge starts from the list's cx, without the window's cx added.
    EXPECT_EQ(r.left, window->SelectedListView()->cx + QuestWindow::PlainWidth(u"c#green  - ") + 5);
    EXPECT_EQ(r.GetHeight(), QuestWindow::RowHeight);
  }
  // Both navigate: the player walks and the window closes.
  Click(*window, 3001);
  // With the quest window closed, the screen itself is the top window. Map 1 comes from step 0,
  // although the second row was clicked.
  EXPECT_EQ(game->GetTopWindow(), game.get());
  ASSERT_NE(game->navTarget, nullptr);
  EXPECT_EQ(game->navTarget->mapId, 1);
}

// The name is at least 12 * 168 = 2016 wide, enough for about twelve rows. The size check makes
// sure there really is an eleventh target to refuse.
TEST_F(QuestWindowTest, OnlyTenTargetRowsRespond) {
  std::u16string name;
  while (GameFont::GetWidth(GameFont::regular, name) < 12 * (280 - 104 - 8)) name += u"Đi tới làng ";
  DataCenter::GetInstance().tasks[0]->vStep[0]->name = name;
  game->idStep = 0;
  auto window = Open();
  ASSERT_GT(window->mainQuestTargets.size(), 10u);
  auto view = window->SelectedListView();
  std::vector<int32_t> seen;
  // Brings each row to the top in turn, so the result does not depend on how many rows fit in the
  // view.
  for (int32_t top = 0; top < view->itemCount; ++top) {
    view->scrollOffset = top * QuestWindow::RowHeight;
    for (int32_t action : TargetActions(*window)) {
      EXPECT_LT(action, 3010);
      seen.push_back(action);
    }
  }
  // Without this, the limit above would also hold if no target row responded at all.
  EXPECT_NE(std::find(seen.begin(), seen.end(), 3009), seen.end());
  // Entry 10 exists in mainQuestTargets, so OnClick has to refuse the id itself; having no region
  // for it is not enough.
  Click(*window, 3010);
  EXPECT_EQ(game->GetTopWindow(), window.get());
  EXPECT_EQ(game->navTarget, nullptr);
}

TEST_F(QuestWindowTest, ATargetOnMapMinusTwoKeepsTheWindowOpen) {
  game->idStep = 2;
  auto window = Open();
  Click(*window, 3000);
  EXPECT_EQ(game->GetTopWindow(), window.get());
  EXPECT_EQ(game->navTarget, nullptr);
}

TEST_F(QuestWindowTest, CancellingAsksFirstExceptDuringTaskEleven) {
  auto& tasks = DataCenter::GetInstance().tasks;
  // Index 11 needs twelve entries. They all point to the same Task, so the two rounds differ in
  // the task's number and not in its content.
  tasks.resize(12, tasks[0]);
  for (int32_t taskId : {0, 11}) {
    game->taskId = taskId;
    auto window = Open();
    Click(*window, QuestWindow::CancelAction);
    if (taskId == 11) {
      // The whole frame is command 9 with a two-byte length of zero and no payload.
      EXPECT_EQ(SentFrames(), std::vector<std::string>{ToHex({0x09, 0, 0})});
      EXPECT_EQ(game->GetTopWindow(), window.get());
    } else {
      EXPECT_TRUE(SentFrames().empty());
      auto* dialog = dynamic_cast<MessageDialog*>(game->GetTopWindow());
      ASSERT_NE(dialog, nullptr);
      // The dialog is closed by hand and the confirm action goes straight to the window, so the
      // dialog's own buttons are not exercised here.
      dialog->Close();
      Click(*window, QuestWindow::ConfirmCancelAction);
      EXPECT_EQ(SentFrames(), std::vector<std::string>{ToHex({0x09, 0, 0})});
    }
    window->Close();
  }
}

TEST_F(QuestWindowTest, AchievementsReadTheirProgressFromTheOpeningMessage) {
  auto& achievements = DataCenter::GetInstance().achievementTemplates;
  for (auto [name, required, exp] : std::vector<std::tuple<const char16_t*, int32_t, int32_t>>{
           {u"Săn", 5, 0}, {u"Đi", 1, 0}, {u"Giàu", 10, 7}}) {
    auto achievement = std::make_shared<DataTemplateAchievement>();
    achievement->name = name;
    achievement->requiredCount = required;
    achievement->amountExp = exp;
    achievements.push_back(achievement);
  }
  // Two values for three templates: the third stays at 0. The reward line carries the colour of
  // the line it was wrapped from.
  auto window = Open({0x00, 0x09, 0x00, 0x00});
  // The payload is read as two big-endian 16-bit values, 9 and 0. The stored progress stays 9; the
  // cap applies to the text, which shows 5/5. A required count of 1 shows no counter.
  EXPECT_EQ(window->achievementProgress, (std::vector<int32_t>{9, 0, 0}));
  EXPECT_EQ(Texts(*window, QuestWindow::AchievementTab),
            (std::vector<std::u16string>{u"c#yellow- Săn 5/5", u"c#white- Đi", u"c#white- Giàu 0/10",
                                         u"c#whitec#bluePhần thưởng:", u"[rewards]", u"c#blue"}));
  const auto& rewardRow = window->TabRows(QuestWindow::AchievementTab)[4];
  ASSERT_EQ(rewardRow.children.size(), 1u);
  // The any_cast names the exact stored type, a shared_ptr to Item, and throws for any other. The
  // amount 7 is the third template's amountExp.
  EXPECT_EQ(std::any_cast<std::shared_ptr<Item>>(rewardRow.children[0])->amount, 7);
}

TEST_F(QuestWindowTest, TheWindowReopensOnItsLastTabAndRefreshesOnQuestUpdates) {
  game->idStep = -1;
  auto window = Open();
  window->tabBar->SelectTab(QuestWindow::AchievementTab);
  // Runs a frame between selecting the tab and closing, so the window's own logic sees the new
  // selection before it goes.
  window->RunFrameLogic();
  window->Close();
  window = Open();
  EXPECT_EQ(window->SelectedTab(), QuestWindow::AchievementTab);
  // The main quest moves on: the open window's main tab follows.
  ASSERT_EQ(window->mainQuestTargets.size(), 1u);
  // The payload carries task 0, step 1 and count 1, hence "B1 1/3" in row 3, after the header, the
  // level and B0. The main tab is rebuilt although the achievement tab is selected.
  Message update(103, {0x00, 0x00, 0x01, 0x00, 0x01});
  QuestMessageHandlers::OnReceiveMainQuestUpdate(update);
  EXPECT_EQ(Texts(*window, QuestWindow::MainTab)[3], u"c#green  - c#taskB1 1/3");
  EXPECT_FALSE(window->cancelQuestButton->isHidden);
}

TEST_F(QuestWindowTest, ATappedRewardIsSelectedAndShown) {
  game->idStep = 0;
  auto window = Open();
  std::shared_ptr<Item> reward;
  for (const auto& r : Regions(*window)) {
    if (r.actionId != QuestWindow::RewardAction) continue;
    reward = std::any_cast<std::shared_ptr<Item>>(r.tag);
    EXPECT_EQ(r.GetWidth(), QuestWindow::RewardSlotSize);
    // Passes the window's own region, because its tag carries the item to select. If no reward
    // region exists, `reward` stays null and the check after the loop fails.
    window->OnClick(r, r.left + 2, r.top + 2);
    break;
  }
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->id, 190);
  EXPECT_TRUE(window->IsSelectedItem(reward));
  Click(*window, QuestWindow::ListAction);
  EXPECT_FALSE(window->IsSelectedItem(reward));
}

TEST_F(QuestWindowTest, TheHandPointsIntoTheMainTabBeforeTheFirstTaskIsTaken) {
  // A reference to the shared slot, so the assignment installs the pointer for the window to find,
  // and the reset at the end removes it.
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  pointer = std::make_shared<TutorialPointer>();
  struct Case {
    int32_t idStep, idRequire, tab;
    bool shown;
  };
  // The first case shows the hand; each of the others changes one value of it, the step, the count
  // or the tab, and that alone must hide it.
  for (const Case& c :
       {Case{-1, 0, 0, true}, Case{0, 0, 0, false}, Case{-1, 1, 0, false}, Case{-1, 0, 1, false}}) {
    game->idStep = c.idStep;
    game->idRequire = c.idRequire;
    auto window = Open();
    window->tabBar->SelectTab(c.tab);
    // Cleared before Update so that a hand left visible by the case before cannot count as shown.
    pointer->isVisible = false;
    window->Update();
    EXPECT_EQ(pointer->isVisible, c.shown) << c.idStep << " " << c.idRequire << " " << c.tab;
    if (c.shown) {
      EXPECT_EQ(pointer->x, window->cx + 190);
    }
    window->Close();
  }
  pointer.reset();
}

}  // namespace
}  // namespace Nuvero::Game::Testing
