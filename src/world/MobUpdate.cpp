/*
 * Runs one game tick of a monster: timers, effects, a movement step chosen by status, drops on
 * death and the next animation frame. Update rebuilds the condition flags from vEffect, then
 * dispatches to UpdateWander, UpdateAttack or UpdateDying, and finishes with AdvanceFrame.
 * Movement comes before animation, so the movement code sees the frameIndex left by the previous
 * advance. The helpers change status themselves, which is why Update tests it again after the
 * switch. Positions are 16-bit, so sums are computed as int32_t and narrowed on storing.
 */
#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/Effect.h"
#include "world/GroundSearch.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/ProjectileEffect.h"
#include "world/TrailMark.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// Auto-play option that keeps the map's monsters at their home point.
constexpr int32_t PinMobsAtHomeOption = 11;
// A monster that never leaves its spot for that option.
constexpr int16_t UnpinnedMobId = 30;
// Wander steps between two trail marks of a slowed monster.
constexpr int32_t TrailEverySteps = 20;

// Returns null for an index out of range, including the -1 of an unchosen attack. The pointer
// refers into the template and must not outlive it.
const std::vector<uint8_t>* Sequence(const MobTemplate& templ, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= templ.animSequences.size()) return nullptr;
  return &templ.animSequences[static_cast<size_t>(index)];
}

// Effect 38 is not listed because Update handles it on its own: it stops the animation as well as
// the movement.
bool IsImmobilizingEffect(int32_t effectId) {
  switch (effectId) {
    case 12:
    case 31:
    case 35:
    case 36:
    case 71:
    case 75:
    case 78:
      return true;
    default:
      return false;
  }
}

int16_t Short(int32_t value) {
  return static_cast<int16_t>(value);
}

bool HasDropBelow(int32_t x, int32_t y) {
  return FindGroundPointBelow(x, y).has_value();
}

}  // namespace

