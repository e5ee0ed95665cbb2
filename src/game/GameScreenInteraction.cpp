// GameScreen: acting on the selected target once it is in reach.
#include <cstdlib>
#include <exception>

#include "core/Errors.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/MobTemplate.h"
#include "data/Party.h"
#include "data/Skill.h"
#include "game/ActionProgressWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "platform/TcpSocket.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Types 9, 10 and 11 never receive the pending skill in InteractWithTarget. With a skill pending
// they are approached to SpecialMobReach instead; other types are approached until the skill's own
// ranges cover the distance.
constexpr int8_t TalkMobType = 9;
constexpr int8_t HarvestMobType = 10;
constexpr int8_t PassiveMobType = 11;
constexpr int32_t SpecialMobReach = 40;
// One more than BesideSlack, so a player who has been moved aside stands 20 away and a repeated
// call does not move them again.
constexpr int32_t SideOffset = 20;
constexpr int32_t BesideSlack = 19;
// Auto-play option: the skill reach grows by the monster's speed.
constexpr int32_t ReachBySpeedOption = 11;
constexpr int16_t ExchangeMap = 86;
constexpr int16_t ExchangeNpc = 9;

bool IsSpecialMobType(int8_t type) {
  return type == TalkMobType || type == HarvestMobType || type == PassiveMobType;
}

// A null top window makes the cast yield null, so the answer is then false.
bool HasProgressWindowOnTop(const GameScreen& screen) {
  return dynamic_cast<const ActionProgressWindow*>(screen.GetTopWindow()) != nullptr;
}

}  // namespace

// On the exchange map, the NPC with that idd opens a local window through a callback and no talk
// request is sent, even when the callback is unset. Elsewhere the request goes out, and a
// std::exception from it ends in the log rather than in the caller.
void GameScreen::TalkToNpc(const Npc& npc) {
  try {
    if (GameScreen::GetInstance()->mapID == ExchangeMap && npc.idd == ExchangeNpc) {
      if (openNpc9ExchangeWindow) openNpc9ExchangeWindow();
      return;
    }
    // InteractWithTarget has just set the player to the NPC's cy, after its own sync, so the
    // position is synced again before the request.
    Character::GetInstance()->SyncPosition();
    GameService::TalkToNpc(npc.idEntity);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.TalkToNpc");
  }
}

// Returns normally even when sending throws, so InteractWithTarget goes on to open the progress
// window either way.
void GameScreen::SendStartHarvest(const Mob& mob) {
  try {
    GameService::StartHarvest(mob.idEntity);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SendStartHarvest");
  }
}

void GameScreen::SendInteractWithMob(const Mob& mob) {
  try {
    GameService::InteractWithMob(mob.idEntity);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SendInteractWithMob");
  }
}

// Handlers are tried in order, so the two for network failures stand before the general one;
// behind it, any of them that derives from std::exception would be logged instead of passed over.
void GameScreen::SendPickUpItemMap(const ItemMap& itemMap) {
  try {
    Character::GetInstance()->SyncPosition();
    GameService::PickUpItem(itemMap.idEntity);
  } catch (const IOException&) {
    // A pickup that cannot go out is simply not made; the player taps again.
  } catch (const Engine::Platform::SocketException&) {
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SendPickUpItemMap");
  }
}

void GameScreen::UpdateTargetInteraction() {
  InteractWithTarget(false);
}

