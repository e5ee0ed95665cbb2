#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "WorldTestSupport.h"
#include "core/Utils.h"
#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "screens/SettingsTab.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/EntityComparators.h"
#include "world/EntityShadow.h"
#include "world/EntitySorter.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/PointTarget.h"

namespace Nuvero::Game {
namespace {

using Testing::FakeWorld;
using Testing::Obstacles;
using Testing::Poly;

template <typename T>
std::shared_ptr<T> At(int32_t x, int32_t y) {
  auto entity = std::make_shared<T>();
  entity->SetXY(x, y);
  return entity;
}

// The player's own character, moved for one test and put back afterwards.
class PlayerAt {
 public:
  PlayerAt(int32_t x, int32_t y) : player(Character::GetInstance()), oldX(player->cx), oldY(player->cy) {
    player->SetXY(x, y);
  }
  ~PlayerAt() { player->SetXY(oldX, oldY); }
  std::shared_ptr<Character> player;

 private:
  int16_t oldX, oldY;
};

// The kind tag gives dynamic_cast's answer for every kind of entity and every
// constructor of the tagged classes, copies included.
TEST(EntityTest, EntityCastAnswersAsDynamicCast) {
  const Character player;
  const std::vector<std::shared_ptr<Entity>> entities = {
      std::make_shared<Character>(),
      std::make_shared<Character>(7),
      std::make_shared<Character>(player),
      std::make_shared<Mob>(),
      std::make_shared<Npc>(),
      std::make_shared<Npc>(0, 1, 10, 10),
      std::make_shared<ItemMap>(),
      std::make_shared<AnimEffect>(0, 10, 10, -1),
      std::make_shared<CompositeEffect>(),
      std::make_shared<PointTarget>(10, 10),
      std::make_shared<EntityShadow>(false, 10, 10, std::make_shared<Mob>()),
      std::make_shared<EntityShadow>(EntityShadow(true, 0, 0, nullptr)),
  };
  for (size_t i = 0; i < entities.size(); ++i) {
    Entity* e = entities[i].get();
    const Entity* c = e;
    EXPECT_EQ(EntityCast<Character>(e), dynamic_cast<Character*>(e)) << i;
    EXPECT_EQ(EntityCast<Mob>(e), dynamic_cast<Mob*>(e)) << i;
    EXPECT_EQ(EntityCast<Npc>(e), dynamic_cast<Npc*>(e)) << i;
    EXPECT_EQ(EntityCast<ItemMap>(e), dynamic_cast<ItemMap*>(e)) << i;
    EXPECT_EQ(EntityCast<EntityShadow>(e), dynamic_cast<EntityShadow*>(e)) << i;
    EXPECT_EQ(EntityCast<const Character>(c), dynamic_cast<const Character*>(c)) << i;
    EXPECT_EQ(EntityCast<Mob>(c), dynamic_cast<const Mob*>(c)) << i;
  }
  EXPECT_EQ(EntityCast<Mob>(static_cast<Entity*>(nullptr)), nullptr);
}

TEST(EntityTest, SetDirTurnsTowardsTheTargetAndEqualXFacesLeft) {
  struct Case {
    int32_t selfX, targetX;
    int8_t expected;
  };
  for (const Case& c : {Case{50, 50, 3}, Case{51, 50, 3}, Case{49, 50, 2}}) {
    auto self = At<Npc>(c.selfX, 0);
    auto target = At<Mob>(c.targetX, 99);
    self->SetDir(target.get());
    EXPECT_EQ(self->dir, c.expected) << c.selfX << " towards " << c.targetX;
  }
  auto self = At<Npc>(0, 0);
  self->dir = 2;
  self->SetDir(nullptr);
  EXPECT_EQ(self->dir, 2);
  EXPECT_TRUE(self->IsFacingRight());
}

TEST(EntityTest, OnHurtLeavesTheDeadAloneAndKnocksBackTheRest) {
  struct Case {
    int8_t before, after;
    int8_t frameAfter;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{2, 1, 0}, Case{3, 1, 0}, Case{7, 1, 0}, Case{4, 4, 5},
                        Case{5, 5, 5}, Case{6, 6, 5}}) {
    Mob mob;
    mob.status = c.before;
    mob.frameIndex = 5;
    mob.OnHurt();
    EXPECT_EQ(mob.status, c.after) << int{c.before};
    EXPECT_EQ(mob.frameIndex, c.frameAfter) << int{c.before};
    EXPECT_EQ(mob.IsDead(), c.before >= 4 && c.before <= 6);
  }
}

TEST(EntityTest, RangeToPlayerMeasuresFromThePlayersCharacter) {
  Entity::InstallPlayerPosition();
  auto me = Character::GetInstance();
  const XYEntity saved(me->cx, me->cy);
  me->SetXY(100, 50);
  EXPECT_EQ(XYEntity(103, 43).GetRangeToPlayer(), 7);  // 3 right of and 7 above the player
  me->SetXY(saved.cx, saved.cy);
  XYEntity::SetPlayerPositionProvider({});
}

TEST(EntityTest, CenterTruncatesTowardsZero) {
  Npc npc;
  npc.SetXY(-10, -10);
  npc.SetSize(7, 5);  // box -13 .. -7 wide, -15 .. -10 high
  EXPECT_EQ(npc.GetCenterX(), -13 + (-7 + 13) / 2);
  EXPECT_EQ(npc.GetCenterY(), -15 + 5 / 2);
}

TEST(EntityTest, CanMoveToKeepsThePlayerInsideTheMapAndOutOfObstacles) {
  FakeWorld world(1000, 800);
  world.obstacles = Obstacles({Poly({{400, 400}, {500, 400}, {500, 500}, {400, 500}, {400, 400}})});
  const auto player = Character::GetInstance();
  struct Case {
    int32_t x, y;
    bool expected;
  };
  for (const Case& c : {Case{9, 100, false}, Case{100, 19, false}, Case{10, 20, true}, Case{990, 790, true},
                        Case{991, 100, false}, Case{100, 791, false}, Case{450, 450, false},
                        Case{400, 450, false}, Case{399, 450, true}}) {
    EXPECT_EQ(player->CanMoveTo(c.x, c.y), c.expected) << c.x << ", " << c.y;
  }
  auto other = std::make_shared<Character>();
  EXPECT_TRUE(other->CanMoveTo(0, 0));
  EXPECT_TRUE(other->CanMoveTo(450, 450));
  EXPECT_FALSE(At<Mob>(0, 0)->CanMoveTo(0, 0));

  auto settings = SettingsTab::GetInstance();
  const bool wasTraining = settings->autoTrain;
  settings->autoTrain = true;
  EXPECT_FALSE(player->CanMoveTo(0, 0)) << "training without a target";
  world.hasTarget = true;
  EXPECT_TRUE(player->CanMoveTo(0, 0));
  settings->autoTrain = false;
  EXPECT_FALSE(player->CanMoveTo(0, 0));
  settings->autoTrain = wasTraining;
  SettingsTab::ResetForTests();
}

TEST(EntityTest, DrawOrder) {
  PlayerAt me(500, 100);
  const auto& order = Entity::drawOrderComparator;
  auto npc = At<Npc>(500, 98);
  auto farNpc = At<Npc>(500, 97);
  auto mob = At<Mob>(0, 500);
  auto sign = [](int32_t v) { return (v > 0) - (v < 0); };

  // Layer 4 (the NPC of template 47) before layer 3, wherever it stands.
  auto back = At<Npc>(0, 900);
  back->idd = 47;
  EXPECT_LT(order.Compare(*back, *mob), 0);
  EXPECT_GT(order.Compare(*mob, *back), 0);
  // The player 2 px below an NPC goes after it, both ways round.
  EXPECT_EQ(order.Compare(*me.player, *npc), 1);
  EXPECT_EQ(order.Compare(*npc, *me.player), -1);
  // Higher up (smaller y) first; and 2 px above the NPC the player still goes after it.
  EXPECT_GT(order.Compare(*me.player, *farNpc), 0);
  auto below = At<Npc>(500, 102);
  EXPECT_EQ(order.Compare(*me.player, *below), 1);
  // 3 px apart the plain order holds: the NPC below goes after the player.
  auto threeBelow = At<Npc>(500, 103);
  EXPECT_LT(order.Compare(*me.player, *threeBelow), 0);
  // Equal y: the one further right first.
  auto left = At<Mob>(10, 300), right = At<Mob>(20, 300);
  EXPECT_LT(order.Compare(*right, *left), 0);
  EXPECT_GT(sign(order.Compare(*left, *right)), 0);
  // Two monsters on one line are not the player and an NPC.
  auto near = At<Mob>(10, 301);
  EXPECT_LT(order.Compare(*left, *near), 0);

  std::vector<std::shared_ptr<Entity>> list = {mob, me.player, npc, back};
  std::stable_sort(list.begin(), list.end(), order);
  EXPECT_EQ(list, (std::vector<std::shared_ptr<Entity>>{back, npc, me.player, mob}));
}

TEST(EntityTest, DistanceOrderPutsEntitiesFirstAndNearerFirst) {
  PlayerAt me(0, 0);
  FakeWorld world(1000, 1000);
  const auto& order = Entity::distanceComparator;
  XYEntity point(1, 1);
  auto far = At<Npc>(30, 40), near = At<Npc>(3, 4);
  auto alsoNear = At<Mob>(4, 3);
  EXPECT_EQ(order.Compare(&point, far.get()), 1);
  EXPECT_EQ(order.Compare(far.get(), &point), -1);
  EXPECT_EQ(order.Compare(&point, &point), 0);
  EXPECT_EQ(order.Compare(nullptr, far.get()), 1);
  EXPECT_LT(order.Compare(near.get(), far.get()), 0);
  EXPECT_EQ(order.Compare(near.get(), alsoNear.get()), 0);
  // Two monsters follow the automation's order, not the distance.
  auto mob1 = At<Mob>(900, 900), mob2 = At<Mob>(1, 1);
  world.mobOrder = -7;
  EXPECT_EQ(order.Compare(mob1.get(), mob2.get()), -7);
}

float RangeToPlayer(const Mob& mob) {
  const auto me = Character::GetInstance();
  return static_cast<float>(Utils::GetRange2(me->cx, me->cy, mob.cx, mob.cy));
}

// A world that keys its monsters by keyOf and orders them by those keys.
struct KeyedWorld : FakeWorld {
  using KeyOf = WorldState::MobDistanceKey (*)(const Mob&);
  explicit KeyedWorld(KeyOf keyOf) : FakeWorld(1000, 1000), keyOf(keyOf) {}
  bool KeyForMobDistance(const Mob& mob, MobDistanceKey& key) const override {
    key = keyOf(mob);
    return true;
  }
  int32_t CompareMobDistance(const Mob& m1, const Mob& m2) const override {
    return MobDistanceKey::Compare(keyOf(m1), keyOf(m2));
  }
  KeyOf keyOf;
};

// The sorter gives the lists exactly the order std::stable_sort gives them with
// the comparators, ties and all: a crowd on a few rows and columns (equal
// distances, NPCs within 2 px of the player, two layers), and two monster
// orders of the world, one of them answering "equal" to every pair.
TEST(EntityTest, SorterKeepsTheComparatorsOrder) {
  PlayerAt me(40, 20);
  FakeWorld world(1000, 1000);
  std::vector<std::shared_ptr<Entity>> crowd = {me.player};
  for (int32_t i = 0; i < 90; ++i) {
    const int32_t x = (i * 7) % 5 * 20, y = 18 + (i * 11) % 6;
    if (i % 3 == 0) {
      auto npc = At<Npc>(x, y);
      if (i % 9 == 0) npc->idd = 47;
      crowd.push_back(npc);
    } else if (i % 3 == 1) {
      crowd.push_back(At<Mob>(x, y));
    } else {
      auto other = std::make_shared<Character>(100 + i);
      other->SetXY(x, y);
      crowd.push_back(other);
    }
  }
  EntitySorter sorter;
  for (const int32_t mobOrder : {0, -1}) {
    world.mobOrder = mobOrder;
    auto expected = crowd, sorted = crowd;
    std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
    sorter.SortForDrawing(sorted);
    EXPECT_EQ(sorted, expected) << "drawing, monster order " << mobOrder;
    expected = crowd, sorted = crowd;
    std::stable_sort(expected.begin(), expected.end(), Entity::distanceComparator);
    sorter.SortByDistance(sorted);
    EXPECT_EQ(sorted, expected) << "distance, monster order " << mobOrder;
  }
  // A world that keys its monsters: the sorter's order by the keys is the comparator's.
  {
    KeyedWorld keyed([](const Mob& mob) {
      return WorldState::MobDistanceKey{static_cast<float>(mob.cy % 3), std::abs(mob.cx - 40), mob.cx};
    });
    auto expected = crowd, sorted = crowd;
    std::stable_sort(expected.begin(), expected.end(), Entity::distanceComparator);
    sorter.SortByDistance(sorted);
    EXPECT_EQ(sorted, expected) << "distance, keyed monsters";
  }
  // An effect whose layer cannot be told is left out; the rest is still sorted and the error is passed on.
  auto broken = std::make_shared<AnimEffect>(30000, 10, 10, -1);
  ASSERT_THROW(broken->GetLayer(), std::exception);
  auto expected = crowd, sorted = crowd;
  std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
  sorted.insert(sorted.begin() + 7, broken);
  EXPECT_THROW(sorter.SortForDrawing(sorted), std::exception);
  EXPECT_EQ(sorted, expected);
}

// The same when no NPC stands on the player's layer within 2 px of its y (the
// usual crowd) and when one does: many ties, negative places, NPCs of the
// player's layer on rows 18 to 20 and signs (another layer) on row 21.
TEST(EntityTest, SorterKeepsTheComparatorsOrderNearAndAwayFromThePlayer) {
  struct Case {
    const char* what;
    int32_t playerY;
  };
  for (const Case& c : {Case{"player far below", 400}, Case{"3 px under the NPCs, 2 px under the signs", 23},
                        Case{"2 px under the NPCs", 22}, Case{"among the NPCs", 19}}) {
    PlayerAt me(40, c.playerY);
    FakeWorld world(1000, 1000);
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int32_t i = 0; i < 120; ++i) {
      const int32_t x = (i * 7) % 4 * 20 - 30, y = i % 8 == 0 ? 21 : 18 + (i * 11) % 3 - 40 * (i % 2);
      if (i % 4 == 0) {
        auto npc = At<Npc>(x, y);
        if (y == 21) npc->idd = Npc::SignTemplateId;
        crowd.push_back(npc);
      } else if (i % 4 == 1) {
        crowd.push_back(At<Mob>(x, y));
      } else {
        auto other = std::make_shared<Character>(100 + i);
        other->SetXY(x, y);
        crowd.push_back(other);
      }
      if (i == 60) crowd.push_back(me.player);
    }
    EntitySorter sorter;
    for (int round = 0; round < 2; ++round) {
      // The second round sorts the first one's order again.
      auto expected = crowd, sorted = crowd;
      std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
      sorter.SortForDrawing(sorted);
      EXPECT_EQ(sorted, expected) << c.what << ", round " << round;
      crowd = sorted;
    }
  }
}

