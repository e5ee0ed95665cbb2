/*
 * Answers ranking requests with fixed sample rows. Answer picks the table from the command and,
 * for -22, also from the type of the map the connection's player is on. PlayerFrame and ClanFrame
 * write the rows, and ServerFrames::Plain puts the command and length in front. No request changes
 * any state here.
 */
#include "testserver/RankingDesk.h"

#include <utility>

#include "core/DataWriter.h"
#include "gamedata/SampleWorld.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

// The map id serves as an index into the sample map list. A negative id or one past the end gives
// type 0, which leads Answer to the village rows.
int8_t MapType(int16_t mapId) {
  static const auto maps = SampleWorld::Small().maps;
  return mapId >= 0 && static_cast<size_t>(mapId) < maps.size() ? maps[static_cast<size_t>(mapId)].type : 0;
}

}  // namespace

RankingDesk::RankingDesk(MapOf mapOf) : mapOf_(std::move(mapOf)) {}

std::vector<RankingDesk::PlayerRow> RankingDesk::VillageRows() {
  return {{1, u"An", 45, 1250000, 7, u"Hỏa Long"},
          {2, u"Bình", 44, 980500, 6, u"Thiên Sơn"},
          {3, u"Chi", 40, 76500, 7, u"Hỏa Long"},
          {4, u"Dũng", 39, 51200, 6, u""},
          {5, u"Hà", 38, 4010, 7, u"Bạch Hổ"}};
}

std::vector<RankingDesk::PlayerRow> RankingDesk::FeatsRows() {
  return {{1, u"Khoa", 50, 3200, 0, u"Bạch Hổ"},
          {2, u"Lan", 48, 2750, 1, u"Hỏa Long"},
          {3, u"Minh", 47, 1900, 0, u""},
          {4, u"Nga", 45, 1200, 9, u"Thiên Sơn"}};
}

std::vector<RankingDesk::ClanRow> RankingDesk::ClanRows() {
  return {{u"Phong", 8, 35, 12000, 40, u"Hỏa Long"},
          {u"Quân", 7, 80, 9500, 35, u"Thiên Sơn"},
          {u"Sơn", 5, 10, 4200, 30, u"Bạch Hổ"}};
}

std::vector<uint8_t> RankingDesk::PlayerFrame(int8_t command, const std::vector<PlayerRow>& rows,
                                              bool raceOpen) {
  DataWriter body;
  body.WriteBoolean(raceOpen);
  // The count has a single byte, so 255 rows are the most a frame can announce.
  body.WriteByte(static_cast<int8_t>(rows.size()));
  for (const auto& row : rows) {
    body.WriteByte(row.rank);
    body.WriteUTF(row.name);
    body.WriteShort(row.level);
    body.WriteLong(row.value);
    body.WriteByte(row.second);
    body.WriteUTF(row.clan);
  }
  return ServerFrames::Plain(command, body.ToByteArray());
}

std::vector<uint8_t> RankingDesk::ClanFrame(const std::vector<ClanRow>& rows) {
  DataWriter body;
  // The clan ranking has no closed form here, unlike PlayerFrame with its `raceOpen`.
  body.WriteBoolean(true);
  body.WriteByte(static_cast<int8_t>(rows.size()));
  for (const auto& row : rows) {
    body.WriteUTF(row.leader);
    body.WriteInt(row.level);
    body.WriteInt(row.percent);
    body.WriteInt(row.members);
    body.WriteInt(row.limit);
    body.WriteUTF(row.clan);
  }
  return ServerFrames::Plain(ClanRanking, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> RankingDesk::Answer(const ClientFrame& frame) const {
  if (frame.kind == ClientFrameKind::Movement) return {};
  // A longer -53 is the tanto combine (the combine desk's).
  if (frame.cmd == VillageRanking && frame.payload.size() <= 2)
    return {PlayerFrame(VillageRanking, VillageRows())};
  if (frame.cmd != PlayerRanking) return {};
  // Calling an empty std::function throws, so a desk built without a lookup treats the map as
  // unknown, and type 0 follows.
  const auto map = mapOf_ ? mapOf_(frame.connection) : std::nullopt;
  const int8_t type = map ? MapType(*map) : 0;
  // The request came as -22, but ClanFrame sends its answer under -30, with the clan layout.
  if (type == 18) return {ClanFrame(ClanRows())};
  if (type == 10 || type == 16) return {PlayerFrame(PlayerRanking, FeatsRows())};
  return {PlayerFrame(PlayerRanking, VillageRows())};
}

}  // namespace Nuvero::Tools
