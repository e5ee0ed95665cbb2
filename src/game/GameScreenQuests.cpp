// GameScreen: the main quest in progress.
#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Npc.h"

namespace Nuvero::Game {

// Null when taskId lies outside the loaded list, for instance -1 or, with 40 tasks, 40.
std::shared_ptr<Task> GameScreen::GetCurrentTask() const {
  try {
    const auto& tasks = DataCenter::GetInstance().tasks;
    if (taskId < 0 || static_cast<size_t>(taskId) >= tasks.size()) return nullptr;
    return tasks[static_cast<size_t>(taskId)];
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

// Null has several causes: no task, idStep before the first or past the last step, no player, or a
// level below the task's levelNeed. A caller that must tell them apart has to look at idStep
// itself, as LoadAfterNextMap does.
std::shared_ptr<Step> GameScreen::GetCurrentStep() const {
  try {
    const auto task = GetCurrentTask();
    if (!task || idStep < 0 || static_cast<size_t>(idStep) >= task->vStep.size()) return nullptr;
    const auto player = Character::GetInstance();
    if (!player || player->Level() < task->levelNeed) return nullptr;
    return task->vStep[static_cast<size_t>(idStep)];
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

namespace {

// The step kind whose NPC is the class master of the player's class.
constexpr int32_t ClassMasterStepKind = 17;
// The class masters' NPC templates by look mod 5 (looks n and n + 5 are one class).
constexpr int32_t ClassMasterNpcs[] = {4, 7, 6, 8, 5};

bool IsQuestMarker(const std::shared_ptr<CompositeEffect>& effect) {
  return effect && (effect->templateId == GameScreen::QuestGiverMarkerEffect ||
                    effect->templateId == GameScreen::QuestHandInMarkerEffect);
}

}  // namespace

// Fills in the class master before placing markers, because the marker for a step is looked up by
// its idNpc. The two parts have separate try blocks, so a failure in the first still lets the
// markers be placed.
void GameScreen::LoadAfterNextMap() {
  try {
    const auto step = GetCurrentStep();
    const auto player = Character::GetInstance();
    if (step && step->id == ClassMasterStepKind && player) {
      // The second mod keeps the index in 0 to 4 for negative looks too: 7 gives 2 and NPC 6, -1
      // gives 4 and NPC 5. The step is shared with the task list, so the change lasts.
      const int32_t look = ((player->idChar % 5) + 5) % 5;
      step->idNpc = ClassMasterNpcs[look];
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.LoadAfterNextMap class master");
  }
  try {
    // Old markers come off every NPC first, so repeated calls do not stack them.
    for (auto it = vNpc.rbegin(); it != vNpc.rend(); ++it) {
      if (*it) std::erase_if((*it)->attachedEffects, IsQuestMarker);
    }
    const auto task = GetCurrentTask();
    if (!task) return;
    const auto mark = [this](int32_t templateId, int32_t effectId) {
      if (const auto npc = FindNpcByTemplateId(templateId))
        npc->attachedEffects.push_back(std::make_shared<CompositeEffect>(effectId, 0, 0, -1));
    };
    // With three steps, idStep -1 marks the giver, 0 to 2 the step's NPC, and 3 the task's NPC for
    // handing in. A player below the needed level gets no step marker, since GetCurrentStep is
    // null.
    if (idStep < 0) {
      mark(task->idNpc, QuestGiverMarkerEffect);
    } else if (static_cast<size_t>(idStep) < task->vStep.size()) {
      // A step without an NPC of its own marks nobody.
      const auto step = GetCurrentStep();
      if (step && step->idNpc >= 1) mark(step->idNpc, QuestGiverMarkerEffect);
    } else {
      mark(task->idNpc, QuestHandInMarkerEffect);
    }
  } catch (const std::exception&) {
    // The markers stay as far as they got; the next map join places them again.
  }
}

void GameScreen::OpenNpcListMenu() {
  static constexpr int32_t Ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 904};
  const auto& names = Localization::Caption::shopNames;
  std::vector<MenuRow> rows;
  // Names and ids are paired by position, so their order must match: the tenth name goes with id
  // 10, as 9 is left out. The shorter list sets the end.
  for (size_t i = 0; i < std::size(Ids) && i < names.size(); ++i) rows.push_back({names[i], Ids[i]});
  if (openNpcMenu) openNpcMenu(Localization::Caption::npcList, std::move(rows), nullptr);
}

void GameScreen::PlayQuestCue(int32_t effectId) {
  const auto player = Character::GetInstance();
  if (!player) return;
  // Cues get a finite loop count, unlike the quest markers, which are made with -1 and taken off
  // by LoadAfterNextMap.
  const int32_t loops = effectId == QuestChangedEffect ? 2 : 1;
  player->attachedEffects.push_back(std::make_shared<CompositeEffect>(effectId, 0, 0, loops));
}

}  // namespace Nuvero::Game