void Mob::Update() {
  try {
    if (needsGroundSnap) {
      // Cleared first, so the snap is tried once even if it throws.
      needsGroundSnap = false;
      SnapToGround();
    }
    if (hiddenTicks > 0) --hiddenTicks;
    if (spawnDelayTicks > 0) --spawnDelayTicks;
    // Nothing in a tick changes which template the monster has.
    const MobTemplate& templ = *GetMobTemplate();
    const int32_t reach = templ.speedMove;
    const bool groundObject = IsGroundObjectType(templ.type);
    const bool stationary = IsStationaryType(templ.type);
    const bool dying = status == StatusDead || status == StatusDying;

    if (!dying && !groundObject) {
      const int32_t left = homeX - reach;
      const int32_t right = homeX + reach;
      // Position and target are set together, which ends the current walk at the edge. With homeX
      // 300 and reach 40, a targetX of 250 puts both at 260 at once, even if cx was still inside
      // the box.
      if (cx < left || targetX < left) cx = targetX = shadowX = Short(left);
      if (cx > right || targetX > right) cx = targetX = shadowX = Short(right);
      const int32_t top = homeY - reach;
      const int32_t bottom = homeY + reach;
      if (cy < top || targetY < top) cy = targetY = shadowY = Short(top);
      if (cy > bottom || targetY > bottom) cy = targetY = shadowY = Short(bottom);
    }

    moveInterval = 1;
    // The flags are derived anew from vEffect each tick, so a condition ends as soon as its effect
    // leaves the list.
    isWeakened = isPoisoned = isSlowed = isFrozen = false;
    if (chatBubble && chatBubble->PlaceAndCheckExpired(GetCenterX(), cy - height + 2)) chatBubble.reset();
    bool immobilized = false;
    for (const auto& effect : vEffect) {
      if (!effect) continue;
      effect->ApplyTo(*this);
      switch (effect->id) {
        case 8:
          isWeakened = true;
          break;
        case 9:
          isPoisoned = true;
          break;
        case 10:
          isSlowed = true;
          moveInterval = 3;
          break;
        case 38:
          isFrozen = true;
          immobilized = true;
          break;
        default:
          if (IsImmobilizingEffect(effect->id)) immobilized = true;
          break;
      }
    }

    // A monster already in StatusDying is left alone so that its death motion can play to the end.
    if (hp < 1 && !dying) status = StatusDead;
    if (respawnTicks > 0) {
      // Compares the value before the decrement: the monster stands up as the counter goes from 2
      // to 1, one tick before it reaches 0.
      if (respawnTicks-- == 2) status = StatusStanding;
    }

    WorldState& world = WorldState::Current();
    if (id != UnpinnedMobId && SettingsTab::GetStore().IsAuto(PinMobsAtHomeOption) &&
        (status == StatusHurt || status == StatusMoving || status == StatusAttacking ||
         status == StatusAirborne) &&
        world.IsMapMob(*this)) {
      // Timers and effects above have already run; returning here skips both movement and
      // animation for this tick.
      cx = homeX;
      cy = homeY;
      return;
    }

    const int32_t tick = DataCenter::GetInstance().gameTick;
    // With moveInterval 3 only ticks divisible by 3 count, which slows wandering and animation
    // alike.
    const bool steps = tick % moveInterval == 0;
    switch (status) {
      case StatusStanding:
        if (needsStatusInit) {
          needsStatusInit = false;
          ResetMoveStatus(templ.type);
        } else if (Utils::NextInt(80) == 0) {
          ResetMoveStatus(templ.type);
        }
        break;
      case StatusHurt: {
        const int16_t beforeX = cx;
        const int16_t beforeY = cy;
        const auto* hurt = Sequence(templ, 1);
        // The push is repeated on each tick until the last hurt frame; that frame, or a template
        // with no hurt sequence, ends the state.
        if (hurt != nullptr && frameIndex < static_cast<int32_t>(hurt->size()) - 1) {
          cx = Short(cx + hurtShiftX);
          if (templ.type == TypeFlying) cy = Short(cy + hurtShiftY);
        } else if (groundObject) {
          status = StatusMoving;
        } else {
          ResetMoveStatus(templ.type);
        }
        // Pushed no further than the wander box, and never over a ledge.
        if (cx <= homeX - reach) {
          cx = Short(homeX - reach + 1);
        } else if (cy < homeY - reach) {
          cy = Short(homeY - reach);
        } else if (cx >= homeX + reach) {
          cx = Short(homeX + reach - 1);
        } else if (cy > homeY + reach) {
          cy = Short(homeY + reach);
        }
        // Walkers go back to where this tick began rather than to the corrected position.
        if (templ.type != TypeFlying && HasDropBelow(cx, cy)) SetXY(beforeX, beforeY);
        shadowX = cx;
        shadowY = cy;
        break;
      }
      case StatusMoving:
        if (!immobilized && steps) UpdateWander(templ);
        shadowX = cx;
        shadowY = cy;
        if (groundObject && HasDropBelow(cx, cy)) status = StatusAirborne;
        break;
      case StatusAttacking:
        UpdateAttack(templ);
        break;
      case StatusDying:
        UpdateDying();
        break;
      case StatusAirborne:
        if (!immobilized && steps) UpdateWander(templ);
        shadowX = cx;
        shadowY = cy;
        if (!HasDropBelow(cx, cy)) status = StatusMoving;
        break;
      default:
        break;
    }

    const int8_t type = templ.type;
    const bool nowDying = status == StatusDead || status == StatusDying;
    // Walkers are held at their home height. Dying monsters are exempt, since the knockback in
    // UpdateDying moves cy.
    if (type != TypeFlying && type != TypeOwnHeight && type != 9 && type != 11 && !nowDying) {
      cy = shadowY = homeY;
    }

    if (nowDying) {
      // Going from the back, each erase removes the last element and shifts nothing. Drops that
      // arrive while the monster is already dying are released on the next tick.
      for (auto i = pendingDrops.size(); i-- > 0;) {
        auto drop = std::move(pendingDrops[i]);
        pendingDrops.erase(pendingDrops.begin() + static_cast<std::ptrdiff_t>(i));
        if (!drop) continue;
        drop->FlyTo(drop->targetX, drop->targetY, GetCenterX(), GetCenterY());
        world.AddGroundItem(std::move(drop));
      }
      if (stationary && status == StatusDead) SetXY(homeX, homeY);
    } else if (stationary && status != StatusHurt && status != StatusAttacking) {
      SetXY(homeX, homeY);
    }

    // A frozen monster keeps its current frame, while a slowed one advances it every third tick.
    if (isFrozen || !steps) return;
    AdvanceFrame(templ, immobilized);
  } catch (const std::exception& error) {
    Utils::Println(error, "Mob.Update");
  }
}

