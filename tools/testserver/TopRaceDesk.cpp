#include "testserver/TopRaceDesk.h"

#include <string>

#include "core/DataWriter.h"
#include "testserver/RankingDesk.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

constexpr int64_t Day = 24LL * 3600 * 1000;
// Fixed times, so that pictures of the windows stay the same: 2026-01-01 and 2030-01-01 (UTC).
constexpr int64_t YearStart = 1767225600000LL;
constexpr int64_t LaterYear = 1893456000000LL;

struct Reward {
  std::u16string tier;
  int16_t templateId;
  int32_t amount;
};

void WriteEvent(DataWriter& out, const std::u16string& title, const std::u16string& description,
                int64_t start, int64_t end, const std::vector<Reward>& rewards) {
  out.WriteUTF(title);
  out.WriteUTF(description);
  out.WriteLong(start);
  out.WriteLong(end);
  out.WriteByte(static_cast<int8_t>(rewards.size()));
  int16_t index = 0;
  for (const auto& reward : rewards) {
    out.WriteUTF(reward.tier);
    ServerRecords::BagItem item;
    item.templateId = reward.templateId;
    // Template 0 (the wooden sword) is worn gear; template 1 (the potion) comes in stacks.
    item.worn = reward.templateId == 0;
    item.amount = reward.amount;
    item.bagIndex = index++;
    ServerRecords::WriteBagItem(out, item);
  }
}

// The level race, ongoing: two items for the first tier, one for the second.
void WriteLevelRace(DataWriter& out) {
  WriteEvent(out, u"Đua top cấp độ", u"Người chơi đạt cấp cao nhất nhận thưởng.\\nKết quả tính lúc kết thúc.",
             YearStart, LaterYear, {{u"Hạng 1", 0, 5}, {u"Hạng 2-3", 0, 2}, {u" Hạng 1 ", 1, 3}});
}

}  // namespace

std::vector<uint8_t> TopRaceDesk::RewardEventsFrame() {
  DataWriter body;
  body.WriteByte(RewardEventsSub);
  body.WriteByte(3);
  WriteLevelRace(body);
  WriteEvent(body, u"Đua top nạp", u"Nạp nhiều nhận nhiều.", LaterYear, LaterYear + 5 * Day,
             {{u"Hạng 1", 1, 10}});
  WriteEvent(body, u"Đua top tài phú", u"Đã trao thưởng.", -1, YearStart, {});
  return ServerFrames::Plain(General, body.ToByteArray());
}

std::vector<uint8_t> TopRaceDesk::EventInfoFrame() {
  DataWriter body;
  body.WriteByte(EventInfoSub);
  WriteLevelRace(body);
  return ServerFrames::Plain(General, body.ToByteArray());
}

std::vector<uint8_t> TopRaceDesk::EventRankingFrame() {
  return RankingDesk::PlayerFrame(EventRanking, RankingDesk::FeatsRows());
}

std::vector<std::vector<uint8_t>> TopRaceDesk::Answer(const ClientFrame& frame) const {
  if (frame.kind == ClientFrameKind::Movement) return {};
  if (frame.cmd == EventRanking) {
    if (!answersEventRanking) return {};
    return {EventRankingFrame()};
  }
  // The clan table: the rankings desk answers every table with player rows, and this clan
  // ranking follows them.
  if (frame.cmd == RankingDesk::PlayerRanking && frame.payload.size() == 2 && frame.payload[0] == ClanTable)
    return {RankingDesk::ClanFrame(RankingDesk::ClanRows())};
  if (frame.cmd != General || frame.payload.size() != 1) return {};
  const auto sub = frame.Sub();
  if (sub == RewardEventsSub) return {RewardEventsFrame()};
  if (sub == EventInfoSub) return {EventInfoFrame()};
  return {};
}

}  // namespace Nuvero::Tools
