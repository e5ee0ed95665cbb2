// Character: the per-tick update, jumps and falls, companions and sounds.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <optional>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/GameFlags.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "data/PartLayer.h"
#include "data/PhanThan.h"
#include "net/GameService.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/GroundSearch.h"
#include "world/MapObject.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/NavigationTarget.h"
#include "world/PositionSender.h"
#include "world/SkillCastAnimation.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// Ticks without progress before auto-navigation gives up.
constexpr int32_t NavStuckLimit = 40;
// Snapshots of the afterimage kept, one every 4th tick.
constexpr size_t AfterimageCount = 3;
constexpr int32_t AfterimageEveryTicks = 4;
// Queued server moves are handed over after this long without a new one.
constexpr int64_t QueuedMoveMillis = 1000;
// Hover: the own character waits this many ticks in the air when this high above ground.
constexpr int32_t HoverTicks = 10;
constexpr int32_t HoverHeight = 39;
// Effects that choose the escort, are the curse, the clone, and the two that cancel.
constexpr int32_t EscortEffect = 79;
constexpr int32_t SecondEscortEffect = 80;
constexpr int32_t CurseEffect = 92;
constexpr int32_t CloneEffect = 99;
constexpr int32_t LoopedVisualEffect = 68;
constexpr int32_t CancellingEffect = 101;
// The pet shown beside the character.
constexpr int32_t PetTemplate = 295;
// Effect template types of the active potions and food.
constexpr int32_t HpPotionEffectType = 6;
constexpr int32_t MpPotionEffectType = 7;
constexpr int32_t FoodEffectType = 0;
// Automation option: walk straight instead of searching a path.
constexpr int32_t StraightWalkingOption = 12;
constexpr int64_t FootstepMillis = 401;
constexpr int64_t JumpSoundMillis = 851;
constexpr float SoundVolume = 0.7f;
constexpr int64_t DiscipleMoveMillis = 251;
// The clone and the disciple keep 40 px behind; closer than 41 px they stop.
constexpr int32_t FollowerDistance = 40;
constexpr int32_t FollowerStopRange = 41;
constexpr int32_t FollowerHurryRange = 21;

int16_t Short(int32_t value) {
  return static_cast<int16_t>(value);
}

// x behind a character facing `facing`, `distance` px away.
int32_t Behind(int32_t x, int8_t facing, int32_t distance) {
  return facing == Character::FacingRight ? x - distance : x + distance;
}

// Whether the own, unmounted character may play a sound whose last play was at
// `last`, at most once per `gapMillis`; the time is taken when it may.
bool TakeSoundTurn(const Character& character, int64_t& last, int64_t gapMillis) {
  if (!character.IsMe() || character.IsMounted()) return false;
  const int64_t now = Utils::Time();
  if (now - last < gapMillis) return false;
  last = now;
  return true;
}

// The next entry of a body sequence: the frame counter advanced and wrapped;
// none when the sequence is missing or empty (the counter still advanced).
std::optional<int8_t> NextPoseEntry(int8_t& frameIndex, int8_t sequenceIndex) {
  frameIndex = static_cast<int8_t>(frameIndex + 1);
  const auto& sequences = DataCenter::GetInstance().charFrameSequences;
  if (sequenceIndex < 0 || static_cast<size_t>(sequenceIndex) >= sequences.size()) return std::nullopt;
  const auto& sequence = sequences[static_cast<size_t>(sequenceIndex)];
  if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= sequence.size()) frameIndex = 0;
  if (sequence.empty()) return std::nullopt;
  return static_cast<int8_t>(sequence[static_cast<size_t>(frameIndex)]);
}

}  // namespace

bool Character::IsMoving() const {
  return !vPointMove.empty() || pointMove != nullptr || (IsMe() && MoveSmart::HasPath());
}

bool Character::IsJumping() const {
  return pointMove && pointMove->jumpState > 0;
}

bool Character::IsAutoNavigating() const {
  return IsMe() && WorldState::Current().HasNavigationTarget();
}

void Character::SyncPosition() {
  if (IsMe()) PositionSender::Update();
}