void Mob::UpdateWander() {
  UpdateWander(*GetMobTemplate());
}

void Mob::UpdateWander(const MobTemplate& templ) {
  if (spawnDelayTicks > 0) return;
  if (IsStationaryType(templ.type)) {
    status = StatusStanding;
    return;
  }
  const int32_t tick = DataCenter::GetInstance().gameTick;
  if (cx == targetX && cy == targetY) {
    // Ground objects do not pick a new target; 9 sends them straight to standing.
    const int32_t choice = IsGroundObjectType(templ.type) ? 9 : Utils::NextInt(10);
    if (choice == 9) {
      status = StatusStanding;
    } else {
      const int32_t reach = templ.speedMove;
      // Choices 0 to 8 form a three by three grid around home: choice 5 gives column 2 and row 1,
      // which is homeX + reach at homeY, and choice 4 is home itself.
      int32_t chosenX = homeX + (choice % 3 - 1) * reach;
      int32_t chosenY = homeY + (choice / 3 - 1) * reach;
      if (templ.type != TypeFlying) {
        // Walkers move only sideways, and only as far as the ground goes.
        chosenY = targetY;
        const int32_t step = chosenX < cx ? -5 : 5;
        // This id takes a fixed 10 pixels to the chosen side, without looking for an edge.
        if (id == 208) {
          chosenX = cx + 2 * step;
        } else {
          chosenX = WalkToEdge(cx, step, chosenX, chosenY);
        }
      }
      targetX = Short(chosenX);
      targetY = Short(chosenY);
    }
  } else if (id == 207) {
    if (tick % 5 == 0) StepTowardTarget();
  } else if (templ.type != TypeEvenTicks || tick % 2 == 0) {
    StepTowardTarget();
  }
  if (isSlowed && ++trailTick >= TrailEverySteps) {
    trailTick = 0;
    trails.push_back(std::make_shared<TrailMark>(*this));
  }
}

void Mob::StepTowardTarget() {
  if (cx < targetX) {
    // Stopping exactly on the target matters, because UpdateWander tests for equality before
    // choosing a new one. From 98 with speed 5 and target 100, cx becomes 100, not 103.
    cx = Short(std::min<int32_t>(cx + speedMove, targetX));
    dir = DirRight;
  } else if (cx > targetX) {
    cx = Short(std::max<int32_t>(cx - speedMove, targetX));
    dir = DirLeft;
  }
  if (cy < targetY) {
    cy = Short(std::min<int32_t>(cy + speedMove, targetY));
  } else if (cy > targetY) {
    cy = Short(std::max<int32_t>(cy - speedMove, targetY));
  }
}

void Mob::UpdateAttack() {
  UpdateAttack(*GetMobTemplate());
}