// A tick's change to a crowd: now an entry more, now the first one gone (never
// `keep`), and at turnTick the order turned round.
void ChangeCrowd(std::vector<std::shared_ptr<Entity>>& crowd, int tick, int turnTick,
                 const std::function<std::shared_ptr<Entity>()>& someone,
                 const std::shared_ptr<Entity>& keep = nullptr) {
  if (tick % 4 == 1) {
    crowd.push_back(someone());
  } else if (tick % 4 == 3 && !crowd.empty() && crowd.front() != keep) {
    crowd.erase(crowd.begin());
  } else if (tick == turnTick) {
    std::reverse(crowd.begin(), crowd.end());
  }
}

// Tick after tick, as a crowd moves a few px, grows, shrinks and turns round,
// with the player among NPCs of its rows (the exception's answers differing from
// the plain order's), at every place of the list, in lists of odd and even
// lengths on both sides of the runs that std::stable_sort merges.
TEST(EntityTest, SorterKeepsTheComparatorsOrderTickAfterTick) {
  FakeWorld world(1000, 1000);
  std::mt19937 random(11);
  const auto pick = [&random](int32_t from, int32_t to) {
    return std::uniform_int_distribution<int32_t>(from, to)(random);
  };
  const auto someone = [&]() -> std::shared_ptr<Entity> {
    const int32_t x = pick(0, 12) * 5, y = 18 + pick(0, 6);
    switch (pick(0, 3)) {
      case 0:
        return At<Npc>(x, y);
      case 1:
        return At<Mob>(x, y);
      default: {
        auto other = std::make_shared<Character>(100);
        other->SetXY(x, y);
        return other;
      }
    }
  };
  for (const int32_t count : {1, 2, 6, 7, 8, 14, 15, 22, 29, 57, 120, 301}) {
    PlayerAt me(30, 20);
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int32_t i = 1; i < count; ++i) crowd.push_back(someone());
    crowd.insert(crowd.begin() + pick(0, count - 1), me.player);
    EntitySorter sorter;
    for (int tick = 0; tick < 16; ++tick) {
      for (const auto& e : crowd) {
        if (pick(0, 3) == 0) e->SetXY(e->cx + pick(-3, 3), std::clamp(e->cy + pick(-1, 1), 16, 26));
      }
      ChangeCrowd(crowd, tick, 10, someone, me.player);
      auto expected = crowd, sorted = crowd;
      std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
      sorter.SortForDrawing(sorted);
      ASSERT_EQ(sorted, expected) << count << " entities, tick " << tick;
      // Now in the order built, now in the order of the last tick.
      if (tick % 2 == 0) crowd = sorted;
    }
  }
}

