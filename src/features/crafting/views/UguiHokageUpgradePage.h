#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "features/crafting/views/UguiCraftingAUpgradePage.h"

namespace Nuvero::Game {

class Item;

// The costs, hint and success notice of the Hokage gear upgrades, from the window's gem, its two
// silver amounts and its marker option.
class UguiHokageUpgradeKit {
 public:
  static constexpr int32_t TierFive = 5;
  static constexpr int32_t TopTier = 6;
  static constexpr int64_t GemsPerTier = 100;
  static constexpr int64_t TopTierGems = 700;
  static constexpr int64_t TopTierSilver = 40000000;

  UguiHokageUpgradeKit(int32_t gem, int64_t silver, int64_t tierFive, int32_t forgedOption)
      : gemTemplateId(gem),
        baseSilver(silver),
        tierFiveSilver(tierFive),
        forgedOptionTemplateId(forgedOption) {}

  // 700 at tier 6, else tier x 100.
  static int64_t GemsOfTier(int32_t tier) { return tier == TopTier ? TopTierGems : tier * GemsPerTier; }
  // 40,000,000 at tier 6, the tier-five silver at tier 5, else the base silver.
  int64_t SilverOfTier(int32_t tier) const {
    if (tier == TopTier) return TopTierSilver;
    return tier == TierFive ? tierFiveSilver : baseSilver;
  }
  // The name of the window's gem in the game data.
  const std::u16string& GemName() const { return UguiCraftingAUpgradeKit::ItemName(gemTemplateId); }
  // "Đặt vào trang bị Hokage và ".
  static const std::u16string& PlaceHint();

 protected:
  int32_t gemTemplateId;
  int64_t baseSilver;
  int64_t tierFiveSilver;
  int32_t forgedOptionTemplateId;
};

template <typename TWindow>
class UguiHokageUpgradePage : public UguiCraftingAUpgradePage<TWindow>, public UguiHokageUpgradeKit {
 public:
  using Joined = UguiCraftingAUpgradeKit::Joined;

  UguiHokageUpgradePage(std::string name, int32_t gem, int64_t silver, int64_t tierFive, int32_t forgedOption)
      : UguiCraftingAUpgradePage<TWindow>(std::move(name)),
        UguiHokageUpgradeKit(gem, silver, tierFive, forgedOption) {}

  int32_t ForgedOptionTemplateId() const override { return forgedOptionTemplateId; }
  Joined HintParts(TWindow&) const override { return {PlaceHint(), GemName()}; }
  std::u16string_view GemCostSuffix(TWindow&) const override { return GemName(); }
  int64_t GemCost(TWindow&, const Item& source) const override {
    return GemsOfTier(UguiCraftingAUpgradeKit::TierOf(source));
  }
  int64_t SilverCost(TWindow&, const Item& source) const override {
    return SilverOfTier(UguiCraftingAUpgradeKit::TierOf(source));
  }
};

}  // namespace Nuvero::Game
