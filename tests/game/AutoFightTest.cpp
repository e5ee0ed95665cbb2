// The auto-training turn: monster scores and order, which target it keeps or takes, the bosses,
// hostile players, skills and MP messages, ground items, what stops it, and the walk back to the
// training spot.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "game/ActionProgressWindow.h"
#include "screens/SettingsTab.h"
#include "ui/ScreenNotices.h"
#include "world/Effect.h"
#include "world/EntityComparators.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Each test sets up the map and calls UpdateAutoPlay once per turn, then reads the outcome from
// the selected target, the pending skill, the approach count and the sent bytes. The player stands
// at (500, 400), from which the distances in the cases are measured.
class AutoFightTest : public GameWorldFixture {
 protected:
  static constexpr int16_t PlainSkill = 0;
  static constexpr int16_t MonsterSkill = 1;

  void SetUp() override {
    GameWorldFixture::SetUp();
    UseReadyMap();
    auto& data = DataCenter::GetInstance();
    data.exps.assign(100, 1);
    Player()->exp = 80;
    Player()->idClass = 1;
    Player()->mp = Player()->mpFull = 1000;
    // Twenty empty slots, so a pick-up has room in the bag.
    Player()->arrItemBag = std::vector<std::shared_ptr<Item>>(20);
    data.skillTemplates.clear();
    // The templates are stored so that the index equals the id, which Selected relies on. Ids 0 to
    // 4 exist; a test that needs an unknown template takes a higher one.
    for (int16_t id = 0; id <= 4; ++id) {
      auto templ = std::make_shared<SkillTemplate>(id);
      templ->name = u"Chiêu " + std::u16string(1, static_cast<char16_t>(u'0' + id));
      data.skillTemplates.push_back(templ);
    }
    settings = SettingsTab::GetInstance();
    settings->autoTrain = true;
    // -1 ties training to no map. A real map id here would stop it on other maps.
    settings->autoTrainMapId = -1;
    approaches = 0;
    // The approach is replaced by a counter, so the player stays where the test put it and the
    // distances hold from turn to turn.
    GameScreen::moveTowardTarget = [this](const Entity&) { ++approaches; };
    skill = Selected(PlainSkill, 0);
  }
  void TearDown() override {
    // The hook is static and captures this fixture, so it must be cleared before the fixture is
    // destroyed, or a later call would reach a dead object.
    GameScreen::moveTowardTarget = nullptr;
    GameWorldFixture::TearDown();
  }

  // The player's selected skill: 40 px across, 100 px up and down.
  std::shared_ptr<Skill> Selected(int16_t templateId, int16_t levelNeed) {
    // The level is written to the shared template, so it changes for every skill with this
    // template id, not just for the one returned.
    DataCenter::GetInstance().skillTemplates[static_cast<size_t>(templateId)]->levelNeed = levelNeed;
    auto chosen = std::make_shared<Skill>();
    chosen->idTemplate = templateId;
    chosen->rangeNgang = 40;
    chosen->rangeDoc = 100;
    Player()->selectedSkill = chosen;
    return chosen;
  }
  // Adds a living monster to the end of the screen's list. The order of the calls matters, since
  // equal scores are settled by the place in the list.
  std::shared_ptr<Mob> AddMob(int16_t entityId, int32_t x, int32_t y, int8_t boss = 0, int16_t templ = 0) {
    auto mob = std::make_shared<Mob>();
    mob->idEntity = entityId;
    mob->id = templ;
    mob->levelBoss = boss;
    mob->hp = mob->hpFull = 10;
    mob->width = mob->height = 30;
    mob->PlaceAt(x, y);
    screen->vMob.push_back(mob);
    return mob;
  }
  // A player 400 px to the right with the same exp as the player but another class. It counts as
  // an enemy once the player's own typePK is 3 as well.
  std::shared_ptr<Character> Hostile(int32_t id, bool shielded) {
    auto other = std::make_shared<Character>(id);
    other->name = u"Kẻ " + std::u16string(1, static_cast<char16_t>(u'0' + id % 10));
    other->typePK = 3;
    other->exp = 80;
    other->idClass = 2;
    other->hp = other->hpFull = 100;
    other->SetXY(900, 400);
    // Effect 46 is the shield that makes the turn leave a player alone.
    if (shielded) other->vEffect.push_back(std::make_shared<Effect>(46, 0, StartMillis, 100000));
    screen->vChar.push_back(other);
    return other;
  }
  // Looks for the text in opaque red. The cast makes the comparison unsigned, because 0xFFFF0000
  // does not fit a signed 32-bit color.
  bool Toasted(const std::u16string& text) {
    for (const auto& entry : ToastMessage::GetInstance().queue) {
      if (entry && entry->text == text && static_cast<uint32_t>(entry->color) == 0xFFFF0000u) return true;
    }
    return false;
  }