// Places at the ends of their range, and layers within 16 bits and past them,
// sort as the comparator does, with the player in the list far from every NPC,
// and with an entry that has no layer.
TEST(EntityTest, SorterKeepsTheComparatorsOrderAtTheEdges) {
  PlayerAt me(0, 20000);
  FakeWorld world(1000, 1000);
  auto& templates = DataCenter::GetInstance().animEffectTemplates;
  const auto saved = templates;
  struct Case {
    const char* what;
    std::vector<int32_t> layers;
  };
  for (const Case& c : {Case{"small layers", {-3, 0, 2, 3, 7}}, Case{"16-bit layers", {-32768, 32767, 0, -1}},
                        Case{"wider layers", {-40000, 70000, 3, 0}}}) {
    templates.clear();
    for (const int32_t layer : c.layers) {
      auto effect = std::make_shared<AnimEffectTemplate>();
      effect->layer = layer;
      effect->frames.assign(1, AnimEffectFrame{});
      templates.push_back(effect);
    }
    const int32_t edges[] = {-32768, -32767, -1, 0, 1, 32766, 32767};
    std::vector<std::shared_ptr<Entity>> crowd = {me.player};
    for (int32_t i = 0; i < 150; ++i) {
      const int32_t x = edges[(i * 5) % 7], y = edges[(i * 3) % 7];
      if (i % 3 == 0) {
        crowd.push_back(std::make_shared<AnimEffect>(i % static_cast<int32_t>(c.layers.size()), x, y, -1));
      } else if (i % 3 == 1) {
        crowd.push_back(At<Mob>(x, y));
      } else {
        crowd.push_back(At<Npc>(x, y));
      }
    }
    EntitySorter sorter;
    auto expected = crowd, sorted = crowd;
    std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
    sorter.SortForDrawing(sorted);
    EXPECT_EQ(sorted, expected) << c.what;
    // With an effect whose layer cannot be told among them: left out, the error passed on.
    sorted = crowd;
    sorted.insert(sorted.begin() + 5, std::make_shared<AnimEffect>(30000, 10, 10, -1));
    EXPECT_THROW(sorter.SortForDrawing(sorted), std::exception) << c.what;
    EXPECT_EQ(sorted, expected) << c.what << ", one effect broken";
  }
  templates = saved;
}

