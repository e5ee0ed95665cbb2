/*
 * Plays a frame animation whose frames and layer come from a shared template table, looked up
 * again by id on each use. The update advances the frame and the run counter, and painting reads
 * both without changing them, so the two may run at different rates. A new animation starts at
 * frame -1 and stays invisible until its first update. Painting also records the drawn size, from
 * which the inherited centred box is computed.
 */
#include "world/AnimEffect.h"

#include <exception>
#include <stdexcept>

#include "core/OnceLog.h"
#include "core/Utils.h"
#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "render/FallbackDraws.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {
// The hide-effects switch of the settings block.
constexpr int32_t HideEffectsSetting = 11;
constexpr int32_t AnchorCentre = 3;

// The template of the id, without taking a reference (the tick and the paint of
// every effect read it).
const AnimEffectTemplate* TemplateOf(int16_t templateId) {
  const auto& templates = DataCenter::GetInstance().animEffectTemplates;
  // The bounds check comes before the index, so a negative or too large id gives null, as an empty
  // table entry does.
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(templateId)].get();
}
}  // namespace

AnimEffect::AnimEffect(int32_t effectId, int32_t x, int32_t y, int32_t loops)
    : templateId(static_cast<int16_t>(effectId)), loopsLeft(static_cast<int8_t>(loops)) {
  SetXY(x, y);
}

std::shared_ptr<AnimEffectTemplate> AnimEffect::GetTemplate() const {
  const auto& templates = DataCenter::GetInstance().animEffectTemplates;
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(templateId)];
}

int32_t AnimEffect::GetLayer() const {
  // Asked on every comparison of the draw-order sort: no reference count is taken.
  const AnimEffectTemplate* effect = TemplateOf(templateId);
  if (!effect) {
    // Unlike painting, which can skip the sprite, this has no layer value to return, so it counts
    // the miss and then throws.
    NoteMissingTemplate();
    throw std::runtime_error("AnimEffect without template " + std::to_string(templateId));
  }
  return effect->layer;
}

int32_t AnimEffect::TintColor(int32_t tintType) {
  switch (tintType) {
    case 1:
      return static_cast<int32_t>(0xFFDCD902u);
    case 2:
      return static_cast<int32_t>(0xFF01BC54u);
    case 3:
      return static_cast<int32_t>(0xFF007EFEu);
    case 4:
      return static_cast<int32_t>(0xFFE10000u);
    case 5:
      return static_cast<int32_t>(0xFF684975u);
    default:
      return 0;
  }
}

void AnimEffect::Update() {
  const auto spin = static_cast<int8_t>(spinAngle + 30);
  // The angle cycles through 0, 30 and 60; the step that would reach 90 goes back to 0.
  spinAngle = spin >= 90 ? int8_t{0} : spin;
  currentFrame = static_cast<int8_t>(currentFrame + 1);
  const AnimEffectTemplate* effect = TemplateOf(templateId);
  if (!effect) return;
  if (currentFrame >= static_cast<int32_t>(effect->frames.size())) {
    currentFrame = 0;
    // With three frames, updates one to three show frames 0, 1 and 2, and the fourth returns to 0
    // and uses up a run. The guard keeps -1 from changing, which makes the animation endless.
    if (loopsLeft > 0) --loopsLeft;
  }
}

void AnimEffect::NoteMissingTemplate() const {
  FallbackDraws::Note("effect_template_" + std::to_string(templateId));
}

void AnimEffect::PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY) {
  try {
    // The hide setting spares the target marker, which is still painted.
    if (GameSettings::GetInstance().ReadBoolean(HideEffectsSetting) &&
        templateId != WorldState::Current().TargetMarkerTemplateId())
      return;
    if (loopsLeft == 0) return;
    const AnimEffectTemplate* effect = TemplateOf(templateId);
    if (!effect) {
      NoteMissingTemplate();
      return;
    }
    if (currentFrame < 0 || currentFrame >= static_cast<int32_t>(effect->frames.size())) return;
    const int32_t tint = TintColor(tintType);
    if (tint != 0) g.SetTint(tint);
    const AnimEffectFrame& f = effect->frames[static_cast<size_t>(currentFrame)];
    const int32_t y = offsetY + cy + f.offsetY;
    IconManager::Size size{};
    // Tested before mirroring, so the spinning image ignores the mirrored flag and its frame's
    // transform.
    if (f.imageId == SpinningImage) {
      g.rotateAroundCenter = true;
      size =
          IconManager::DrawCharIcon(g, SpinningImage, spinAngle, offsetX + cx + f.offsetX, y, AnchorCentre);
      g.rotateAroundCenter = false;
    } else if (mirrored) {
      // Mirroring flips the offset as well as the picture: a frame offset of 4 draws at cx - 4.
      size = IconManager::DrawCharIcon(g, f.imageId, Utils::GetMirroredTransformAngle(f.transform),
                                       offsetX + cx - f.offsetX, y, AnchorCentre);
    } else {
      size = IconManager::DrawCharIcon(g, f.imageId, Utils::GetTransformAngle(f.transform),
                                       offsetX + cx + f.offsetX, y, AnchorCentre);
    }
    width = size[0];
    height = size[1];
    if (tintType > 0) g.ClearTint();
  } catch (const std::exception& error) {
    OnceLog::Println(error, "AnimEffect.PaintAt");
  }
}

}  // namespace Nuvero::Game
