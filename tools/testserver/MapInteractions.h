#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/MapScript.h"

namespace Nuvero::Tools {

// How a map answers the player acting on its entities:
//   talk to NPC (54)       [short list index]  the NPC offers the script's menu (54: short list
//                                              index, UTF options), or else says the script's
//                                              greeting (-48: short list index, UTF text)
//   pick in a menu (53)    [short list index, sbyte option, [sbyte sub-option]]
//                                              the script's answers to that pick, in order
//                                              (a pick that travels is MapWorld's)
//   pick up (59)           [short item id]     the item leaves the ground (58: short item id),
//                                              once per item and connection
//   harvest (8)            [short monster id]  nothing: the client times the harvest itself
//   act on a monster (-8)  [short monster id]  nothing
//   character stats (63)   [text name]         the default statistics (WorldMessages::CharStats;
//                                              a map's `on 63 stats ...` line answers instead)
// A request naming no entity of the map is not answered.
class MapInteractions {
 public:
  // The greeting of an NPC whose script gives none.
  static constexpr const char16_t* DefaultGreeting = u"Xin chào";

  // Frames to send back; `picked` holds the items this connection already took.
  static std::vector<std::vector<uint8_t>> Answer(const MapScript& script, const ClientFrame& frame,
                                                  std::set<int16_t>& picked);
  // The script's lines answering a menu pick (53) frame, in script order; none for other frames.
  static std::vector<const MapScript::MenuPick*> PicksOf(const MapScript& script, const ClientFrame& frame);
};

}  // namespace Nuvero::Tools
