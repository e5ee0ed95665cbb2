/*
 * Flies a projectile step by step toward its target, straight or curved, and draws its head and
 * trail. The constructor settles the motion type and, for curved flight, a waypoint that is
 * reached first. Update moves and advances the frames, while IsFinished is more than a test: it
 * switches from the waypoint to the target and adds the impact effect. PaintEntity calls
 * IsFinished too, so arrival can be settled during painting.
 */
#include "world/ProjectileEffect.h"

#include <cmath>
#include <cstdlib>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/ProjectileEffectTemplate.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t HideEffectsSetting = 11;
constexpr int32_t AnchorCentre = 3;
// Beyond this distance from the target the projectile is lost.
constexpr int32_t LossRange = 800;
// The curved flight's turning point lies this far above or below the start.
constexpr int32_t CurveRise = 100;

// One shared empty template stands in for negative, out-of-range and unfilled ids, so users of
// GetTemplate need no null check.
const std::shared_ptr<ProjectileEffectTemplate>& EmptyTemplate() {
  static const auto empty = std::make_shared<ProjectileEffectTemplate>();
  return empty;
}

// Takes the full step even when less remains: from 98 toward 100 by 5 gives 103, and the next call
// turns back.
int32_t StepToward(int32_t from, int32_t to, int32_t step) {
  if (from < to) return from + step;
  if (from > to) return from - step;
  return from;
}

}  // namespace

ProjectileEffect::ProjectileEffect(int32_t effectId, int32_t x, int32_t y,
                                   std::shared_ptr<Entity> targetEntity, int32_t impactEffect, int32_t anchor)
    : templateId(static_cast<int16_t>(effectId)),
      target(std::move(targetEntity)),
      impactEffectId(impactEffect),
      impactAnchor(anchor) {
  motionType = GetTemplate()->moveType;
  // Type 7 discards the passed start and begins at a random spot above the target.
  if (motionType == 7 && target) {
    x = target->cx + Utils::NextInt(120) - 60;
    y = target->cy - Utils::NextInt(200) - 200;
  } else if (motionType == 4) {
    // Resolved once per projectile; the template still says 4, so flight and drawing must read
    // motionType instead.
    motionType = Utils::NextInt(std::vector<int32_t>{0, 1, 2});
  }
  SetXY(x, y);
  if ((motionType == 1 || motionType == 2) && target) {
    const int32_t ddx = target->cx - x;
    const int32_t ddy = target->cy - y;
    const int32_t a = AngleOf(-ddx, ddy);
    headingToWaypoint = true;
    heading = ddx <= ddy ? AngleOf(-ddx, ddy) : AngleOf(ddx, -ddy);
    // Type 2 starts from +100 and type 1 from -100, and both flip when the angle lies in 90..269.
    // From y 300, type 2 puts the waypoint at 400, or at 200 when flipped.
    int32_t rise = motionType == 2 ? CurveRise : -CurveRise;
    if (a >= 90 && a <= 269) {
      heading = ddx <= ddy ? AngleOf(ddx, -ddy) : AngleOf(-ddx, ddy);
      rise = -rise;
    }
    // Move and IsFinished need an entity with a box, so a character object serves as the waypoint.
    // It keeps the target's x from launch time and does not follow a target that moves.
    auto waypoint = std::make_shared<Character>(0);
    waypoint->width = 30;
    waypoint->height = 48;
    waypoint->SetXY(target->cx, y + rise);
    curveWaypoint = std::move(waypoint);
  }
}

std::shared_ptr<ProjectileEffectTemplate> ProjectileEffect::GetTemplate() const {
  const auto& templates = DataCenter::GetInstance().projectileEffectTemplates;
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return EmptyTemplate();
  const auto& effect = templates[static_cast<size_t>(templateId)];
  return effect ? effect : EmptyTemplate();
}

void ProjectileEffect::Move() {
  const Entity* e = FlyingTo();
  // Without a goal the projectile stays put, and IsFinished ends it.
  if (!e) return;
  const int32_t speed = GetTemplate()->speed;
  if (motionType == 1 || motionType == 2) {
    // Curved flight aims at the goal's foot point, straight flight below at the centre of its box.
    heading = TurnToward(e->cx - cx, e->cy - cy, heading);
    // Table values are scaled by 1024. The floor rounds downwards on both sides of zero: speed 10
    // with 256 gives 2.5 and steps 2, with -256 it steps -3.
    const int32_t stepX = static_cast<int32_t>(
        std::floor(static_cast<double>(speed * LookupTrig(cosTable, heading, -1)) / 1024.0));
    const int32_t stepY = static_cast<int32_t>(
        std::floor(static_cast<double>(speed * LookupTrig(sinTable, heading, 1)) / 1024.0));
    SetXY(cx + stepX, cy + stepY);
  } else {
    const int32_t tx = e->GetCenterX();
    const int32_t ty = e->GetCenterY();
    const int32_t ax = std::abs(tx - cx);
    const int32_t ay = std::abs(ty - cy);
    // Keeps the divisions below from dividing by zero when the template has no speed.
    const int32_t l = std::max(1, speed);
    int32_t stepX = 0;
    int32_t stepY = 0;
    // The longer axis moves at full speed and the shorter one is spread over the same number of
    // steps. With 120 across, 40 down and speed 10 there are 12 steps, so x moves 10 and y 3.
    if (ax < ay) {
      const int32_t steps = std::max(1, ay / l);
      stepX = ax / steps;
      stepY = speed;
    } else {
      const int32_t steps = std::max(1, ax / l);
      stepX = speed;
      stepY = ay / steps;
    }
    // A quotient rounded down to 0 must still make progress; an axis already level is left alone
    // by StepToward.
    stepX = std::max(1, stepX);
    stepY = std::max(1, stepY);
    SetXY(StepToward(cx, tx, stepX), StepToward(cy, ty, stepY));
  }
  trailPoints.emplace_back(cx, cy);
}

