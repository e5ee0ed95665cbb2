/*
 * Runs the tabs of the gold shop, from asking for a page to buying from it. Choosing a tab marks
 * it as loading and requests its page; LoadTabItems then fills the tab from the list held by the
 * game screen. While the selected tab loads, its cells are neither updated nor clickable, but the
 * tab strip still works. Clicks are told apart by action id ranges and lead to an item popup, a
 * direct purchase or the buy dialog.
 */
#include "features/shops/GoldShopWindow.h"

#include <algorithm>
#include <exception>

#include "audio/SoundManager.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/shops/BuyItemWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Returns a reference to the game screen's own list, or to a static empty one when there is no
// game screen.
const std::vector<std::shared_ptr<Item>>& LastPage() {
  static const std::vector<std::shared_ptr<Item>> none;
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->shopItems : none;
}

}  // namespace

GoldShopWindow::GoldShopWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  hasFooterBar = false;
  SetWindowSize(323, 220);
  // Set before any tab is filled, because LoadTabItems passes it to the layout of the rank rows.
  rankRowWidth = width - 13;
  tabBar = std::make_shared<TabBar>(std::make_shared<OptionList>(TabStripAction, Caption::goldShopTabs), 4,
                                    GetContentTop(), width - 8, TabStripHeight, TabWidth, this);
  ResetTabs(Caption::goldShopTabs.size());
  tabBar->SelectTab(0);
  // Uses the page the game screen already holds. The request that follows goes out only if this
  // left the first tab unfilled.
  LoadTabItems(0, {}, {});
  RequestSelectedTabItems();
}

int32_t GoldShopWindow::SelectedTab() const {
  return tabBar && tabBar->tabs ? tabBar->tabs->selectedIndex : 0;
}

int8_t GoldShopWindow::ShopId() const {
  // The sale id equals BuyItemWindow::FixedQuantityShop, which is what locks the quantity in the
  // dialog; the two constants must stay the same.
  return SelectedTab() == SaleTab ? SaleShopId : GoldShopId;
}

std::shared_ptr<GridView> GoldShopWindow::SelectedGrid() const {
  return GridOf(SelectedTab());
}

const std::vector<std::shared_ptr<Item>>& GoldShopWindow::SelectedItems() const {
  return ItemsOf(SelectedTab());
}

const std::vector<std::shared_ptr<Button>>& GoldShopWindow::SelectedBuyButtons() const {
  return ButtonsOf(SelectedTab());
}

void GoldShopWindow::LoadTabItems(int32_t tabIndex,
                                  const std::vector<std::vector<std::shared_ptr<Item>>>& rewards,
                                  const std::vector<bool>& boughtFlags) {
  // A page for another tab while the selected one is filled is dropped: that tab stays loading
  // and is asked for again when it is chosen.
  if (!HasTab(tabIndex) || IsTabFilled(SelectedTab())) return;
  const ShopCellLayout shape = tabIndex == RankTab   ? ShopCellLayout::GoldShopRank(rankRowWidth)
                               : tabIndex == SaleTab ? ShopCellLayout::GoldShopSale()
                                                     : ShopCellLayout::GoldShopItems();
  FillTab(tabIndex, LastPage(), this, GetContentTop() + TabStripHeight, shape);
  // Rewards and bought flags matter on the rank tab alone; for the others they are ignored.
  if (tabIndex != RankTab) return;
  const auto& buttons = buyButtons[static_cast<size_t>(RankTab)];
  rankPackages.clear();
  // The buttons set the number of packages. A missing reward list becomes an empty one and a
  // missing flag means not bought, so short input is accepted. Names count from 1: j = 0 ends in
  // "1".
  for (size_t j = 0; j < buttons.size(); ++j) {
    auto packageRewards = j < rewards.size() ? rewards[j] : std::vector<std::shared_ptr<Item>>{};
    const bool bought = j < boughtFlags.size() && boughtFlags[j];
    rankPackages.emplace_back(Caption::rankDealPackagePrefix + TextUtils::FromUtf8(std::to_string(j + 1)),
                              std::move(packageRewards), bought);
    buttons[j]->SetDisabled(bought);
  }
}

