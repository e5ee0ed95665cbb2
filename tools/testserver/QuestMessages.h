#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The quest and NPC-menu messages of the test server, each written byte by byte from its layout
// (all values big-endian, texts as the protocol's strings):
//   54   NPC menu              short index in the map's NPC list, UTF options joined by ";"
//   5    server menu           UTF prompt, UTF options joined by ";"
//   103  main quest            short task, sbyte step, ushort progress
//   -5   side quest            sbyte kind, sbyte type, then the kind's own fields as given
//   12   quest talk            sbyte step (-1 the offer, -2 the hand-in, else a step of the task)
//   -123 sub -51 conversation  UTF lines joined by the two characters backslash and "n"
namespace QuestMessages {

std::vector<uint8_t> NpcMenu(int16_t npcIndex, const std::u16string& options);
std::vector<uint8_t> ServerMenu(const std::u16string& prompt, const std::u16string& options);
std::vector<uint8_t> MainQuest(int16_t taskId, int8_t step, uint16_t progress);
std::vector<uint8_t> SideQuest(int8_t kind, int8_t type, const std::vector<uint8_t>& fields);
std::vector<uint8_t> QuestTalk(int8_t step);
std::vector<uint8_t> ServerConversation(const std::u16string& lines);

// The script events of these messages (numbers decimal, TEXT... the rest of the line):
//   npcmenu INDEX TEXT...          servermenu PROMPT|TEXT...  (the prompt ends at the first "|")
//   mainquest TASK STEP PROGRESS   sidequest KIND TYPE [BYTE...]
//   questtalk STEP                 conversation TEXT...  (lines "SPEAKER@text", "\n" between)
// None when `event` is none of them; throws std::invalid_argument for a malformed one.
std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);

}  // namespace QuestMessages

}  // namespace Nuvero::Tools