// Moves cx through a swing that ends at motionStartX, with phase 3 meaning finished. Leftward from
// speed 0, the offsets from the start run 2, 6, 8, 8, 6, 2, then -1, -3, -4, -4, -3, -1, and then
// cx is set to the start. Exceptions stay in here, so Update still goes on to drops and animation.
void Mob::UpdateAttack(const MobTemplate& templ) {
  try {
    if (templ.type != 2 && motionPhase != 3) {
      int32_t v = velocityX;
      const int32_t start = motionStartX;
      if (motionLeftward) {
        if (motionPhase == 0) {
          v += 2;
          cx = Short(cx + v);
          if (v > 3) motionPhase = 1;
        } else if (motionPhase == 1) {
          v -= 2;
          cx = Short(cx + v);
          if (v <= -4) motionPhase = 2;
        } else {
          v += 1;
          if (cx + v < start) {
            cx = Short(cx + v);
          } else {
            cx = Short(start);
            motionPhase = 3;
          }
        }
      } else {
        if (motionPhase == 0) {
          v -= 2;
          cx = Short(cx + v);
          if (v <= -4) motionPhase = 1;
        } else if (motionPhase == 1) {
          v += 2;
          cx = Short(cx + v);
          if (v > 4) {
            motionPhase = 2;
            // The return phase subtracts v, so it has to begin from zero. From 4 pixels past the
            // start, cx goes to 3, then 1, then the start itself.
            v = 0;
          }
        } else {
          v += 1;
          if (start < cx - v) {
            cx = Short(cx - v);
          } else {
            cx = Short(start);
            motionPhase = 3;
          }
        }
      }
      velocityX = Short(v);
    }
    // The projectile leaves halfway through the attack animation, once per attack
    // however long the frame stays there.
    const auto* attack = Sequence(templ, 3);
    // With a sequence of 7 entries this is frame 3. It is measured on sequence 3 even when
    // AdvanceFrame is playing another attack sequence.
    if (attack != nullptr && frameIndex == static_cast<int32_t>(attack->size() / 2) && pendingProjectile &&
        !projectileReleased) {
      projectileReleased = true;
      WorldState::Current().AddProjectile(pendingProjectile);
      if (id == 219 || id == 220) hiddenTicks = 30;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "Mob.UpdateAttack");
  }
}

void Mob::UpdateDying() {
  if (HasFadeOutDeath()) {
    // Dead is set as the phase passes from 1 to 0; PaintEntity reads the same counter for the
    // fade.
    if (motionPhase-- == 1) status = StatusDead;
    return;
  }
  // Sets the exact target, because the branches below stop up to one step short of it.
  const auto land = [this] {
    SetXY(targetX, targetY);
    shadowX = targetX;
    shadowY = targetY;
    status = StatusDead;
  };
  const auto drift = [this] {
    velocityX = Short(motionLeftward ? std::max(velocityX - 1, -2) : std::min(velocityX + 1, 2));
    cx = Short(cx + velocityX);
    shadowX = Short(shadowX + velocityX);
  };
  // The sideways arcs rise over the first half and fall over the second. With a distance of 40, a
  // start at 200 and 5 pixels per tick, the monster rises at 200, 195, 190 and 185 and falls from
  // 180 on.
  const int32_t half = knockbackDistance / 2;
  if (dir == 2) {
    if (targetX >= cx - 3) return land();
    if (motionStartX - cx < half) {
      velocityY = Short(std::max(velocityY - 2, -5));
      cy = Short(cy + velocityY);
    } else {
      velocityY = Short(std::min(velocityY + 3, 9));
      cy = Short(std::min<int32_t>(cy + velocityY, targetY));
    }
    cx = Short(cx - 5);
    shadowX = cx;
    shadowY = targetY;
  } else if (dir == 3) {
    if (cx + 3 >= targetX) return land();
    if (cx - motionStartX < half) {
      velocityY = Short(std::max(velocityY - 1, -5));
      cy = Short(cy + velocityY);
    } else {
      velocityY = Short(std::min(velocityY + 3, 9));
      cy = Short(std::min<int32_t>(cy + velocityY, targetY));
    }
    cx = Short(cx + 5);
    shadowX = cx;
    shadowY = targetY;
  } else if (dir == 1) {
    if (motionPhase == 0) {
      cy = Short(cy + velocityY);
      shadowY = Short(shadowY + 2);
      velocityY = Short(velocityY - 1);
      if (velocityY <= -12) {
        motionPhase = 1;
        velocityY = 18;
      }
    } else {
      if (cy + velocityY >= targetY) return land();
      cy = Short(cy + velocityY);
      shadowY = Short(shadowY + velocityY / 2);
      // The speed never drops below 2, so the fall cannot stall before targetY.
      velocityY = Short(std::max(velocityY - 1, 2));
      drift();
    }
  } else {
    if (motionPhase == 0) {
      cy = Short(cy + velocityY);
      shadowY = Short(shadowY - 4);
      velocityY = Short(velocityY - 1);
      if (velocityY <= -8) {
        motionPhase = 1;
        velocityY = -12;
      }
    } else {
      if (targetY >= cy + velocityY) return land();
      // Mirrors the branch above for a target higher up: the speed eases from -12 to -2, and the
      // shadow is held at targetY so it does not overshoot.
      cy = Short(cy + velocityY);
      shadowY = velocityY < -8 ? Short(std::max<int32_t>(targetY, shadowY - (-velocityY) / 2))
                               : Short(std::max<int32_t>(targetY, shadowY + 2 * velocityY));
      velocityY = Short(velocityY < -2 ? velocityY + 1 : -2);
      drift();
    }
  }
}

