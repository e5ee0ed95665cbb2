// Character: facing, standing, jumps, status effects and death.
#include "world/Character.h"
#include "world/Effect.h"
#include "world/MovePoint.h"

namespace Nuvero::Game {

void Character::SetDir(const Entity* target) {
  if (IsActionLocked() || target == nullptr) return;
  Entity::SetDir(target);
  facing = dir;
}

void Character::OnHurt() {
  Entity::OnHurt();
}

void Character::StandStill() {
  if (IsCasting()) {
    status = StatusAttacking;
    RequestStopJumpSound();
    return;
  }
  pointMove.reset();
  status = StatusStanding;
}

void Character::FaceTowards(const XYEntity& target) {
  if (target.cx > cx) {
    dir = facing = FacingRight;
  } else if (target.cx < cx) {
    dir = facing = FacingLeft;
  }
}

void Character::StartJump() {
  status = StatusAirborne;
  jumpTargetX = cx;
  jumpTargetY = cy;
  jumpPhase = 1;
}

void Character::FallTo(int32_t x, int32_t y) {
  jumpTargetX = static_cast<int16_t>(x);
  jumpTargetY = static_cast<int16_t>(y);
  fallVelocity = 0;
  jumpPhase = 2;
  status = StatusAirborne;
}

bool Character::IsMounted() const {
  return mountEffect != nullptr;
}

void Character::AddEffect(const std::shared_ptr<Effect>& effect) {
  if (effect) vEffect.push_back(effect);
}

void Character::CapNhatEffect100() {}

void Character::Die() {
  status = StatusDead;
  deathX = shadowX = cx;
  deathY = shadowY = cy;
  if (IsMe()) ShowDeathDialog();
}

void Character::ShowDeathDialog() {
  if (onShowDeathDialog) onShowDeathDialog();
}

}  // namespace Nuvero::Game
