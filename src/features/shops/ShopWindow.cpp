/*
 * Runs a shop's category strip and the item grids under it. The constructor looks the shop type up
 * in a fixed table and turns it into tab labels, one shop type per label and an opening category.
 * Init has to follow: it builds the strip and fills the opening category from the page GameScreen
 * already holds. Choosing a category goes through RequestTabItems, which updates shopType and
 * sends for a page if the category is still unfilled. Painting, touch regions and clicks work on
 * the selected category and leave its grid alone while it loads.
 */
#include <algorithm>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/ShopWindows.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// How a row of the shop table makes its categories.
enum class CategoryKind {
  // One category per type of the row, in the row's order.
  TypesOfTheRow,
  // The five elements, each backed by the shop type itself.
  Elements,
};

// A group of shops that share one category strip. The labels are pointed at, not copied, so a
// window takes the captions as they stand when it is constructed.
struct ShopTypeRow {
  std::vector<int8_t> types;
  CategoryKind kind;
  const std::vector<std::u16string>* labels;
  int32_t tabWidth;
};

std::vector<int8_t> ElementShopTypes() {
  std::vector<int8_t> types;
  // Keeps 25 of the 29 values from 8 to 36. 18, 19 and 30 belong to another row of ShopTypeTable,
  // and leaving out 31 makes RowOf return null for it.
  for (int8_t t = 8; t <= 36; ++t) {
    if (t != 18 && t != 19 && t != 30 && t != 31) types.push_back(t);
  }
  return types;
}

// Every shop type that has a shop window. The gold shop's types (6, 7, 39, 40, 105) have their own
// window; 31 is never sent as a page.
const std::vector<ShopTypeRow>& ShopTypeTable() {
  static const std::vector<ShopTypeRow> rows{
      {{0, 1}, CategoryKind::TypesOfTheRow, &Caption::silverTypes, 87},
      {{2, 3}, CategoryKind::TypesOfTheRow, &Caption::silverTypes, 87},
      {{4, 5}, CategoryKind::TypesOfTheRow, &Caption::silverTypes, 87},
      {{18, 30, 19, 37, 38}, CategoryKind::TypesOfTheRow, &Caption::specialEquipCategories, 57},
      {ElementShopTypes(), CategoryKind::Elements, &Caption::elementNames, 57},
  };
  return rows;
}

const ShopTypeRow* RowOf(int32_t type) {
  for (const auto& row : ShopTypeTable()) {
    // No type stands in two rows, so the first match is the only one. The pointer stays valid
    // because the table is static.
    if (std::find(row.types.begin(), row.types.end(), type) != row.types.end()) return &row;
  }
  return nullptr;
}

// The weapon shops open a single silver category for a page without an element.
bool HasSilverFallback(int32_t type) {
  return type == 8 || type == 20;
}

const std::vector<std::shared_ptr<Item>>& LastPage() {
  // Gives the returned reference something lasting to refer to when there is no game screen.
  static const std::vector<std::shared_ptr<Item>> none;
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->shopItems : none;
}

constexpr int32_t TutorialTask = 3;

}  // namespace

bool ShopWindow::IsShopType(int32_t type) {
  return RowOf(type) != nullptr;
}

bool ShopWindow::IsElementShop(int32_t type) {
  const auto* row = RowOf(type);
  return row != nullptr && row->kind == CategoryKind::Elements;
}

