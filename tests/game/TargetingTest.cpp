// The targeting rules: who may be attacked, which candidate becomes the target,
// cycling, and the reach of a pending skill.
#include <algorithm>
#include <memory>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Item.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/Party.h"
#include "data/Skill.h"
#include "world/EntityComparators.h"
#include "world/ItemMap.h"
#include "world/Mob.h"

namespace Nuvero::Game::Testing {
namespace {

class TargetingTest : public GameWorldFixture {
 protected:
  static constexpr int16_t MapId = 3;

  void SetUp() override {
    GameWorldFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldExps = data.exps;
    // One point of experience per level: exp is the level.
    data.exps.assign(100, 1);
    templ = UseTemplate(MapId, 2000);
    screen->mapID = MapId;
    Player()->SetXY(500, 400);
    Player()->idClass = 1;
  }
  void TearDown() override {
    DataCenter::GetInstance().exps = oldExps;
    GameWorldFixture::TearDown();
  }

  static std::shared_ptr<Character> Other(int32_t id, int8_t pk, int32_t level) {
    auto other = std::make_shared<Character>(id);
    other->name = u"P" + std::u16string(1, static_cast<char16_t>(u'0' + id % 10));
    other->typePK = pk;
    other->exp = level;
    other->idClass = 2;
    other->hp = other->hpFull = 100;
    return other;
  }
  static std::shared_ptr<Mob> MobAt(int16_t id, int32_t x, int32_t y) {
    auto mob = std::make_shared<Mob>();
    mob->idEntity = id;
    mob->hp = mob->hpFull = 10;
    mob->PlaceAt(x, y);
    return mob;
  }
  static void Clan(Character& ch, const std::u16string& name) {
    ch.clanInfo = std::make_shared<ClanTag>();
    ch.clanInfo->clanName = name;
  }

