// The world part of the debug snapshot: the monsters and the items on the ground of the map.
#include "automation/DebugState.h"
#include "automation/Json.h"
#include "data/Item.h"
#include "game/GameScreen.h"
#include "world/ItemMap.h"
#include "world/Mob.h"

namespace Nuvero::Game::Debugging {

// Needs an open object in the writer, since both arrays are written as its fields.
void DebugState::WriteWorld(Json& json) {
  const auto screen = GameScreen::GetInstanceOrNull();
  // Leaves before the first key, so a reply without a game screen lacks both fields, while an
  // empty map gives "mobs":[].
  if (!screen) return;
  json.ArrayField("mobs");
  for (const auto& mob : screen->vMob) {
    // Null entries are skipped, so a position in the array need not match the index in vMob; match
    // by "id".
    if (!mob) continue;
    const int32_t id = mob->idEntity, templ = mob->id, x = mob->cx, y = mob->cy, status = mob->status;
    json.OpenObject()
        .Put("id", id)
        .Put("template", templ)
        .Put("hp", mob->hp)
        .Put("hpFull", mob->hpFull)
        .Put("status", status)
        .Put("x", x)
        .Put("y", y)
        .CloseObject();
  }
  json.CloseArray();
  json.ArrayField("groundItems");
  for (const auto& ground : screen->vItemMap) {
    if (!ground) continue;
    const int32_t id = ground->idEntity, x = ground->cx, y = ground->cy;
    // A ground entry without an item is still listed, with template -1.
    json.OpenObject()
        .Put("id", id)
        .Put("template", ground->item ? ground->item->id : -1)
        .Put("x", x)
        .Put("y", y)
        .Put("pickedUp", ground->isPickedUp)
        .CloseObject();
  }
  json.CloseArray();
}

}  // namespace Nuvero::Game::Debugging
