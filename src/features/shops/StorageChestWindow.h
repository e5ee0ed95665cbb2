#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

// The storage chest: its own tab first, the bag last. Its money bars offer to deposit.
class StorageChestWindow : public BagTabWindow {
 public:
  static constexpr int32_t StoredCurrencyViewCount = 4;

  explicit StorageChestWindow(MainScreen* screen);

  void Init() override;
  // The bag tab as every bag-tab window paints it; the chest tab with the chest's items, its used
  // slots and, when the chest keeps money, the stored amounts.
  void Paint(Graphics& g) override;
  bool DepositsMoney() const override { return true; }
  void ShowCurrencyMenu(int32_t actionId, const std::u16string& label, ScrollView& anchor) override;
  int32_t GetCurrentTab() const { return GetSelectedTab(); }
  // The money box of a stored currency; null beyond the four.
  std::shared_ptr<ScrollView> GetStoredCurrencyView(int32_t index) const;

  std::shared_ptr<GridView> storageGrid;
  bool hasStoredCurrency = false;
  int64_t storedSilver = 0;
  int64_t storedGold = 0;
  int64_t storedLockedSilver = 0;
  int64_t storedLockedGold = 0;
  std::array<std::shared_ptr<ScrollView>, StoredCurrencyViewCount> storedCurrencyViews;
};

}  // namespace Nuvero::Game
