// QuestTracker: the side-quest line builders, shared with the quest window.
#include <memory>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/SideQuest.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "game/QuestTrackerNames.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The side-quest kind of the targets that lead to no NPC of their own.
constexpr int32_t WanderingTargetType = 4;
// Goes only with the target of a finished seal quest; the unfinished one uses WanderingTargetType.
constexpr int32_t SealTargetType = 5;
// A repeatable quest of this type names its map.
constexpr int32_t MapNamedTaskType = 12;
// The character stores only the rounds left, so the header shows this total minus that number:
// with 3 left it reads 7/10.
constexpr int32_t RepeatQuestRounds = 10;

// Switches the colour back to white after the header, so that the text doesn't stay yellow.
std::u16string HeaderLine(const std::u16string& header, const std::u16string& text) {
  return u"c#yellow" + header + u"c#white" + text;
}

// False covers two states, no quest and a finished one. A caller may dereference the pointer only
// after a true answer; AppendGiverLine then tells the two apart by the null test.
bool Running(const std::shared_ptr<SideQuest>& quest) {
  return quest && !quest->IsComplete();
}

// Argument order is NPC, item, mob, map, x, y. The builders that make their own target write -1
// for the ids they leave out.
std::shared_ptr<NavigationTarget> QuestTarget(const SideQuest& quest) {
  return std::make_shared<NavigationTarget>(quest.npcId, quest.itemId, quest.mobId, quest.mapId,
                                            quest.targetX, quest.targetY);
}

// The find line of an NPC quest giver: reward once the quest is there (complete), receive without one.
void AppendGiverLine(QuestTracker::Lines& lines, QuestTracker::Targets& targets, int32_t npcId,
                     const std::shared_ptr<SideQuest>& quest) {
  // Counts on the caller having ruled out a running quest: a non-null one still in progress would
  // be announced as ready for its reward.
  lines.push_back(QuestTracker::FindNpcLine(
      npcId, quest ? Caption::toReceiveRewardSuffix : Caption::toReceiveQuestSuffix));
  targets.push_back(std::make_shared<NavigationTarget>(npcId, -1, -1, -1, 0, 0));
}

}  // namespace

// A true result means two new lines, the header and one step, but just one new target, that of the
// step. An index into the lines is therefore no index into the targets. The other builders that
// can return true keep the same pattern.
bool QuestTracker::AppendRepeatQuest(Lines& lines, Targets& targets, const std::u16string& header) {
  const auto player = Character::GetInstance();
  // Tested before the first push, so a false result leaves both lists as they were.
  if (!player || player->repeatQuestsLeft < 1) return false;
  lines.push_back(
      HeaderLine(header, Caption::repeatableQuestPrefix +
                             QuestTrackerNames::Number(RepeatQuestRounds - player->repeatQuestsLeft) + u"/" +
                             QuestTrackerNames::Number(RepeatQuestRounds)));
  const auto& quest = GameScreen::GetInstance()->repeatableQuest;
  if (Running(quest)) {
    std::u16string line = u"c#blue  - c#task" + quest->description;
    // The counter appears only when more than one is required: 2 of 5 adds " 2/5", while a
    // required count of 1 adds nothing.
    if (quest->requiredCount > 1)
      line += u" " + QuestTrackerNames::Number(quest->progress) + u"/" +
              QuestTrackerNames::Number(quest->requiredCount);
    if (quest->taskType == MapNamedTaskType)
      line += u"c#white (" + QuestTrackerNames::Map(quest->mapId) + u")";
    lines.push_back(std::move(line));
    targets.push_back(QuestTarget(*quest));
  } else {
    AppendGiverLine(lines, targets, RepeatQuestNpc, quest);
  }
  return true;
}

// Works like the repeat quest, but the total comes from the character instead of a constant: a
// total of 5 with 2 left reads 3/5.
bool QuestTracker::AppendCaptureQuest(Lines& lines, Targets& targets, const std::u16string& header) {
  const auto player = Character::GetInstance();
  if (!player || player->tameQuestsLeft < 1) return false;
  lines.push_back(
      HeaderLine(header, Caption::tamePrefix +
                             QuestTrackerNames::Number(player->tameQuestsTotal - player->tameQuestsLeft) +
                             u"/" + QuestTrackerNames::Number(player->tameQuestsTotal)));
  const auto& quest = GameScreen::GetInstance()->tameQuest;
  if (Running(quest)) {
    lines.push_back(u"c#blue- c#task" + quest->description);
    targets.push_back(QuestTarget(*quest));
  } else {
    AppendGiverLine(lines, targets, TameQuestNpc, quest);
  }
  return true;
}

