// The game screen's tick: what is drawn and may be targeted, the bag tallies,
// the pickup cooldown, automatic sales and the idle-assist restart.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "GameWorldFixture.h"
#include "core/OnceLog.h"
#include "data/AnimEffectTemplate.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "screens/SettingsTab.h"
#include "ui/LoadingProgressBar.h"
#include "world/AnimEffect.h"
#include "world/EntityShadow.h"
#include "world/Mob.h"
#include "world/PositionSender.h"
#include "world/ScreenWorld.h"

namespace Nuvero::Game::Testing {
namespace {

class WorldTickTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    screen->mapID = 10;
    screen->maxX = 2000;
    screen->maxY = 800;
    screen->isMapDataLoaded = true;
    screen->obstacleMap = Obstacles({Poly({{0, 400}, {2000, 400}, {2000, 410}, {0, 410}, {0, 400}})});
    screen->lastPlayTimeRequestSecond = static_cast<int32_t>(now.load() / 1000);
    auto& data = DataCenter::GetInstance();
    data.cameraX = 0;
    data.cameraY = 0;
    data.cameraRight = 1280;
    data.cameraBottom = 720;
    // Standing on the floor.
    Player()->SetXY(100, 399);
    PositionSender::syncedX = 100;
    PositionSender::syncedY = 399;
  }

  static std::shared_ptr<Item> BagItem(int16_t id, int32_t amount, int32_t index) {
    auto item = std::make_shared<Item>(id);
    item->SetAmount(amount);
    item->index = index;
    return item;
  }
  size_t ShadowsOf(const Entity* owner) const {
    size_t n = 0;
    for (const auto& entry : screen->drawList) {
      const auto* shadow = dynamic_cast<const EntityShadow*>(entry.get());
      n += shadow && shadow->owner.get() == owner ? 1 : 0;
    }
    return n;
  }
  // A monster with hit points on the player's row.
  static std::shared_ptr<Mob> LivingMob(int16_t x) {
    auto mob = std::make_shared<Mob>();
    mob->PlaceAt(x, 400);
    mob->hp = mob->hpFull = 10;
    return mob;
  }
  // A tick with the view over the map's first 1280 x 720 (the camera follows the
  // player, so that the next tick sees the same).
  void TickOverTheMapCorner() {
    auto& data = DataCenter::GetInstance();
    data.cameraX = data.cameraY = 0;
    data.cameraRight = 1280;
    data.cameraBottom = 720;
    screen->Update();
  }
  bool IsCandidate(const Entity* entity) const {
    for (const auto& entry : screen->targetCandidates) {
      if (entry.get() == entity) return true;
    }
    return false;
  }
};

TEST_F(WorldTickTest, OfFortyPlayersInViewTheFirstThirtyAndTheTargetShowTheirBodies) {
  for (int i = 0; i < 40; ++i) {
    auto other = std::make_shared<Character>(2000 + i);
    other->SetXY(static_cast<int16_t>(200 + 20 * i), 400);
    screen->vChar.push_back(other);
  }
  screen->selectedTarget = screen->vChar[35];
  screen->Update();
  int shown = 0;
  for (int i = 0; i < 40; ++i) {
    const bool hidden = screen->vChar[static_cast<size_t>(i)]->isBodyHidden;
    shown += hidden ? 0 : 1;
    EXPECT_EQ(hidden, i >= 30 && i != 35) << "player " << i;
  }
  EXPECT_EQ(shown, 31);
  EXPECT_EQ(screen->targetCandidates.size(), 40u);
}

TEST_F(WorldTickTest, SpriteEffectsNearTheCameraAreDrawnAndFinishedOnesGo) {
  auto templ = std::make_shared<AnimEffectTemplate>();
  templ->frames.resize(2);
  DataCenter::GetInstance().animEffectTemplates = {templ};
  auto near = std::make_shared<AnimEffect>(0, 1300, 300, -1);
  auto far = std::make_shared<AnimEffect>(0, 1400, 300, -1);
  auto once = std::make_shared<AnimEffect>(0, 200, 300, 1);
  screen->animEffects = {near, far, once};
  const auto drawn = [&](const std::shared_ptr<AnimEffect>& effect) {
    return std::find(screen->drawList.begin(), screen->drawList.end(), effect) != screen->drawList.end();
  };
  screen->Update();
  // Within 50 px of the camera's right edge, or not.
  EXPECT_TRUE(drawn(near));
  EXPECT_FALSE(drawn(far));
  EXPECT_TRUE(drawn(once));
  screen->Update();
  screen->Update();
  EXPECT_FALSE(drawn(once));
  EXPECT_EQ(screen->animEffects.size(), 2u);
}

