#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CurrencyCodes.h"
#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;
class Popup;
class ScrollView;

// The tabbed window whose last tab is the player's bag: the bag grid, the extension-bag grid, the
// used-slot count and the four money bars. Every window that picks items out of the bag derives
// from it and differs only by its extra tabs and the three virtuals after SelectTab. Built in two
// steps: construct, then Init(), so that a derived filter runs while the window is built.
class BagTabWindow : public TabbedWindow {
 public:
  // Action ids of the bag tab.
  static constexpr int32_t SortAction = 0;
  static constexpr int32_t SecurityAction = 5000;
  static constexpr int32_t BagGridAction = 5001;
  static constexpr int32_t ExtensionGridAction = 5002;
  static constexpr int32_t FirstMoneyViewAction = 5003;
  static constexpr int32_t FirstMoneyMenuAction = 10000;
  static constexpr int32_t FirstItemUseOptionAction = 30000;
  static constexpr int32_t TabListId = -1000;
  static constexpr int32_t BagColumns = 9;
  static constexpr int32_t ExtensionColumns = 3;
  static constexpr int32_t CellSize = 32;
  static constexpr int32_t WindowWidth = 299;
  static constexpr int32_t WindowHeight = 212;
  // The mark over a bag item that the window's filter left out.
  static constexpr int32_t LeftOutMarkIconId = -23;
  static constexpr int32_t EmptyExtensionIconId = 54;
  static constexpr int32_t SecurityFuncId = 98;

  // `extraTabs` stand before the bag tab; empty: the bag alone.
  BagTabWindow(MainScreen* screen, std::vector<std::u16string> extraTabs);
  // Builds the tabs, grids and money views, selects the first tab and reports the bag to the server.
  virtual void Init();

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  virtual int32_t GetSelectedGrid() const { return selectedGrid; }
  // The items the bag grid shows; by default the bag array itself.
  virtual void RefreshBagItems();
  // The one-row money menu beside `anchor`.
  virtual void ShowCurrencyMenu(int32_t actionId, const std::u16string& label, ScrollView& anchor);
  // True for the windows whose money bars deposit into the storage chest.
  virtual bool DepositsMoney() const { return false; }

  void CreateBagGrids();
  void SelectBagGridCell(ScrollView& grid, int32_t index);
  void SelectBagCell(int32_t index);
  bool IsBagTabSelected() const { return GetSelectedTab() == GetLastTabIndex(); }
  int32_t BagGridRows() const { return bagGridRows; }
  int32_t ExtensionGridRows() const { return extensionGridRows; }
  // Non-empty slots of the bag.
  static int32_t CountUsedBagSlots();
  static int32_t CountUsedSlots(const std::vector<std::shared_ptr<Item>>& items);
  // "Ô sử dụng: used/length", of the bag or of another item array.
  static std::u16string UsedSlotsText();
  static std::u16string UsedSlotsText(const std::vector<std::shared_ptr<Item>>& items);
  // A bag item that the window's filter left out and the free cell it is painted in, with the mark.
  struct LeftOutCell {
    int32_t cell;
    std::shared_ptr<Item> item;
  };
  // The bag items missing from `bagItems`, in bag order, each in the next cell that shows nothing.
  // Kept in the window, so a paint does not allocate once the list has grown.
  const std::vector<LeftOutCell>& FindLeftOutCells();
  // A money bar's name: silverTypes or goldTypes, the plain one first.
  static std::u16string MoneyViewName(MoneyViewIndex view);
  // A held item goes back into its own bag cell (when the bag still has it) and is let go.
  static void PutBackInBag(std::shared_ptr<Item>& item);
  // Makes `newPopup` the window's one popup, replacing the last.
  void SetPopup(std::shared_ptr<Popup> newPopup);

  std::array<std::shared_ptr<ScrollView>, 4> currencyViews;
  std::array<std::shared_ptr<GridView>, 2> bagGrids;
  int32_t selectedGrid = 0;
  std::shared_ptr<Button> sortButton;
  std::shared_ptr<Button> securityButton;
  std::vector<std::shared_ptr<Item>> bagItems;
  std::vector<std::u16string> extraTabLabels;

 protected:
  // Runs the base filter's packing for a derived window: the eligible bag items from index 0, in
  // bag order; the rest of the array of the bag's length stays empty.
  void PackBagItems(const std::function<bool(const Item&)>& eligible);

 private:
  void PaintBagGrid(Graphics& g);
  void PaintExtensionGrid(Graphics& g);
  void PaintMoney(Graphics& g);
  void OnMoneyViewClick(MoneyViewIndex view);
  void OpenItemPopup(const TouchRegion& region, const std::shared_ptr<GridView>& grid,
                     const std::shared_ptr<Item>& item);
  void CheckBag();

  int32_t bagGridRows = 0;
  int32_t extensionGridRows = 0;
  // The grid shows the bag itself (the base RefreshBagItems ran), not a filtered list: it follows
  // every cell the server changes.
  bool showsWholeBag = false;
  // Reused each paint: what the first pass showed and what the filter left out.
  std::vector<Item*> shownItems;
  std::vector<std::shared_ptr<Item>> leftOutItems;
  std::vector<LeftOutCell> leftOutCells;
};

// The bag alone.
class BagWindow : public BagTabWindow {
 public:
  explicit BagWindow(MainScreen* screen) : BagTabWindow(screen, {}) {}
};

// A window over the extension-bag slots; nothing opens it.
class BagExpandWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  const std::shared_ptr<GridView>& ExpandItemGrid() const { return expandItemGrid; }

  std::shared_ptr<GridView> expandItemGrid;
};

// Bag-tab windows build through this: construct, then Init.
template <class TWindow, class... Args>
std::shared_ptr<TWindow> MakeBagTabWindow(Args&&... args) {
  auto window = std::make_shared<TWindow>(std::forward<Args>(args)...);
  window->Init();
  return window;
}

}  // namespace Nuvero::Game
