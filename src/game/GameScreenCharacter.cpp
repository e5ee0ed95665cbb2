// GameScreen: what the player's own character record and skill lists carry for the screen.
#include "data/Friend.h"
#include "data/Skill.h"
#include "data/Thu.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "world/OwnCharacterScreenState.h"

namespace Nuvero::Game {

void GameScreen::ApplyOwnCharacterScreenState(OwnCharacterScreenState& state) {
  taskId = state.taskId;
  idStep = state.idStep;
  idRequire = state.idRequire;
  LoadAfterNextMap();
  pointNAP = pointFishing = state.pointNAP;
  vThu = std::move(state.mails);
  vFriend = std::move(state.friends);
  vEnemy = std::move(state.enemies);
  if (state.timeChatColor) timeChatColor = *state.timeChatColor;
  if (state.numTaskDoneKTNG) numTaskDoneKTNG = *state.numTaskDoneKTNG;
  if (state.doneTaskKTNG) doneTaskKTNG = *state.doneTaskKTNG;
  // The record carries the quest position.
  if (questTracker) questTracker->Refresh();
}

void GameScreen::ApplySkillList(Character& character, SkillListState& state) {
  skills = std::move(state.skills);
  // The selected skill first: the rebuilt bar saves its order with it.
  RestoreLastSkillAndHotkeys(&character, state.selectedSkillId);
  RebuildSkillButtonPanel();
}

}  // namespace Nuvero::Game
