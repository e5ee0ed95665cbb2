/*
 * Plays a template's parts along a frame counter that starts at -1, so the first step lands on
 * frame 0. Each of the three update methods advances the counter, starts the parts due on that
 * frame and counts down finite runs. An effect should be driven by just one of them, as they share
 * activeParts, currentFrame and loopsLeft but treat the parts differently.
 */
#include "world/CompositeEffect.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/AnimEffectTemplate.h"
#include "data/CompositeEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/NpcTemplate.h"
#include "world/Character.h"
#include "world/Npc.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// One instance is shared by all fallbacks, so callers can dereference the result without a null
// test but must not modify it.
const std::shared_ptr<CompositeEffectTemplate>& EmptyTemplate() {
  static const auto empty = std::make_shared<CompositeEffectTemplate>();
  return empty;
}

// Templates that pause at random while free-standing.
bool PausesAtRandom(int32_t id) {
  return id >= 273 && id <= 275;
}

int32_t FrameCount(int16_t animEffectId) {
  const auto& templates = DataCenter::GetInstance().animEffectTemplates;
  if (animEffectId < 0 || static_cast<size_t>(animEffectId) >= templates.size()) return 0;
  const auto& effect = templates[static_cast<size_t>(animEffectId)];
  return effect ? static_cast<int32_t>(effect->frames.size()) : 0;
}

}  // namespace

void CompositeEffect::Setup(int32_t effectId, int32_t x, int32_t y, int32_t loops) {
  templateId = static_cast<int16_t>(effectId);
  loopsLeft = static_cast<int8_t>(loops);
  SetXY(x, y);
}

std::shared_ptr<CompositeEffectTemplate> CompositeEffect::GetTemplate() const {
  const auto& templates = DataCenter::GetInstance().compositeEffectTemplates;
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return EmptyTemplate();
  const auto& effect = templates[static_cast<size_t>(templateId)];
  return effect ? effect : EmptyTemplate();
}

// Run length is measured over all parts, not just those starting now, so it is known after the
// first call. The part at index 2 with 6 frames raises it to at least 8. A tintMode of 3 becomes
// tintType 1.
void CompositeEffect::MakeParts(const CompositeEffectTemplate& effect) {
  for (size_t p = 0; p < effect.parts.size(); ++p) {
    const CompositeEffectPart& part = effect.parts[p];
    if (currentFrame == part.startFrame) {
      auto anim = std::make_shared<AnimEffect>(
          part.animEffectId, cx + (mirrored ? -part.offsetX : part.offsetX), cy + part.offsetY);
      anim->mirrored = mirrored;
      if (effect.tintMode >= 3) anim->tintType = static_cast<int8_t>(effect.tintMode - 2);
      activeParts.push_back(std::move(anim));
    }
    totalFrames = std::max(totalFrames, static_cast<int32_t>(p) + FrameCount(part.animEffectId));
  }
}

