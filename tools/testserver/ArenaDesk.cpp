/*
 * Turns the arenalist event into a fight list frame, where the announced count is separate from
 * the fights written, so a client can be given a list that ends early.
 */
#include "testserver/ArenaDesk.h"

#include <stdexcept>

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

std::vector<ArenaDesk::Fight> ArenaDesk::SampleFights() {
  return {{1, u"Hinata", u"Sasuke", 500},
          {2, u"Naruto", u"Gaara", 12500},
          {12500, u"Sakura", u"Ino", 2000},
          {7, u"Kakashi", u"Itachi", 1000000}};
}

std::vector<uint8_t> ArenaDesk::ListFrame(const std::vector<Fight>& fights, int16_t announced) {
  Game::DataWriter body;
  body.WriteByte(ArenaListFunction);
  // Not checked against fights.size(): with 10 announced and the four sample fights, the body ends
  // after the fourth.
  body.WriteShort(announced);
  for (const Fight& fight : fights) {
    body.WriteShort(fight.zoneId);
    body.WriteUTF(fight.fighter1);
    body.WriteUTF(fight.fighter2);
    body.WriteInt(fight.bet);
  }
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> ArenaDesk::EventFrame(const std::string& event,
                                                          std::istringstream& words) {
  if (event != "arenalist") return std::nullopt;
  const auto fights = SampleFights();
  auto announced = static_cast<int16_t>(fights.size());
  int32_t count = 0;
  // Without a readable number the extraction fails and the sample's own count stays.
  if (words >> count) {
    // The count travels as a signed short, so larger values are refused before the cast could wrap
    // them.
    if (count < 0 || count > 32767) throw std::invalid_argument("arenalist: bad count");
    announced = static_cast<int16_t>(count);
  }
  return ListFrame(fights, announced);
}

}  // namespace Nuvero::Tools
