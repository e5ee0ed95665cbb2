/*
 * Gives world tests a map whose surroundings they control through public fields. The overrides
 * answer questions from game code out of those fields and collect the ground items, projectiles
 * and markers handed to the world, so a test sets fields first, runs the code and then inspects
 * the lists. Two helpers refill the shared monster and NPC tables of DataCenter with simple
 * entries.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WorldTestSupport.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/TemplateTables.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/ProjectileEffect.h"

namespace Nuvero::Game::Testing {

// A map with the screen around it: the map's monsters, ground items and
// projectiles, the battlefield, NPC 72 and the target marker.
class ScreenWorld : public FakeWorld {
 public:
  ScreenWorld(int32_t width, int32_t height) : FakeWorld(width, height) {}

  int32_t MapTemplateType() const override { return mapType; }
  bool IsActivityMap() const override { return activityMap; }
  int8_t BattlefieldSide() const override { return side; }
  const Entity* SelectedTarget() const override { return selected; }
  bool IsWalkingOffMap() const override { return walkingOffMap; }
  bool IsWaitingForMap() const override { return waitingForMap; }
  const std::u16string& Npc72Name() const override { return npc72Name; }
  int32_t Npc72TemplateId() const override { return npc72TemplateId; }
  // Membership goes by address, so a monster equal in its values but not held in mobs does not
  // count.
  bool IsMapMob(const Mob& mob) const override {
    return std::any_of(mobs.begin(), mobs.end(), [&](const auto& m) { return m.get() == &mob; });
  }
  void AddGroundItem(std::shared_ptr<ItemMap> item) override { items.push_back(std::move(item)); }
  // Removes the very object passed in, not one that looks like it. If the list held its last
  // owner, the reference is dead after this call.
  void RemoveGroundItem(const ItemMap& item) override {
    std::erase_if(items, [&](const auto& i) { return i.get() == &item; });
  }
  void AddProjectile(std::shared_ptr<ProjectileEffect> projectile) override {
    projectiles.push_back(std::move(projectile));
  }
  // Only the position is recorded; nothing is painted.
  void PaintTargetMarker(Graphics&, int32_t x, int32_t y) override { markers.emplace_back(x, y); }

  int32_t mapType = 0;
  bool activityMap = false;
  int8_t side = 0;
  // Not owned: the selected entity has to outlive its use here, or the field has to be reset to
  // null.
  const Entity* selected = nullptr;
  bool walkingOffMap = false;
  bool waitingForMap = false;
  std::u16string npc72Name;
  int32_t npc72TemplateId = -1;
  std::vector<std::shared_ptr<Mob>> mobs;
  std::vector<std::shared_ptr<ItemMap>> items;
  std::vector<std::shared_ptr<ProjectileEffect>> projectiles;
  std::vector<std::pair<int32_t, int32_t>> markers;
};

// Monster templates 0 .. count - 1 of the game data, each of type 0 with ten
// one-frame sequences (so that nothing is filled from the body tables).
inline std::vector<std::shared_ptr<MobTemplate>>& MobTemplates(int32_t count) {
  // Works on the live table, not a copy. Earlier entries are dropped, a count of 0 leaves the
  // table empty, and each entry's id equals its index.
  auto& templates = DataCenter::GetInstance().mobTemplates;
  templates.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto templ = std::make_shared<MobTemplate>(i);
    templ->width = 20;
    templ->height = 30;
    templ->animSequences.assign(10, std::vector<uint8_t>{0});
    templates.push_back(std::move(templ));
  }
  // Announced only after the table is complete, so nobody is told about a half-filled one. Callers
  // that edit entries through the returned reference do so after this call.
  TemplateTables::Changed();
  return templates;
}

// Refills the NPC table in the same way, but each of the ten sequences has the three frames 0, 1
// and 2, so an animation has something to step through.
inline std::vector<std::shared_ptr<NpcTemplate>>& NpcTemplates(int32_t count) {
  auto& templates = DataCenter::GetInstance().npcTemplates;
  templates.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto templ = std::make_shared<NpcTemplate>(i);
    templ->width = 24;
    templ->height = 50;
    templ->hp = 10;
    templ->mp = 10;
    templ->name = u"npc";
    templ->animSequences.assign(10, std::vector<uint8_t>{0, 1, 2});
    templates.push_back(std::move(templ));
  }
  TemplateTables::Changed();
  return templates;
}

}  // namespace Nuvero::Game::Testing