// The player just above NPCs of its row (the plain order puts them after it, the
// exception before it), alone there or with other entries among their places:
// one row of scenes each, sorted twice (the second time from the first order).
TEST(EntityTest, SorterKeepsTheComparatorsOrderWithThePlayerAboveNpcs) {
  enum Kind { N, M, C, Sign };
  struct Spot {
    Kind kind;
    int32_t x, y;
  };
  struct Case {
    const char* what;
    std::vector<Spot> spots;
  };
  // The player stands at (40, 20).
  const Case cases[] = {
      {"an NPC 2 px below", {{M, 0, 10}, {N, 40, 22}, {C, 90, 30}, {M, 40, 23}}},
      {"NPCs 1 and 2 px below, others off their rows", {{N, 60, 21}, {M, 10, 19}, {N, 0, 22}, {C, 40, 24}}},
      {"an NPC at the player's place", {{N, 40, 20}, {M, 41, 20}, {C, 40, 18}}},
      {"a monster left of the player on its row", {{N, 40, 22}, {M, 39, 20}, {C, 0, 40}}},
      {"a monster on the NPC's row, right of it", {{N, 40, 22}, {M, 80, 22}}},
      {"a monster on the NPC's row, left of it", {{N, 40, 22}, {M, 10, 22}}},
      {"a monster at the NPC's place", {{M, 40, 22}, {N, 40, 22}}},
      {"a sign between (another layer)", {{N, 40, 22}, {Sign, 40, 21}, {M, 0, 20}}},
      {"NPCs above and below", {{N, 40, 18}, {N, 40, 22}, {N, 20, 20}, {M, 60, 19}}},
      {"NPCs 3 px below", {{N, 40, 23}, {M, 40, 21}}},
      {"the player alone", {}},
  };
  for (const Case& c : cases) {
    PlayerAt me(40, 20);
    FakeWorld world(1000, 1000);
    std::vector<std::shared_ptr<Entity>> crowd;
    for (const Spot& spot : c.spots) {
      if (spot.kind == M) {
        crowd.push_back(At<Mob>(spot.x, spot.y));
      } else if (spot.kind == C) {
        auto other = std::make_shared<Character>(100);
        other->SetXY(spot.x, spot.y);
        crowd.push_back(other);
      } else {
        auto npc = At<Npc>(spot.x, spot.y);
        if (spot.kind == Sign) npc->idd = Npc::SignTemplateId;
        crowd.push_back(npc);
      }
    }
    for (size_t place = 0; place <= crowd.size(); ++place) {
      auto list = crowd;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), me.player);
      EntitySorter sorter;
      for (int round = 0; round < 2; ++round) {
        auto expected = list, sorted = list;
        std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
        sorter.SortForDrawing(sorted);
        EXPECT_EQ(sorted, expected) << c.what << ", player at " << place << ", round " << round;
        list = sorted;
      }
    }
  }
}

