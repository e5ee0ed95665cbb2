// GameScreen: the messages about other players (and the player's own character
// where a message may name it), and the lookups every world handler uses.
#include <algorithm>
#include <exception>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Party.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "game/WorldMessageChecks.h"
#include "platform/Log.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/Npc.h"
#include "world/PositionSender.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

std::shared_ptr<Character> GameScreen::FindOtherCharById(int32_t charId) const {
  return FindCharacter(charId);
}

// The player is compared first, so a message carrying the player's own id acts on the one instance
// the rest of the client uses. It needs that instance to exist, and an id found nowhere comes back
// as null.
std::shared_ptr<Character> GameScreen::GetCharById(int32_t charId) const {
  auto player = Character::GetInstance();
  if (player->idEntity == charId) return player;
  return FindOtherCharById(charId);
}

std::shared_ptr<Mob> GameScreen::FindMobById(int32_t mobId) const {
  for (const auto& mob : vMob) {
    if (mob && mob->idEntity == mobId) return mob;
  }
  return nullptr;
}

// Compares the template id, not the entity id the other lookups use. If two NPCs share a template,
// the earlier one in vNpc is returned, and that is the one LoadAfterNextMap marks.
std::shared_ptr<Npc> GameScreen::FindNpcByTemplateId(int32_t templateId) const {
  for (const auto& npc : vNpc) {
    if (npc && npc->idd == templateId) return npc;
  }
  return nullptr;
}

void GameScreen::OnReceiveCharLeftMap(Message& msg) {
  const int32_t id = msg.ReadInt();
  WorldMessageChecks::RequireWhole(msg, "leave");
  // Empty entries are passed over, and an id that is not in the list ends the handler without
  // effect.
  const auto found = std::find_if(vChar.begin(), vChar.end(),
                                  [id](const auto& entry) { return entry && entry->idEntity == id; });
  if (found == vChar.end()) return;
  // Both must be clear before the entry can go at once: the point being walked to and the queue
  // behind it. Otherwise the character stays in vChar as well as in the waiting list.
  if (!(*found)->pointMove && (*found)->vPointMove.empty()) {
    vChar.erase(found);
  } else {
    // It finishes walking first; the tick removes it then.
    vCharWaitRemove.push_back(*found);
  }
}

void GameScreen::OnReceiveCharMove(Message& msg) {
  const int32_t id = msg.ReadInt();
  const auto character = FindOtherCharById(id);
  // For an unknown id the coordinates stay unread, since nothing could use them.
  if (!character) return;
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  WorldMessageChecks::RequireWhole(msg, "move");
  character->QueueMove(x, y, false);
}

// Same effect as a move message, but the caller chooses stopAtPoint, and a standard exception does
// not reach it. An unknown id does nothing.
void GameScreen::AddCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint) {
  try {
    if (const auto character = FindOtherCharById(charId)) character->QueueMove(x, y, stopAtPoint);
  } catch (const std::exception&) {
    // A movement frame that cannot be applied is dropped.
  }
}

// Serves the player and others alike. The HUD cache is dropped just for the player, and just when
// Read reports success.
void GameScreen::OnReceiveCharInfoUpdate(Message& msg) {
  const int32_t id = msg.ReadInt();
  WorldMessageChecks::RequireWhole(msg, "info update");
  const auto character = GetCharById(id);
  if (!character) return;
  // The record reader keeps the old record when the new one is not whole (and logs it).
  if (character->Read(msg) && character == Character::GetInstance())
    DataCenter::GetInstance().isHudCached = false;
}

void GameScreen::OnReceiveCharEquipmentUpdate(Message& msg) {
  const int32_t id = msg.ReadInt();
  WorldMessageChecks::RequireWhole(msg, "equipment update");
  const auto character = GetCharById(id);
  // Without a list of worn items there is nothing to update, so the handler leaves before reading
  // any.
  if (!character || character->arrItemBody.empty()) return;
  // The items are read into a copy and swapped in after the check, so a message that breaks off
  // leaves the worn equipment as it was.
  auto worn = character->arrItemBody;
  Character::ReadItemBody(msg, worn);
  WorldMessageChecks::RequireWhole(msg, "equipment");
  character->arrItemBody = std::move(worn);
  character->tailedBeastMob.reset();
  // Runs after the swap, so that it works from the new items.
  character->CapNhatEffect100();
}

