#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"
#include "features/items/views/UguiSlotsUsedText.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class GridView;
class Item;
class UguiCurrencyIcon;
class UguiItemGrid;
class UguiLabel;

// What the bag tab shows, for any window whose last tab is the bag: the bag grid with the window's
// own list of bag items (the player's other bag items shaded in its free cells), the extension
// grid, the used-slot count and the four money amounts. Only reads the window and the player.
class UguiBagTabPageBody {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Items = std::vector<std::shared_ptr<Item>>;

  static constexpr int32_t BagGridIndex = 0;
  static constexpr int32_t ExtensionGridIndex = 1;
  static constexpr int32_t HiddenItemShadeIconId = -23;
  static constexpr int32_t ExtensionEmptyIconId = 54;
  static constexpr int32_t InfoX = 4;
  static constexpr int32_t SlotsUsedX = 5;
  static constexpr int32_t SlotsUsedY = 105;
  static constexpr int32_t MoneyBarCapIconId = 26;
  static constexpr int32_t MoneyBarMiddleIconId = 27;
  static constexpr int32_t MoneyBarWidth = 93;
  static constexpr int32_t MoneyBarHeight = 21;
  static constexpr int32_t LeftBarX = 99;
  static constexpr int32_t RightBarX = 195;
  static constexpr int32_t SilverBarY = 99;
  static constexpr int32_t GoldBarY = 123;
  static constexpr int32_t SilverIconY = 109;
  static constexpr int32_t GoldIconY = 133;
  static constexpr int32_t LockedGoldIconY = 134;
  static constexpr int32_t LeftValueX = 129;
  static constexpr int32_t RightValueX = 225;
  static constexpr int32_t SilverValueY = 109;
  static constexpr int32_t GoldValueY = 133;
  static constexpr int32_t SilverValueColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t GoldValueColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t SlotsUsedColor = -1;

  // One money amount, rewritten only when the value changes.
  class MoneyText {
   public:
    MoneyText(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t color);
    void Set(int64_t value);
    UguiLabel* Label() const { return label; }

   private:
    UguiLabel* label;
    int64_t appliedValue = std::numeric_limits<int64_t>::min();
  };

  UguiBagTabPageBody();
  ~UguiBagTabPageBody();

  void Build(Node* page);
  void Refresh(BagTabWindow& window);
  void PaintIslands();
  // The window's own list of bag items, then the player's other bag items shaded in its free cells.
  void RefreshBagGrid(BagTabWindow& window, const GridView& grid);
  void RefreshSlotsUsed(const Items& allItems);
  // The item at index, or null when the array is missing or shorter.
  static const std::shared_ptr<Item>& ItemAt(const Items* items, int32_t index);

  UguiItemGrid* BagGrid() const { return bagGrid.get(); }
  UguiItemGrid* ExtensionGrid() const { return extensionGrid.get(); }
  Node* Info() const { return info; }
  UguiLabel* SlotsUsed() const { return slotsUsed; }
  MoneyText& Money(size_t index) { return *moneyTexts[index]; }

 private:
  std::unique_ptr<UguiItemGrid> bagGrid;
  std::unique_ptr<UguiItemGrid> extensionGrid;
  Node* info = nullptr;
  UguiLabel* slotsUsed = nullptr;
  std::vector<std::unique_ptr<UguiCurrencyIcon>> currencyIcons;
  // Silver, locked silver, gold, locked gold.
  std::array<std::unique_ptr<MoneyText>, 4> moneyTexts;
  UguiSlotsUsedText slotsUsedText;
};

// The bag page of a bag-tab window's view: shown while the window's last tab is selected.
template <typename TWindow>
class UguiBagTabPage : public UguiTabPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiBagTabPage() : UguiTabPage<TWindow>("bag", UguiTabPage<TWindow>::AnyTab) {}

  bool IsShownFor(TWindow& window) override { return window.GetSelectedTab() == window.GetLastTabIndex(); }
  void Build(Node* page) override { body.Build(page); }
  void Refresh(TWindow& window) override { body.Refresh(window); }
  void PaintIslands(TWindow&) override { body.PaintIslands(); }
  UguiBagTabPageBody& Body() { return body; }

 private:
  UguiBagTabPageBody body;
};

}  // namespace Nuvero::Game
