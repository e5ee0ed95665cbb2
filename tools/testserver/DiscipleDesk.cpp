/*
 * Plays the server's side of the disciple messages: static builders write each message, and Answer
 * picks one for a client frame. Answer first needs a character id for the connection, then may
 * greet it with the start disciple's record, and after that serves requests by their sub id.
 * Placed points are remembered per connection in stats_, while the skill answers are fixed
 * samples. A mutex covers the whole of Answer; SetCharacterIds and SetStart take no lock, so call
 * them before frames arrive.
 */
#include "testserver/DiscipleDesk.h"

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

using Game::DataWriter;

// The same sub ids mark a request and its answer.
constexpr int8_t SubRecord = 0;
constexpr int8_t SubStats = 1;
constexpr int8_t SubSkills = 2;
constexpr int8_t SubBehaviour = 4;
constexpr int8_t SubBeastSkills = 8;
constexpr int8_t SelectCommand = -122;
constexpr int AttackStats = 15;
constexpr int DefenceStats = 18;
// Position of the speed among the defence stats, counted from 0.
constexpr int SpeedStat = 6;

// Starts a message with the sub id and character id; the caller appends its own fields to the
// returned writer.
DataWriter Header(int8_t sub, int32_t charId) {
  DataWriter body;
  body.WriteByte(sub);
  body.WriteInt(charId);
  return body;
}

}  // namespace

// The record carries no field tags, so the reader relies on order and width alone: changing one
// write shifts everything after it.
void DiscipleDesk::WriteRecord(DataWriter& out, const Disciple& d) {
  out.WriteInt(d.id);
  out.WriteUTF(d.name);
  out.WriteByte(0);  // head
  out.WriteByte(1);  // gender
  out.WriteByte(d.idClass);
  out.WriteByte(0);  // element
  out.WriteByte(0);  // pk type
  out.WriteByte(0);  // status
  // The record's speed, separate from Stats::speed, which goes out with the stats message.
  out.WriteShort(500);
  // Current and maximum value are the same number, so the disciple appears with full HP and,
  // below, full MP.
  out.WriteInt(d.hp);
  out.WriteInt(d.hp);
  out.WriteInt(d.mp);
  out.WriteInt(d.mp);
  out.WriteLong(d.exp);
  out.WriteShort(0);
  out.WriteShort(0);
  out.WriteInt(0);   // wealth
  // Zero counts mean no entries follow; a count above zero would need its entries written directly
  // after it.
  out.WriteByte(0);  // worn items
  out.WriteByte(0);  // effects
  out.WriteByte(0);  // titles
  out.WriteByte(d.bookLevel);
  out.WriteByte(-1);  // chosen title
  out.WriteByte(0);   // outfit mask
  for (int i = 0; i < 10; ++i) out.WriteInt(100 * (i + 1));
  out.WriteByte(d.behaviour);
  out.WriteLong(0);  // training ended
  out.WriteInt(10);
}

void DiscipleDesk::WriteStats(DataWriter& out, const Stats& s) {
  out.WriteShort(s.unspent);
  out.WriteInt(s.strength);
  out.WriteInt(s.chakra);
  out.WriteInt(s.mp);
  out.WriteInt(s.hp);
  out.WriteLong(s.attack);
  out.WriteLong(s.attackOnMonsters);
  // Sample values: the attack stats run from 1 to 15. The defence stats are twice their position,
  // except position 6, which holds the speed: by default 10, 500, 14 at positions 5 to 7.
  for (int i = 0; i < AttackStats; ++i) out.WriteInt(i + 1);
  for (int i = 0; i < DefenceStats; ++i) out.WriteInt(i == SpeedStat ? s.speed : 2 * i);
}

void DiscipleDesk::WriteSkills(DataWriter& out, int16_t points, int16_t chosen,
                               const std::vector<int16_t>& indexes) {
  out.WriteShort(points);
  out.WriteShort(chosen);
  out.WriteShort(static_cast<int16_t>(indexes.size()));
  for (int16_t index : indexes) out.WriteShort(index);
}

