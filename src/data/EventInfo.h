#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Nuvero::Game {

class Item;

// An event of the event-ranking window with its reward tiers.
class EventInfo {
 public:
  // "Bắt đầu <start>" and "Kết thúc <end>", joined by " - " when both are set.
  std::u16string GetTimeText() const;

  std::array<std::u16string, 2> texts;
  // Unix milliseconds; -1 none.
  int64_t startTime = 0;
  int64_t endTime = 0;
  // The tier label of each reward item, in message order.
  std::vector<std::u16string> itemTierLabels;
  // The distinct tier labels in order of first appearance.
  std::vector<std::u16string> tierLabels;
  // Entry k: the reward items of tierLabels[k].
  std::vector<std::vector<std::shared_ptr<Item>>> tierItems;
};

// One row of a ranking.
class RankingEntry {
 public:
  int32_t rank = 0;
  std::u16string name;
  int32_t level = 0;
  int64_t primaryValue = 0;
  int32_t secondaryValue = 0;
  std::u16string clanName;
  std::u16string levelPercent;
};

// A deal of the gold shop's rank tab.
class RankPackage {
 public:
  RankPackage(std::u16string name, std::vector<std::shared_ptr<Item>> items, bool isBuyDisabled)
      : name(std::move(name)), items(std::move(items)), isBuyDisabled(isBuyDisabled) {}

  std::u16string name;
  std::vector<std::shared_ptr<Item>> items;
  bool isBuyDisabled = false;
};

}  // namespace Nuvero::Game
