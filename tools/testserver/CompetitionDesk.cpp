/*
 * Builds the frames for the match list, territories and lucky draw, and holds back the result of a
 * draw until its delay has passed. EventFrame turns a script line into a frame from the sample
 * lists and touches no state. A draw takes two steps: Answer queues the connection with a due
 * time, and a later call of DueFrames turns the ripe entries into result frames. Both must be
 * given times from the same clock. The queue and the prize counter are shared by all connections
 * under one mutex.
 */
#include "testserver/CompetitionDesk.h"

#include <stdexcept>
#include <string>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

// The sample world's wooden sword and healing potion.
constexpr int16_t WoodenSword = 0;
constexpr int16_t HealingPotion = 1;

// Puts the sub id in front of a finished body, so callers write just the fields after it; the
// frame goes out under GeneralCommand.
std::vector<uint8_t> Sub(int8_t sub, const DataWriter& rest) {
  DataWriter body;
  body.WriteByte(sub);
  const auto bytes = rest.ToByteArray();
  for (const auto b : bytes) body.WriteByte(static_cast<int8_t>(b));
  return ServerFrames::Plain(CompetitionDesk::GeneralCommand, body.ToByteArray());
}

}  // namespace

std::vector<CompetitionDesk::Match> CompetitionDesk::SampleMatches() {
  return {{u"Naruto", u"Sasuke", 1},
          {u"Sakura", u"Ino", 2},
          {u"Hinata", u"Neji", 0},
          {u"Shikamaru", u"Temari", 0}};
}

std::vector<CompetitionDesk::Territory> CompetitionDesk::SampleTerritories() {
  return {{u"Hỏa Long", 0}, {u"Thiên Sơn", 1}};
}

// The order counts: LuckyDrawFrame numbers the prizes by position, and DueFrames steps through the
// same positions to choose what is won.
std::vector<CompetitionDesk::Prize> CompetitionDesk::SamplePrizes() {
  return {{HealingPotion, false, 1},  {HealingPotion, false, 5},  {WoodenSword, true, 1},
          {HealingPotion, false, 10}, {HealingPotion, false, 20}, {WoodenSword, true, 1},
          {HealingPotion, false, 5}};
}

std::vector<uint8_t> CompetitionDesk::MatchListFrame(int32_t seconds, const std::u16string& name,
                                                     const std::vector<Match>& matches) {
  DataWriter body;
  body.WriteInt(seconds);
  body.WriteUTF(name);
  // The count travels as a signed byte, so a list may hold at most 127 matches; 128 would arrive
  // as -128.
  body.WriteByte(static_cast<int8_t>(matches.size()));
  for (const auto& match : matches) {
    body.WriteUTF(match.player1);
    body.WriteUTF(match.player2);
    body.WriteByte(match.result);
  }
  return ServerFrames::Plain(MatchListCommand, body.ToByteArray());
}

std::vector<uint8_t> CompetitionDesk::TerritoriesFrame(const std::vector<Territory>& territories) {
  DataWriter rest;
  rest.WriteByte(static_cast<int8_t>(territories.size()));
  for (const auto& territory : territories) {
    rest.WriteUTF(territory.clan);
    rest.WriteShort(territory.mapId);
  }
  return Sub(TerritoriesSub, rest);
}

std::vector<uint8_t> CompetitionDesk::LuckyDrawFrame(const std::vector<Prize>& prizes) {
  DataWriter body;
  body.WriteByte(LuckyDrawFunction);
  body.WriteShort(static_cast<int16_t>(prizes.size()));
  int16_t index = 0;
  for (const auto& prize : prizes) {
    ServerRecords::BagItem item;
    item.templateId = prize.templateId;
    item.worn = prize.worn;
    item.amount = prize.amount;
    // The index is the prize's place in the list, 0 to 6 for the samples, not a cell of a real
    // bag.
    item.bagIndex = index++;
    ServerRecords::WriteBagItem(body, item);
  }
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

std::vector<uint8_t> CompetitionDesk::DrawResultFrame(int16_t templateId, int32_t amount) {
  DataWriter rest;
  rest.WriteShort(templateId);
  rest.WriteInt(amount);
  return Sub(DrawSub, rest);
}

std::optional<std::vector<uint8_t>> CompetitionDesk::EventFrame(const std::string& event,
                                                                std::istringstream& words) {
  if (event == "matchlist") {
    // Read as text rather than as a number so that trailing junk can be detected: for "12x" stoi
    // consumes 2 of 3 characters and the size check rejects it.
    std::string seconds;
    std::string name;
    if (!(words >> seconds >> name)) throw std::invalid_argument("matchlist: missing seconds or name");
    try {
      size_t used = 0;
      const int32_t value = std::stoi(seconds, &used);
      if (used != seconds.size()) throw std::invalid_argument(seconds);
      // The stream splits words at blanks, so a name of several words arrives joined by
      // underscores.
      for (auto& c : name)
        if (c == '_') c = ' ';
      return MatchListFrame(value, Game::TextUtils::FromUtf8(name), SampleMatches());
    } catch (const std::exception&) {
      // Non-numeric text, trailing junk and numbers too large for an int all end here as the one
      // exception type the header promises.
      throw std::invalid_argument("matchlist: bad seconds");
    }
  }
  if (event == "territories") return TerritoriesFrame(SampleTerritories());
  if (event == "luckydraw") return LuckyDrawFrame(SamplePrizes());
  return std::nullopt;
}

// The empty check must come before the payload's first byte is read. The cast is needed because
// the bytes are unsigned: DrawSub, -85, arrives as 171.
std::vector<std::vector<uint8_t>> CompetitionDesk::Answer(const ClientFrame& frame, int64_t nowMillis) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != GeneralCommand || frame.payload.empty() ||
      static_cast<int8_t>(frame.payload[0]) != DrawSub)
    return {};
  std::lock_guard lock(mutex_);
  pending_.push_back({frame.connection, nowMillis + delayMillis_});
  return {};
}

// Hands out the results whose time has come, in the order the draws arrived, and removes them from
// the queue so that none is sent twice.
std::vector<CompetitionDesk::DueFrame> CompetitionDesk::DueFrames(int64_t nowMillis) {
  std::lock_guard lock(mutex_);
  std::vector<DueFrame> due;
  const auto prizes = SamplePrizes();
  for (auto it = pending_.begin(); it != pending_.end();) {
    // An entry due exactly now counts as ripe. The loop header has no increment, since erase below
    // already returns the next entry.
    if (it->dueAt > nowMillis) {
      ++it;
      continue;
    }
    // The prizes are won in turn, starting with the potion stack of 5.
    const auto& prize = prizes[(1 + draws_++) % prizes.size()];
    // The counter moves when a result is handed out, not when the draw is requested. Draws 0 to 5
    // give entries 1 to 6, draw 6 gives entry 0 (7 % 7), then the round repeats.
    due.push_back({it->connection, DrawResultFrame(prize.templateId, prize.amount)});
    it = pending_.erase(it);
  }
  return due;
}

}  // namespace Nuvero::Tools
