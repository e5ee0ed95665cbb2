/*
 * Reads ranking messages into rows, with one reader for player rows and one for clan rows.
 * RankingRows::Read checks the announced count against the bytes left, then calls the given reader
 * once per row. Fields must be read in message order, since each read moves the message on.
 */
#include "features/events/RankingRows.h"

#include <string>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"

namespace Nuvero::Game {

RankingEntry PlayerRankingRow::Read(Message& msg, int32_t) {
  RankingEntry row;
  row.rank = msg.ReadByte();
  row.name = msg.ReadUTF();
  row.level = msg.ReadShort();
  row.primaryValue = msg.ReadLong();
  row.secondaryValue = msg.ReadByte();
  row.clanName = msg.ReadUTF();
  return row;
}

RankingEntry ClanRankingRow::Read(Message& msg, int32_t position) {
  RankingEntry row;
  row.rank = position + 1;
  row.name = msg.ReadUTF();
  row.level = msg.ReadInt();
  row.levelPercent = TextUtils::FromUtf8(std::to_string(msg.ReadInt())) + u"%";
  row.primaryValue = msg.ReadInt();
  row.secondaryValue = msg.ReadInt();
  row.clanName = msg.ReadUTF();
  return row;
}

std::optional<std::vector<RankingEntry>> RankingRows::Read(Message& msg, RowReader read, int32_t minRowBytes,
                                                           const char* what) {
  // The byte is signed, so without the cast a count of 200 would read as -56.
  const int32_t count = static_cast<uint8_t>(msg.ReadByte());
  // 200 player rows of at least 16 bytes need 3200 bytes; with fewer left, nothing is reserved or
  // read.
  if (msg.RanPastEnd() || static_cast<int64_t>(count) * minRowBytes > msg.Available()) {
    Utils::Println(std::string(what) + ": " + std::to_string(count) + " rows announced, " +
                   std::to_string(msg.Available()) + " bytes left; the message is dropped");
    return std::nullopt;
  }
  std::vector<RankingEntry> rows;
  rows.reserve(static_cast<size_t>(count));
  bool cut = false;
  for (int32_t i = 0; i < count; ++i) {
    RankingEntry row = read(msg, i);
    if (!cut && msg.RanPastEnd()) {
      // Once set, cut stays set, so later rows are blank too and the line is logged once.
      cut = true;
      Utils::Println(std::string(what) + ": the message ends inside row " + std::to_string(i + 1) + " of " +
                     std::to_string(count));
    }
    if (cut) {
      // A row read from no bytes at all: zeros and empty strings, and what its place gives it.
      Message nothing(msg.cmd, std::vector<uint8_t>{});
      row = read(nothing, i);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Nuvero::Game
