#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiSlotsUsedText.h"
#include "features/shops/StorageChestWindow.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class Item;
class ScrollView;
class UguiCurrencyIcon;
class UguiItemGrid;
class UguiLabel;

// The chest tab of the storage chest's view: the chest's items in the window's storage grid, the
// used-slot count and, when the chest keeps money, one bar per stored currency over the window's
// money boxes. Shows nothing while the player has no chest array.
class UguiStorageChestPage : public UguiTabPage<StorageChestWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Items = std::vector<std::shared_ptr<Item>>;

  static constexpr int32_t StorageTabIndex = 0;
  static constexpr int32_t InfoX = 4;
  static constexpr int32_t SlotsUsedX = 288;
  static constexpr int32_t SlotsUsedY = 140;
  static constexpr int32_t SlotsUsedColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t MoneyBarCapIconId = 26;
  static constexpr int32_t MoneyBarMiddleIconId = 27;
  static constexpr int32_t ValueX = 30;
  static constexpr int32_t ValueY = 11;
  static constexpr int32_t SilverValueColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t GoldValueColor = static_cast<int32_t>(0xFFFFF600u);
  // One entry per bar: silver, gold, locked silver, locked gold.
  static constexpr std::array<int32_t, 4> CurrencyTypes{0, 2, 1, 3};
  static constexpr std::array<int32_t, 4> CurrencyIconY{12, 8, 10, 8};
  static constexpr std::array<int32_t, 4> ValueColors{SilverValueColor, GoldValueColor, SilverValueColor,
                                                      GoldValueColor};

  // One stored-currency bar: two caps and a stretched middle over the legacy money box, the
  // currency's marker and the amount, rewritten only when it changes.
  class CurrencyBar {
   public:
    static constexpr int32_t CapWidth = 4;
    static constexpr int32_t MirroredTransform = -360;

    CurrencyBar(Node* parent, int32_t index);
    ~CurrencyBar();
    void SetVisible(bool visible);
    void Refresh(const ScrollView& view, int64_t amount);
    Node* Group() const { return group; }
    UguiLabel* Value() const { return value; }

   private:
    Node* group;
    UguiCharacterIcon capLeft;
    UguiCharacterIcon capRight;
    UguiCharacterIcon middle;
    std::unique_ptr<UguiCurrencyIcon> icon;
    UguiLabel* value;
    int64_t appliedValue = std::numeric_limits<int64_t>::min();
  };

  UguiStorageChestPage();
  ~UguiStorageChestPage() override;

  void Build(Node* page) override;
  void Refresh(StorageChestWindow& window) override;
  void PaintIslands(StorageChestWindow& window) override;
  void RefreshSlotsUsed(const Items& boxItems);
  // The amount bar `index` shows: silver, gold, locked silver, any other index locked gold.
  static int64_t StoredAmount(const StorageChestWindow& window, int32_t index);

  UguiItemGrid* StorageGrid() const { return storageGrid.get(); }
  Node* Info() const { return info; }
  UguiLabel* SlotsUsed() const { return slotsUsed; }
  Node* BarGroup() const { return barGroup; }
  CurrencyBar& Bar(size_t index) { return *bars[index]; }

 private:
  std::unique_ptr<UguiItemGrid> storageGrid;
  Node* info = nullptr;
  UguiLabel* slotsUsed = nullptr;
  Node* barGroup = nullptr;
  std::array<std::unique_ptr<CurrencyBar>, CurrencyTypes.size()> bars;
  UguiSlotsUsedText appliedSlotsUsed;
};

}  // namespace Nuvero::Game
