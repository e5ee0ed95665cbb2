#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Game {

// The text form of NPC, quest and server talks: lines joined by the two
// characters backslash and "n", each "speaker@text" or plain text spoken by the
// player. The speaker is an NPC template id or "%", the master of the player's
// class. The text holds placeholders for the player's name, class and pronouns.
class ConversationMarkup {
 public:
  static constexpr int32_t NoNpc = -1;

  struct Line {
    bool byPlayer = true;
    bool byMaster = false;
    // The speaking NPC template; NoNpc for the player or a class without a master.
    int32_t npcTemplateId = NoNpc;
    std::u16string text;
  };

  // The lines of a markup text, empty lines kept.
  static std::vector<std::u16string> SplitLines(const std::u16string& markup);
  // One line's speaker and text; a speaker part that is neither "%" nor a decimal number throws
  // std::invalid_argument.
  static Line ParseLine(const std::u16string& line);
  // The master NPC template of a class, or NoNpc; sets `teacherFlag` for a class that has one.
  static int32_t MasterOfClass(int32_t idClass, int32_t& teacherFlag);
  // The placeholders replaced for a player: "#" name, "$" class name, "*", "&", "^", "%" and
  // "~" by gender, "_" by the teacher flag.
  static std::u16string ReplacePlaceholders(std::u16string text, const std::u16string& playerName,
                                            const std::u16string& className, int32_t gender,
                                            int32_t teacherFlag);
};

}  // namespace Nuvero::Game
