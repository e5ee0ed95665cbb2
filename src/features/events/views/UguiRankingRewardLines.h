#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class EventInfo;
class Item;
class ScrollView;
class UguiItemSlot;
class UguiRichText;
class UguiScrollArea;
class UguiScrollBar;

// The scrolled reward description of an event ranking: the description lines, one per list item,
// and the item slots of each reward tier placed between them (a tier takes three list items,
// the first tier beginning at firstRewardLine).
class UguiRankingRewardLines {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t LineX = 2;
  static constexpr int32_t LineY = 6;
  static constexpr int32_t LineColor = -1;
  static constexpr int32_t ItemX = 4;
  static constexpr int32_t ItemSpacing = 35;
  static constexpr int32_t ItemY = 15;
  static constexpr int32_t LinesPerTier = 3;

  UguiRankingRewardLines(Node* parent, const std::string& name);
  ~UguiRankingRewardLines();

  Node* Root() const { return root; }
  void SetVisible(bool visible);
  const std::vector<UguiRichText*>& Lines() const { return lines; }
  const std::vector<std::unique_ptr<UguiItemSlot>>& Slots() const { return slots; }
  size_t UsedSlots() const { return usedSlots; }

  // Hides the block unless view, detail lines and info are all given.
  void Refresh(ScrollView* view, const std::vector<std::u16string>* detailLines, const EventInfo* info,
               int32_t firstRewardLine, const Item* selectedItem, int32_t scrollBarOffsetX,
               int32_t scrollBarOffsetY);
  // The upgrade glow of the used slots' items, while the block is shown.
  void PaintIslands();

 private:
  Node* root;
  std::unique_ptr<UguiScrollArea> area;
  Node* lineGroup;
  Node* slotGroup;
  std::vector<UguiRichText*> lines;
  std::vector<std::unique_ptr<UguiItemSlot>> slots;
  std::unique_ptr<UguiScrollBar> scrollBar;
  size_t usedSlots = 0;
};

}  // namespace Nuvero::Game
