// GameScreen: what the world entities read and change on the screen.
#include <algorithm>

#include "core/DynamicTypeCheck.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "screens/SelectCharScreen.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/DataBlockMap.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/ProjectileEffect.h"

namespace Nuvero::Game {

// The negative test comes first because the cast would turn -1 into a huge index. A slot within
// range may itself be null.
std::shared_ptr<DataBlockMap> GameScreen::MapObjectTemplate(int32_t id) const {
  if (id < 0 || static_cast<size_t>(id) >= mapObjectTemplates.size()) return nullptr;
  return mapObjectTemplates[static_cast<size_t>(id)];
}

// Compares addresses, not ids, so a copy of a listed mob does not count, nor does a mob held only
// in effectMobs.
bool GameScreen::IsMapMob(const Mob& mob) const {
  return std::any_of(vMob.begin(), vMob.end(), [&mob](const auto& entry) { return entry.get() == &mob; });
}

void GameScreen::AddGroundItem(std::shared_ptr<ItemMap> item) {
  vItemMap.push_back(std::move(item));
}

// If the list held the last reference, the item is destroyed here, and the caller must not use it
// afterwards.
void GameScreen::RemoveGroundItem(const ItemMap& item) {
  std::erase_if(vItemMap, [&item](const auto& entry) { return entry.get() == &item; });
}

void GameScreen::AddProjectile(std::shared_ptr<ProjectileEffect> projectile) {
  projectileEffects.push_back(std::move(projectile));
}

void GameScreen::AddAnimEffect(std::shared_ptr<AnimEffect> effect) {
  animEffects.push_back(std::move(effect));
}

void GameScreen::AddCompositeEffect(std::shared_ptr<CompositeEffect> effect) {
  compositeEffects.push_back(std::move(effect));
}

void GameScreen::AddLandingEffect(int32_t x, int32_t y) {
  compositeEffects.push_back(std::make_shared<CompositeEffect>(LandingEffectId, x, y, 1));
}

void GameScreen::ShowSkillBubble(Character& character, const std::u16string& text) {
  character.chatBubble = std::make_shared<ChatBubble>(text);
}

bool GameScreen::IsCharacterSelectShowing() const {
  return IsDynamicType<SelectCharScreen>(DataCenter::GetInstance().currentScreen.get());
}

// These mobs go into effectMobs and not vMob, so IsMapMob is false for them. Each gets a limited
// lifetime and a place scattered around the player.
void GameScreen::SpawnEffectMobs() {
  const auto player = Character::GetInstance();
  for (int32_t i = 0; i < EffectMobCount; ++i) {
    auto mob = std::make_shared<Mob>();
    mob->id = EffectMobTemplateId;
    mob->hp = 1;
    mob->hideInfo = true;
    mob->lifetimeTicks = EffectMobLifetimeTicks;
    mob->dir = static_cast<int8_t>(Utils::NextInt(4));
    mob->status = Entity::StatusMoving;
    const int32_t x = Utils::NextInt(player->cx - EffectMobSpread, player->cx + EffectMobSpread);
    const int32_t y = Utils::NextInt(player->cy - EffectMobSpread, player->cy + EffectMobSpread);
    mob->PlaceAt(x, y);
    const auto templ = mob->GetMobTemplate();
    const int32_t speed = templ->speedMove;
    // The target lies within about one speed step of the start on each axis: with speed 5, a draw
    // of 0 gives x + 5 and a draw of 9 gives x - 4.
    mob->targetX = static_cast<int16_t>(x + speed - Utils::NextInt(2 * speed));
    mob->targetY = static_cast<int16_t>(y + speed - Utils::NextInt(2 * speed));
    mob->speedMove = templ->speedMoveByte;
    effectMobs.push_back(std::move(mob));
  }
}

int32_t GameScreen::TargetMarkerTemplateId() const {
  return targetMarkerEffect ? targetMarkerEffect->templateId : -1;
}

void GameScreen::OnOwnCharacterDying(const std::u16string& name) {
  killerName = name;
}

void GameScreen::SendReviveInPlace() {
  DeathWindow::SendRepeatedReviveInPlace();
}

void GameScreen::SendReturnToVillage() {
  DeathWindow::SendRepeatedReturnToVillage();
}

// Does nothing while another window is on top, or on a map whose type shows no death window.
void GameScreen::ShowDeathDialog() {
  if (topWindow != this || MapTemplateType() == MapTemplate::NoDeathWindowType) return;
  auto window = std::make_shared<DeathWindow>(this);
  OpenWindow(window);
}

void GameScreen::OnOwnCharacterRevived() {
  DeathWindow::ResetRepeatedRequests();
}

void GameScreen::StartReturnToTrainSpot(int32_t delayTicks) {
  returnToTrainSpot = true;
  returnToTrainSpotDelay = delayTicks;
}

// Sets the selected and the forced target together, so both name the same entity. A new call
// restarts the count at 100 ticks, whatever was left of it.
void GameScreen::LockTargetOn(const std::shared_ptr<Entity>& target) {
  constexpr int32_t LockTicks = 100;
  isTargetLocked = true;
  selectedTarget = target;
  forcedTarget = target;
  forcedTargetTicks = LockTicks;
}

void GameScreen::PaintTargetMarker(Graphics& g, int32_t x, int32_t y) {
  if (!targetMarkerEffect) return;
  // The effect itself is moved to the point, so the paint offset below stays 0, 0.
  targetMarkerEffect->SetXY(x, y);
  targetMarkerEffect->PaintAt(g, 0, 0);
}

// Null entries are skipped; the first character with the id is returned, or null if there is none.
std::shared_ptr<Character> GameScreen::FindCharacter(int32_t id) const {
  for (const auto& character : vChar) {
    if (character && character->idEntity == id) return character;
  }
  return nullptr;
}

// Answers true once per tap, because success clears the stored start. For a tap at 10000, a call
// at 15000 is still too early and one at 15001 succeeds if the position is unchanged.
bool GameScreen::TakeStaleTapMove(int16_t x, int16_t y, int64_t now) {
  // Tapped more than 5 s ago and still where the tap started: the walk is asked for again.
  constexpr int64_t RetryMillis = 5000;
  // Zero marks a cleared start, so a start with either coordinate at 0 counts as no tap.
  if (now - lastTapMoveTime <= RetryMillis || tapMoveStartX == 0 || tapMoveStartY == 0) return false;
  if (tapMoveStartX != x || tapMoveStartY != y) return false;
  tapMoveStartX = 0;
  tapMoveStartY = 0;
  return true;
}

}  // namespace Nuvero::Game
