#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The sample world's seasonal event window. The open message, written from its layout
// (big-endian, counts as signed bytes):
//   122: sbyte function id 117,
//        sbyte n, n x (sbyte recipe id, sbyte m, m x (short template, int need, int held),
//                      short reward template, int amount),
//        sbyte w, w x (sbyte recipe id, the materials as above, int gold cost, long gold held,
//                      short reward template, int amount, UTF options),
//        sbyte t, t x (sbyte rank, UTF name, int points),
//        bool ended, int top reward claimed,
//        10 x (sbyte k, k x (short template, int amount, UTF options)),
//        int points, int common milestones claimed, int personal milestones claimed
class EventWindowDesk {
 public:
  static constexpr int8_t Command = 122;
  static constexpr int8_t FunctionId = 117;

  struct Material {
    int16_t templateId = 1;
    int32_t need = 1;
    int32_t held = 0;
  };
  struct Recipe {
    int8_t id = 0;
    std::vector<Material> materials;
    int32_t goldCost = 0;
    int64_t goldHeld = 0;
    int16_t rewardTemplate = 1;
    int32_t rewardAmount = 1;
    std::u16string options;
  };
  struct TopRow {
    int8_t rank = 0;
    std::u16string name;
    int32_t points = 0;
  };
  struct Prize {
    int16_t templateId = 1;
    int32_t amount = 1;
    std::u16string options;
  };
  struct Event {
    std::vector<Recipe> recipes;
    std::vector<Recipe> weddings;
    std::vector<TopRow> top;
    bool ended = false;
    int32_t topClaimed = 0;
    std::vector<std::vector<Prize>> prizes;  // ten places
    int32_t points = 0;
    int32_t commonClaimed = 0;
    int32_t personalClaimed = 0;
  };

  // Two exchange recipes (the first held, the second ten potions short), one wedding tray,
  // four players on the top list with prizes for the first three places, 1.500 points with the
  // first personal milestone taken, the event still running.
  static Event Sample();
  static std::vector<uint8_t> OpenFrame(const Event& event);
};

}  // namespace Nuvero::Tools
