/*
 * Answers a player's requests about a map's characters and items from the map's script. Answer
 * tries its sources in a fixed order: the character statistics, then ProfileMessages, and last the
 * commands whose payload begins with a short id. PicksOf finds the script lines for a menu pick,
 * and Answer turns them into frames. The one thing that changes is the caller's picked set, which
 * must be kept between calls for an item to be taken only once.
 */
#include "testserver/MapInteractions.h"

#include <algorithm>
#include <optional>

#include "core/DataWriter.h"
#include "testserver/ProfileMessages.h"
#include "testserver/QuestMessages.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

namespace {

constexpr int8_t TalkCommand = 54;
constexpr int8_t MenuPickCommand = 53;
constexpr int8_t PickUpCommand = 59;
constexpr int8_t NpcChatCommand = -48;
constexpr int8_t ItemRemovedCommand = 58;
constexpr int8_t CharStatsCommand = 63;

bool ReadShort(const std::vector<uint8_t>& payload, int16_t& value) {
  if (payload.size() < 2) return false;
  value = static_cast<int16_t>(static_cast<uint16_t>((payload[0] << 8) | payload[1]));
  return true;
}

}  // namespace

std::vector<std::vector<uint8_t>> MapInteractions::Answer(const MapScript& script, const ClientFrame& frame,
                                                          std::set<int16_t>& picked) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  // Comes before the id is read, as this request's payload is a name and not a short id.
  if (frame.cmd == CharStatsCommand) return {WorldMessages::CharWindowStats(WorldMessages::CharStats{})};
  // An empty result means the request was not answered there, and the checks below go on.
  if (auto profile = ProfileMessages::Answer(script, frame); !profile.empty()) return profile;
  int16_t id = 0;
  if (!ReadShort(frame.payload, id)) return {};
  if (frame.cmd == TalkCommand) {
    // The id is an index into script.npcs, so with three of them just 0 to 2 are answered.
    if (id < 0 || static_cast<size_t>(id) >= script.npcs.size()) return {};
    const auto& npc = script.npcs[static_cast<size_t>(id)];
    // A menu takes precedence: the greeting of an NPC that has both is not sent.
    if (!npc.menu.empty()) return {QuestMessages::NpcMenu(id, npc.menu)};
    const auto& greeting = npc.greeting;
    Game::DataWriter body;
    body.WriteShort(id);
    body.WriteUTF(greeting.empty() ? std::u16string(DefaultGreeting) : greeting);
    return {ServerFrames::Plain(NpcChatCommand, body.ToByteArray())};
  }
  if (frame.cmd == MenuPickCommand) {
    std::vector<std::vector<uint8_t>> answers;
    for (const auto* pick : PicksOf(script, frame)) {
      // A pick with a travel target adds no frame here, so the result can be empty although a
      // script line matched.
      if (!pick->travelTo) answers.push_back(pick->frame);
    }
    return answers;
  }
  if (frame.cmd == PickUpCommand) {
    const bool onGround = std::any_of(script.items.begin(), script.items.end(),
                                      [id](const auto& item) { return item.id == id; });
    // insert reports false for an id already in the set, so a repeated pickup gets no reply. The
    // ground test runs first, which keeps unknown ids out of the set.
    if (!onGround || !picked.insert(id).second) return {};
    Game::DataWriter body;
    body.WriteShort(id);
    return {ServerFrames::Plain(ItemRemovedCommand, body.ToByteArray())};
  }
  return {};
}

// The pointers lead into script.menuPicks, so they hold only while the script lives and that list
// is unchanged.
std::vector<const MapScript::MenuPick*> MapInteractions::PicksOf(const MapScript& script,
                                                                  const ClientFrame& frame) {
  // short NPC index, sbyte option[, sbyte sub-option]
  std::vector<const MapScript::MenuPick*> picks;
  int16_t id = 0;
  // Three bytes are the least a pick can have, index and option, and this test must precede the
  // read of payload[2].
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != MenuPickCommand || frame.payload.size() < 3 ||
      !ReadShort(frame.payload, id))
    return picks;
  const auto option = static_cast<int8_t>(frame.payload[2]);
  std::optional<int8_t> subOption;
  if (frame.payload.size() >= 4) subOption = static_cast<int8_t>(frame.payload[3]);
  for (const auto& pick : script.menuPicks) {
    // Two optionals are equal when both are empty or both hold the same value. A pick of option 1
    // alone therefore does not match a script line for option 1, sub-option 0, nor the other way
    // round.
    if (pick.npcIndex == id && pick.option == option && pick.subOption == subOption) picks.push_back(&pick);
  }
  return picks;
}

}  // namespace Nuvero::Tools