void Character::Update() {
  try {
    WorldState& world = WorldState::Current();
    const bool me = IsMe();
    // 1. A target made on another map is dropped.
    if (pointMove && pointMove->mapId != world.MapId()) pointMove.reset();
    // 2. Navigation watchdog.
    if (me && !IsDead()) UpdateNavigationWatchdog();
    // 3. Queued server moves that wait too long go to the walking list.
    if (!queuedMoves.empty() && Utils::Time() - lastQueuedMoveTime > QueuedMoveMillis) FlushQueuedMoves();
    // 4. Afterimage.
    RecordAfterimage();
    // 5. Hide bits (effects may set them again).
    isCostumeHidden = HideCaiTrang();
    isFashionHidden = HideThoiTrang();
    // 6. Tailed beast of slot 10.
    UpdateTailedBeast();
    // 7, 9. Texts above.
    floatingTextOffset = height + 4;
    if (chatBubble && chatBubble->PlaceAndCheckExpired(GetCenterX(), cy - height - 6)) chatBubble.reset();
    if (duelResult != 0 && duelResultEndTime < Utils::CurrentTimeSeconds()) duelResult = 0;
    // 10. Status decision.
    if (hp < 1 && status != StatusDead && status != StatusDying) {
      Die();
    } else if (skillAnimation) {
      status = StatusAttacking;
      RequestStopJumpSound();
    } else if (pointMove && (status == StatusStanding || status == StatusMoving)) {
      status = StatusMoving;
    }
    // 11. Automatic consumables.
    if (me) UseConsumables();
    // 12, 13. Effect flags, then the escort they choose.
    int32_t escortTemplate = -1;
    UpdateEffectFlags(escortTemplate);
    UpdateEscort(escortTemplate);
    // 14 - 16. Pet, clone, disciple.
    UpdatePet();
    UpdateClone();
    if (me) UpdateDisciple();
    // 17 - 19.
    if (!isFrozen) frozenPose = -1;
    if (isImmobilized) {
      pointMove.reset();
      CleanVecMove();
    }
    UpdateAnimSequence(isImmobilized);
    if (deathLandTicks > 0) --deathLandTicks;
    // 21, 22. Movement by status.
    if (world.IsCharacterSelectShowing()) {
      StandStill();
    } else {
      if (!me && !vPointMove.empty() && status != StatusMoving && status != StatusAirborne) StepMovement();
      UpdateStatus(isImmobilized);
    }
    // 23, 24.
    if (status != StatusDying) dyingTicks = 0;
    if (me) MoveSmart::FollowPath();
    UpdateAttachedEffects();
    // 25. The tap-move retry.
    if (me && world.TakeStaleTapMove(cx, cy, Utils::Time())) {
      pointMove = std::make_shared<MovePoint>(cx, cy, int32_t{speedMove});
    }
    // 26. A charged skill fires once charged.
    UpdateChargedSkill();
    // 27. Unstick.
    Unstick();
  } catch (const std::exception& error) {
    Utils::Println(error, "Character.Update");
  }
  SyncPosition();
}

void Character::UpdateChargedSkill() {
  if (!chargedSkillCast || !chargedSkillCast->Tick()) return;
  const auto charged = chargedSkillCast;
  UseSkill(charged->skill, charged->target);
  if (IsMe()) WorldState::Current().LockTargetOn(charged->target);
  chargedSkillCast = nullptr;
}

void Character::UpdateNavigationWatchdog() {
  WorldState& world = WorldState::Current();
  if (!world.HasNavigationTarget()) return;
  // Standing still while the exits are closed after a map change is waiting
  // for them (on arrival inside the next exit), measured by the clock that
  // opens them rather than in ticks.
  if (cx != navCheckX || cy != navCheckY || world.MapExitsClosed()) {
    navCheckX = cx;
    navCheckY = cy;
    navStuckTicks = 0;
    return;
  }
  if (++navStuckTicks < NavStuckLimit) return;
  // A paused navigation is not resumed.
  navStuckTicks = 0;
  pausedNavTarget = world.TakeNavigationTarget();
  StandStill();
}

void Character::RecordAfterimage() {
  if (DataCenter::GetInstance().gameTick % AfterimageEveryTicks == 0) {
    std::shared_ptr<Character> snapshot;
    if (afterimageSnapshots.size() >= AfterimageCount) {
      // The oldest snapshot makes the newest when nothing else holds it: only
      // the fields below ever differ from a fresh one.
      if (afterimageSnapshots.front().use_count() == 1) snapshot = std::move(afterimageSnapshots.front());
      afterimageSnapshots.erase(afterimageSnapshots.begin());
    }
    if (!snapshot) snapshot = std::make_shared<Character>(idEntity);
    snapshot->idEntity = idEntity;
    snapshot->SetXY(cx, cy);
    snapshot->status = status;
    snapshot->dir = dir;
    snapshot->facing = facing;
    snapshot->pose = pose;
    // The layers it showed go back for the next clones, where nothing else holds them.
    PartLayer::Recycle(snapshot->partLayers);
    snapshot->partLayers = partLayers;
    afterimageSnapshots.push_back(std::move(snapshot));
  }
  if (cloneImageTicks > 0) --cloneImageTicks;
}

