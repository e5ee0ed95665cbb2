// GameScreen: the weather particles and decorations a map gets when it loads.
#include <exception>

#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "world/AmbientEffect.h"

namespace Nuvero::Game {

namespace {

using Effects = std::vector<std::shared_ptr<AmbientEffect>>;

// One weather kind: how many particles, which image each takes, their motion.
struct WeatherRule {
  int32_t count;
  int32_t (*effectId)(int32_t i);
  int32_t maxDx;
  int32_t baseDy;
  int32_t motion;
  // Equals count except in the two rain rows, which use 95 for 100 and 250 particles; there the
  // particle index runs past the slot count.
  int32_t slotCount;
};

// The test for 4 comes first and wins for a multiple of both: i = 20 gives 186, while 5, 10 and 15
// give 184. Twelve of every twenty indices get 185.
int32_t LeavesImage(int32_t i) {
  return i % 4 == 0 ? 186 : i % 5 == 0 ? 184 : 185;
}
int32_t PetalsImage(int32_t i) {
  return i % 4 == 0 ? 182 : i % 5 == 0 ? 180 : 181;
}
int32_t RainImage(int32_t i) {
  return i % 2 == 0 ? 188 : i % 3 == 0 ? 189 : 187;
}
int32_t SnowImage(int32_t i) {
  return i % 2 == 0 ? 408 : i % 3 == 0 ? 409 : 407;
}
// Larger divisors must be tested first, since a multiple of 30 or 20 is also one of 10: i = 60
// gives 8, 20 gives 6, 10 gives 7. Of 150 sparks, 15 take one of these three images.
int32_t SparksImage(int32_t i) {
  if (i % 30 == 0) return 8;
  if (i % 20 == 0) return 6;
  if (i % 10 == 0) return 7;
  return i % 2 != 0 ? 4 : 5;
}

// By typeBlockMap 1 to 6.
constexpr WeatherRule WeatherRules[] = {
    {30, LeavesImage, 5, 5, 2, 30}, {25, PetalsImage, 4, 4, 2, 25},   {100, RainImage, 2, 7, 3, 95},
    {300, SnowImage, 4, 1, 5, 300}, {150, SparksImage, 4, 1, 5, 150}, {250, RainImage, 3, 8, 6, 95},
};
// The map that always has petals in the air.
constexpr int16_t PetalMapId = 56;

// The two counts come in apart from the rule, so a caller can borrow a row's images and motion
// with other numbers, as the petal map does.
Effects MakeWeather(const WeatherRule& rule, int32_t count, int32_t slotCount, int32_t width,
                    int32_t height) {
  Effects effects;
  effects.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    effects.push_back(std::make_shared<AmbientEffect>(rule.effectId(i), rule.maxDx, rule.baseDy, rule.motion,
                                                      i, slotCount, width, height));
  }
  return effects;
}

// A decoration of one row of effects.
struct RowDecoration {
  int16_t mapId;
  int32_t count;
  int32_t effectId, maxDx, baseDy, motion;
};
constexpr RowDecoration RowDecorations[] = {
    {60, 20, 2, 1, 0, 1},
    {69, 15, 1, 3, 0, 0},
    {85, 25, 229, 2, 0, 1},
};

// Columns of falling sprites: `rows` rows of `rowLength`, row 0 at `firstX`,
// every later row 32 px further right under its column's first effect.
struct ColumnDecoration {
  int16_t mapId;
  int32_t rows, rowLength;
  int32_t baseDy;
  int32_t firstX;
  int32_t clipX, clipY, clipWidth, clipHeight;
};
constexpr ColumnDecoration ColumnDecorations[] = {
    {68, 4, 15, 2, 280, 0, 0, 0, 0},
    {83, 7, 15, 2, 562, 546, 212, 224, 520},
    {86, 6, 10, 1, 1230, 1200, 453, 220, 400},
};
constexpr int32_t ColumnEffectId = 242;
constexpr int32_t ColumnMotion = 4;
constexpr int32_t ColumnRowShift = 32;

Effects MakeColumns(const ColumnDecoration& d, int32_t width, int32_t height) {
  Effects effects;
  effects.reserve(static_cast<size_t>(d.rows * d.rowLength));
  for (int32_t i = 0; i < d.rows * d.rowLength; ++i) {
    // Rows are filled one after another: with a rowLength of 15, i = 17 is row 1, column 2.
    const int32_t row = i / d.rowLength;
    const int32_t column = i - row * d.rowLength;
    auto effect = std::make_shared<AmbientEffect>(ColumnEffectId, 0, d.baseDy, ColumnMotion, column,
                                                  d.rowLength, width, height);
    if (row == 0) {
      effect->SetSpriteX(d.firstX);
    } else {
      // Row 0 is complete by now, so the same column's entry in it can be read. The shift counts
      // from that entry, not from the previous row: rows 1 to 3 add 32, 64 and 96.
      const auto& first = effects[static_cast<size_t>(column)];
      effect->SetSpriteY(first->SpriteY());
      effect->SetSpriteX(first->SpriteX() + ColumnRowShift * row);
    }
    if (d.clipWidth != 0 || d.clipHeight != 0)
      effect->SetClipRect(d.clipX, d.clipY, d.clipWidth, d.clipHeight);
    effects.push_back(std::move(effect));
  }
  return effects;
}

}  // namespace

