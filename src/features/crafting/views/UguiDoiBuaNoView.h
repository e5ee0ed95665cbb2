#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/views/UguiEquipBagTabView.h"

namespace Nuvero::Game {

class UguiItemGrid;
class UguiLabel;

// The exchange tab of the explosive tag exchange: the held tag in the 4 x 4 grid and the three
// lines beside it (what to place, the fee, the reward).
class UguiDoiBuaNoExchangePage : public UguiTabPage<DoiBuaNoWindow> {
 public:
  static constexpr int32_t ExchangeTabIndex = 0;
  static constexpr int32_t InfoX = DoiBuaNoWindow::InfoLeft;
  static constexpr int32_t TextGap = DoiBuaNoWindow::InfoGap;
  static constexpr int32_t MaxUpgradedY = 25;
  static constexpr int32_t FeeY = 40;
  static constexpr int32_t RewardY = 55;
  static constexpr int64_t ExchangeFee = DoiBuaNoWindow::ExchangeFee;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t RewardColor = static_cast<int32_t>(0xFFFFF600u);

  UguiDoiBuaNoExchangePage();
  ~UguiDoiBuaNoExchangePage() override;

  void Build(Node* page) override;
  void Refresh(DoiBuaNoWindow& window) override;
  void PaintIslands(DoiBuaNoWindow& window) override;

  UguiItemGrid& TagGrid() const { return *tagGrid; }
  UguiLabel& Fee() const { return *fee; }
  // How often the fee text was composed.
  int32_t FeeCompositions() const { return feeCompositions; }

 private:
  std::unique_ptr<UguiItemGrid> tagGrid;
  Node* info = nullptr;
  UguiLabel* maxUpgraded = nullptr;
  UguiLabel* fee = nullptr;
  UguiLabel* reward = nullptr;
  // The fee caption the fee text was made from.
  std::u16string appliedFeeFormat;
  bool feeApplied = false;
  int32_t feeCompositions = 0;
};

// The explosive tag exchange through its own view: the bag, the worn sets and the exchange tab.
// The window's frame logic runs every frame, so the bag list stays filtered while the view paints
// in the window's place.
class UguiDoiBuaNoView : public UguiEquipBagTabView<DoiBuaNoWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Doi Bua No"; }

 protected:
  void AddTabPages() override;
  void RunFrameLogic(DoiBuaNoWindow& window) override { window.RunFrameLogic(); }
};

}  // namespace Nuvero::Game
