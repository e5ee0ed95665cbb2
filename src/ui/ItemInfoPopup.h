#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ItemInfoLine.h"
#include "ui/Popup.h"

namespace Nuvero::Game {

class Item;
class MarketListing;

// The detail popup of one item: its name, upgrade stars, detail lines in a
// scrolling text view and its action buttons. The item windows fill it in.
class ItemInfoPopup : public Popup {
 public:
  static constexpr int32_t NoHighlight = -1;

  // The colour of an item's name at an upgrade level.
  static int32_t GetLevelColor(int32_t level);

  std::shared_ptr<ScrollView> textView;
  std::shared_ptr<Item> item;
  std::shared_ptr<MarketListing> marketListing;
  std::vector<ItemInfoLine> lines;
  int32_t highlightedStarIndex = NoHighlight;
  std::vector<std::shared_ptr<Button>> actionButtons;
};

}  // namespace Nuvero::Game