  std::shared_ptr<SettingsTab> settings;
  std::shared_ptr<Skill> skill;
  int approaches = 0;
};

// Lower is better. A pixel across costs 1 and a pixel of height 2.5, and a height over 36 adds 90:
// 36 gives 90, 37 gives 92.5 + 90 = 182.5. While a template is favoured, a monster of another one
// pays 100000 more, so 10 becomes 100010.
TEST_F(AutoFightTest, ScoresWeighHeightAndTheFavouredTemplate) {
  struct Case {
    int32_t dx, dy;
    int32_t priority;
    int16_t templ;
    float score;
  } cases[] = {
      {0, -36, -1, 0, 90.0f}, {0, -37, -1, 0, 182.5f},  {12, 36, -1, 0, 102.0f},
      {10, 0, 3, 3, 10.0f},   {10, 0, 3, 4, 100010.0f}, {0, 0, -1, 0, 0.0f},
  };
  for (const auto& c : cases) {
    screen->priorityMobId = c.priority;
    Mob mob;
    mob.id = c.templ;
    mob.SetXY(500 + c.dx, 400 + c.dy);
    // A null character stands for the player itself, so both calls must give the same score.
    EXPECT_FLOAT_EQ(GameScreen::GetMobAutoScore(nullptr, &mob), c.score) << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(GameScreen::GetMobAutoScore(Player().get(), &mob), c.score);
  }
  // A missing monster gets the largest float, so it can never beat a real one.
  EXPECT_EQ(GameScreen::GetMobAutoScore(nullptr, nullptr), std::numeric_limits<float>::max());
}

TEST_F(AutoFightTest, TheMonsterOrderPutsNullsLastThenScoreThenDxThenX) {
  Mob near, farFavoured, sameScoreLessDx, left, right;
  near.SetXY(505, 400);             // score 5
  sameScoreLessDx.SetXY(500, 404);  // score 10, dx 0
  auto level = std::make_shared<Mob>();
  level->SetXY(510, 400);  // score 10, dx 10
  left.SetXY(490, 400);
  right.SetXY(510, 400);
  EXPECT_LT(GameScreen::CompareMobDistanceStatic(near, sameScoreLessDx), 0);
  EXPECT_LT(GameScreen::CompareMobDistanceStatic(sameScoreLessDx, *level), 0);
  // Both are 10 px away with equal scores, so the smaller x, 490, comes first.
  EXPECT_LT(GameScreen::CompareMobDistanceStatic(left, right), 0);
  // Two monsters on the same spot compare as equal, which a sort needs in order to stay
  // consistent.
  EXPECT_EQ(GameScreen::CompareMobDistanceStatic(right, *level), 0);
  // The world's distance order uses it for two monsters, with nulls last.
  EXPECT_GT(Entity::distanceComparator.Compare(nullptr, &near), 0);
  EXPECT_LT(Entity::distanceComparator.Compare(&sameScoreLessDx, level.get()), 0);
  // A favoured template wins wherever it stands.
  screen->priorityMobId = 7;
  farFavoured.id = 7;
  farFavoured.SetXY(1900, 100);
  // With template 7 favoured, the near monster's score of 5 rises by 100000, more than the long
  // way to the other one costs.
  EXPECT_LT(GameScreen::CompareMobDistanceStatic(farFavoured, near), 0);
}

