/*
 * Keeps one battle pass per connection in a map under a mutex and changes it by the claim and buy
 * requests. Each recognised request is answered with the whole pass, even when it changed nothing,
 * so the client's window follows the server's state. Levels rise only through claimed tasks, and
 * that is also when further rewards become ready.
 */
#include "testserver/BattlePassDesk.h"

#include "core/DataWriter.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

constexpr int16_t Sword = 0;
constexpr int8_t Ready = 1;
constexpr int8_t Taken = 2;

// The template decides the record's length: a negative one ends after the short, the sword has two
// bytes and a text, and the others an int amount. The amount is therefore ignored for the sword.
void WriteItem(DataWriter& body, int16_t templateId, int32_t amount) {
  body.WriteShort(templateId);
  if (templateId < 0) return;
  body.WriteBoolean(false);
  body.WriteLong(-1);
  if (templateId == Sword) {
    body.WriteByte(0);
    body.WriteByte(0);
    body.WriteUTF(u"");
  } else {
    body.WriteInt(amount);
  }
  body.WriteShort(0);
}

// Only state 0 moves to ready, so a reward already taken can't be claimed again after a later
// level gain. The VIP side becomes ready without the ticket too; the ticket is checked on
// claiming.
void Unlock(BattlePassDesk::Pass& pass) {
  for (auto& reward : pass.rewards) {
    if (reward.level > pass.level) continue;
    if (reward.freeState == 0) reward.freeState = Ready;
    if (reward.vipState == 0) reward.vipState = Ready;
  }
}

}  // namespace

BattlePassDesk::Pass BattlePassDesk::Sample() {
  Pass pass;
  pass.level = 3;
  pass.exp = 150;
  pass.need = 500;
  // The rewards of levels 2 and 3 are already unlocked for the starting level 3, since Unlock
  // first runs after a task claim.
  pass.rewards = {{2, 1, 5, Ready, Sword, Ready}, {3, 1, 10, Taken, Sword, Ready}, {5, 1, 20, 0, Sword, 0}};
  pass.tasks = {{3, u"Săn 10 sói", 10, 10, 400, Ready}, {4, u"Hái 5 cây thuốc", 2, 5, 100, 0}};
  return pass;
}

std::vector<uint8_t> BattlePassDesk::OpenFrame(const Pass& pass) {
  DataWriter body;
  body.WriteByte(FunctionId);
  body.WriteShort(pass.level);
  body.WriteInt(pass.exp);
  body.WriteInt(pass.need);
  body.WriteBoolean(pass.vip);
  body.WriteByte(static_cast<int8_t>(pass.rewards.size()));
  for (const auto& reward : pass.rewards) {
    body.WriteShort(reward.level);
    WriteItem(body, reward.freeTemplate, reward.freeAmount);
    body.WriteByte(reward.freeState);
    WriteItem(body, reward.vipTemplate, 1);
    body.WriteByte(reward.vipState);
  }
  body.WriteByte(static_cast<int8_t>(pass.tasks.size()));
  for (const auto& task : pass.tasks) {
    body.WriteByte(task.id);
    body.WriteUTF(task.name);
    body.WriteInt(task.progress);
    body.WriteInt(task.target);
    body.WriteInt(task.exp);
    body.WriteByte(task.state);
  }
  return ServerFrames::Plain(Command, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> BattlePassDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement || frame.cmd != Command) return {};
  const auto sub = frame.Sub();
  if (!sub || (*sub != ClaimRewardSub && *sub != ClaimTaskSub && *sub != BuyVipSub)) return {};
  const auto& p = frame.payload;
  std::lock_guard lock(mutex_);
  // The sample is copied in only for a connection's first request; later ones find their pass
  // unchanged by try_emplace.
  auto [it, fresh] = passes_.try_emplace(frame.connection, Sample());
  Pass& pass = it->second;
  // The bool and the short follow the sub byte, hence four bytes. A shorter claim changes nothing
  // but still gets the open message.
  if (*sub == ClaimRewardSub && p.size() >= 4) {
    const bool vip = p[1] != 0;
    const int16_t level = RequestBytes::ShortAt(p, 2);
    for (auto& reward : pass.rewards) {
      if (reward.level != level) continue;
      int8_t& state = vip ? reward.vipState : reward.freeState;
      if (state == Ready && (!vip || pass.vip)) state = Taken;
    }
  } else if (*sub == ClaimTaskSub && p.size() >= 2) {
    for (auto& task : pass.tasks) {
      if (task.id != static_cast<int8_t>(p[1]) || task.state != Ready) continue;
      task.state = Taken;
      pass.exp += task.exp;
      // One task can give several levels, and the remainder carries over: 150 + 400 = 550 against
      // 500 makes level 4 with 50 exp. A need of 0 would never end the loop, so it is excluded.
      while (pass.need > 0 && pass.exp >= pass.need) {
        pass.exp -= pass.need;
        ++pass.level;
      }
      Unlock(pass);
    }
  } else if (*sub == BuyVipSub) {
    pass.vip = true;
  }
  return {OpenFrame(pass)};
}

}  // namespace Nuvero::Tools