// Long lists where the player stands just above NPCs of its row with monsters
// and players between them in the plain order (no rank answers): the sorter
// must give std::stable_sort's own answer, whatever run and half of the sort
// holds the player, in lists of odd and even lengths, of one chunk and of many.
TEST(EntityTest, SorterGivesTheStableSortsAnswerAroundThePlayerInLongLists) {
  PlayerAt me(500, 20);
  FakeWorld world(1000, 1000);
  for (const size_t count : {1, 2, 8, 14, 15, 29, 56, 57, 113, 250, 449, 1500}) {
    std::vector<std::shared_ptr<Entity>> crowd;
    for (size_t i = 0; i < count; ++i) {
      const auto n = static_cast<int32_t>(i);
      // Rows 19 to 23 around the player's 20; every seventh entry an NPC.
      const int32_t x = (n * 37) % 1000, y = 19 + (n * 13) % 5;
      if (i % 7 == 3) {
        crowd.push_back(At<Npc>(x, y));
      } else if (i % 2 == 0) {
        crowd.push_back(At<Mob>(x, y));
      } else {
        auto other = std::make_shared<Character>(100 + n);
        other->SetXY(x, y);
        crowd.push_back(other);
      }
    }
    const size_t places[] = {0, count / 3, count / 2, (count + 1) / 2, count - 1, count};
    for (const size_t place : places) {
      auto list = crowd;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place, list.size())), me.player);
      EntitySorter sorter;
      for (int round = 0; round < 3; ++round) {
        auto expected = list, sorted = list;
        std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
        sorter.SortForDrawing(sorted);
        ASSERT_EQ(sorted, expected) << count << " entries, player at " << place << ", round " << round;
        // The next round: the sorted list with everyone a few px along.
        list = sorted;
        for (const auto& entry : list) {
          if (entry != me.player) entry->SetXY(entry->cx + (entry->idEntity % 3 - 1) * 3, entry->cy);
        }
      }
    }
  }
}