// Keeping the current monster stops the player from switching back and forth between two of nearly
// equal score.
TEST_F(AutoFightTest, TheCurrentMonsterStaysInReachOrWithin45OfTheBest) {
  struct Case {
    const char* name;
    int32_t x, y;
    bool kept;
  } cases[] = {
      {"in reach, far worse", 500, 320, true},
      {"out of reach, 45 worse", 600, 400, true},
      {"out of reach, 46 worse", 601, 400, false},
  };
  for (const auto& c : cases) {
    screen->vMob.clear();
    const auto current = AddMob(1, c.x, c.y);
    const auto best = AddMob(2, 555, 400);
    screen->selectedTarget = current;
    screen->UpdateAutoPlay();
    EXPECT_EQ(screen->selectedTarget, c.kept ? current : best) << c.name;
  }
  // Equal scores: the earlier one.
  screen->vMob.clear();
  // With no current target, nothing is kept from the round before and only the scores count.
  screen->selectedTarget.reset();
  const auto first = AddMob(3, 530, 400);
  // Both score 30, and this one has the smaller x, yet the monster added first is taken.
  AddMob(4, 470, 400);
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->selectedTarget, first);
  EXPECT_TRUE(screen->isTargetLocked);
}

TEST_F(AutoFightTest, BossesHostilePlayersAndTheShield) {
  // Both boss switches on while fighting a common monster in reach: kind 1 wins.
  settings->autoSettings[101] = settings->autoSettings[102] = 0;
  const auto common = AddMob(1, 510, 400);
  // This boss is 200 px away and the one of kind 2 only 150, so the choice goes by kind and not by
  // distance.
  const auto kindOne = AddMob(2, 700, 400, 1);
  AddMob(3, 650, 400, 2);
  screen->selectedTarget = common;
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->selectedTarget, kindOne);

  // A hostile player comes before the monsters; one carrying the shield is dropped.
  settings->autoSettings[101] = settings->autoSettings[102] = SettingsTab::Off;
  Player()->typePK = 3;
  const auto shielded = Hostile(7001, true);
  // The shielded player is already the target, so the turn has to give it up, not merely pass it
  // over.
  screen->selectedTarget = shielded;
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->selectedTarget, common);
  const auto hostile = Hostile(7002, false);
  // The new enemy is 400 px away and the common monster is in reach, but the enemy still comes
  // first.
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->selectedTarget, hostile);
}

TEST_F(AutoFightTest, SkillsByLevelAndTheMpMessages) {
  settings->autoSettings[3] = SettingsTab::Off;
  const auto mob = AddMob(1, 510, 400);
  // Without a selected skill the target is held, neither approached nor attacked.
  Player()->selectedSkill.reset();
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->selectedTarget, mob);
  // The skill's range decides how close to go, so without a skill no approach starts.
  EXPECT_EQ(approaches, 0);
  EXPECT_EQ(screen->pendingSkill, nullptr);

  struct Case {
    int16_t levelNeed;
    // The needed levels 60 to 69 are refused, both ends included, while 59 and 70 are cast.
    bool cast;
  } cases[] = {{65, false}, {60, false}, {69, false}, {70, true}, {59, true}};
  for (const auto& c : cases) {
    // Drops the skill left by the case before, which would otherwise hide a refusal.
    screen->pendingSkill.reset();
    const auto chosen = Selected(PlainSkill, c.levelNeed);
    screen->UpdateAutoPlay();
    EXPECT_EQ(screen->pendingSkill, c.cast ? chosen : nullptr) << c.levelNeed;
  }

  const std::u16string message = Caption::notEnoughMpForSkill + u" Chiêu 0";
  auto chosen = Selected(PlainSkill, 0);
  // The cost exceeds the full MP of 1000, so this skill could not be cast even after a complete
  // recovery.
  chosen->mpUse = 2000;
  screen->UpdateAutoPlay();
  EXPECT_TRUE(Toasted(message)) << "more than the whole MP";
  ToastMessage::GetInstance().Clear();
  // This cost fits the full MP but not the 100 left. Here the message depends on showMpWarning,
  // which the turn clears, so the next turn stays silent.
  chosen->mpUse = 500;
  Player()->mp = 100;
  // The flag is static and may have been cleared earlier, so the test sets it itself.
  SettingsTab::showMpWarning = true;
  screen->UpdateAutoPlay();
  EXPECT_TRUE(Toasted(message)) << "below it, warned once";
  ToastMessage::GetInstance().Clear();
  screen->UpdateAutoPlay();
  EXPECT_FALSE(Toasted(message));
  EXPECT_FALSE(SettingsTab::showMpWarning);
}

