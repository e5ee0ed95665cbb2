/*
 * Fades a mark in steps of 2 from 100 to 0 and removes it on the update after that.
 */
#include "world/TrailMark.h"

#include <algorithm>

#include "core/Utils.h"
#include "render/Graphics.h"
#include "render/IconManager.h"

namespace Nuvero::Game {

TrailMark::TrailMark(Entity& ownerEntity) : owner(&ownerEntity) {
  SetXY(ownerEntity.cx, ownerEntity.cy);
}

void TrailMark::Update() {
  if (alphaPercent < 1) {
    // Erasing may destroy this very object, so no member may be touched after it.
    auto& list = owner->trails;
    list.erase(
        std::remove_if(list.begin(), list.end(), [this](const auto& mark) { return mark.get() == this; }),
        list.end());
    return;
  }
  if (Utils::Time() % 2 != 0) alphaPercent -= 2;
}

void TrailMark::PaintEntity(Graphics& g) {
  g.SetAlpha(alphaPercent);
  IconManager::DrawCharIcon(g, iconId, 0, cx, cy,
                            Graphics::AnchorHorizontalCenter | Graphics::AnchorVerticalCenter);
  // Restores full opacity, or whatever is drawn next would be faded too.
  g.SetAlpha(100);
}

}  // namespace Nuvero::Game
