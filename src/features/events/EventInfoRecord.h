#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/EventInfo.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

class Graphics;
class Message;
class ScrollView;
class UiComponent;

// One reward event as the server writes it (title, description, start, end, then its reward items
// each under a tier label) and the detail both reward windows show for it: the time line, the
// description, "Phần thưởng: " and one label line per tier followed by two empty lines on which
// the tier's item slots stand.
class EventInfoRecord {
 public:
  static constexpr int32_t ItemAction = 6000;
  static constexpr int32_t LineHeight = 15;
  static constexpr int32_t SlotStep = 35;
  static constexpr int32_t SlotSize = 28;
  // Lines per tier: its label and the two lines its items cover.
  static constexpr int32_t LinesPerTier = 3;
  // The least bytes an event takes (empty texts, no rewards) and a reward (empty label, empty slot).
  static constexpr int32_t MinBytes = 2 + 2 + 8 + 8 + 1;
  static constexpr int32_t MinRewardBytes = 2 + 2;

  // The detail lines of an event (rich text) and where its first tier label stands.
  struct Detail {
    std::vector<std::u16string> lines;
    int32_t firstRewardLine = 0;
  };

  // Reads one event, its items grouped by trimmed tier label in order of first appearance. None
  // when the reward count is negative or more than the bytes left can hold; a text or a time cut short
  // reads as empty or 0, with one log line.
  static std::shared_ptr<EventInfo> Read(Message& msg, const char* reader);
  // Files the item under its label, opening a tier for a label not seen yet (ordinal match).
  static void AddToTier(EventInfo& info, std::u16string label, std::shared_ptr<Item> item);
  // The detail lines, the description wrapped to `maxWidth` in the regular font.
  static Detail BuildDetail(const EventInfo& info, int32_t maxWidth);

  // Regions (action 6000, tagged with the item) over the item slots whose lines are visible in
  // `view` (in the owner's coordinates).
  static void AddItemRegions(std::vector<TouchRegion>& regions, const std::shared_ptr<ScrollView>& view,
                             const EventInfo& info, int32_t firstRewardLine, UiComponent* owner);
  // Paints the lines and the item slots inside the view's coordinates.
  static void PaintDetail(Graphics& g, const Detail& detail, const EventInfo& info,
                          const std::shared_ptr<Item>& selected);
  // The top of tier t's item slots within the lines.
  static int32_t SlotTop(int32_t tier, int32_t firstRewardLine) {
    return LineHeight * (LinesPerTier * tier + firstRewardLine) + LineHeight;
  }
};

}  // namespace Nuvero::Game
