/*
 * Wraps a label and an icon so that repeated Show calls with the same values cost little, and
 * supplies whole-screen sizes. Show compares its arguments with the values last applied and
 * returns early if they match; Hide only switches the node off, so those values still hold at the
 * next Show. The geometry functions store nothing.
 */
#include "views/UguiScreenElements.h"

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiScreenLabel::UguiScreenLabel(Engine::Platform::RetainedNode* parent, const std::string& name,
                                 Font labelFont, int32_t labelAlign, int32_t labelColor)
    : font(std::move(labelFont)), align(labelAlign), color(labelColor) {
  fontType = CurrentFontType();
  label = UguiDraw::Text(parent, name, fontType, u"", 0, 0, align, color);
}

int32_t UguiScreenLabel::CurrentFontType() const {
  // The type is read through the shared font each time, so Show notices when it changes; without a
  // font it is 0.
  return font ? font->fontType : 0;
}

void UguiScreenLabel::Show(const std::u16string& value, int32_t px, int32_t py) {
  // Visibility comes before the early return; otherwise a hidden label shown again with the same
  // values would stay hidden.
  UguiDraw::SetVisible(label->Node(), true);
  const int32_t type = CurrentFontType();
  if (value == text && px == x && py == y && type == fontType) return;
  text = value;
  x = px;
  y = py;
  fontType = type;
  label->Configure(fontType, text, x, y, align, color);
}

void UguiScreenLabel::Hide() {
  UguiDraw::SetVisible(label->Node(), false);
}

bool UguiScreenLabel::IsShown() const {
  return label->Node()->ActiveSelf();
}

UguiScreenIcon::UguiScreenIcon(Engine::Platform::RetainedNode* parent, const std::string& name, int32_t id,
                               int32_t iconTransform, int32_t iconAnchor)
    : transform(iconTransform), anchor(iconAnchor), iconId(id) {
  icon = UguiDraw::ClientIcon(parent, name, iconId, transform, 0, 0, anchor);
}

void UguiScreenIcon::Show(int32_t id, int32_t px, int32_t py) {
  UguiDraw::SetVisible(icon->Node(), true);
  // Transform and anchor are fixed at construction, so they need no comparison.
  if (id == iconId && px == x && py == y) return;
  iconId = id;
  x = px;
  y = py;
  UguiDraw::SetClientIcon(icon, iconId, transform, x, y, anchor);
}

void UguiScreenIcon::Hide() {
  UguiDraw::SetVisible(icon->Node(), false);
}

bool UguiScreenIcon::IsShown() const {
  return icon->Node()->ActiveSelf();
}

UguiScreenGeometry::Vector2 UguiScreenGeometry::ScreenCenter() {
  const auto& data = DataCenter::GetInstance();
  // Halving is done in integers: a width of 321 gives 160, not 160.5.
  return {static_cast<float>(data.widthScreen / 2), static_cast<float>(data.heightScreen / 2)};
}

UguiScreenGeometry::Vector2 UguiScreenGeometry::DisplaySize() {
  return {static_cast<float>(Graphics::GetDisplayWidth()), static_cast<float>(Graphics::GetDisplayHeight())};
}

UguiScreenGeometry::Vector2 UguiScreenGeometry::CoverSize() {
  const auto& data = DataCenter::GetInstance();
  return {static_cast<float>(data.coverWidth), static_cast<float>(data.coverHeight)};
}

UguiScreenGeometry::Vector2 UguiScreenGeometry::ZoomedScreenSize() {
  const auto& data = DataCenter::GetInstance();
  const int32_t z = data.zoomLevel();
  // At zoom 2, a screen of 320 by 240 gives 640 by 480.
  return {static_cast<float>(data.widthScreen * z), static_cast<float>(data.heightScreen * z)};
}

}  // namespace Nuvero::Game
