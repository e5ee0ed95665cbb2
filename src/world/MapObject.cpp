/*
 * Measures and paints a map object in one of two ways. When a mob, effect or pet is set, the
 * bounds, layer and painting are passed on to it; otherwise they come from the template, with
 * fixed sizes when there is none. The template is looked up anew on each call, while the layer
 * field is filled once at construction.
 */
#include "world/MapObject.h"

#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/CompositeEffect.h"
#include "world/DataBlockMap.h"
#include "world/Mob.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {
// Size of an object without template.
constexpr int32_t UntemplatedHalfWidth = 20;
constexpr int32_t UntemplatedHeight = 20;
constexpr int32_t UntemplatedImageSize = 50;
constexpr int32_t BottomCenter = Graphics::AnchorHorizontalCenter | Graphics::AnchorBottom;
}  // namespace

// The id is narrowed to 16 bits before the lookup. Changing templateId later does not refresh
// layer.
MapObject::MapObject(int32_t blockId) : templateId(static_cast<int16_t>(blockId)) {
  const auto templ = GetTemplate();
  layer = templ ? templ->type : 3;
}

MapObject::MapObject(int16_t templateId, int16_t x, int16_t y, int8_t transform) : MapObject(templateId) {
  baseX = x;
  baseY = y;
  this->transform = transform;
  SetXY(x, y);
}

std::shared_ptr<DataBlockMap> MapObject::GetTemplate() const {
  try {
    return WorldState::Current().MapObjectTemplate(templateId);
  } catch (const std::exception&) {
    // A failed lookup counts as having no template, so measuring and painting go on with the fixed
    // sizes.
    return nullptr;
  }
}

// PaintEntity tests the three in this same order; both must agree, or the bounds would belong to
// another entity than the one painted.
const Entity* MapObject::StandIn() const {
  if (mob) return mob.get();
  if (effect) return effect.get();
  return pet.get();
}

int32_t MapObject::GetLeft() const {
  if (const Entity* standIn = StandIn()) return standIn->GetLeft();
  const auto templ = GetTemplate();
  // The halves are whole pixels: a template 51 wide reaches 25 px to each side of cx.
  return cx - (templ ? templ->width / 2 : UntemplatedHalfWidth);
}

int32_t MapObject::GetRight() const {
  if (const Entity* standIn = StandIn()) return standIn->GetRight();
  const auto templ = GetTemplate();
  return cx + (templ ? templ->width / 2 : UntemplatedHalfWidth);
}

int32_t MapObject::GetTop() const {
  if (const Entity* standIn = StandIn()) return standIn->GetTop();
  const auto templ = GetTemplate();
  return cy - (templ ? templ->height : UntemplatedHeight);
}

int32_t MapObject::GetBottom() const {
  if (const Entity* standIn = StandIn()) return standIn->GetBottom();
  return cy;
}

int32_t MapObject::GetLayer() const {
  if (const Entity* standIn = StandIn()) return standIn->GetLayer();
  // Type 3, also the value without a template, goes to layer 6; other types are their own layer.
  return layer == 3 ? 6 : layer;
}

void MapObject::PaintEntity(Graphics& g) {
  if (mob) return mob->PaintEntity(g);
  if (effect) return effect->PaintEntity(g);
  if (pet) return pet->PaintEntity(g);
  const auto templ = GetTemplate();
  const int32_t w = templ ? templ->width : UntemplatedImageSize;
  const int32_t h = templ ? templ->height : UntemplatedImageSize;
  if (templateId == SpinningTemplateId) {
    // The flag stays on the shared Graphics until cleared, so it must be reset before returning or
    // later drawing would use it too. The whole-number division advances the turn once every 50
    // ticks: tick 149 gives 2.
    g.rotateAroundCenter = true;
    IconManager::DrawTreeIcon(&g, templateId, DataCenter::GetInstance().gameTick / 50, cx, cy, w, h,
                              BottomCenter);
    g.rotateAroundCenter = false;
    return;
  }
  IconManager::DrawTreeIcon(&g, templateId, Utils::GetTransformAngle(transform), cx, cy, w, h, BottomCenter);
}

}  // namespace Nuvero::Game