std::shared_ptr<Mob> Character::MakeCompanion(int32_t templateId) const {
  auto mob = std::make_shared<Mob>();
  mob->id = Short(templateId);
  mob->hp = 1;
  mob->PlaceAt(cx, cy);
  mob->speedMove = mob->GetMobTemplate()->speedMoveByte;
  return mob;
}

void Character::AddCarried(const std::shared_ptr<Mob>& mob) {
  auto carrier = std::make_shared<MapObject>(0);
  carrier->mob = mob;
  carrier->SetXY(mob->cx, mob->cy);
  WorldState::Current().AddToDrawList(std::move(carrier));
}

void Character::UpdateTailedBeast() {
  const std::shared_ptr<Item> beast =
      arrItemBody.size() > static_cast<size_t>(SlotPet) ? arrItemBody[SlotPet] : nullptr;
  const auto templ = beast ? beast->GetItemTemplate() : nullptr;
  if (!templ) {
    tailedBeastMob.reset();
    tailedBeastEffect.reset();
    return;
  }
  const int32_t idMob = templ->idMob;
  if (idMob < 0) {
    if (!tailedBeastEffect) tailedBeastEffect = std::make_shared<CompositeEffect>(-idMob, cx, cy, -1);
    tailedBeastEffect->UpdateAttached(*this);
  } else if (idMob > 0) {
    if (!tailedBeastMob) {
      tailedBeastMob = MakeCompanion(idMob);
      tailedBeastMob->dir = facing;
      tailedBeastMob->SetXY(Behind(cx, facing, CompanionDistance), cy);
    }
    tailedBeastMob->Update();
    tailedBeastMob->homeX = cx;
    if (tailedBeastMob->GetMobTemplate()->type == Mob::TypeOwnHeight) {
      tailedBeastMob->SetXY(Behind(cx, facing, CompanionDistance), tailedBeastMob->cy);
      tailedBeastMob->dir = facing;
    }
    AddCarried(tailedBeastMob);
  }
}

void Character::UseConsumables() {
  const auto settings = SettingsTab::GetInstance();
  WorldState& world = WorldState::Current();
  const int32_t hpPercent = settings->GetHpPercent();
  const int32_t mpPercent = settings->GetMpPercent();
  if (hpPercent >= 1 &&
      hp < static_cast<int64_t>(static_cast<float>(hpPercent) / 100.0f * static_cast<float>(hpFull)) &&
      !HasEffectType(HpPotionEffectType)) {
    world.UseHpPotion(false);
  }
  if (mpPercent >= 1 &&
      mp < static_cast<int64_t>(static_cast<float>(mpPercent) / 100.0f * static_cast<float>(mpFull)) &&
      !HasEffectType(MpPotionEffectType)) {
    world.UseMpPotion(false);
  }
  if (settings->IsUseFoodEnabled() && !HasEffectType(FoodEffectType)) world.UseFood(false);
}

