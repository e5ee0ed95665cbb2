/*
 * Keeps one shared deque of short texts, adds to it with AddText, ages it with UpdateAll and draws
 * it with PaintAll. A text's type picks its wording when it is built and its font, colour and
 * placement when it is painted. Age serves as both lifetime and rise: each tick adds one, which
 * lifts the text one unit and brings its removal closer. Anchors are held weakly, so the last seen
 * position is copied into the text and refreshed on ticks and paints.
 */
#include "game/FloatingText.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Utils.h"
#include "core/XYEntity.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// None marks a type that is not painted. ScreenBottom ignores the anchor and the base height.
enum class Placement : uint8_t { None, Rising, RisingLower, ScreenBottom };
enum class Face : uint8_t { Rockwell, MangCau };

struct TypeStyle {
  Face face;
  float percent;
  uint32_t color;
  Placement placement;
};

// Indexed by type; 11 is not a text type.
constexpr std::array<TypeStyle, 15> Styles{{
    {Face::Rockwell, 24, 0xFFFFF600u, Placement::Rising},
    {Face::MangCau, 28, 0xFFFFFFFFu, Placement::Rising},
    {Face::Rockwell, 24, 0xFFFFF600u, Placement::Rising},
    {Face::Rockwell, 24, 0xFFFF4400u, Placement::Rising},
    {Face::MangCau, 28, 0xFFFF0000u, Placement::Rising},
    {Face::Rockwell, 24, 0xFFFFF600u, Placement::Rising},
    {Face::Rockwell, 26, 0xFFCC00FFu, Placement::RisingLower},
    {Face::Rockwell, 28, 0xFFFFFFFFu, Placement::ScreenBottom},
    {Face::Rockwell, 28, 0xFFFFFFFFu, Placement::ScreenBottom},
    {Face::MangCau, 25, 0xFFFFF600u, Placement::ScreenBottom},
    {Face::MangCau, 25, 0xFFFFF600u, Placement::ScreenBottom},
    {Face::Rockwell, 24, 0, Placement::None},
    {Face::MangCau, 25, 0xFF00FFFFu, Placement::ScreenBottom},
    {Face::Rockwell, 24, 0xFF0088FFu, Placement::RisingLower},
    {Face::Rockwell, 24, 0xFF88CC22u, Placement::RisingLower},
}};

// Null means do not paint: it is returned for -1, for 15 and above, and for the filler row 11,
// which keeps rows 12 to 14 at their own index.
const TypeStyle* StyleOf(int32_t type) {
  if (type < 0 || type >= static_cast<int32_t>(Styles.size())) return nullptr;
  const TypeStyle& style = Styles[static_cast<size_t>(type)];
  return style.placement == Placement::None ? nullptr : &style;
}

// Types 2, 5 and 14 drop the content and show a fixed caption.
std::u16string TextFor(const std::u16string& content, int32_t type) {
  switch (type) {
    case 2:
    case 5:
      return Caption::dodge;
    case 6:
      return Caption::expPrefix + content;
    case 7:
      return Caption::silverPrefix + content;
    case 8:
      return Caption::lockedSilverPrefix + content;
    case 9:
      return Caption::goldPrefix + content;
    case 10:
      return Caption::lockedGoldPrefix + content;
    case 12:
      return Caption::staminaPrefix + content;
    case 14:
      return Caption::avoidDamage;
    default:
      return content;
  }
}

bool IsBusyType(int32_t type) {
  return type == 0 || type == 3;
}

}  // namespace

FloatingText::FloatingText(const std::u16string& content, const std::shared_ptr<XYEntity>& anchorPoint,
                           int32_t height, int32_t textType)
    : type(static_cast<int8_t>(textType)),
      text(TextFor(content, textType)),
      anchor(anchorPoint),
      anchorX(anchorPoint ? anchorPoint->cx : 0),
      anchorY(anchorPoint ? anchorPoint->cy : 0),
      baseHeight(height) {}