void Mob::AdvanceFrame(bool immobilized) {
  AdvanceFrame(*GetMobTemplate(), immobilized);
}

void Mob::AdvanceFrame(const MobTemplate& templ, bool immobilized) {
  if (status == StatusDead || status == StatusHidden) return;
  const auto& sequences = templ.animSequences;
  if (sequences.empty()) return;
  frameIndex = static_cast<int8_t>(frameIndex + 1);
  // Entry 0 stands in for a missing sequence or an index past its end, so animFrame gets a value
  // in either case.
  const auto entryAt = [this](const std::vector<uint8_t>* sequence) -> int8_t {
    if (sequence == nullptr || frameIndex < 0 || static_cast<size_t>(frameIndex) >= sequence->size())
      return 0;
    return static_cast<int8_t>((*sequence)[static_cast<size_t>(frameIndex)]);
  };
  // A missing sequence counts as finished, so an attack without animation ends at once instead of
  // hanging.
  const auto pastEnd = [this](const std::vector<uint8_t>* sequence) {
    return sequence == nullptr || frameIndex < 0 || static_cast<size_t>(frameIndex) >= sequence->size();
  };

  if (status == StatusHurt || status == StatusDying) {
    const auto* hurt = sequences.size() > 1 ? &sequences[1] : &sequences[0];
    if (pastEnd(hurt)) frameIndex = 0;
    animFrame = entryAt(hurt);
    return;
  }
  if (status == StatusMoving && immobilized) {
    status = StatusStanding;
    frameIndex = 0;
  }
  if (status == StatusAttacking && sequences.size() >= 5) {
    const auto count = static_cast<int32_t>(sequences.size());
    // Entries from 3 up are attack variants: with 6 sequences the choice is 3, 4 or 5. It is kept
    // until the sequence ends, when -1 asks for a new draw.
    if (attackAnimIndex == -1) attackAnimIndex = static_cast<int8_t>(Utils::NextInt(count - 3) + 3);
    const auto* attack = Sequence(templ, attackAnimIndex);
    if (pastEnd(attack)) {
      frameIndex = 0;
      attackAnimIndex = -1;
      ResetMoveStatus(templ.type);
    } else {
      animFrame = entryAt(attack);
    }
    return;
  }
  // From here on the status value itself is the sequence index.
  if (pastEnd(Sequence(templ, status))) {
    frameIndex = 0;
    if (status == StatusAttacking) ResetMoveStatus(templ.type);
  }
  animFrame = entryAt(Sequence(templ, status));
}

}  // namespace Nuvero::Game