void GoldShopWindow::RequestSelectedTabItems() {
  // The selections are cleared before the early return, so they also go when a filled tab is
  // chosen again and nothing is requested.
  selectedRewardIndex = -1;
  selectedItemIndex = -1;
  buyItemIndex = -1;
  const int32_t tab = SelectedTab();
  // A filled tab is not requested again, while one that is still unfilled is asked for each time
  // it is chosen.
  if (!HasTab(tab) || IsTabFilled(tab)) return;
  isTabLoading[static_cast<size_t>(tab)] = true;
  GameScreen::OpenFunc(TabFunctionIds[static_cast<size_t>(tab)]);
}

void GoldShopWindow::RunFrameLogic() {
  if (SelectedTab() != SaleTab || IsSelectedTabLoading()) return;
  const auto& items = SelectedItems();
  const auto& buttons = SelectedBuyButtons();
  const auto grid = SelectedGrid();
  if (items.empty() || !grid) return;
  const int32_t columns = tabLayouts[static_cast<size_t>(SaleTab)].columns;
  for (size_t k = 0; k < items.size() && k < buttons.size(); ++k) {
    // The grid counts rows, not items: with 3 columns, item 7 is in row 2.
    if (!grid->IsItemVisible(static_cast<int32_t>(k) / columns)) continue;
    // Only exactly 0 means sold out; a negative amount keeps its button.
    if (items[k] && items[k]->amountBuy == 0) buttons[k]->SetHidden(true);
  }
}

void GoldShopWindow::DisablePendingBuyButton() {
  if (pendingBuyButton) pendingBuyButton->SetDisabled(true);
}

std::u16string GoldShopWindow::SaleDiscountText(int64_t price, int64_t oldPrice) {
  // Also keeps the division below from dividing by zero.
  if (oldPrice == 0) return u"";
  // The division drops the fraction, so the discount rounds up: 200 instead of 300 gives 100 - 66
  // = 34, shown as "-34%". A price above the old one gives a negative result and no text.
  const int64_t percent = 100 - price * 100 / oldPrice;
  if (percent <= 0) return u"";
  return u"-" + TextUtils::FromUtf8(std::to_string(percent)) + u"%";
}

std::u16string GoldShopWindow::SalePeriodText(int64_t startMillis, int64_t endMillis) {
  const std::u16string start =
      startMillis >= 0 ? Caption::startPrefix + Utils::FormatDateTimeWithSeconds(startMillis) : u"";
  const std::u16string end =
      endMillis >= 0 ? Caption::endPrefix + Utils::FormatDateTimeWithSeconds(endMillis) : u"";
  if (!start.empty() && !end.empty()) return start + u" - " + end;
  // At most one part is non-empty here, so no separator is needed.
  return start + end;
}

void GoldShopWindow::Update() {
  if (!tabBar) return;
  tabBar->Update();
  if (IsSelectedTabLoading()) return;
  UpdateTab(SelectedTab());
}

void GoldShopWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (!tabBar) return;
  // A loading tab adds no cell or grid regions, but the strip is added regardless so that the
  // player can switch away.
  if (!IsSelectedTabLoading()) AddCellRegions(SelectedTab(), FirstBuyAction, FirstSlotAction, this, regions);
  regions.push_back(tabBar->CreateTouchRegion());
  if (IsSelectedTabLoading()) return;
  if (const auto grid = SelectedGrid()) regions.push_back(grid->CreateRegion(GridAction, this));
}

void GoldShopWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  FeatureWindow::OnClick(region, x, y);
  // Cleared on each click, so only the latest click can leave a button waiting for
  // DisablePendingBuyButton.
  pendingBuyButton = nullptr;
  selectedItemIndex = -1;
  buyItemIndex = -1;
  selectedRewardIndex = -1;
  if (!tabBar) return;
  const int32_t id = region.actionId;
  const auto count = static_cast<int32_t>(SelectedItems().size());
  if (!IsSelectedTabLoading()) {
    // The id carries the cell: 3004 opens item 4 and 2004 buys it. The upper bound by item count
    // keeps the index valid in OpenItemInfo and Buy, which rely on it.
    if (id >= FirstSlotAction && id < FirstSlotAction + count) {
      // The pointer form of any_cast gives null instead of throwing when the tag holds no int32_t;
      // -1 then stands for no reward.
      const auto* reward = std::any_cast<int32_t>(&region.tag);
      OpenItemInfo(id - FirstSlotAction, reward ? *reward : -1);
      return;
    }
    if (id >= FirstBuyAction && id < FirstBuyAction + count) {
      Buy(id - FirstBuyAction);
      return;
    }
  }
  if (id != TabStripAction || !tabBar->tabStrip) return;
  const int32_t tab = tabBar->tabStrip->selectedIndex;
  if (tab < 0 || !HasTab(tab)) return;
  // Must come before the request, which finds its tab through SelectedTab().
  tabBar->SelectTab(tab);
  RequestSelectedTabItems();
}

void GoldShopWindow::OpenItemInfo(int32_t k, int32_t rewardIndex) {
  const auto grid = SelectedGrid();
  const auto& buttons = SelectedBuyButtons();
  if (!grid || static_cast<size_t>(k) >= buttons.size()) return;
  selectedItemIndex = k;
  const auto& button = *buttons[static_cast<size_t>(k)];
  // Converts the button's place in the scrolled content to a place in the window: with the grid at
  // 40, the button at 120 and a scroll of 50, buttonY is 110.
  const int32_t buttonX = grid->cx + button.cx, buttonY = grid->cy + button.cy - grid->scrollOffset;
  // The popup opened replaces the one before.
  const auto previous = popup;
  std::shared_ptr<Popup> info;
  if (SelectedTab() == RankTab) {
    selectedRewardIndex = rewardIndex;
    if (rewardIndex < 0 || static_cast<size_t>(k) >= rankPackages.size()) return;
    const auto& rewards = rankPackages[static_cast<size_t>(k)].items;
    if (static_cast<size_t>(rewardIndex) >= rewards.size()) return;
    // The step of 35 matches the slot spacing in PaintRankRows, so the popup is placed by the
    // touched reward: index 2 gives buttonX - 5.
    info = SizedEntity::ShowItemInfo(this, buttonX - 75 + 35 * rewardIndex, buttonY - 4, SlotSize,
                                     rewards[static_cast<size_t>(rewardIndex)]);
  } else {
    info = SizedEntity::ShowItemInfo(this, buttonX - 5, buttonY - 9, SlotSize,
                                     SelectedItems()[static_cast<size_t>(k)]);
  }
  if (!info) return;
  if (previous && previous != info) RemoveControl(previous.get());
  popup = info;
}

void GoldShopWindow::Buy(int32_t k) {
  const auto& item = SelectedItems()[static_cast<size_t>(k)];
  if (!item || static_cast<size_t>(k) >= SelectedBuyButtons().size()) return;
  buyItemIndex = k;
  SoundManager::GetInstance().PlayClickSound();
  if (SelectedTab() == RankTab) {
    try {
      GameService::BuyShopItem(item->idBuy, 1);
      // Remembered only after the call returned without throwing, so a failed send leaves no
      // button to disable.
      pendingBuyButton = SelectedBuyButtons()[static_cast<size_t>(k)];
    } catch (const std::exception& error) {
      Utils::Println(error, "GoldShopWindow.Buy");
    }
    return;
  }
  MainScreen* owner = Screen();
  // Other tabs send nothing here; the dialog opens on the same screen and makes the purchase
  // itself.
  if (owner != nullptr) owner->OpenWindow(std::make_shared<BuyItemWindow>(owner, item, ShopId()));
}

}  // namespace Nuvero::Game
