#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/DiscipleDesk.h"

namespace Nuvero::Tools {

struct MapScript;

// The character sheet of another player, answered for the players a map script names:
//
//   34          player profile   name, long exp, sbyte look, element, class, gender, combat book,
//                                worn set (sbyte count, per item short id, bool locked, long expiry,
//                                sbyte element, sbyte level, options), backup set (count 0),
//                                short skill count 0, clan name (empty), title count 0, sbyte
//                                selected title -1, short hide value 0, clan skill count 0, then
//                                the clone skill (sbyte level, sbyte max level, int exp, sbyte and
//                                sbyte book mid limits), pet items (count 0), wings and eyes (five
//                                int each: start, end, ticks, dx, dy; no frames: -1); with a
//                                viewed disciple set, then the halo part (three blocks without
//                                frames), talents (count 0), sbyte 1 and the
//                                disciple: its record, stats, sbyte 0 and skill list (DiscipleDesk)
//   -123 / -73  summary          int hp max, int hp, int mp max, int mp, sbyte PK level, the 29
//                                values at their widths (short, int, short, short, long, int, int,
//                                int, short, long, int, 10 x short, 8 x sbyte), sbyte and sbyte
//                                mid limits
namespace ProfileMessages {

// The profile of the script's player of that name, worn set included, and the viewed disciple
// when one is set.
std::vector<uint8_t> Profile(const std::u16string& name, int8_t classId, int8_t gender);
// Every viewed player shows this disciple from now on (none: no disciple). Set before serving.
void SetViewedDisciple(std::optional<DiscipleDesk::Disciple> disciple);
// The summary of any character sheet.
std::vector<uint8_t> Summary();
// The answers to "view info" (34) on a scripted player and to the sheet's summary request; none
// for anything else.
std::vector<std::vector<uint8_t>> Answer(const MapScript& script, const ClientFrame& frame);

}  // namespace ProfileMessages

}  // namespace Nuvero::Tools
