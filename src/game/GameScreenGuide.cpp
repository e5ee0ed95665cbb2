// The tutorial hand of the main quest and the choice between a map's music and its ambient track.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "audio/SoundManager.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "data/Task.h"
#include "game/ActionProgressWindow.h"
#include "game/GameScreen.h"
#include "ui/TutorialPointer.h"
#include "ui/UiWindow.h"
#include "world/Character.h"
#include "world/MapObject.h"
#include "world/Mob.h"

namespace Nuvero::Game {

namespace {

// The match is exact on both axes: one unit beside the step's place does not count, nor does a
// null step.
bool StandsOn(const Character& player, const std::shared_ptr<Step>& step) {
  return step && player.cx == step->x && player.cy == step->y;
}

// Monsters and map objects whose presence on screen brings in the ambient track.
bool DrawsAmbientSource(const GameScreen::List<Entity>& drawList) {
  static constexpr std::array<int32_t, 5> MobTemplates{154, 157, 158, 173, 184};
  static constexpr std::array<int32_t, 3> ObjectTemplates{210, 216, 217};
  for (const auto& entity : drawList) {
    // Each kind is compared with its own list only, so a map object with template 154 does not
    // count as monster 154.
    if (const auto* mob = EntityCast<const Mob>(entity.get())) {
      if (std::find(MobTemplates.begin(), MobTemplates.end(), mob->id) != MobTemplates.end()) return true;
    } else if (const auto* object = dynamic_cast<const MapObject*>(entity.get())) {
      if (std::find(ObjectTemplates.begin(), ObjectTemplates.end(), object->templateId) !=
          ObjectTemplates.end())
        return true;
    }
  }
  return false;
}

}  // namespace

// Writes the point only when it returns true. The rules are tried in order: the two hints that
// need this screen on top, then the selected monster, then the table by task.
bool GameScreen::PointTutorialAt(int32_t& pointX, int32_t& pointY) const {
  const auto player = Character::GetInstance();
  if (!player) return false;
  const auto& data = DataCenter::GetInstance();
  const bool onTop = GetTopWindow() == this;
  if (onTop && ((taskId == 14 && idStep == 0 && player->Level() >= 15) || (taskId == 0 && idStep == 1))) {
    pointX = StartupState::GetInstance().safeAreaInsetX + 5;
    pointY = data.heightScreen / 2 + 20;
    return true;
  }
  const auto step = GetCurrentStep();
  // A step of this kind falls through to the table below when the selected target is not a
  // monster.
  if (step && step->id == 2 && onTop) {
    if (const auto mob = std::dynamic_pointer_cast<Mob>(selectedTarget)) {
      // A wrong monster, or one too far off, ends the search here, so the table by task is not
      // asked. A horizontal distance of 39 still points, 40 does not; the vertical distance plays
      // no part.
      if (mob->id != step->idMob || std::abs(player->cx - mob->cx) > 39) return false;
      pointX = data.widthScreen - 30;
      pointY = data.heightScreen - 30;
      return true;
    }
  }
  // The cases below only decide whether to point; they all share the place (20, 20).
  bool wanted = false;
  switch (taskId) {
    case 0:
      wanted = idStep == 0;
      break;
    case 3:
      wanted = idStep == 1;
      break;
    case 6:
      wanted = idStep >= 0 && StandsOn(*player, step);
      break;
    case 8:
      wanted = idStep >= 9 && idStep <= 11;
      break;
    case 9:
      wanted = (idStep == 1 || idStep == 2) && StandsOn(*player, step);
      break;
    case 11:
      wanted = StandsOn(*player, step);
      break;
    default:
      break;
  }
  if (!wanted) return false;
  pointX = 20;
  pointY = 20;
  return true;
}

// Has three outcomes: a covering window or the loading bar hides the hand, a matching rule shows
// it, and otherwise it is left alone.
void GameScreen::UpdateTutorialPointer() {
  const auto& pointer = DataCenter::GetInstance().tutorialPointer;
  if (!pointer) return;
  const UiContainer* top = GetTopWindow();
  if (dynamic_cast<const ActionProgressWindow*>(top) != nullptr || loadingBar ||
      dynamic_cast<const UiWindow*>(top) != nullptr) {
    pointer->isVisible = false;
    return;
  }
  int32_t pointX = 0, pointY = 0;
  // Returns without hiding, so the hand keeps the state and place it had.
  if (!PointTutorialAt(pointX, pointY)) return;
  pointer->PointTo(pointX, pointY);
  pointer->isVisible = true;
}

// An empty result differs from false: empty leaves the ambient track as it is, false pauses it.
std::optional<bool> GameScreen::AmbientTrackWanted() const {
  const auto player = Character::GetInstance();
  if (!player) return std::nullopt;
  const int32_t px = player->cx, py = player->cy;
  switch (mapID) {
    case 59:
    case 60:
    case 62:
    case 69:
    case 75:
    case 87:
      // These maps go by what is in the draw list, the others below by where the player stands.
      return DrawsAmbientSource(drawList);
    case 61:
      return px >= 700;
    case 68:
      return px <= 600;
    case 83:
      // Both ends count: 330 and 990 are inside, 329 and 991 are not.
      return px >= 330 && px <= 990;
    case 85:
      return py >= 550;
    case 86:
      return px >= 1000 && px <= 1620 && py >= 140;
    default:
      return std::nullopt;
  }
}

void GameScreen::UpdateMapMusic() {
  auto& sound = SoundManager::GetInstance();
  // Asked for on every call and before the ambient rule, so a map without such a rule still gets
  // its own music.
  sound.PlayMapMusic(mapID);
  const auto wanted = AmbientTrackWanted();
  if (!wanted) return;
  if (*wanted) {
    sound.PlayAmbientMusic();
  } else {
    sound.PauseAmbientMusic();
  }
}

}  // namespace Nuvero::Game