void GameScreen::OnReceiveCharClanTag(Message& msg) {
  const int32_t id = msg.ReadInt();
  // A null result is kept rather than returned on, because the label is still read and stored for
  // later.
  const auto character = GetCharById(id);
  std::shared_ptr<ClanTag> tag;
  try {
    const std::u16string clanName = msg.ReadUTF();
    // An empty name means no clan: no leader or role follows it, and the null tag then clears the
    // label the character had.
    if (!clanName.empty()) {
      tag = std::make_shared<ClanTag>();
      tag->clanName = clanName;
      tag->leaderName = msg.ReadUTF();
      tag->role = msg.ReadByte();
    }
    WorldMessageChecks::RequireWhole(msg, "clan label");
  } catch (const std::exception&) {
    // A label that cannot be read ends the handler quietly.
    return;
  }
  if (character) {
    character->clanInfo = tag;
    character->UpdateNameWidth();
    return;
  }
  // A label for a character not known yet waits under its id, and a newer one replaces it. The
  // whole map is emptied once it exceeds the limit, so it holds at most MaxPendingClanTags + 1
  // entries.
  if (clanTagPending.size() > MaxPendingClanTags) clanTagPending.clear();
  clanTagPending[id] = tag;
}

void GameScreen::OnReceiveCharPkFlag(Message& msg) {
  const int32_t id = msg.ReadInt();
  const int8_t type = msg.ReadByte();
  WorldMessageChecks::RequireWhole(msg, "PK flag");
  // An unknown id goes to Require here instead of being passed over with an early return as in the
  // handlers above.
  WorldMessageChecks::Require(GetCharById(id), "character", id).typePK = type;
}

void GameScreen::OnReceiveCharRevive(Message& msg) {
  const int32_t id = msg.ReadInt();
  const int32_t hpFull = msg.ReadInt();
  const int32_t mpFull = msg.ReadInt();
  WorldMessageChecks::RequireWhole(msg, "revive");
  if (const auto character = GetCharById(id)) {
    character->hpFull = hpFull;
    // The message carries just the full values, so current HP and MP are set to them: an hpFull of
    // 1200 gives 1200 of 1200. They are in place before Revive runs.
    character->hp = hpFull;
    character->mpFull = mpFull;
    character->mp = mpFull;
    character->Revive();
  }
  if (auto* death = dynamic_cast<DeathWindow*>(GetTopWindow())) death->Close();
}

void GameScreen::OnReceiveCharSetPosition(Message& msg) {
  const int32_t id = msg.ReadInt();
  WorldMessageChecks::RequireWhole(msg, "set position");
  const auto character = GetCharById(id);
  if (!character) return;
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  WorldMessageChecks::RequireWhole(msg, "set position");
  // Pending movement goes first, otherwise old points could walk the character away from the
  // position set below.
  character->CleanVecMove();
  character->StandStill();
  const bool own = character == Character::GetInstance();
  if (own) {
    character->CleanMove();
    // The synced position takes the same coordinates, so the sender's idea of where the player is
    // agrees with cx and cy.
    PositionSender::syncedX = x;
    PositionSender::syncedY = y;
  }
  character->cx = x;
  character->cy = y;
  // Comes after cx and cy are set, so the map-complete step sees the final position.
  if (own) {
    HideLoading();
    OnMapLoadComplete();
  }
}

void GameScreen::ReadMobPetChar(Message& msg) {
  try {
    const int32_t id = msg.ReadInt();
    const auto character = FindChar(id);
    if (!character) {
      Log::Info("run");
      return;
    }
    const bool shown = msg.ReadBoolean();
    WorldMessageChecks::RequireWhole(msg, "pet shown flag");
    // A false flag ends the message. The drawing values stay as they were, hidden along with the
    // pet.
    if (!shown) {
      character->isShowPet = false;
      return;
    }
    // All ten values are read and checked before the first is assigned, so the character cannot
    // end up with a mix of old and new. The index is the order in the message.
    int32_t values[10];
    for (auto& value : values) value = msg.ReadInt();
    WorldMessageChecks::RequireWhole(msg, "pet drawing data");
    character->isShowPet = true;
    character->dxMove = values[0];
    character->dyMove = values[1];
    character->dxStand = values[2];
    character->dyStand = values[3];
    character->frameStartMove = values[4];
    character->frameEndMove = values[5];
    character->frameStartStand = values[6];
    character->frameEndStand = values[7];
    character->tickMove = values[8];
    character->tickStand = values[9];
  } catch (const std::exception& error) {
    Log::Error(std::string("[Nuvero-World] ReadMobPetChar: ") + error.what());
  }
}

}  // namespace Nuvero::Game
