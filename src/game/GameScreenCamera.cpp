/*
 * Moves the camera over the map and shifts scenery with it. UpdateCamera runs step by step: it
 * centres a view on the player, widens it at random while a shake lasts, clamps it to the map and
 * eases the shared camera position towards the result. The right and bottom edges and the scenery
 * are then derived from the new position, so they must come after the easing. SnapCameraToPlayer
 * jumps there at once.
 */
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "world/Character.h"
#include "world/DataBlockMap.h"
#include "world/MapObject.h"

namespace Nuvero::Game {

namespace {

int32_t RandomBelow(int32_t bound) {
  return bound > 0 ? Utils::NextInt(bound) : 0;
}

// The target of one axis: the wanted start clamped into the map.
int32_t CameraTarget(int32_t mapSize, int32_t start, int32_t end, int32_t view) {
  int32_t target = 0;
  // With map 1000, view 400 and a wanted range of 700 to 1100, the end passes the map and the
  // target is 600. A map smaller than the view gives a negative value, which the return turns into
  // 0.
  if (mapSize < (start >= 0 ? end : view))
    target = static_cast<int16_t>(mapSize - view);
  else
    target = start < 0 ? 0 : start;
  return target < 0 ? 0 : target;
}

// One easing step: about an eighth of the distance, stopping on the target.
void EaseTowards(int32_t& position, int32_t target, int32_t& step, int32_t& remainder) {
  if (position == target) return;
  // Works in 32nds: a distance of 80 gives a step of 320, and 320 >> 5 moves the position by 10.
  step = (target - position) * 4;
  remainder += step;
  position += remainder >> 5;
  remainder &= 15;
}

}  // namespace

GameScreen::ViewSize GameScreen::CameraViewSize() {
  const DataCenter& data = DataCenter::GetInstance();
  ViewSize size{data.widthScreen, data.heightScreen};
  const int32_t zoom = Graphics::HudZoomPercent();
  // A zoom of 200 halves the view, 800 to 400; the test for a positive zoom keeps the division
  // from zero.
  if (zoom != 100 && zoom > 0) {
    size.width = size.width * 100 / zoom;
    size.height = size.height * 100 / zoom;
  }
  return size;
}

void GameScreen::UpdateCamera() {
  try {
    DataCenter& data = DataCenter::GetInstance();
    const auto [w, h] = CameraViewSize();
    const auto player = Character::GetInstance();
    const int32_t px = player->cx;
    const int32_t py = player->cy;
    const int32_t ph = player->height;
    int32_t a = px - w / 2;
    int32_t c = px + w / 2;
    int32_t d = py - h / 2 - ph / 2;
    int32_t b = py + h / 2 - ph / 2;
    if (screenShakeTicks > 0) {
      // The bound shrinks with the counter, so the shake fades; at n of 1 or 0 the offsets are 0.
      const int32_t n = --screenShakeTicks;
      a -= RandomBelow(n / 2);
      d -= RandomBelow(n / 2);
      c += RandomBelow(n / 2);
      b += RandomBelow(n / 2);
    }
    EaseTowards(data.cameraX, CameraTarget(maxX, a, c, w), cameraStepX, cameraRemainderX);
    EaseTowards(data.cameraY, CameraTarget(maxY, d, b, h), cameraStepY, cameraRemainderY);
    data.cameraRight = data.cameraX + w;
    data.cameraBottom = data.cameraY + h;
    PlaceParallaxObjects(data.cameraX);
  } catch (const std::exception&) {
    // The camera keeps its last place.
  }
}

void GameScreen::PlaceParallaxObjects(int32_t cameraX) {
  for (const auto& object : mapObjects) {
    if (!object) continue;
    const auto templ = object->GetTemplate();
    if (!templ) continue;
    int32_t numerator = 0, denominator = 1;
    switch (templ->type) {
      case 7:
        numerator = 20, denominator = 23;
        break;
      case 8:
        numerator = 10, denominator = 13;
        break;
      case 9:
        numerator = 20, denominator = 22;
        break;
      case 10:
        numerator = 10, denominator = 12;
        break;
      default:
        continue;
    }
    // Counted from baseX each time, so rounding never adds up: for type 7, camera 230 gives an
    // offset of 200.
    object->cx = static_cast<int16_t>(object->baseX + cameraX * numerator / denominator);
  }
}

void GameScreen::SnapCameraToPlayer() {
  try {
    DataCenter& data = DataCenter::GetInstance();
    const auto [w, h] = CameraViewSize();
    const auto player = Character::GetInstance();
    int32_t x = std::max(0, player->cx - w / 2);
    int32_t y = std::max(0, player->cy - h / 2 - player->height / 2);
    // A map size below 1 skips the clamp.
    if (maxX >= 1 && x + w > maxX) x = std::max<int32_t>(0, static_cast<int16_t>(maxX - w));
    if (maxY >= 1 && y + h > maxY) y = std::max<int32_t>(0, static_cast<int16_t>(maxY - h));
    data.cameraX = x;
    data.cameraY = y;
    data.cameraRight = x + w;
    data.cameraBottom = y + h;
  } catch (const std::exception&) {
    // The camera keeps its last place.
  }
}

}  // namespace Nuvero::Game