std::vector<uint8_t> DiscipleDesk::RecordFrame(int32_t charId, const Disciple& disciple) {
  DataWriter body = Header(SubRecord, charId);
  body.WriteByte(0);
  WriteRecord(body, disciple);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<uint8_t> DiscipleDesk::NoneFrame(int32_t charId) {
  DataWriter body = Header(SubRecord, charId);
  // With -1 the message ends here, whereas RecordFrame writes 0 and lets the record follow.
  body.WriteByte(-1);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<uint8_t> DiscipleDesk::StatsFrame(int32_t charId, const Stats& stats) {
  DataWriter body = Header(SubStats, charId);
  WriteStats(body, stats);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<uint8_t> DiscipleDesk::SkillsFrame(int32_t charId, int16_t points, int16_t chosen,
                                               const std::vector<int16_t>& indexes) {
  DataWriter body = Header(SubSkills, charId);
  body.WriteByte(0);
  WriteSkills(body, points, chosen, indexes);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<uint8_t> DiscipleDesk::BehaviourFrame(int32_t charId, int8_t behaviour) {
  DataWriter body = Header(SubBehaviour, charId);
  body.WriteByte(behaviour);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<uint8_t> DiscipleDesk::BeastSkillsFrame(int32_t charId,
                                                    const std::vector<std::pair<int8_t, int8_t>>& pairs) {
  DataWriter body = Header(SubBeastSkills, charId);
  body.WriteByte(static_cast<int8_t>(pairs.size()));
  for (const auto& [id, level] : pairs) {
    body.WriteByte(id);
    body.WriteByte(level);
  }
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> DiscipleDesk::Answer(const ClientFrame& frame) {
  std::lock_guard lock(mutex_);
  // Calling an empty std::function would throw, hence the test. The callback runs with the mutex
  // held, so it must not call back into Answer.
  const auto charId = ids_ ? ids_(frame.connection) : std::nullopt;
  if (!charId) return {};
  // The insert stands last so that a connection is marked as greeted only when the record is
  // really sent. That frame gets the record alone; if it was a request, it goes unanswered. The
  // movement test comes later, so a movement frame can trigger the greeting too.
  if (start_ && frame.cmd != SelectCommand && greeted_.insert(frame.connection).second)
    return {RecordFrame(*charId, *start_)};
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != Command) return {};
  const auto sub = frame.Sub();
  if (!sub) return {};
  const auto& p = frame.payload;
  // A connection's first request creates its stats with the defaults, among them 5 unspent points.
  Stats& stats = stats_[frame.connection];
  switch (*sub) {
    case SubStats:
      // Byte 0 is the sub id, 1 to 4 the disciple id, 5 the mode and 6 to 13 the four shorts,
      // hence 14 bytes. Anything else is treated as a plain question for the stats.
      if (p.size() >= 14 && p[5] == 1) {
        // The new totals: the points placed leave the unspent ones.
        const int16_t totals[] = {ShortAt(p, 6), ShortAt(p, 8), ShortAt(p, 10), ShortAt(p, 12)};
        int32_t* fields[] = {&stats.strength, &stats.chakra, &stats.mp, &stats.hp};
        for (int i = 0; i < 4; ++i) {
          const int32_t placed = totals[i] - *fields[i];
          // Each total is judged alone, in order, against the points still left; a lower or equal
          // one changes nothing. With 5 unspent, strength 10 to 13 takes 3 and leaves 2, so chakra
          // 12 to 15 is then refused.
          if (placed > 0 && placed <= stats.unspent) {
            *fields[i] = totals[i];
            stats.unspent = static_cast<int16_t>(stats.unspent - placed);
          }
        }
      }
      return {StatsFrame(*charId, stats)};
    case SubSkills:
      return {SkillsFrame(*charId, 2, 0, {0, 1})};
    case SubBehaviour:
      if (p.size() < 6) return {};
      // The requested behaviour is echoed back as the confirmation and not stored.
      return {BehaviourFrame(*charId, static_cast<int8_t>(p[5]))};
    case SubBeastSkills:
      return {BeastSkillsFrame(*charId, {{0, 1}})};
    default:
      return {};
  }
}

}  // namespace Nuvero::Tools