// Leaves both lists alone and answers false, the same result the other builders give when they
// have nothing to show.
bool QuestTracker::AppendDailyQuest(Lines&, Targets&, const std::u16string&) {
  return false;
}

bool QuestTracker::AppendNewYearQuest(Lines& lines, Targets& targets, const std::u16string& header) {
  const auto& quest = GameScreen::GetInstance()->newYearQuest;
  if (!quest) return false;
  lines.push_back(HeaderLine(header, Caption::newYearGreeting));
  if (!quest->IsComplete()) {
    lines.push_back(u"c#green- c#task" + Caption::luckyMoney + u" " + QuestTrackerNames::Npc(quest->npcId));
    targets.push_back(std::make_shared<NavigationTarget>(quest->npcId, -1, -1, quest->mapId, 0, 0));
  } else {
    lines.push_back(FindNpcLine(RewardNpc, Caption::toReceiveRewardSuffix));
    // The player is sent to RewardNpc and not to the quest's own NPC, yet the map still comes from
    // the quest.
    targets.push_back(std::make_shared<NavigationTarget>(RewardNpc, -1, -1, quest->mapId, 0, 0));
  }
  return true;
}

bool QuestTracker::AppendLostChildQuest(Lines& lines, Targets& targets, const std::u16string& header) {
  const auto& quest = GameScreen::GetInstance()->lostChildQuest;
  if (!quest) return false;
  lines.push_back(HeaderLine(header, Caption::findLostChild));
  if (!quest->IsComplete()) {
    lines.push_back(u"c#green- c#task" + TextUtils::ReplaceAll(Caption::escortHomeFormat, u"#",
                                                               QuestTrackerNames::Npc(quest->npcId)));
    // The line names the quest's NPC, but the target carries no NPC id, only the map and the
    // wandering kind.
    targets.push_back(
        std::make_shared<NavigationTarget>(-1, -1, -1, quest->mapId, 0, 0, WanderingTargetType));
  } else {
    lines.push_back(FindNpcLine(RewardNpc, Caption::toReceiveRewardSuffix));
    targets.push_back(
        std::make_shared<NavigationTarget>(RewardNpc, -1, -1, quest->mapId, 0, 0, WanderingTargetType));
  }
  return true;
}

bool QuestTracker::AppendSealQuest(Lines& lines, Targets& targets, const std::u16string& header) {
  const auto& quest = GameScreen::GetInstance()->sealQuest;
  if (!quest) return false;
  lines.push_back(HeaderLine(header, Caption::seal));
  if (!quest->IsComplete()) {
    lines.push_back(u"c#green- c#task" + TextUtils::ReplaceAll(Caption::findAndSealFormat, u"#",
                                                               QuestTrackerNames::Mob(quest->mobId)));
    // Neither an id nor a map is given here, not even the mob named in the line; the kind is all
    // that sets this target apart.
    targets.push_back(std::make_shared<NavigationTarget>(-1, -1, -1, -1, 0, 0, WanderingTargetType));
  } else {
    lines.push_back(FindNpcLine(SealNpc, Caption::toReceiveQuestSuffix));
    targets.push_back(std::make_shared<NavigationTarget>(SealNpc, -1, -1, SealNpcMap, 0, 0, SealTargetType));
  }
  return true;
}

// Takes its state from fields of the screen rather than from a SideQuest: truyNaMucTieu must be
// set before it is dereferenced below, and truyNaDaHa picks between the target line and the reward
// line.
bool QuestTracker::AppendTruyNaQuest(Lines& lines, Targets& targets, const std::u16string& header) {
  const auto screen = GameScreen::GetInstance();
  if (!screen->truyNaMucTieu) return false;
  lines.push_back(u"c#yellow" + header + u"c#whiteTruy nã " +
                  QuestTrackerNames::Number(screen->truyNaDaNhan) + u"/" +
                  QuestTrackerNames::Number(screen->truyNaToiDa));
  if (!screen->truyNaDaHa) {
    lines.push_back(u"c#green- c#taskCừu sát " + *screen->truyNaMucTieu + u"c#white (dùng bùa uế thổ)");
    targets.push_back(std::make_shared<NavigationTarget>(-1, -1, -1, -1, 0, 0, WanderingTargetType));
  } else {
    lines.push_back(FindNpcLine(RewardNpc, Caption::toReceiveRewardSuffix));
    targets.push_back(std::make_shared<NavigationTarget>(RewardNpc, -1, -1, -1, 0, 0));
  }
  return true;
}

}  // namespace Nuvero::Game