void FloatingText::AddText(const std::u16string& message, const std::shared_ptr<XYEntity>& anchorPoint,
                           int32_t height, int32_t textType) {
  // The random offset lowers the starting height, so texts added together over one entity need not
  // cover each other: height 50 with r = 3 starts at 47.
  const int32_t r = Utils::NextInt(10);
  if (!anchorPoint) return;
  if (Utils::GetRange(*anchorPoint, *Character::GetInstance()) > MaxRange) return;
  // Only the newest busy texts stay.
  const auto busy = static_cast<size_t>(std::count_if(
      activeTexts.begin(), activeTexts.end(), [](const FloatingText& t) { return IsBusyType(t.type); }));
  // This runs before the new text's type is looked at, so adding an experience text trims too.
  // With 11 busy texts, one goes and 10 stay.
  if (busy > MaxBusyTexts) {
    size_t extra = busy - MaxBusyTexts;
    for (auto it = activeTexts.begin(); it != activeTexts.end() && extra > 0;) {
      if (IsBusyType(it->type)) {
        // Erasing invalidates deque iterators, so the loop goes on from the one returned. Walking
        // from the front removes the oldest first.
        it = activeTexts.erase(it);
        --extra;
      } else {
        ++it;
      }
    }
  }
  if (activeTexts.size() > MaxTexts) activeTexts.pop_front();
  activeTexts.emplace_back(message, anchorPoint, height - r, textType);
}

void FloatingText::UpdateAll() {
  // Ageing comes before the removal, so a text is still there at age 20 and goes on its 21st
  // update.
  for (auto& t : activeTexts) {
    ++t.age;
    t.FollowAnchor();
  }
  activeTexts.erase(std::remove_if(activeTexts.begin(), activeTexts.end(),
                                   [](const FloatingText& t) { return t.age > LifetimeTicks; }),
                    activeTexts.end());
}

void FloatingText::FollowAnchor() {
  // The lock fails once the entity is gone, and the old coordinates then stay.
  if (const auto live = anchor.lock()) {
    anchorX = live->cx;
    anchorY = live->cy;
  }
}

void FloatingText::PaintAll(Graphics& g) {
  for (auto& t : activeTexts) t.Paint(g);
}

void FloatingText::Paint(Graphics& g) {
  const TypeStyle* style = StyleOf(type);
  if (style == nullptr) return;
  // The entity may have moved since the last tick, so its position is read again.
  FollowAnchor();
  const auto face = style->face == Face::Rockwell ? Graphics::GetRockwellFontScaled(style->percent)
                                                  : Graphics::GetMangCauFontScaled(style->percent);
  const auto color = static_cast<int32_t>(style->color);
  if (style->placement == Placement::ScreenBottom) {
    const int32_t oldX = g.translateX;
    const int32_t oldY = g.translateY;
    // Screen texts need the screen's own origin: on a 480-high screen a text of age 5 is drawn at
    // 480 - 5 - 90 = 385.
    TranslateTo(g, 0, 0);
    const auto& data = DataCenter::GetInstance();
    GameFont::DrawStringCentered(face, g, text, data.widthScreen / 2,
                                 data.heightScreen - age - ScreenBottomRise, 2, color, 0);
    // The next text in PaintAll may be in world coordinates and needs the camera translation back.
    TranslateTo(g, oldX, oldY);
    return;
  }
  const int32_t lower = style->placement == Placement::RisingLower ? 5 : 0;
  // Smaller y is higher: anchorY 200, base height 47, age 5 and lower 5 give 153.
  GameFont::DrawStringCentered(face, g, text, anchorX, anchorY - baseHeight - age + lower, 2, color, 0);
}

void FloatingText::TranslateTo(Graphics& g, int32_t x, int32_t y) {
  // Translate takes a relative move, so the current offset is subtracted: from -120 to 0 it is
  // passed 120.
  g.Translate(x - g.translateX, y - g.translateY);
}

}  // namespace Nuvero::Game