ShopWindow::ShopWindow(MainScreen* screen, int8_t type, const std::u16string& tabTitle, int32_t initialTab)
    : BagTabWindow(screen, {tabTitle}), shopType(type) {
  const auto* row = RowOf(type);
  // An unknown type leaves tabLabels empty. Init then builds no strip, and painting, updating and
  // touch handling stop at their categoryTabs checks.
  if (row == nullptr) return;
  categoryTabWidth = row->tabWidth;
  if (row->kind == CategoryKind::Elements) {
    if (initialTab < 0 && HasSilverFallback(type)) {
      tabLabels = Caption::silverTabs;
      initialTab = 0;
    } else {
      tabLabels = *row->labels;
    }
    // Element categories share one shop type and differ by the element sent with the request, so
    // the type is repeated for each label. The opening tab can still be negative here; Init clamps
    // it.
    tabShopTypes.assign(tabLabels.size(), type);
    openingCategory = initialTab;
  } else {
    tabLabels = *row->labels;
    tabShopTypes = row->types;
    tabShopTypes.resize(tabLabels.size(), type);
    // The type's place in its row picks the category and initialTab is ignored: type 19 in {18,
    // 30, 19, 37, 38} opens category 2. RowOf has already found the type in this row, so the
    // search cannot miss.
    openingCategory =
        static_cast<int32_t>(std::find(row->types.begin(), row->types.end(), type) - row->types.begin());
  }
}

void ShopWindow::Init() {
  BagTabWindow::Init();
  hasFooterBar = false;
  if (tabLabels.empty()) return;
  categoryTabs =
      std::make_shared<TabBar>(std::make_shared<OptionList>(CategoryStripAction, tabLabels), 5,
                               GetContentTop(), width - 10, CategoryStripHeight, categoryTabWidth, this);
  ResetTabs(tabLabels.size());
  // The early return for empty labels keeps the upper bound at 0 or more, as std::clamp needs.
  // With five labels, -1 becomes 0 and 7 becomes 4.
  categoryTabs->SelectTab(std::clamp(openingCategory, 0, static_cast<int32_t>(tabLabels.size()) - 1));
  // Filling comes before asking: if the held page fills the category, RequestTabItems updates
  // shopType but does not send for that page again.
  SetTabItems(SelectedCategory());
  RequestTabItems();
}

int32_t ShopWindow::SelectedCategory() const {
  return categoryTabs && categoryTabs->tabs ? categoryTabs->tabs->selectedIndex : 0;
}

bool ShopWindow::ShowsShopType(int32_t type) const {
  return std::find(tabShopTypes.begin(), tabShopTypes.end(), type) != tabShopTypes.end();
}

std::shared_ptr<GridView> ShopWindow::CategoryGrid() const {
  return GridOf(SelectedCategory());
}

const std::vector<std::shared_ptr<Item>>& ShopWindow::CategoryItems() const {
  return ItemsOf(SelectedCategory());
}

const std::vector<std::shared_ptr<Button>>& ShopWindow::CategoryBuyButtons() const {
  return ButtonsOf(SelectedCategory());
}

void ShopWindow::SetTabItems(int32_t tabIndex) {
  // A page for another category while the selected one is filled is dropped: that category stays
  // loading and is asked for again when it is chosen.
  if (!HasTab(tabIndex) || IsTabFilled(SelectedCategory())) return;
  FillTab(tabIndex, LastPage(), this, GetContentTop() + CategoryStripHeight + 2);
}

void ShopWindow::RequestTabItems() {
  selectedItemIndex = -1;
  buyItemIndex = -1;
  const int32_t category = SelectedCategory();
  if (!HasTab(category)) return;
  // Set before the filled check, because the buy dialog and the tutorial read shopType even when
  // no request goes out.
  shopType = tabShopTypes[static_cast<size_t>(category)];
  if (IsTabFilled(category)) return;
  isTabLoading[static_cast<size_t>(category)] = true;
  if (IsElementShop(shopType)) {
    // The request counts elements from 1 while categories count from 0, so category 2 asks for
    // element 3.
    GameScreen::OpenFuncWithElement(shopType, category + 1);
  } else {
    GameScreen::OpenFunc(shopType);
  }
}

void ShopWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  // Coming back to the shop page asks again for a category that was left unfilled.
  if (!categoryTabs || GetSelectedTab() != 0) return;
  categoryTabs->SelectTab(SelectedCategory());
  RequestTabItems();
}

void ShopWindow::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  if (!categoryTabs || !IsShopPageSelected()) return;
  categoryTabs->Paint(g);
  if (IsCategoryLoading()) return;
  PaintTab(g, *this, SelectedCategory(), selectedItemIndex);
}