// Tries the target as a mob, then as an attackable character, then as anything else. In each case
// the player either walks closer and returns, leaving the action to a later call, or stops and
// acts.
void GameScreen::InteractWithTarget(bool /*unusedFlag*/) {
  // A copy of the shared pointer, so the target stays alive here even if a call below changes
  // selectedTarget.
  const auto target = selectedTarget;
  if (!target) return;
  const auto player = Character::GetInstance();
  const int32_t d = Utils::GetRange(player->cx, player->cy, target->cx, target->cy);
  // Ends the approach before acting. Using a skill on a mob is the one action that skips it: that
  // branch clears the flag but does not call StopMove.
  const auto stopHere = [&] {
    isApproachingTarget = false;
    player->StopMove();
  };
  try {
    if (const auto mob = std::dynamic_pointer_cast<Mob>(target)) {
      const auto templ = mob->GetMobTemplate();
      const int8_t type = templ->type;
      if (pendingSkill) {
        if (!IsSpecialMobType(type)) {
          const int32_t extra = SettingsTab::GetInstance()->IsAuto(ReachBySpeedOption) ? templ->speedMove : 0;
          // One distance is held against both ranges, so the smaller decides. With rangeNgang 60,
          // rangeDoc 50 and extra 5, the skill is used at d = 55, but at 56 the mob is approached.
          if (pendingSkill->rangeNgang + extra >= d && pendingSkill->rangeDoc + extra >= d) {
            isApproachingTarget = false;
            player->SyncPosition();
            player->UseSkill(pendingSkill, mob);
            return;
          }
        }
        // All three special types are approached only while d is over 40. For other types this is
        // true at any distance, because they get here only when the skill did not reach.
        const bool walk = (type == TalkMobType || type == HarvestMobType)
                              ? d > SpecialMobReach
                              : !(type == PassiveMobType && d <= SpecialMobReach);
        if (walk) {
          MoveTowardTarget();
          return;
        }
        stopHere();
        player->SyncPosition();
        if (type == HarvestMobType) {
          // While a progress window is on top, repeated calls send no second harvest request.
          if (!HasProgressWindowOnTop(*this)) {
            SendStartHarvest(*mob);
            // The final 0 is the action type. It differs from ReopeningActionType, so ending the
            // harvest does not reopen the window beneath.
            OpenWindow(std::make_shared<ActionProgressWindow>(this, templ->timeThuHoach, templ->detail, 0));
          }
        } else if (type == TalkMobType) {
          // A player standing too close is put 20 to the side they are already on. With the mob at
          // 100, a player at 110 goes to 120 and one at 90 goes to 80; at exactly 100 the left
          // side is taken.
          if (std::abs(player->cx - mob->cx) <= BesideSlack) {
            const int32_t x = mob->cx < player->cx ? mob->cx + SideOffset : mob->cx - SideOffset;
            player->SetXY(x, player->cy);
          }
          player->SetXY(player->cx, mob->cy);
          SendInteractWithMob(*mob);
        }
        return;
      }
      // Without a pending skill the general interactRange applies. A type 9 mob is then sent the
      // request; for other types the player just stops.
      if (d > interactRange) {
        MoveTowardTarget();
        return;
      }
      stopHere();
      if (type == TalkMobType) SendInteractWithMob(*mob);
      return;
    }
    const auto other = std::dynamic_pointer_cast<Character>(target);
    // Ahead of the general case, so an attackable character is met with the skill and not with the
    // menu. The reach here has no speed bonus.
    if (other && pendingSkill && CanAttackChar(*other)) {
      if (d > pendingSkill->rangeNgang || d > pendingSkill->rangeDoc) {
        MoveTowardTarget();
        return;
      }
      stopHere();
      player->SyncPosition();
      player->UseSkill(pendingSkill, other);
      return;
    }
    const auto item = std::dynamic_pointer_cast<ItemMap>(target);
    // item is null for targets that are not ground items, and these use interactRange.
    if (d > (item ? pickupRange : interactRange)) {
      MoveTowardTarget();
      return;
    }
    stopHere();
    player->SyncPosition();
    // Auto-training suppresses talking to NPCs and manual pickups, but not the player menu.
    const bool training = SettingsTab::GetInstance()->autoTrain;
    if (const auto npc = std::dynamic_pointer_cast<Npc>(target)) {
      if (training) return;
      npc->SetDir(player.get());
      player->FaceTowards(*npc);
      player->SetXY(player->cx, npc->cy);
      TalkToNpc(*npc);
    } else if (item) {
      // The manual pickup goes out whatever the automatic pickup's cooldown says.
      if (!training) SendPickUpItemMap(*item);
    } else if (other && !other->isDeTu && pendingSkill) {
      // Reached with a skill pending only when CanAttackChar refused the target, since the attack
      // branch above returns in every case.
      OpenPlayerActionMenu(other);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.InteractWithTarget");
  }
}

// Builds the rows from the state at the moment of opening. The numbers identify the chosen action,
// so each must match what handles the menu.
std::vector<GameScreen::MenuRow> GameScreen::PlayerActionRows(const Character& other) const {
  const auto player = Character::GetInstance();
  std::vector<MenuRow> rows;
  // Without a party, or with an empty one, the row offers a party; a leader sees an invitation for
  // a non-member. Both carry 50. An ordinary member gets neither row.
  if (!party || party->IsEmpty()) {
    rows.push_back({Caption::party, 50});
  } else if (party->IsLeader() && !party->HasMember(other.name)) {
    rows.push_back({Caption::inviteToParty, 50});
  }
  if (!IsFriend(other.name)) rows.push_back({Caption::friends, 51});
  rows.push_back({Caption::trade, 54});
  rows.push_back({Caption::privateChat, 53});
  rows.push_back({Caption::viewInfoMenuItem, 55});
  rows.push_back({Caption::sendMailMenuItem, 59});
  // Both fight rows need idCharPk to be -1, the value a map join resets it to, and the other
  // player not to be isCuuSat.
  const bool free = player->idCharPk == -1 && !other.isCuuSat;
  if (free && player->typePK == 0 && other.typePK == 0) rows.push_back({Caption::duel, 52});
  if (free && player->typePK != 1) rows.push_back({Caption::vendetta, 58});
  // -1 stands for no clan, so one comparison covers both cases: role 3 or higher passes the test
  // over 2, while roles up to 2 and clanless players fail it.
  const int32_t myRole = player->clanInfo ? player->clanInfo->role : -1;
  const int32_t theirRole = other.clanInfo ? other.clanInfo->role : -1;
  if (!player->clanInfo && theirRole > 2) rows.push_back({Caption::requestJoinClan, 60});
  if (myRole > 2 && !other.clanInfo) rows.push_back({Caption::inviteToClan, 61});
  return rows;
}

void GameScreen::OpenPlayerActionMenu(const std::shared_ptr<Character>& other) {
  if (!other) return;
  auto rows = PlayerActionRows(*other);
  // The target itself goes along with the rows, so the menu acts on this character even if the
  // selection changes later.
  if (openNpcMenu) openNpcMenu(other->name + Caption::helloSuffix, std::move(rows), other);
}

}  // namespace Nuvero::Game