TEST_F(AutoFightTest, BarSkillsQualifyByKindAndAMissingTemplateIsLoggedOnce) {
  settings->autoSettings[3] = 0;
  // With no selected skill, a cast can only come from the bar.
  Player()->selectedSkill.reset();
  AddMob(1, 510, 400);
  screen->selectedTarget = screen->vMob[0];
  auto bar = [](int16_t templ) {
    auto s = std::make_shared<Skill>();
    s->idTemplate = templ;
    return s;
  };
  // No template has id 40. The turn must pass over this skill and go on to those behind it.
  const auto missing = bar(40);
  const auto monster = bar(MonsterSkill);
  DataCenter::GetInstance().skillTemplates[MonsterSkill]->levelNeed = 65;
  const auto plain = bar(2);
  screen->skillBarSkills = {missing, monster, plain};
  screen->UpdateAutoPlay();
  // A second turn meets the unknown skill again, so the count of one log line below shows that it
  // is not reported each time.
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->pendingSkill, nullptr) << "level 65 never, a plain one only with switch 9";
  // Entry 109 is switch 9. It lets the plain skill through, while the one of level 65 stands
  // before it in the bar and is still refused.
  settings->autoSettings[109] = 0;
  screen->UpdateAutoPlay();
  EXPECT_EQ(screen->pendingSkill, plain);
  // The log lines are guarded by this mutex, so they are read while holding it.
  std::lock_guard lock(logMutex);
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                          [](const std::string& line) { return line.find("skill 40") != std::string::npos; }),
            1);
}

TEST_F(AutoFightTest, AGroundItemIsWalkedToFrom51AndPickedAt50) {
  settings->autoSettings[17] = 0;
  screen->alwaysPickupItemIds = {PlainItem};
  struct Case {
    int32_t dx;
    bool picked;
  } cases[] = {{51, false}, {50, true}};
  for (const auto& c : cases) {
    approaches = 0;
    screen->selectedTarget.reset();
    // Each round starts without a remembered attempt, so the round before cannot influence the
    // pick-up.
    screen->vItemMapPickUp.clear();
    auto ground = std::make_shared<ItemMap>();
    ground->item = std::make_shared<Item>(PlainItem);
    ground->idChar = -1;
    // 1000 is 0x03E8, the last two bytes of the pick-up request expected below.
    ground->idEntity = 1000;
    ground->SetXY(500 + c.dx, 400);
    screen->vItemMap = {ground};
    screen->UpdateAutoPlay();
    const std::vector<Bytes> expected =
        c.picked ? std::vector<Bytes>{{0x3B, 0x00, 0x02, 0x03, 0xE8}} : std::vector<Bytes>{};
    EXPECT_EQ(Sent(0x3B), expected) << c.dx;
    EXPECT_EQ(approaches, c.picked ? 0 : 1) << c.dx;
    // An item out of range becomes the target to walk to. One that is picked at once leaves no
    // target behind.
    EXPECT_EQ(screen->selectedTarget, c.picked ? nullptr : std::shared_ptr<Entity>(ground)) << c.dx;
  }
}

