#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class TabBar;

// A shop: its goods stand before the bag.
class ShopWindow : public BagTabWindow {
 public:
  // The token shops of the four villages' leaders.
  static constexpr int8_t FirstTokenShop = 32;
  static constexpr int8_t LastTokenShop = 35;

  ShopWindow(MainScreen* screen, std::vector<std::u16string> extraTabs, int8_t type)
      : BagTabWindow(screen, std::move(extraTabs)), shopType(type) {}
  // The shop of a page: its categories by the shop type, the opening category filled from the page
  // just read (GameScreen.shopItems). Built in two steps like every bag-tab window.
  ShopWindow(MainScreen* screen, int8_t type, const std::u16string& tabTitle, int32_t initialTab);

  void Init() override;
  // Fills the category from GameScreen.shopItems, unless the selected category already holds items.
  void SetTabItems(int32_t tabIndex);
  // True when a page of that shop type fills one of this window's categories.
  bool ShowsShopType(int32_t type) const;
  int32_t SelectedCategory() const { return selectedCategory; }

  int8_t shopType = 0;
  std::vector<std::u16string> tabLabels;
  std::vector<int8_t> tabShopTypes;
  // Per category its items; empty and not filled until its page arrives.
  std::vector<std::vector<std::shared_ptr<Item>>> tabItems;
  std::vector<bool> isTabFilled;
  std::vector<bool> isTabLoading;

 private:
  int32_t selectedCategory = 0;
  int32_t openingCategory = 0;
};

// The gold shop; its tab bar's tab 3 is shop 40, the others shop 6. Made on a screen, it fills
// its first tab from the page just read.
class GoldShopWindow : public FeatureWindow {
 public:
  static constexpr int32_t TabCount = 5;
  static constexpr int32_t RankTab = 2;

  explicit GoldShopWindow(MainScreen* ownerScreen);

  int8_t ShopId() const;
  // Fills one tab from GameScreen.shopItems; the rank packages' rewards and flags only on tab 2.
  void LoadTabItems(int32_t tabIndex, const std::vector<std::vector<std::shared_ptr<Item>>>& rankRewards,
                    const std::vector<bool>& rankBoughtFlags);

  std::shared_ptr<TabBar> tabBar;
  std::vector<std::vector<std::shared_ptr<Item>>> tabItems =
      std::vector<std::vector<std::shared_ptr<Item>>>(TabCount);
  std::vector<bool> isTabFilled = std::vector<bool>(TabCount);
  std::vector<std::vector<std::shared_ptr<Item>>> rankRewards;
  std::vector<bool> rankBoughtFlags;
  int64_t saleStartTime = -1;
  int64_t saleEndTime = -1;
};

}  // namespace Nuvero::Game