void ProjectileEffect::Update() {
  Move();
  spinAngle += 20;
  if (spinAngle >= 360) spinAngle = 0;
  const auto effect = GetTemplate();
  if (!effect->headFrames.empty()) {
    // Starts at -1, so the first update shows frame 0.
    ++headFrame;
    if (headFrame >= static_cast<int32_t>(effect->headFrames.size())) headFrame = 0;
  }
}

bool ProjectileEffect::IsFinished() {
  if (finished) return true;
  Entity* e = FlyingTo();
  if (!e) {
    finished = true;
    return true;
  }
  if (Utils::InRange(cx - 10, cy - 10, cx + 10, cy + 10, e->GetLeft(), e->GetTop(), e->GetRight(),
                     e->GetBottom())) {
    // Reaching the waypoint shows no impact, and an effect id below 1 means there is none.
    if (!headingToWaypoint && impactEffectId >= 1) {
      const bool centre = impactAnchor == 1;
      WorldState::Current().AddCompositeEffect(std::make_shared<CompositeEffect>(
          impactEffectId, centre ? e->GetCenterX() : e->cx, centre ? e->GetCenterY() : e->cy));
    }
    finished = true;
  } else if (Utils::GetRange2(cx, cy, e->GetLeft(), e->GetTop()) > LossRange) {
    finished = true;
  }
  // The end of the first leg is not the end of the flight: the flag is cleared and FlyingTo
  // returns the real target from now on.
  if (finished && headingToWaypoint) {
    finished = false;
    headingToWaypoint = false;
    return false;
  }
  return finished;
}

void ProjectileEffect::DrawSprite(Graphics& g, int32_t imageId, int32_t rotation, int32_t x, int32_t y,
                                  bool sizeFromIt) {
  IconManager::Size size{};
  if (motionType == 3 && rotation >= 91 && rotation <= 269) {
    size = IconManager::DrawCharIconMirrored(&g, imageId, rotation - 360, x, y, AnchorCentre);
  } else {
    // The flag belongs to the Graphics object, so its old value is put back for later drawing.
    const bool around = g.rotateAroundCenter;
    g.rotateAroundCenter = true;
    size = IconManager::DrawCharIcon(g, imageId, rotation, x, y, AnchorCentre);
    g.rotateAroundCenter = around;
  }
  // Only the head passes true, so the entity's size follows the head icon and not the trail.
  if (sizeFromIt) SetSize(size[0], size[1]);
}

void ProjectileEffect::PaintEntity(Graphics& g) {
  // IsFinished comes first so that arrival is settled even while a dialog or the setting hides the
  // drawing.
  if (IsFinished() || Utils::IsStoryDialogShowing() ||
      GameSettings::GetInstance().ReadBoolean(HideEffectsSetting))
    return;
  const auto effect = GetTemplate();
  // Type 6 takes its tint from trailHeadGap, the same value that is passed on below as the head
  // gap.
  const int32_t tint = motionType == 6 ? AnimEffect::TintColor(effect->trailHeadGap) : 0;
  if (tint != 0) g.SetTint(tint);
  const Entity* aim = target.get();
  // Sprites that do not spin point at the final target, even on the leg to the waypoint.
  const auto angleTo = [aim](int32_t x, int32_t y) {
    return aim ? AngleOf(aim->GetCenterX() - x, aim->GetCenterY() - y) : 0;
  };
  // With spacing 20, head gap 10 and speed 10 the three newest points are skipped, the fourth gets
  // the first sprite, and two points are skipped before the next.
  ForEachTrailSprite(trailPoints.size(), effect->trailSpacing, effect->trailHeadGap, effect->speed,
                     effect->trailFrames.size(), [&](size_t point, size_t sprite) {
                       const auto& frames = effect->trailFrames[sprite];
                       if (frames.empty()) return;
                       // Trail lists can be shorter than the head's, and the index is the head's,
                       // so a missing frame falls back to the first.
                       const size_t index = headFrame >= 0 && static_cast<size_t>(headFrame) < frames.size()
                                                ? static_cast<size_t>(headFrame)
                                                : 0;
                       const auto [px, py] = trailPoints[point];
                       DrawSprite(g, frames[index], effect->isTrailSpinning ? spinAngle : angleTo(px, py), px,
                                  py, false);
                     });
  if (!effect->headFrames.empty() && headFrame >= 0 &&
      static_cast<size_t>(headFrame) < effect->headFrames.size()) {
    DrawSprite(g, effect->headFrames[static_cast<size_t>(headFrame)],
               effect->isHeadSpinning ? spinAngle : angleTo(cx, cy), cx, cy, true);
  }
  if (tint != 0) g.ClearTint();
}

}  // namespace Nuvero::Game