void ShopWindow::Update() {
  BagTabWindow::Update();
  if (!categoryTabs || !IsShopPageSelected()) return;
  categoryTabs->Update();
  if (IsCategoryLoading()) return;
  UpdateTab(SelectedCategory());
  const auto game = GameScreen::GetInstanceOrNull();
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // The pointer is tied to the category as well as the task, since shopType follows the strip.
  if (!game || !pointer || game->taskId != TutorialTask || (shopType != 4 && shopType != 5)) return;
  pointer->isVisible = true;
  if (game->idStep == 0) {
    pointer->PointTo(GetScreenX() + 80, GetScreenY() + 80);
  } else if (game->idStep == 1) {
    pointer->PointTo(GetScreenX() + width - 10, GetScreenY() + 10);
  }
}

void ShopWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (!categoryTabs || !IsShopPageSelected()) return;
  if (!IsCategoryLoading())
    AddCellRegions(SelectedCategory(), FirstBuyAction, FirstSlotAction, this, regions);
  // Added even during loading, so the player can move to another category while a page is awaited.
  regions.push_back(categoryTabs->CreateTouchRegion());
  if (IsCategoryLoading()) return;
  if (const auto grid = CategoryGrid()) regions.push_back(grid->CreateRegion(GridAction, this));
}

void ShopWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  BagTabWindow::OnClick(region, x, y);
  if (!categoryTabs || !IsShopPageSelected()) return;
  selectedItemIndex = -1;
  buyItemIndex = -1;
  const int32_t id = region.actionId;
  const auto count = static_cast<int32_t>(CategoryItems().size());
  if (!IsCategoryLoading()) {
    // Slot ids start at 3000 and buy ids at 2000, so item 5 gives 3005 or 2005. The bound by the
    // item count keeps an id past the list from reaching OpenItemInfo or OpenBuyDialog, and the
    // buy range also ends where the slot range begins.
    if (id >= FirstSlotAction && id < FirstSlotAction + count) {
      OpenItemInfo(id - FirstSlotAction);
      return;
    }
    if (id >= FirstBuyAction && id < FirstBuyAction + count && id < FirstSlotAction) {
      OpenBuyDialog(id - FirstBuyAction);
      return;
    }
  }
  if (id == CategoryStripAction && categoryTabs->tabStrip && categoryTabs->tabStrip->selectedIndex >= 0 &&
      categoryTabs->tabStrip->selectedIndex < static_cast<int32_t>(tabLabels.size())) {
    // The touched tab must become the selected one first, because RequestTabItems reads the
    // selection to choose the page.
    categoryTabs->SelectTab(categoryTabs->tabStrip->selectedIndex);
    RequestTabItems();
  }
}

void ShopWindow::OpenItemInfo(int32_t k) {
  const auto grid = CategoryGrid();
  const auto& buttons = CategoryBuyButtons();
  if (!grid || static_cast<size_t>(k) >= buttons.size()) return;
  selectedItemIndex = k;
  const auto& button = *buttons[static_cast<size_t>(k)];
  // Buttons are placed in the grid's scrolled content, so the scroll offset is taken off to get
  // the place in the window. With the grid at y 50, a button at 60 and a scroll of 20, the anchor
  // is 50 + 60 - 20 - 9 = 81.
  if (auto info = SizedEntity::ShowItemInfo(this, grid->cx + button.cx - 5,
                                            grid->cy + button.cy - grid->scrollOffset - 9,
                                            ShopTabGrid::SlotSize, CategoryItems()[static_cast<size_t>(k)])) {
    SetPopup(info);
  }
}

void ShopWindow::OpenBuyDialog(int32_t k) {
  // Indexed without a check of its own: k must be below the item count, which OnClick ensures. An
  // empty entry opens nothing and leaves buyItemIndex at -1.
  const auto& item = CategoryItems()[static_cast<size_t>(k)];
  if (!item) return;
  buyItemIndex = k;
  MainScreen* owner = Screen();
  if (owner != nullptr) owner->OpenWindow(std::make_shared<BuyItemWindow>(owner, item, shopType));
}

}  // namespace Nuvero::Game
