/*
 * Turns template ids into display names by checked look-ups in the shared data tables, with an
 * empty name for a miss. The look-ups go through one template function, which remembers misses for
 * the whole run so that rebuilding the quest lines does not repeat the log entry.
 */
#include "game/QuestTrackerNames.h"

#include <set>
#include <utility>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"

namespace Nuvero::Game {

namespace {

std::set<std::pair<char, int32_t>>& LoggedMisses() {
  static std::set<std::pair<char, int32_t>> misses;
  return misses;
}

template <typename Table>
std::u16string NameIn(const Table& table, int32_t id, char kind, const char* what) {
  // The sign is tested before the cast, as a negative id would become a huge index. An empty slot
  // inside the table also counts as a miss.
  if (id >= 0 && static_cast<size_t>(id) < table.size() && table[static_cast<size_t>(id)])
    return table[static_cast<size_t>(id)]->name;
  // The kind is part of the key, so NPC 5 and monster 5 are each logged once.
  if (LoggedMisses().insert({kind, id}).second)
    Utils::Println(std::string("QuestTracker: no ") + what + " template " + std::to_string(id));
  return {};
}

}  // namespace

std::u16string QuestTrackerNames::Npc(int32_t templateId) {
  return NameIn(DataCenter::GetInstance().npcTemplates, templateId, 'n', "NPC");
}

std::u16string QuestTrackerNames::Mob(int32_t templateId) {
  return NameIn(DataCenter::GetInstance().mobTemplates, templateId, 'm', "monster");
}

std::u16string QuestTrackerNames::Map(int32_t templateId) {
  return NameIn(DataCenter::GetInstance().mapTemplates, templateId, 'p', "map");
}

std::u16string QuestTrackerNames::Number(int32_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

void QuestTrackerNames::ResetForTests() {
  LoggedMisses().clear();
}

}  // namespace Nuvero::Game