// The distance order with keyed monsters, tick after tick as a crowd moves,
// grows, shrinks and turns round: keys that agree with the distance (ties with
// the other entities at equal distances), keys that break those ties, keys that
// Crowds on few rows around the player and its NPCs, so that many entries share
// the player's row and the NPCs' (some of them between the two in the plain
// order, some before and after them in the same chunks), at random places and in
// random numbers: the sorter gives std::stable_sort's answer every time.
TEST(EntityTest, SorterGivesTheStableSortsAnswerInCrowdsOnThePlayersRows) {
  PlayerAt me(500, 20);
  FakeWorld world(1000, 1000);
  std::mt19937 random(17);
  for (int scene = 0; scene < 300; ++scene) {
    const auto count = std::uniform_int_distribution<size_t>(1, scene % 10 == 0 ? 1300 : 120)(random);
    std::uniform_int_distribution<int32_t> row(17, 24), column(490, 510), kind(0, 5);
    std::vector<std::shared_ptr<Entity>> list;
    for (size_t i = 0; i < count; ++i) {
      const int32_t x = column(random), y = row(random);
      switch (kind(random)) {
        case 0:
          list.push_back(At<Npc>(x, y));
          break;
        case 1: {
          auto other = std::make_shared<Character>(100 + static_cast<int32_t>(i));
          other->SetXY(x, y);
          list.push_back(other);
          break;
        }
        default:
          list.push_back(At<Mob>(x, y));
      }
    }
    list.insert(list.begin() + std::uniform_int_distribution<std::ptrdiff_t>(0, count)(random), me.player);
    EntitySorter sorter;
    for (int round = 0; round < 2; ++round) {
      auto expected = list, sorted = list;
      std::stable_sort(expected.begin(), expected.end(), Entity::drawOrderComparator);
      sorter.SortForDrawing(sorted);
      ASSERT_EQ(sorted, expected) << "scene " << scene << ", " << count << " entries, round " << round;
      // The next round from the sorted list, everyone a step along.
      list = sorted;
      for (const auto& entry : list) {
        if (entry != me.player) entry->SetXY(entry->cx + (entry->idEntity % 3 - 1), entry->cy);
      }
    }
  }
}