void Character::UpdateEffectFlags(int32_t& escortTemplate) {
  isImmobilized = isWeakened = isPoisoned = isSlowed = isFrozen = false;
  hasAfterimageBuff = isInvisible = isSusanoo = isNineTailsCloak = false;
  phanThanEffect.reset();
  curseEffect.reset();
  mountEffect.reset();
  // The last tick's layers stay in front while the effects add theirs behind them:
  // a look that nothing changed keeps its list.
  const size_t shownCount = partLayers.size();
  attackRangeBonus = 0;
  std::shared_ptr<Effect> looped;
  bool cancelled = false;
  // The flags may change the list (the mount rule); a copy is walked.
  const auto effects = vEffect;
  try {
    for (const auto& effect : effects) {
      if (!effect) continue;
      for (const auto& stacked : effect->stackedEffects) {
        if (stacked) ApplyEffectFlags(stacked);
      }
      ApplyEffectFlags(effect);
      switch (effect->id) {
        case EscortEffect:
          escortTemplate = effect->value == 1 ? 282 : 295;
          break;
        case SecondEscortEffect:
          escortTemplate = 221;
          break;
        case CurseEffect:
          curseEffect = effect;
          break;
        case CloneEffect:
          phanThanEffect = effect;
          break;
        case LoopedVisualEffect:
          looped = effect;
          break;
        case CancellingEffect:
          cancelled = true;
          break;
        default:
          break;
      }
    }
  } catch (...) {
    RecycleLeadingLayers(shownCount);
    throw;
  }
  if (partLayers.size() == shownCount && !mountEffect && KeepsLastBuild(arrItemBody, isNineTailsCloak)) {
    // Only the worn items' layers, those of the last build: the list is that build in its
    // order (a paint sorts the list in place).
    if (partLayers != lastBuiltLayers) {
      PartLayer::Recycle(partLayers);
      partLayers.assign(lastBuiltLayers.begin(), lastBuiltLayers.end());
    }
  } else {
    RecycleLeadingLayers(shownCount);
    // The worn items' layers follow the effects' own, then the mount.
    // Built into a list kept from tick to tick, then moved over.
    thread_local LayerList worn;
    BuildPartLayers(worn, arrItemBody, isNineTailsCloak);
    std::move(worn.begin(), worn.end(), std::back_inserter(partLayers));
    worn.clear();
    AddMountLayers();
  }
  if (!looped) return;
  if (cancelled) {
    looped->StopVisual();
  } else if (looped->visual) {
    looped->visual->loopsLeft = -1;
  }
}

void Character::RecycleLeadingLayers(size_t count) {
  thread_local LayerList leading;
  const auto end = partLayers.begin() + static_cast<std::ptrdiff_t>(count);
  leading.assign(std::make_move_iterator(partLayers.begin()), std::make_move_iterator(end));
  partLayers.erase(partLayers.begin(), end);
  PartLayer::Recycle(leading);
}

void Character::FollowWith(Mob& mob, int32_t targetX, int32_t targetY) const {
  mob.status = StatusMoving;
  mob.targetX = Short(targetX);
  mob.targetY = Short(targetY);
  const int32_t range = Utils::GetRange(mob.cx, mob.cy, targetX, targetY);
  if (range >= CompanionJumpRange) {
    mob.speedMove = static_cast<int8_t>(mob.speedMove + 1);
    mob.SetXY(cx, cy);
  } else if (range >= FollowerHurryRange) {
    mob.speedMove = static_cast<int8_t>(mob.speedMove + 1);
  } else {
    mob.speedMove = mob.GetMobTemplate()->speedMoveByte;
  }
  const int16_t beforeX = mob.cx;
  const int16_t beforeY = mob.cy;
  mob.Update();
  mob.shadowX = mob.cx;
  mob.shadowY = mob.cy;
  if (mob.cx == beforeX && mob.cy == beforeY) mob.dir = facing;
}

void Character::UpdateEscort(int32_t escortTemplate) {
  if (escortTemplate < 0) {
    escortMob.reset();
    return;
  }
  if (!escortMob) escortMob = MakeCompanion(escortTemplate);
  FollowWith(*escortMob, Behind(cx, facing, CompanionDistance), cy);
  AddCarried(escortMob);
}

void Character::UpdatePet() {
  if (!isShowPet) {
    pet.reset();
    return;
  }
  if (!pet) {
    pet = MakeCompanion(PetTemplate);
    pet->isFake = true;
  }
  pet->dxMove = dxMove;
  pet->dyMove = dyMove;
  pet->dxStand = dxStand;
  pet->dyStand = dyStand;
  pet->frameStartMove = frameStartMove;
  pet->frameEndMove = frameEndMove;
  pet->frameStartStand = frameStartStand;
  pet->frameEndStand = frameEndStand;
  pet->tickMove = tickMove;
  pet->tickStand = tickStand;
  if (DataCenter::GetInstance().animTick % 2 == 0) {
    pet->typeFrame = cx == lastX && cy == lastY ? 1 : 0;
    lastX = cx;
    lastY = cy;
  }
  // The pet keeps to the side the character faces.
  FollowWith(*pet, Behind(cx, facing, -CompanionDistance), cy);
  AddCarried(pet);
}

