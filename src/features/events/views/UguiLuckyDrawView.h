#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/events/LuckyDrawWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class Item;
class UguiItemSlot;
class UguiRectOutline;
class UguiScrollArea;

// The lucky draw: the prize grid, every cell shown (an empty slot past the last prize), and the
// blinking outline of the first cell holding the prize won.
class UguiLuckyDrawView : public UguiWindowView<LuckyDrawWindow> {
 public:
  static constexpr int32_t EmptyIconId = 0;
  static constexpr int32_t HighlightRgb = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t HighlightExtent = 28;
  static constexpr int32_t BlinkPeriod = 10;
  static constexpr int32_t BlinkThreshold = 5;

  // One grid cell: its slot and its winning outline.
  class PrizeCell {
   public:
    PrizeCell(Node* parent, int32_t index);
    ~PrizeCell();
    void Set(int32_t x, int32_t y, const std::shared_ptr<Item>& prize, bool selected);
    void SetHighlight(bool shown);
    void SetVisible(bool visible);
    UguiItemSlot& Slot() const { return *slot; }
    UguiRectOutline& Highlight() const { return *highlight; }
    Node* Root() const { return root; }

   private:
    Node* root;
    std::unique_ptr<UguiItemSlot> slot;
    std::unique_ptr<UguiRectOutline> highlight;
  };

  UguiLuckyDrawView();
  ~UguiLuckyDrawView() override;

  std::string ViewName() const override { return "Nuvero Lucky Draw"; }
  // Whether the winning outline shows at that game tick.
  static bool HighlightShows(int32_t tick) { return tick % BlinkPeriod > BlinkThreshold; }

  UguiScrollArea& GridArea() const { return *gridArea; }
  UguiWelfarePool<std::unique_ptr<PrizeCell>>& Cells() { return *cells; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(LuckyDrawWindow& window) override;
  void RefreshContent(LuckyDrawWindow& window) override;
  void PaintContentIslands(LuckyDrawWindow& window) override;

 private:
  std::unique_ptr<UguiScrollArea> gridArea;
  std::unique_ptr<UguiWelfarePool<std::unique_ptr<PrizeCell>>> cells;
};

}  // namespace Nuvero::Game