  std::shared_ptr<MapTemplate> templ;
  std::vector<int64_t> oldExps;
};

TEST_F(TargetingTest, PkRulesDecideWhoMayBeAttacked) {
  struct Case {
    int8_t myPk, theirPk;
    int32_t myLevel, theirLevel;
    int8_t mapType;
    bool cuuSat, opponent;
    const char16_t* myClan;
    const char16_t* theirClan;
    bool allowed;
  };
  const Case cases[] = {
      {2, 2, 20, 20, 0, false, false, u"", u"", true},
      {2, 1, 20, 20, 0, false, false, u"", u"", false},
      {3, 1, 20, 20, 0, false, false, u"", u"", true},
      {1, 3, 20, 20, 0, false, false, u"", u"", true},
      {2, 1, 20, 20, 0, true, false, u"", u"", true},
      {2, 1, 20, 20, 0, false, true, u"", u"", true},
      // A mark alone makes an opponent of a player out of PK.
      {0, 0, 20, 20, 0, true, false, u"", u"", true},
      {0, 0, 20, 20, 0, false, true, u"", u"", true},
      {0, 0, 20, 20, 0, false, false, u"", u"", false},
      // The level rule holds outside map types 6, 7 and 10.
      {2, 2, 5, 40, 6, false, false, u"", u"", true},
      {2, 2, 5, 40, 7, false, false, u"", u"", true},
      {2, 2, 5, 40, 10, false, false, u"", u"", true},
      {2, 2, 5, 40, 0, false, false, u"", u"", false},
      {2, 2, 5, 40, 5, false, false, u"", u"", false},
      // Two clans at 15 fight, at 14 not; one clan never.
      {2, 2, 15, 15, 0, false, false, u"Lá", u"Cát", true},
      {2, 2, 14, 14, 0, false, false, u"Lá", u"Cát", false},
      {2, 2, 20, 20, 0, false, false, u"Lá", u"Lá", false},
      {2, 2, 20, 31, 0, false, false, u"", u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.myPk} << "/" << int{c.theirPk} << " levels " << c.myLevel << "/"
                                    << c.theirLevel << " map type " << int{c.mapType});
    auto other = Other(7, c.theirPk, c.theirLevel);
    other->isCuuSat = c.cuuSat;
    Player()->typePK = c.myPk;
    Player()->exp = c.myLevel;
    Player()->idCharPk = c.opponent ? other->idEntity : -1;
    Player()->clanInfo.reset();
    if (*c.myClan) Clan(*Player(), c.myClan);
    if (*c.theirClan) Clan(*other, c.theirClan);
    templ->type = c.mapType;
    EXPECT_EQ(screen->CanAttackChar(*other), c.allowed);
  }
}

TEST_F(TargetingTest, PartyMembersDeadPlayersAndTheOwnDiscipleAreNotAttacked) {
  Player()->typePK = 3;
  Player()->exp = 20;
  auto other = Other(8, 3, 20);
  EXPECT_TRUE(screen->CanAttackChar(*other));
  other->status = Entity::StatusDead;
  EXPECT_FALSE(screen->CanAttackChar(*other));
  other->status = Entity::StatusStanding;
  screen->party = std::make_shared<Party>();
  auto member = std::make_shared<MemberInfo>();
  member->name = other->name;
  screen->party->members = {member};
  EXPECT_FALSE(screen->CanAttackChar(*other));
  screen->party.reset();
  Player()->deTu = other;
  EXPECT_FALSE(screen->CanAttackChar(*other));
  EXPECT_TRUE(GameScreen::LaTroThu(*other));
}

TEST_F(TargetingTest, WithoutASkillTheGroundItemIsChosenOverTheNearerMonster) {
  auto mob = MobAt(1, 520, 400);
  auto item = std::make_shared<ItemMap>();
  item->idEntity = 2;
  item->item = std::make_shared<Item>();
  item->item->id = PlainItem;
  item->SetXY(540, 400);
  screen->targetCandidates = {item, mob};
  ASSERT_EQ(Player()->selectedSkill, nullptr);
  EXPECT_TRUE(screen->SelectNearestTarget(false));
  EXPECT_EQ(screen->selectedTarget, item);

  // Farther than 49 px nothing qualifies and the target stays.
  screen->selectedTarget.reset();
  item->SetXY(560, 400);
  EXPECT_FALSE(screen->SelectNearestTarget(false));
  EXPECT_EQ(screen->selectedTarget, nullptr);

  // With a skill the nearest monster is the choice.
  Player()->selectedSkill = std::make_shared<Skill>();
  EXPECT_TRUE(screen->SelectNearestTarget(false));
  EXPECT_EQ(screen->selectedTarget, mob);
}

// The chosen target is the first entry of the stable distance order (monsters by
// the automation's key, the rest by distance) that qualifies, and the candidates
// are left in that order: ties in distance on both sides of the player and
// between monsters and players, monsters high above (keyed after farther ones),
// dead monsters and players that may not be attacked in front, and scenes where
// nothing qualifies. Each scene is met on three ticks as the player walks.
TEST_F(TargetingTest, TheNearestTargetIsTheFirstOfTheDistanceOrderThatQualifies) {
  enum Kind { LiveMob, DeadMob, Peaceful, FarItem };
  // On the player's line unless told.
  struct Spot {
    Kind kind;
    int32_t x;
    int32_t y = 400;
  };
  struct Scene {
    const char* what;
    std::vector<Spot> spots;
  };
  const Scene scenes[] = {
      {"ties left and right",
       {{LiveMob, 520}, {Peaceful, 520}, {DeadMob, 505}, {LiveMob, 480}, {Peaceful, 490}}},
      {"monsters only",
       {{LiveMob, 530}, {LiveMob, 470}, {LiveMob, 500, 430}, {DeadMob, 501}, {LiveMob, 560}}},
      {"a monster high above", {{LiveMob, 600}, {Peaceful, 570}, {LiveMob, 500, 360}, {FarItem, 430}}},
      {"nothing qualifies", {{DeadMob, 510}, {Peaceful, 520}, {FarItem, 600}, {DeadMob, 480}}},
      {"one monster", {{LiveMob, 640, 420}}},
      {"none", {}},
  };
  Player()->selectedSkill = std::make_shared<Skill>();
  for (const Scene& scene : scenes) {
    std::vector<std::shared_ptr<Entity>> spots;
    int16_t id = 1;
    for (const Spot& spot : scene.spots) {
      if (spot.kind == LiveMob || spot.kind == DeadMob) {
        auto mob = MobAt(id, spot.x, spot.y);
        if (spot.kind == DeadMob) mob->status = Entity::StatusDead;
        spots.push_back(mob);
      } else if (spot.kind == Peaceful) {
        auto other = Other(id, 0, 20);
        other->SetXY(spot.x, spot.y);
        spots.push_back(other);
      } else {
        auto item = std::make_shared<ItemMap>();
        item->idEntity = id;
        item->item = std::make_shared<Item>();
        item->item->id = PlainItem;
        item->SetXY(spot.x, spot.y);
        spots.push_back(item);
      }
      ++id;
    }
    for (int tick = 0; tick < 3; ++tick) {
      Player()->SetXY(500 + 7 * tick, 400);
      auto expected = spots;
      std::stable_sort(expected.begin(), expected.end(), Entity::distanceComparator);
      const auto first = std::find_if(expected.begin(), expected.end(), [](const auto& e) {
        const auto* mob = EntityCast<const Mob>(e.get());
        return mob && !mob->IsDead();
      });
      screen->targetCandidates = spots;
      screen->selectedTarget.reset();
      EXPECT_EQ(screen->SelectNearestTarget(false), first != expected.end())
          << scene.what << ", tick " << tick;
      EXPECT_EQ(screen->selectedTarget, first != expected.end() ? *first : nullptr)
          << scene.what << ", tick " << tick;
      EXPECT_EQ(screen->targetCandidates, expected) << scene.what << ", tick " << tick;
    }
  }
}

// The keys of a whole list of monsters are each monster's own key: near and far,
// high above, on both sides, with and without a priority template.
TEST_F(TargetingTest, TheMonstersKeysAtOnceAreEachMonstersKey) {
  struct Spot {
    int16_t templateId;
    int32_t x, y;
  };
  const Spot spots[] = {{1, 500, 400}, {2, 520, 400}, {1, 480, 400}, {3, 500, 250},
                        {2, 900, 700}, {1, 0, 400},   {3, 499, 401}, {2, 10000, 10}};
  for (const int32_t priority : {-1, 1, 2}) {
    screen->priorityMobId = priority;
    std::vector<std::shared_ptr<Mob>> mobs;
    std::vector<const Mob*> pointers;
    for (const Spot& spot : spots) {
      mobs.push_back(MobAt(1, spot.x, spot.y));
      mobs.back()->id = spot.templateId;
      pointers.push_back(mobs.back().get());
    }
    std::vector<WorldState::MobDistanceKey> keys(mobs.size());
    const WorldState& world = *screen;
    ASSERT_TRUE(world.KeysForMobDistance(pointers.data(), pointers.size(), keys.data()));
    for (size_t i = 0; i < mobs.size(); ++i) {
      WorldState::MobDistanceKey own;
      ASSERT_TRUE(world.KeyForMobDistance(*mobs[i], own));
      EXPECT_EQ(keys[i].score, own.score) << "monster " << i << ", priority " << priority;
      EXPECT_EQ(keys[i].dx, own.dx) << "monster " << i << ", priority " << priority;
      EXPECT_EQ(keys[i].x, own.x) << "monster " << i << ", priority " << priority;
    }
  }
  screen->priorityMobId = -1;
}

TEST_F(TargetingTest, CyclingGoesToTheNextCandidateByDistanceAndWraps) {
  auto a = MobAt(1, 510, 400);
  auto b = MobAt(2, 530, 400);
  auto c = MobAt(3, 560, 400);
  screen->targetCandidates = {c, a, b};
  screen->selectedTarget = b;
  screen->SelectNextTarget();
  EXPECT_EQ(screen->selectedTarget, c);
  EXPECT_TRUE(screen->isTargetLocked);
  screen->SelectNextTarget();
  EXPECT_EQ(screen->selectedTarget, a);
  // An unattackable monster is passed over.
  b->status = Entity::StatusDead;
  screen->SelectNextTarget();
  EXPECT_EQ(screen->selectedTarget, c);
  screen->targetCandidates.clear();
  screen->SelectNextTarget();
  EXPECT_EQ(screen->selectedTarget, nullptr);
}

TEST_F(TargetingTest, BothRangesOfTheSkillMustCoverTheDistance) {
  auto mob = MobAt(1, 535, 400);
  screen->selectedTarget = mob;
  auto skill = std::make_shared<Skill>();
  skill->rangeNgang = 60;
  skill->rangeDoc = 30;
  screen->pendingSkill = skill;
  screen->isApproachingTarget = true;
  screen->InteractWithTarget(false);
  // Out of reach: still approaching, nothing cast.
  EXPECT_TRUE(screen->isApproachingTarget);
  EXPECT_EQ(Player()->skillAnimation, nullptr);
  skill->rangeDoc = 35;
  screen->InteractWithTarget(false);
  EXPECT_FALSE(screen->isApproachingTarget);
}

TEST_F(TargetingTest, TheTickDropsTargetsThatNoLongerQualify) {
  DataCenter::GetInstance().widthScreen = 800;
  auto mob = MobAt(1, 600, 400);
  screen->targetCandidates = {mob};
  screen->selectedTarget = mob;
  screen->ValidateOrSelectTarget();
  EXPECT_EQ(screen->selectedTarget, mob);
  // Out of the candidates and not locked: dropped.
  screen->targetCandidates.clear();
  screen->ValidateOrSelectTarget();
  EXPECT_EQ(screen->selectedTarget, nullptr);
  // Locked but farther than the screen width: dropped.
  screen->selectedTarget = mob;
  screen->isTargetLocked = true;
  mob->PlaceAt(1400, 400);
  screen->ValidateOrSelectTarget();
  EXPECT_EQ(screen->selectedTarget, nullptr);
  // An invisible player target is dropped.
  auto other = Other(9, 2, 20);
  other->isInvisible = true;
  screen->selectedTarget = other;
  screen->ValidateOrSelectTarget();
  EXPECT_EQ(screen->selectedTarget, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