// Weather comes from the map template and decorations from mapID. The extra effects go last
// because their image and slot count depend on whether decorations were added. Both lists are
// emptied first, so effects of the previous map don't pile up.
void GameScreen::CreateMapAmbientEffects(int32_t template303Count) {
  mapAmbientEffects.clear();
  weatherParticles.clear();
  std::shared_ptr<MapTemplate> templ;
  // A failed lookup costs the map only its template weather; the decorations below are still
  // built.
  try {
    templ = GetMapTemplate();
  } catch (const std::exception&) {
    templ = nullptr;
  }
  if (templ && templ->typeBlockMap >= 1 && templ->typeBlockMap <= 6) {
    const WeatherRule& rule = WeatherRules[templ->typeBlockMap - 1];
    weatherParticles = MakeWeather(rule, rule.count, rule.slotCount, maxX, maxY);
  }
  if (mapID == PetalMapId && weatherParticles.empty()) {
    weatherParticles = MakeWeather(WeatherRules[1], 30, 30, maxX, maxY);
  }

  for (const auto& d : RowDecorations) {
    if (d.mapId != mapID) continue;
    for (int32_t i = 0; i < d.count; ++i) {
      mapAmbientEffects.push_back(
          std::make_shared<AmbientEffect>(d.effectId, d.maxDx, d.baseDy, d.motion, i, d.count, maxX, maxY));
    }
  }
  for (const auto& d : ColumnDecorations) {
    // Assignment replaces the list instead of appending, which loses nothing as the two tables
    // share no map id.
    if (d.mapId == mapID) mapAmbientEffects = MakeColumns(d, maxX, maxY);
  }

  if (template303Count > 0) {
    // After decorations the extra effects count them as their slots; alone they have none.
    const bool decorated = !mapAmbientEffects.empty();
    const int32_t effectId = decorated ? 3 : 1;
    // Read once before the loop so that growth of the list doesn't change it: on map 60 each extra
    // effect gets 20 slots, with j starting at 0 again.
    const int32_t slotCount = static_cast<int32_t>(mapAmbientEffects.size());
    mapAmbientEffects.reserve(mapAmbientEffects.size() + static_cast<size_t>(template303Count));
    for (int32_t j = 0; j < template303Count; ++j) {
      mapAmbientEffects.push_back(
          std::make_shared<AmbientEffect>(effectId, 3, 0, 0, j, slotCount, maxX, maxY));
    }
  }
}

}  // namespace Nuvero::Game