TEST_F(WorldTickTest, AnEffectWithoutTemplateIsLoggedOncePerIdNotEveryTick) {
  // Effects 0 and 1 have no template; the sort of the painting order meets them every tick.
  DataCenter::GetInstance().animEffectTemplates.clear();
  OnceLog::Reset();
  screen->animEffects = {std::make_shared<AnimEffect>(0, 200, 300, -1),
                         std::make_shared<AnimEffect>(1, 220, 300, -1)};
  for (int tick = 0; tick < 30; ++tick) screen->Update();
  std::vector<std::string> missing;
  std::lock_guard lock(logMutex);
  for (const auto& line : logLines) {
    if (line.find("without template") != std::string::npos) missing.push_back(line);
    EXPECT_NE(line, "GameScreen.Update") << "an information line per tick";
  }
  // At most one line per effect id, each an error naming where it happened.
  ASSERT_FALSE(missing.empty());
  EXPECT_LE(missing.size(), 2u);
  std::sort(missing.begin(), missing.end());
  EXPECT_EQ(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_EQ(missing.front().rfind("GameScreen.Update: AnimEffect without template ", 0), 0u)
      << missing.front();
}

TEST_F(WorldTickTest, ADyingMonsterHasAShadowButIsNoCandidateADeadOneNeither) {
  MobTemplates(1);
  auto dying = std::make_shared<Mob>();
  dying->PlaceAt(300, 400);
  dying->status = Entity::StatusDying;
  dying->needsStatusInit = false;
  auto dead = std::make_shared<Mob>();
  dead->PlaceAt(500, 400);
  dead->status = Entity::StatusDead;
  dead->needsStatusInit = false;
  auto living = std::make_shared<Mob>();
  living->PlaceAt(700, 400);
  living->hp = living->hpFull = 10;
  screen->vMob = {dying, dead, living};
  screen->Update();
  if (dying->status == Entity::StatusDying) {
    EXPECT_EQ(ShadowsOf(dying.get()), 1u);
    EXPECT_FALSE(IsCandidate(dying.get()));
  }
  ASSERT_EQ(dead->status, Entity::StatusDead);
  EXPECT_EQ(ShadowsOf(dead.get()), 0u);
  EXPECT_FALSE(IsCandidate(dead.get()));
  EXPECT_EQ(ShadowsOf(living.get()), 1u);
  EXPECT_TRUE(IsCandidate(living.get()));
}

// Shadows are made again every tick: one that something still holds keeps its
// owner and point and is not drawn again, and a monster that left the map is let
// go once nothing holds its last shadow.
// A shadow the draw list alone held is used again next tick, with every field of a
// new one: what its painting or anyone else changed on it is gone.
TEST_F(WorldTickTest, AShadowUsedAgainComesBackAsANewOne) {
  MobTemplates(1);
  auto mob = std::make_shared<Mob>();
  mob->PlaceAt(300, 400);
  mob->hp = mob->hpFull = 10;
  screen->vMob = {mob};
  const auto tick = [this] { TickOverTheMapCorner(); };
  tick();
  EntityShadow* first = nullptr;
  for (const auto& entry : screen->drawList) {
    auto* shadow = dynamic_cast<EntityShadow*>(entry.get());
    if (shadow && shadow->owner == mob) first = shadow;
  }
  ASSERT_NE(first, nullptr);
  first->SetXY(1, 2);
  first->idEntity = 9;
  first->dir = Entity::DirLeft;
  first->status = Entity::StatusDying;
  first->frameIndex = 3;
  first->trailTick = 4;
  first->isBodyHidden = true;
  first->trails.push_back(nullptr);
  first->SetSize(7, 8);
  first->lastTitle = u"x";
  tick();
  // The kept one is someone's shadow again (the player's, made first, takes it).
  const EntityShadow* again = nullptr;
  for (const auto& entry : screen->drawList) {
    if (entry.get() == first) again = first;
  }
  ASSERT_NE(again, nullptr);
  const auto player = Player();
  ASSERT_TRUE(again->owner == mob || again->owner == player);
  const EntityShadow fresh = again->owner == mob
                                 ? EntityShadow(false, mob->shadowX, mob->shadowY, mob)
                                 : EntityShadow(false, player->shadowX, player->shadowY, player);
  ASSERT_NE(fresh.cx, 1);
  const auto fields = [](const EntityShadow& shadow) {
    return std::tuple(shadow.cx, shadow.cy, shadow.idEntity, shadow.dir, shadow.status, shadow.frameIndex,
                      shadow.trailTick, shadow.isBodyHidden, shadow.trails.size(),
                      static_cast<int>(shadow.GetKind()), shadow.width, shadow.height, shadow.lastTitle);
  };
  EXPECT_EQ(fields(*again), fields(fresh));
  EXPECT_EQ(ShadowsOf(mob.get()), 1u);
}

TEST_F(WorldTickTest, EachTickMakesItsShadowsAfreshAndLetsALeavingOwnerGo) {
  MobTemplates(1);
  auto staying = std::make_shared<Mob>();
  staying->PlaceAt(300, 400);
  staying->hp = staying->hpFull = 10;
  auto leaving = std::make_shared<Mob>();
  leaving->PlaceAt(700, 400);
  leaving->hp = leaving->hpFull = 10;
  screen->vMob = {staying, leaving};
  screen->Update();
  EXPECT_EQ(ShadowsOf(staying.get()), 1u);
  std::shared_ptr<EntityShadow> held;
  for (const auto& entry : screen->drawList) {
    auto shadow = std::dynamic_pointer_cast<EntityShadow>(entry);
    if (shadow && shadow->owner == leaving) held = shadow;
  }
  ASSERT_NE(held, nullptr);
  const int32_t heldX = held->cx;
  const std::weak_ptr<Mob> gone = leaving;
  leaving.reset();
  screen->vMob = {staying};
  screen->Update();
  EXPECT_EQ(held->owner, gone.lock());
  EXPECT_EQ(held->cx, heldX);
  for (const auto& entry : screen->drawList) EXPECT_NE(entry, held);
  held.reset();
  screen->Update();
  EXPECT_TRUE(gone.expired());
}

// Between two ticks nothing but the draw list keeps a shadow: a list emptied
// elsewhere (a map change) lets the shadows and their owners go at once, and the
// next tick makes its shadows anew.
TEST_F(WorldTickTest, ADrawListEmptiedBetweenTicksLetsItsShadowsOwnersGo) {
  MobTemplates(1);
  const auto tick = [this] { TickOverTheMapCorner(); };
  auto mob = LivingMob(300);
  screen->vMob = {mob};
  tick();
  ASSERT_EQ(ShadowsOf(mob.get()), 1u);
  const std::weak_ptr<Mob> gone = mob;
  mob.reset();
  screen->vMob.clear();
  screen->targetCandidates.clear();
  screen->drawList.clear();
  EXPECT_TRUE(gone.expired());
  const auto other = LivingMob(320);
  screen->vMob = {other};
  tick();
  EXPECT_EQ(ShadowsOf(other.get()), 1u);
  EXPECT_EQ(ShadowsOf(Player().get()), 1u);
}

TEST_F(WorldTickTest, ATargetThatLeftTheMapIsDroppedOnTheNextTick) {
  auto mob = std::make_shared<Mob>();
  mob->PlaceAt(300, 400);
  mob->hp = mob->hpFull = 10;
  screen->vMob = {mob};
  screen->selectedTarget = mob;
  // Held by hand and within a screen of the player, it outlives the tick's target check.
  screen->isTargetLocked = true;
  auto& data = DataCenter::GetInstance();
  const int32_t oldWidth = data.widthScreen;
  data.widthScreen = 1280;
  screen->Update();
  data.widthScreen = oldWidth;
  EXPECT_EQ(screen->selectedTarget, mob);
  screen->vMob.clear();
  screen->Update();
  EXPECT_EQ(screen->selectedTarget, nullptr);
}

TEST_F(WorldTickTest, ThePickupCooldownRunsOnceRoundToReady) {
  screen->pickupCooldown = 999;
  for (int tick = 0; tick < 999; ++tick) screen->Update();
  EXPECT_EQ(screen->pickupCooldown, 0);
  screen->Update();
  EXPECT_EQ(screen->pickupCooldown, 1000);
  screen->Update();
  EXPECT_EQ(screen->pickupCooldown, 1000);
}

TEST_F(WorldTickTest, BagTalliesCountByTypeExceptOnMap45) {
  Player()->arrItemBag = {BagItem(HpPotion, 5, 0), BagItem(MpPotion, 2, 1), BagItem(Food, 1, 2), nullptr,
                          BagItem(601, 1, 4),      BagItem(720, 3, 5)};
  screen->Update();
  EXPECT_EQ(screen->hpPotionCount, 5);
  EXPECT_EQ(screen->mpPotionCount, 2);
  EXPECT_EQ(screen->foodCount, 1);
  EXPECT_EQ(screen->item720Count, 3);
  EXPECT_TRUE(screen->hasTeleportItem);

  screen->mapID = 45;
  screen->Update();
  EXPECT_EQ(screen->hpPotionCount, 0);
  EXPECT_EQ(screen->mpPotionCount, 0);
  Player()->arrItemBag.push_back(BagItem(659, 4, 6));
  screen->Update();
  EXPECT_EQ(screen->hpPotionCount, 4);
}

TEST_F(WorldTickTest, EveryQualifyingItemIsSoldInOnePass) {
  auto& block = SettingsTab::GetInstance()->autoSettings;
  block[9] = 0;
  block[16] = 0;
  Player()->rank = 1;
  Player()->arrItemBag = {BagItem(Weapon, 1, 3), BagItem(PlainItem, 1, 4), BagItem(Weapon, 1, 7)};
  screen->Update();
  // 119 with the bag slot and the automatic flag, twice.
  const Bytes sold = {0x77, 0x00, 0x03, 0x00, 0x03, 0x01, 0x77, 0x00, 0x03, 0x00, 0x07, 0x01};
  EXPECT_EQ(TakeQueued(), sold);
  EXPECT_EQ(screen->lastAutoItemActionTime, now.load());
  // Within the next second nothing more is sold.
  Advance(1000);
  screen->Update();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(WorldTickTest, TheIdleAssistRestartComesAfterItsPeriod) {
  int restarts = 0;
  GameScreen::tickHooks.isPC = [] { return true; };
  GameScreen::tickHooks.restartForIdleAssist = [&restarts] { ++restarts; };
  SettingsTab::GetInstance()->autoTrain = true;
  auto& settings = GameSettings::GetInstance();
  settings.WriteBoolean(18, true);
  EXPECT_EQ(GameScreen::AutoRestartLimitMillis(1), 30 * 60 * 1000);
  EXPECT_EQ(GameScreen::AutoRestartLimitMillis(3), 2 * 60 * 60 * 1000);
  for (const int8_t period : {int8_t{1}, int8_t{3}}) {
    SCOPED_TRACE(period);
    restarts = 0;
    GameScreen::autoRestartStartTime = 0;
    settings.WriteByte(19, period);
    screen->Update();
    Advance(GameScreen::AutoRestartLimitMillis(period));
    screen->Update();
    EXPECT_EQ(restarts, 0);
    Advance(1);
    screen->Update();
    EXPECT_EQ(restarts, 1);
    // A restart without effect starts a new period instead of asking again every tick.
    screen->Update();
    EXPECT_EQ(restarts, 1);
  }
}

TEST_F(WorldTickTest, WhileTheMapFileIsNotAppliedTheTickEndsAfterTheLoadingBar) {
  screen->isMapDataLoaded = false;
  screen->loadingBar = std::make_shared<LoadingProgressBar>(screen.get());
  auto stale = std::make_shared<Mob>();
  screen->drawList = {stale};
  screen->pickupCooldown = 500;
  screen->Update();
  EXPECT_EQ(screen->pickupCooldown, 499);
  ASSERT_EQ(screen->drawList.size(), 1u);
  EXPECT_EQ(screen->drawList[0], stale);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
