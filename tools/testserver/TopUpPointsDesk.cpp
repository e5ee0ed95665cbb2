/*
 * Builds the points page on request and turns down a claim with a screen message, keeping nothing
 * but a running claim count. EventFrame parses a typed event line and hands the number to
 * PageFrame; Answer deals with client frames and leaves the page alone.
 */
#include "testserver/TopUpPointsDesk.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

std::vector<uint8_t> TopUpPointsDesk::PageFrame(int32_t points) {
  Game::DataWriter body;
  body.WriteByte(FunctionId);
  body.WriteInt(points);
  return ServerFrames::Plain(122, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> TopUpPointsDesk::EventFrame(const std::string& event,
                                                                std::istringstream& words) {
  if (event != "topuppoints") return std::nullopt;
  int64_t points = 0;
  // Parsing into 64 bits lets 3000000000 be read and then refused by the range check, rather than
  // narrowed to another number by the cast below.
  if (!(words >> points) || points < INT32_MIN || points > INT32_MAX)
    throw std::invalid_argument("topuppoints needs the points");
  return PageFrame(static_cast<int32_t>(points));
}

std::vector<std::vector<uint8_t>> TopUpPointsDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != General) return {};
  if (frame.Sub() != ClaimSub || frame.payload.size() != 1) return {};
  const int32_t count = ++claims;
  std::printf("top-up points claim %d\n", count);
  std::fflush(stdout);
  return {WorldMessages::ScreenMessage(u"Điểm tích lũy nạp chưa đủ để nhận thưởng.")};
}

}  // namespace Nuvero::Tools
