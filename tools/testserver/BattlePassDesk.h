#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The sample world's battle pass, one per connection, starting from Sample(). The open message,
// written from its layout (big-endian):
//   122: sbyte function id 116, short level, int exp, int needed exp, bool VIP bought,
//        sbyte n, n x (short level, item, sbyte free state, item, sbyte VIP state),
//        sbyte m, m x (sbyte id, UTF name, int progress, int target, int exp, sbyte state)
//   an item: short template (-1: none), bool locked, long expiry -1, then int amount for the
//   potion (template 1) or sbyte element, sbyte level, UTF options for the sword (template 0),
//   short index 0.
// States: 0 not yet, 1 ready, 2 taken. It answers, each with a fresh open message:
//   122/120 [bool vip, short level]  a ready reward of that level is taken (VIP only once bought)
//   122/121 [sbyte task id]          a ready task is taken and its exp added, levels gained on
//                                    the way (each reward whose level is reached becomes ready)
//   122/124 []                       the VIP ticket is bought
class BattlePassDesk {
 public:
  static constexpr int8_t Command = 122;
  static constexpr int8_t FunctionId = 116;
  static constexpr int8_t ClaimRewardSub = 120;
  static constexpr int8_t ClaimTaskSub = 121;
  static constexpr int8_t BuyVipSub = 124;

  struct Reward {
    int16_t level = 0;
    int16_t freeTemplate = -1;
    int32_t freeAmount = 1;
    int8_t freeState = 0;
    int16_t vipTemplate = -1;
    int8_t vipState = 0;
  };
  struct Task {
    int8_t id = 0;
    std::u16string name;
    int32_t progress = 0;
    int32_t target = 0;
    int32_t exp = 0;
    int8_t state = 0;
  };
  struct Pass {
    int16_t level = 1;
    int32_t exp = 0;
    int32_t need = 500;
    bool vip = false;
    std::vector<Reward> rewards;
    std::vector<Task> tasks;
  };

  // Level 3 at 150/500 without the ticket; rewards of levels 2 (both ready), 3 (free taken, VIP
  // ready) and 5 (ahead); tasks 3 "Săn 10 sói" (done, 400 exp) and 4 "Hái 5 cây thuốc" (2 of 5).
  static Pass Sample();
  static std::vector<uint8_t> OpenFrame(const Pass& pass);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::mutex mutex_;
  std::map<int, Pass> passes_;
};

}  // namespace Nuvero::Tools