void CompositeEffect::StepParts(int32_t dx, int32_t dy) {
  // Going backwards lets a finished part be erased without shifting those still to be visited.
  for (size_t i = activeParts.size(); i-- > 0;) {
    AnimEffect& part = *activeParts[i];
    if (dx != 0 || dy != 0) part.SetXY(part.cx + dx, part.cy + dy);
    part.Update();
    if (part.IsFinished()) activeParts.erase(activeParts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Resets to -1 because the next step increments before use. Only positive counts go down, so -1
// and -2 are left alone. If totalFrames is still 0, every step completes a run.
void CompositeEffect::EndRunIfComplete() {
  if (currentFrame >= totalFrames) {
    currentFrame = -1;
    if (loopsLeft > 0) --loopsLeft;
  }
}

void CompositeEffect::UpdateEmitting() {
  // The pause is drawn only on every 20th game tick and only while none is running.
  if (PausesAtRandom(templateId) && DataCenter::GetInstance().gameTick % 20 == 0 && pauseTicks == 0 &&
      Utils::NextBoolean()) {
    pauseTicks = Utils::NextInt(10, 100);
  }
  if (pauseTicks >= 1) {
    --pauseTicks;
    return;
  }
  currentFrame = static_cast<int8_t>(currentFrame + 1);
  // Wraps straight to frame 0, so the next run's first parts are made in this same step. If that
  // used up the last run, they are made but not handed over.
  if (totalFrames > 0 && currentFrame >= totalFrames) {
    currentFrame = 0;
    if (loopsLeft > 0) --loopsLeft;
  }
  MakeParts(*GetTemplate());
  if (loopsLeft != 0) {
    WorldState& world = WorldState::Current();
    for (auto& part : activeParts) world.AddAnimEffect(std::move(part));
  }
  // The pointers were offered by move and may now be null, so none may stay for a later step.
  activeParts.clear();
}

void CompositeEffect::UpdateAttached(const Entity& owner) {
  int32_t ox = owner.cx;
  int32_t oy = owner.cy;
  switch (templateId) {
    case 112:
    case 113: {
      // Placed above the owner's head: with cy 100 and height 40, y is 46, or 36 for an NPC whose
      // template has a detail text.
      oy = owner.cy - owner.height - 14;
      if (const auto* npc = EntityCast<const Npc>(&owner)) {
        const auto templ = npc->GetNpcTemplate();
        if (templ && !templ->detail.empty()) oy -= 10;
      }
      break;
    }
    case 98:
      if (owner.status == StatusMoving) {
        if (owner.dir == 0)
          oy += 4;
        else if (owner.dir == 1)
          oy -= 12;
        else if (owner.dir == 2)
          ox += 12;
        else if (owner.dir == 3)
          ox -= 12;
      }
      break;
    case 170:
      oy -= EntityCast<const Character>(&owner) ? 17 : owner.height / 2;
      break;
    case 109:
      oy -= owner.height;
      break;
    default:
      break;
  }
  // The old position is kept so that running parts can be shifted by the distance the owner moved.
  const int32_t px = cx;
  const int32_t py = cy;
  if (!KeepsOwnFacing()) mirrored = owner.IsFacingRight();
  SetXY(ox, oy);
  currentFrame = static_cast<int8_t>(currentFrame + 1);
  // With a length of 8, an endless effect goes from frame 7 directly to 0. A finite one reaches 8,
  // and EndRunIfComplete then takes off a run.
  if (totalFrames > 0 && currentFrame >= totalFrames && loopsLeft == -1) currentFrame = 0;
  // Must come before MakeParts: new parts are created at the new position and would otherwise be
  // shifted a second time.
  StepParts(cx - px, cy - py);
  const auto effect = GetTemplate();
  MakeParts(*effect);
  // A dead owner hides the parts, but their time line keeps running.
  const bool drawn = !owner.IsDead();
  WorldState& world = WorldState::Current();
  for (size_t i = activeParts.size(); i-- > 0;) {
    if (effect->tintMode >= 3) activeParts[i]->tintType = static_cast<int8_t>(effect->tintMode - 2);
    if (drawn) world.AddToDrawList(activeParts[i]);
  }
  EndRunIfComplete();
}

void CompositeEffect::Update() {
  currentFrame = static_cast<int8_t>(currentFrame + 1);
  if (totalFrames > 0 && currentFrame >= totalFrames && loopsLeft == -1) currentFrame = 0;
  MakeParts(*GetTemplate());
  // Here the new parts already exist, so they take their first step in the same call, unlike in
  // UpdateAttached.
  StepParts(0, 0);
  EndRunIfComplete();
}

// Leaves loopsLeft, pauseTicks and the learned run length untouched, so a finished effect stays
// finished.
void CompositeEffect::Reset() {
  currentFrame = -1;
  activeParts.clear();
}

bool CompositeEffect::KeepsOwnFacing() const {
  switch (templateId) {
    case 72:
    case 112:
    case 113:
    case 133:
    case 134:
    case 182:
      return true;
    default:
      return false;
  }
}

void CompositeEffect::PaintEntity(Graphics& g) {
  if (pauseTicks >= 1) return;
  PaintAt(g, 0, 0);
}

void CompositeEffect::PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY) {
  // Only 0 suppresses painting; a stopped visual at -2 still shows its current parts.
  if (loopsLeft == 0) return;
  for (const auto& part : activeParts) part->PaintAt(g, offsetX, offsetY);
}

}  // namespace Nuvero::Game