TEST_F(AutoFightTest, ManualMovementAndAnotherMapSwitchTrainingOff) {
  AddMob(1, 510, 400);
  // A step by hand marks the screen's key state.
  ASSERT_TRUE(Player()->MoveTo(450, 400, 0));
  EXPECT_TRUE(screen->keyState.isManualMoving);
  screen->UpdateAutoPlay();
  EXPECT_FALSE(settings->autoTrain);
  // Clears the first reason to stop, so that the second check depends on the map alone.
  screen->keyState.isManualMoving = false;
  settings->autoTrain = true;
  // Training is now tied to map 5, and the player is on another one.
  settings->autoTrainMapId = 5;
  screen->UpdateAutoPlay();
  EXPECT_FALSE(settings->autoTrain);
}

TEST_F(AutoFightTest, UnderAnActionBarOnlyTheLastValuablePickUpLetsTrainingGoOn) {
  settings->autoSettings[25] = 0;
  struct Case {
    const char* name;
    int16_t lastTried;
    bool goesOn;
  } cases[] = {{"the valuable item", 223, true}, {"another item", PlainItem, false}};
  for (const auto& c : cases) {
    // Set anew for each case, because a turn may switch it off.
    settings->autoTrain = true;
    screen->pickupCooldown = 1000;
    auto tried = std::make_shared<ItemMap>();
    tried->item = std::make_shared<Item>(c.lastTried);
    // The item tried last tells the turn whose action bar is open: 223 counts as valuable, the
    // plain item does not.
    screen->vItemMapPickUp = {tried};
    const auto bar = std::make_shared<ActionProgressWindow>(screen.get(), 1000, u"Nhặt", 0);
    screen->OpenWindow(bar);
    ASSERT_EQ(screen->GetTopWindow(), bar.get()) << c.name;
    screen->UpdateAutoPlay();
    EXPECT_EQ(settings->autoTrain, c.goesOn) << c.name;
    // When training goes on, the bar must no longer be on top. When it stops, the bar is left
    // open.
    EXPECT_EQ(screen->GetTopWindow() != bar.get(), c.goesOn) << c.name;
    // Closes the bar that a stopped case leaves, so it does not stay on the screen.
    if (screen->HasWindow(bar.get())) screen->CloseWindow(bar.get());
  }
}

TEST_F(AutoFightTest, AfterADeathReturnTrainingWaitsThenResumesAtTheSpot) {
  // The spot is kept in static fields, which the return reads for both its map and its position.
  SettingsTab::autoTrainSpotMapId = 0;
  SettingsTab::autoTrainSpotX = 535;
  SettingsTab::autoTrainSpotY = 400;
  screen->StartReturnToTrainSpot(120);
  // Runs 119 turns, one fewer than the wait of 120, and training must stay off through all of
  // them.
  for (int tick = 1; tick < 120; ++tick) {
    screen->UpdateAutoPlay();
    ASSERT_FALSE(settings->autoTrain) << tick;
  }
  // By now the return has set a navigation target, which must be the saved spot.
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->mapId, 0);
  EXPECT_EQ(screen->navTarget->x, 535);
  EXPECT_EQ(screen->navTarget->y, 400);
  // 40 px away is not there yet.
  Player()->SetXY(495, 400);
  screen->UpdateAutoPlay();
  EXPECT_FALSE(settings->autoTrain);
  // 35 px from the spot is close enough: training resumes and the return is marked as finished.
  Player()->SetXY(500, 400);
  screen->UpdateAutoPlay();
  EXPECT_TRUE(settings->autoTrain);
  EXPECT_FALSE(screen->returnToTrainSpot);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
