#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

// The storage chest: its own tab first, the bag last. The chest tab shows the chest's slots, the
// money kept in it (when the chest keeps money; its bars offer to withdraw) and the sort and
// add-slots buttons; the bag tab's money bars offer to deposit.
class StorageChestWindow : public BagTabWindow {
 public:
  static constexpr int32_t StoredCurrencyViewCount = 4;
  // Action ids of the chest tab.
  static constexpr int32_t SortChestAction = 0;
  static constexpr int32_t ChestGridAction = 5001;
  static constexpr int32_t AddSlotsAction = 5003;
  static constexpr int32_t ConfirmAddSlotsAction = 2000;
  static constexpr int32_t FirstStoredViewAction = 5004;
  static constexpr int32_t FirstWithdrawAction = 11000;
  static constexpr int32_t ChestContainer = 1;

  explicit StorageChestWindow(MainScreen* screen);

  void Init() override;
  // The bag tab as every bag-tab window paints it; the chest tab with the chest's items, its used
  // slots and, when the chest keeps money, the stored amounts.
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  bool DepositsMoney() const override { return true; }
  void ShowCurrencyMenu(int32_t actionId, const std::u16string& label, ScrollView& anchor) override;
  int32_t GetCurrentTab() const { return GetSelectedTab(); }
  const std::shared_ptr<GridView>& StorageGrid() const { return storageGrid; }
  // The money box of a stored currency; null beyond the four.
  std::shared_ptr<ScrollView> GetStoredCurrencyView(int32_t index) const;
  // Clears the chest grid's selection, then selects `index` in `grid`.
  void SelectStorageCell(ScrollView& grid, int32_t index);
  // The grid again over the chest's present size (nine slots a row), when that size changed.
  void RebuildGridIfResized();
  // The chest's size the grid was built for.
  int32_t GridSlots() const { return gridSlots; }
  // "Rút" and the currency's name, for a bar.
  static std::u16string WithdrawLabel(int32_t index);

  std::array<std::shared_ptr<ScrollView>, StoredCurrencyViewCount> storedCurrencyViews;
  std::shared_ptr<GridView> storageGrid;
  std::shared_ptr<Button> sortStorageButton;
  std::shared_ptr<Button> addSlotsButton;
  int64_t storedGold = 0;
  int64_t storedLockedGold = 0;
  int64_t storedSilver = 0;
  int64_t storedLockedSilver = 0;
  bool hasStoredCurrency = false;

 private:
  void OnChestCellClick(const TouchRegion& region);
  void OnStoredViewClick(int32_t index);

  int32_t gridSlots = -1;
};

}  // namespace Nuvero::Game
