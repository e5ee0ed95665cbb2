/*
 * Writes the welfare list as one frame and answers client requests against a kept State. A claim
 * clears a reward's flag and a spin raises the used count, so the next page shows both. Answer
 * recognises the page request and passes what Answered returns through pageTiming. EventFrame
 * works from a fresh State, apart from what a client has claimed or spun.
 */
#include "testserver/WelfareDesk.h"

#include <array>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

constexpr int16_t CountedTemplate = 1;
constexpr int32_t PackageId = 14;
constexpr std::array<int32_t, 5> SpinRewards = {80, 480, 880, 1880, 3280};

void WriteCountedItem(DataWriter& body, int32_t amount) {
  body.WriteShort(CountedTemplate);
  body.WriteBoolean(false);
  body.WriteLong(-1);
  body.WriteInt(amount);
  body.WriteShort(0);
}

// Writes the start of an entry. The caller must follow it with the reward count, the rewards and
// the bought flag, even when there are no rewards.
void WriteEntryHead(DataWriter& body, const std::u16string& name, int32_t id, const std::u16string& text,
                    bool package) {
  body.WriteUTF(name);
  body.WriteInt(id);
  body.WriteUTF(text);
  body.WriteBoolean(package);
}

}  // namespace

std::vector<uint8_t> WelfareDesk::PageFrame(const State& state) {
  DataWriter body;
  body.WriteByte(FunctionId);
  body.WriteByte(2);
  body.WriteUTF(u"Quà tặng");
  body.WriteByte(2);
  WriteEntryHead(body, u"Đăng nhập", 1, u"Quà đăng nhập mỗi ngày@Đăng nhập đủ ngày để nhận", false);
  body.WriteByte(static_cast<int8_t>(state.rewards.size()));
  int32_t day = 1;
  for (const Reward& reward : state.rewards) {
    body.WriteShort(reward.id);
    // The title's number is a single character counted up from '0', which covers days 1 to 9.
    body.WriteUTF(u"Ngày " + std::u16string(1, static_cast<char16_t>(u'0' + day)));
    body.WriteShort(1);
    // The amount grows with the day: 5, 10, then 15 for the three starting rewards.
    WriteCountedItem(body, day * 5);
    body.WriteBoolean(reward.claimable);
    ++day;
  }
  body.WriteBoolean(false);
  WriteEntryHead(body, u"Gói ưu đãi", PackageId, u"Gói ưu đãi hằng tuần@Giá 30.000 vàng", true);
  body.WriteByte(0);
  body.WriteBoolean(false);
  body.WriteUTF(u"Vòng quay");
  body.WriteByte(1);
  // The text carries its numbers between @ signs; the starting state gives VONG_QUAY_NAP@4800@1.
  WriteEntryHead(body, u"Vòng quay nạp", 2,
                 u"VONG_QUAY_NAP@" + Game::TextUtils::FromUtf8(std::to_string(SpinPoints)) + u"@" +
                     Game::TextUtils::FromUtf8(std::to_string(state.usedSpins)),
                 false);
  body.WriteByte(0);
  body.WriteBoolean(false);
  return ServerFrames::Plain(122, body.ToByteArray());
}

std::optional<std::vector<uint8_t>> WelfareDesk::EventFrame(const std::string& event) {
  if (event != "welfare") return std::nullopt;
  return PageFrame(State());
}

std::vector<std::vector<uint8_t>> WelfareDesk::Answer(const ClientFrame& frame) {
  const bool page =
      frame.kind != ClientFrameKind::Movement && frame.cmd == PageCommand && frame.Sub() == FunctionId;
  return pageTiming.Apply(frame, Answered(frame), page);
}

std::vector<std::vector<uint8_t>> WelfareDesk::Answered(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const auto sub = frame.Sub();
  const auto& p = frame.payload;
  // Held over both the check and the change, so two concurrent requests cannot claim one reward
  // twice or take the same spin.
  std::lock_guard<std::mutex> guard(lock);
  if (frame.cmd == PageCommand && sub == FunctionId) return {PageFrame(state)};
  if (frame.cmd != General) return {};
  if (sub == ClaimSub && p.size() == 3) {
    const int16_t id = RequestBytes::ShortAt(p, 1);
    for (Reward& reward : state.rewards) {
      // An unknown id and a reward already claimed both run out of the loop and get no answer.
      if (reward.id != id || !reward.claimable) continue;
      reward.claimable = false;
      return {ServerFrames::Plain(General, {static_cast<uint8_t>(ClaimSub), p[1], p[2]})};
    }
    return {};
  }
  if (sub == SpinSub && p.size() == 1) {
    if (state.usedSpins >= SpinsFromPoints) return {};
    // Indexed by the count before this spin: with one used, the reward is 480, the count becomes 2
    // and the sector sent is 6 - 2 = 4.
    const int32_t reward = SpinRewards[static_cast<size_t>(state.usedSpins)];
    ++state.usedSpins;
    DataWriter body;
    body.WriteByte(SpinSub);
    body.WriteByte(state.usedSpins);
    body.WriteByte(static_cast<int8_t>(6 - state.usedSpins));
    body.WriteInt(reward);
    return {ServerFrames::Plain(General, body.ToByteArray())};
  }
  if (sub == BuySub && p.size() == 5) return {WorldMessages::ScreenMessage(u"Mua gói thành công.")};
  return {};
}

}  // namespace Nuvero::Tools
