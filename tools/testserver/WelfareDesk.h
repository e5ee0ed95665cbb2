#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testserver/AnswerTiming.h"
#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The welfare window of the sample world (the village elder's "Phúc lợi" opens it; event
// "welfare"), written from its layout (big-endian, strings as the client's charset strings):
//   122: sbyte function id 88, then the list: sbyte group count; per group its name and an sbyte
//        entry count; per entry its name, int id, the text, bool package, an sbyte reward count,
//        per reward short id, title, short group, the item record and bool claimable; then bool
//        bought.
// The list: group "Quà tặng" with "Đăng nhập" (rewards 101 claimable, 102 and 103 not) and the
// package "Gói ưu đãi" (id 14); group "Vòng quay" with the top-up wheel at 4800 points (two
// spins), one spin used. It answers
//   122 [88]              the window's request: the list as it stands, claims kept
//   -123 [-70, short id]  a claimable reward: -70 with the id, which it then keeps claimed
//   -123 [-60]            a spin with spins left: -60 sbyte spins used, sbyte sector (5, 4, ...),
//                         int reward; without spins left nothing
//   -123 [-66, int id]    a purchase: a screen message
class WelfareDesk {
 public:
  static constexpr int8_t FunctionId = 88;
  static constexpr int8_t General = -123;
  static constexpr int8_t PageCommand = 122;
  static constexpr int8_t ClaimSub = -70;
  static constexpr int8_t SpinSub = -60;
  static constexpr int8_t BuySub = -66;
  static constexpr int32_t SpinPoints = 4800;
  // The spins 4800 points give.
  static constexpr int8_t SpinsFromPoints = 2;

  struct Reward {
    int16_t id;
    bool claimable;
  };
  struct State {
    std::vector<Reward> rewards{{101, true}, {102, false}, {103, false}};
    int8_t usedSpins = 1;
  };

  static std::vector<uint8_t> PageFrame(const State& state);
  // "welfare": the window with the list as it starts.
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

  // When the answers to the window's request go out.
  AnswerTiming pageTiming;

 private:
  std::vector<std::vector<uint8_t>> Answered(const ClientFrame& frame);
  std::mutex lock;
  State state;
};

}  // namespace Nuvero::Tools