void Character::FollowWith(Character& follower, bool isClone) const {
  const int32_t range = Utils::GetRange(follower.cx, follower.cy, cx, cy);
  if (range >= FollowerStopRange) {
    if (!follower.pointMove) follower.pointMove = std::make_shared<MovePoint>(cx, cy, int32_t{speedMove});
    follower.pointMove->cx = Short(Behind(cx, facing, FollowerDistance));
    follower.pointMove->cy = cy;
    follower.status = StatusMoving;
    const int32_t toTarget =
        Utils::GetRange(follower.cx, follower.cy, follower.pointMove->cx, follower.pointMove->cy);
    if (toTarget >= CompanionJumpRange) {
      follower.speedMove = Short(follower.speedMove + 1);
      follower.SetXY(cx, cy);
    } else if (toTarget >= FollowerHurryRange) {
      follower.speedMove = Short(follower.speedMove + 1);
    } else {
      follower.speedMove = speedMove;
    }
    return;
  }
  if (isClone && !GetGroundBelow() && follower.GetGroundBelow()) {
    const int32_t behind = Behind(cx, facing, FollowerDistance);
    const int32_t ahead = Behind(cx, facing, -FollowerDistance);
    int32_t x = cx;
    if (!FindGroundBelow(behind, cy)) {
      x = behind;
    } else if (!FindGroundBelow(ahead, cy)) {
      x = ahead;
    }
    follower.QueueMove(Short(x), cy, true);
    return;
  }
  follower.pointMove.reset();
  follower.vPointMove.clear();
  follower.status = StatusStanding;
}

void Character::UpdateClone() {
  if (!phanThanEffect) {
    phanThanClone.reset();
    return;
  }
  const bool existed = phanThanClone != nullptr;
  if (!existed) {
    phanThanClone = std::make_shared<Character>(idEntity);
    phanThanClone->speedMove = speedMove;
    phanThanClone->idClass = idClass;
    phanThanClone->isPhanThanClone = true;
    phanThanClone->SetXY(Behind(cx, facing, -CompanionDistance), cy);
  }
  Character& clone = *phanThanClone;
  clone.vEffect.clear();
  clone.hp = clone.mp = clone.hpFull = clone.mpFull = CloneVitals;
  if (!clone.IsDead() && !clone.IsCasting()) FollowWith(clone, true);
  // The clone never stays down.
  if (existed && clone.IsDead()) clone.Revive();
  clone.Update();
  if (!Utils::IsStoryDialogShowing()) WorldState::Current().AddToDrawList(phanThanClone);
}

void Character::UpdateDisciple() {
  if (!deTu || !infoPhanThan || infoPhanThan->type != 1 || deTu->idEntity == 0 || deTu->hp < 1) return;
  WorldState& world = WorldState::Current();
  const auto disciple = world.FindCharacter(deTu->idEntity);
  if (!disciple || disciple.get() == this || disciple->IsDead() || disciple->hp < 1) return;
  FollowWith(*disciple, false);
  const int64_t now = Utils::Time();
  if (now - deTuLastMoveSend < DiscipleMoveMillis) return;
  if (disciple->cx == deTuLastSentX && disciple->cy == deTuLastSentY) return;
  try {
    GameService::MoveDisciple(disciple->idEntity, disciple->cx, disciple->cy, disciple->dir);
  } catch (const std::exception&) {
    // The next move carries the disciple on.
  }
  deTuLastMoveSend = now;
  deTuLastSentX = disciple->cx;
  deTuLastSentY = disciple->cy;
}

void Character::UpdateStatus(bool immobilized) {
  switch (status) {
    case StatusStanding:
      SyncPosition();
      animSequence = 0;
      shadowX = cx;
      shadowY = cy;
      break;
    case StatusMoving:
      if (immobilized) {
        StandStill();
      } else {
        StepMovement();
      }
      break;
    case StatusAttacking:
      SyncPosition();
      UpdateAttacking();
      shadowX = cx;
      shadowY = cy;
      break;
    case StatusDead:
      UpdateDead();
      shadowX = cx;
      shadowY = cy;
      break;
    case StatusHidden:
      shadowX = cx;
      shadowY = cy;
      break;
    case StatusDying:
      UpdateDying();
      if (cx == deathX) shadowX = deathX;
      shadowY = Short(std::min<int32_t>(deathY, cy + 50));
      break;
    case StatusAirborne:
      UpdateJump();
      break;
    default:
      break;
  }
}