// disagree, all in one spot, missing entries, one entry and none.
TEST(EntityTest, SorterKeepsTheDistanceOrderOfKeyedMonsters) {
  struct Case {
    const char* what;
    KeyedWorld::KeyOf keyOf;
    int32_t spread;
  };
  const Case cases[] = {
      {"by distance",
       [](const Mob& mob) {
         return WorldState::MobDistanceKey{RangeToPlayer(mob), 0, 0};
       },
       6},
      {"by distance, then x",
       [](const Mob& mob) {
         return WorldState::MobDistanceKey{RangeToPlayer(mob), 0, mob.cx};
       },
       6},
      {"by rows",
       [](const Mob& mob) {
         return WorldState::MobDistanceKey{static_cast<float>(mob.cy % 3), 0, 0};
       },
       6},
      {"all in one spot", [](const Mob&) { return WorldState::MobDistanceKey{}; }, 0},
  };
  for (const Case& c : cases) {
    PlayerAt me(30, 20);
    KeyedWorld world(c.keyOf);
    std::mt19937 random(5);
    const auto pick = [&random](int32_t from, int32_t to) {
      return std::uniform_int_distribution<int32_t>(from, to)(random);
    };
    const auto someone = [&]() -> std::shared_ptr<Entity> {
      const int32_t x = 30 + pick(-c.spread, c.spread) * 4, y = 20 + pick(-c.spread, c.spread) * 3;
      switch (pick(0, 5)) {
        case 0:
          return At<Npc>(x, y);
        case 1:
          return nullptr;
        case 2:
          return At<ItemMap>(x, y);
        default:
          return At<Mob>(x, y);
      }
    };
    for (const int32_t count : {0, 1, 2, 7, 40, 150}) {
      std::vector<std::shared_ptr<Entity>> crowd;
      for (int32_t i = 0; i < count; ++i) crowd.push_back(someone());
      EntitySorter sorter;
      for (int tick = 0; tick < 12; ++tick) {
        for (const auto& e : crowd) {
          if (e && pick(0, 3) == 0) e->SetXY(e->cx + pick(-1, 1) * 4, e->cy + pick(-1, 1) * 3);
        }
        if (count > 0) ChangeCrowd(crowd, tick, 6, someone);
        auto expected = crowd, sorted = crowd;
        std::stable_sort(expected.begin(), expected.end(), Entity::distanceComparator);
        sorter.SortByDistance(sorted);
        ASSERT_EQ(sorted, expected) << c.what << ", " << count << " entries, tick " << tick;
        if (tick % 2 == 0) crowd = sorted;
      }
    }
  }
}

