// Random payloads through the world message handlers of the game screen, on a
// small world (the player, one other player, two monsters, an NPC, a ground
// item) set up again for every input: whatever the bytes, a handler logs what it
// cannot apply and never crashes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "game/FloatingText.h"
#include "game/GameMessageHandlers.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "platform/Log.h"
#include "render/Graphics.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"

using namespace Nuvero::Game;

namespace {

// Every command the world handlers answer; the general family's world sub-commands follow.
constexpr std::array<int8_t, 57> Commands = {
    -102, -101, -99, -98, -88, -85, -55, -48, -44, -43, -36, -19, -15, -13, -12,  -9,   -2,   -1,   0,
    1,    3,    4,   6,   7,   13,  15,  16,  17,  20,  49,  50,  51,  52,  55,   56,   57,   58,   59,
    60,   61,   64,  65,  66,  67,  68,  69,  70,  71,  84,  102, 111, 123, -123, -123, -123, -123, -123};
// -127 is listed twice, so it gets two of the five places the second byte can pick.
constexpr std::array<int8_t, 5> WorldSubCommands = {-127, -119, -42, -36, -127};

// Registers both sets of handlers on the first call and returns the same table for later inputs.
CommandTable& Table() {
  static CommandTable table = [] {
    CommandTable t;
    GameMessageHandlers::Register(t);
    GeneralMessages::Register(t);
    return t;
  }();
  return table;
}

// Fills the tables with a few entries whose ids equal their indexes, so that small numbers in a
// payload can find something.
void SetUpData() {
  auto& data = DataCenter::GetInstance();
  data.mobTemplates = {std::make_shared<MobTemplate>(0), std::make_shared<MobTemplate>(1)};
  data.effectTemplates.clear();
  for (int id = 0; id < 8; ++id) {
    data.effectTemplates.push_back(std::make_shared<EffectTemplate>(id));
    // The types cycle through 5 to 8: id 3 gets 8 and id 4 gets 5 again.
    data.effectTemplates.back()->type = static_cast<int16_t>(id % 4 + 5);
  }
  data.itemTemplates.clear();
  for (int id = 0; id < 4; ++id) {
    data.itemTemplates.push_back(std::make_shared<ItemTemplate>(id));
    data.itemTemplates.back()->type = 30;
  }
  data.skills.clear();
  for (int id = 0; id < 4; ++id) data.skills.push_back(std::make_shared<Skill>());
}

// The screen and the player are singletons that outlive an input, so the lists are emptied and the
// player is set up again; otherwise leftovers of one input would shape the next. Ids are small and
// repeat between kinds (player 1, monster 1, ground item 1), which lets random bytes hit them
// often.
void SetUpWorld() {
  const auto screen = GameScreen::GetInstance();
  screen->vChar.clear();
  screen->vCharWaitRemove.clear();
  screen->vMob.clear();
  screen->vNpc.clear();
  screen->vItemMap.clear();
  screen->vItemMapPickUp.clear();
  screen->animEffects.clear();
  screen->compositeEffects.clear();
  screen->particleShowers.clear();
  screen->clanTagPending.clear();
  screen->maxX = 200;
  screen->maxY = 100;
  FloatingText::ClearAll();

  auto player = Character::GetInstance();
  player->idEntity = 1;
  player->SetXY(100, 50);
  player->hp = player->hpFull = 100;
  // Four empty slots: the bag has a size, but each lookup in it finds null until a handler fills
  // it.
  player->arrItemBag.assign(4, nullptr);
  player->vEffect.clear();
  player->attachedEffects.clear();
  auto other = std::make_shared<Character>(2);
  other->SetXY(120, 50);
  other->phanThanClone = std::make_shared<Character>(3);
  screen->vChar.push_back(other);
  for (int16_t id = 1; id <= 2; ++id) {
    auto mob = std::make_shared<Mob>();
    mob->idEntity = id;
    mob->hp = mob->hpFull = 100;
    mob->SetXY(90 + id, 50);
    mob->lastAttacker = other;
    screen->vMob.push_back(mob);
  }
  screen->vNpc.push_back(std::make_shared<Npc>(0, 1, 60, 50));
  auto ground = std::make_shared<ItemMap>();
  ground->idEntity = 1;
  ground->item = std::make_shared<Item>(1);
  screen->vItemMap.push_back(ground);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Runs on the first input only, so the game data is built once while SetUpWorld below runs for
  // each input that has a byte.
  static bool ready = [] {
    Nuvero::Engine::Platform::Log::SetSink([](Nuvero::Engine::Platform::LogLevel, std::string_view) {});
    Graphics::renderingDisabled = true;
    SetUpData();
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  SetUpWorld();
  // The first byte picks the command; for the general family the second picks the sub-command.
  const int8_t cmd = Commands[data[0] % Commands.size()];
  std::vector<uint8_t> payload;
  size_t at = 1;
  if (cmd == GeneralMessages::Family) {
    // A one-byte input has no second byte and falls back to index 0; a second byte of 7 picks
    // index 2, which is -42.
    payload.push_back(
        static_cast<uint8_t>(WorldSubCommands[(size > 1 ? data[1] : 0) % WorldSubCommands.size()]));
    at = 2;
  }
  // With a single byte and at = 2 the range would start past its end, so it is copied only when
  // bytes remain.
  if (size > at) payload.insert(payload.end(), data + at, data + size);
  Message msg(cmd, std::move(payload));
  Table().Dispatch(msg);
  return 0;
}