void Character::Unstick() {
  const WorldState& world = WorldState::Current();
  if (CanMoveTo(cx, cy) || world.IsWalkingOffMap() ||
      SettingsTab::GetInstance()->IsAuto(StraightWalkingOption))
    return;
  auto point = XYEntity::Create(cx, cy);
  if (const auto free = FindWalkablePointNear(point, 1)) point = free;
  SetXY(point->cx, point->cy);
}

void Character::UpdateJump() {
  PlayJumpSound();
  if (jumpPhase == 1) {
    jumpPhase = 2;
    fallVelocity = 0;
    status = pointMove || !vPointMove.empty() ? StatusMoving : StatusAirborne;
    animSequence = 2;
  } else if (jumpPhase == 2) {
    cy = Short(std::min<int64_t>(cy + fallVelocity, jumpTargetY));
    ++fallVelocity;
    animSequence = 4;
    if (cx == jumpTargetX && cy == jumpTargetY) {
      WorldState::Current().AddLandingEffect(cx, cy);
      PlayFootstepSound();
      jumpPhase = 0;
      StandStill();
      RequestStopJumpSound();
    }
  }
  AdvancePose();
}

void Character::StartFallIfAirborne(std::optional<int16_t> groundBelow) {
  const WorldState& world = WorldState::Current();
  const GameFlags* flags = world.Flags();
  const bool canFall = !IsMoving() && !isImmobilized && !isFrozen && status != StatusDead &&
                       status != StatusDying && status != StatusAirborne && !IsCasting() &&
                       !IsChargingSkill() && !IsMounted() && !world.IsWalkingOffMap() &&
                       !(flags && flags->autoAttackDisabled);
  if (canFall) {
    if (groundBelow) {
      ++airborneTicks;
      if (airborneTicks <= HoverTicks && *groundBelow - cy > HoverHeight) return;
      airborneTicks = 0;
      FallTo(cx, *groundBelow - 1);
      return;
    }
    jumpPhase = 0;
  }
  airborneTicks = 0;
}

void Character::UpdateAnimSequence(bool immobilized) {
  // The position does not change before the fall check, which asks for the same ground.
  const auto ground = FindGroundPointBelow(cx, cy);
  const std::optional<int16_t> groundBelow = ground ? std::optional<int16_t>(ground->y) : std::nullopt;
  const bool inAir = ground.has_value();
  if (status == StatusStanding || immobilized) {
    animSequence = inAir ? 2 : 0;
  } else if (status == StatusHurt) {
    animSequence = 5;
  } else if (status == StatusDead) {
    animSequence = 6;
  } else if (status == StatusMoving) {
    animSequence = !inAir ? 1 : dir == 1 ? 2 : dir == 0 ? 4 : 3;
  } else {
    StartFallIfAirborne(groundBelow);
    return;
  }
  AdvancePose();
  StartFallIfAirborne(groundBelow);
}

void Character::AdvancePose() {
  if (!IsDead() && IsJumping()) {
    animSequence = pointMove->IsRising() ? 2 : pointMove->IsFalling() ? 4 : 6;
  }
  if (IsMounted()) animSequence = 0;
  if (const auto entry = NextPoseEntry(frameIndex, animSequence)) pose = movePose = *entry;
}

void Character::AdvanceMovePose() {
  if (IsMounted()) animSequence = 0;
  if (const auto entry = NextPoseEntry(frameIndex, animSequence)) movePose = *entry;
}

void Character::UpdateAttacking() {
  if (pointMove2) {
    pointMove = std::move(pointMove2);
    StepMovement();
  } else if (skillAnimation) {
    skillAnimation->Update();
  } else {
    StandStill();
  }
  AdvanceMovePose();
}

void Character::UpdateAttachedEffects() {
  for (auto i = attachedEffects.size(); i-- > 0;) {
    const auto effect = attachedEffects[i];
    if (effect) effect->UpdateAttached(*this);
    if (!effect || effect->IsFinished())
      attachedEffects.erase(attachedEffects.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Character::PlayFootstepSound() {
  if (TakeSoundTurn(*this, lastFootstepTime, FootstepMillis))
    SoundManager::GetInstance().PlayFootstepSound(SoundVolume);
}

void Character::PlayJumpSound() {
  if (TakeSoundTurn(*this, lastJumpSoundTime, JumpSoundMillis))
    SoundManager::GetInstance().PlayJumpSound(SoundVolume);
}

void Character::RequestStopJumpSound() {
  if (IsMe()) WorldState::Current().RequestStopJumpSound();
}

}  // namespace Nuvero::Game