// Monsters keyed as the automation keys them (height weighed, then the x
// distance, then x) along the player's floor, where the two sides of the player
// share their distances with one another and with NPCs, ground items and
// missing entries (no strict weak order: std::stable_sort's own steps decide),
// in lists of every length that puts the ties in other chunks and runs, tick
// after tick; and with monsters of a row above or a preferred template, whose
// keys put farther ones first.
TEST(EntityTest, SorterKeepsTheDistanceOrderOfMonstersAlongTheFloor) {
  struct Case {
    const char* what;
    int32_t rowAbove;
    int16_t preferred;
  };
  const Case cases[] = {{"one floor", 0, -1}, {"a row above", 40, -1}, {"a preferred template", 0, 2}};
  static int16_t preferred = -1;
  for (const Case& c : cases) {
    PlayerAt me(300, 99);
    preferred = c.preferred;
    KeyedWorld world([](const Mob& mob) {
      const auto player = Character::GetInstance();
      const int32_t dx = std::abs(mob.cx - player->cx), dy = std::abs(mob.cy - player->cy);
      float score = static_cast<float>(dy) * 2.5f + static_cast<float>(dx);
      if (dy >= 37) score += 90;
      if (preferred >= 0 && mob.id != preferred) score += 100000;
      return WorldState::MobDistanceKey{score, dx, mob.cx};
    });
    std::mt19937 random(11);
    const auto pick = [&random](int32_t from, int32_t to) {
      return std::uniform_int_distribution<int32_t>(from, to)(random);
    };
    const auto someone = [&]() -> std::shared_ptr<Entity> {
      const int32_t x = 300 + pick(-12, 12), y = c.rowAbove > 0 && pick(0, 3) == 0 ? 100 - c.rowAbove : 100;
      switch (pick(0, 7)) {
        case 0:
          return At<Npc>(x, y);
        case 1:
          return pick(0, 2) == 0 ? nullptr : At<ItemMap>(x, y);
        default: {
          auto mob = At<Mob>(x, y);
          mob->id = static_cast<int16_t>(pick(1, 3));
          return mob;
        }
      }
    };
    for (const int32_t count : {3, 14, 15, 29, 64, 99, 300}) {
      std::vector<std::shared_ptr<Entity>> crowd;
      for (int32_t i = 0; i < count; ++i) crowd.push_back(someone());
      EntitySorter sorter;
      for (int tick = 0; tick < 10; ++tick) {
        for (const auto& e : crowd) {
          if (e && pick(0, 2) == 0) e->SetXY(e->cx + pick(-2, 2), e->cy);
        }
        ChangeCrowd(crowd, tick, 5, someone);
        auto expected = crowd, sorted = crowd;
        std::stable_sort(expected.begin(), expected.end(), Entity::distanceComparator);
        sorter.SortByDistance(sorted);
        ASSERT_EQ(sorted, expected) << c.what << ", " << count << " entries, tick " << tick;
        if (tick % 3 == 0) crowd = sorted;
      }
    }
  }
  preferred = -1;
}

TEST(EntityTest, YThenXOrdersPointsTopFirstThenRightFirst) {
  const auto& order = XYEntity::yThenXComparator;
  EXPECT_LT(order.Compare(XYEntity(50, 1), XYEntity(0, 2)), 0);
  EXPECT_LT(order.Compare(XYEntity(9, 5), XYEntity(3, 5)), 0);
  EXPECT_EQ(order.Compare(XYEntity(3, 5), XYEntity(3, 5)), 0);
}

}  // namespace
}  // namespace Nuvero::Game
