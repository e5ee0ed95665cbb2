#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class ItemInfoPopup;

// The bar of quick actions that opens when an item is tapped; it can expand
// into the item's detail popup. A double tap closes it.
class ItemQuickActionPopup : public Popup {
 public:
  // Taps within this time of the opening do not show the popup yet.
  static constexpr int64_t OpenDelayMillis = 100;

  // Remembers now as the time a quick-action popup was opened.
  static void MarkOpened();
  // More than 99 ms have passed since the last opening.
  static bool HasOpenDelayElapsed();
  // A double-tapped popup removes itself from its parent (and its popup slot);
  // answers whether it did.
  bool RunFrameLogic();

  // Device time of the last opening, in milliseconds.
  inline static int64_t openTime = 0;

  std::shared_ptr<ItemInfoPopup> infoPopup;
  bool isDoubleTapped = false;
  bool isExpanded = false;
  int32_t barWidth = 0;
  int32_t barHeight = 0;
  std::vector<std::shared_ptr<Button>> buttons;
};

}  // namespace Nuvero::Game
