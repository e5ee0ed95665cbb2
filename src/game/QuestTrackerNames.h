#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// The template names the quest lines show. Ids come from quest records the server sends, so each
// look-up is checked: an id outside its table gives an empty name and is logged once per id.
class QuestTrackerNames {
 public:
  static std::u16string Npc(int32_t templateId);
  static std::u16string Mob(int32_t templateId);
  static std::u16string Map(int32_t templateId);
  static std::u16string Number(int32_t value);
  // Tests: every id may be logged again.
  static void ResetForTests();
};

}  // namespace Nuvero::Game
