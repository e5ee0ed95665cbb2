/*
 * Runs the market tab of a bag window: a buy list with filter, sorting and paging, and a sell form
 * beside the player's own listings. The listings come from the lists held by GameScreen, and
 * RebuildRows turns them into rows with a button and a small scroll view each. BindCurrentList
 * points four pointers at the rows of the chosen inner tab; updating, touch regions and clicks go
 * through them, so it must follow a change of that tab. Row clicks arrive as action ids with the
 * row number added, and a purchase passes through a confirm dialog whose answer comes back to
 * OnClick.
 */
#include "features/shops/MarketWindow.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t MarketTab = 0;
constexpr int32_t WhiteColor = -1;
constexpr int32_t DropDown = 0;
constexpr int32_t DropUp = 1;
constexpr int32_t InnerTabWidth = 84;
constexpr int32_t ListX = 100;
constexpr int32_t ListY = 72;
constexpr int32_t ListHeight = 136;
constexpr int32_t RowButtonX = 164;
constexpr int32_t RowButtonY = 6;
constexpr int32_t RowButtonStyle = -5;
constexpr int32_t RowButtonWidth = 26;
constexpr int32_t RowButtonHeight = 20;
// The row's item slot, from its buy button.
constexpr int32_t SlotFromButtonLeft = 161;
constexpr int32_t SlotFromButtonRight = 133;
constexpr int32_t SlotFromButtonTop = 4;
constexpr int32_t SlotFromButtonBottom = 24;
// Has to agree with the four offsets above: 161 - 133 across and 4 + 24 down both give 28. With
// the button at x 164, the slot starts 3 into the row.
constexpr int32_t SlotSize = 28;
constexpr int32_t PopupFromButtonX = 131;
constexpr int32_t SortRadioX = 10;
constexpr int32_t SortRadioFirstY = 111;
constexpr int32_t SortRadioStep = 19;
constexpr int32_t MirroredImage = -360;

struct PageButton {
  int32_t x;
  int32_t action;
  int32_t style;
  bool mirrored;
};
// Init walks this table by the size of pageButtons, so it needs at least as many entries. First
// and last share one style, as do previous and next; the two that point back are told apart by
// mirroring.
constexpr PageButton PageButtons[4] = {{146, MarketWindow::FirstPageAction, 287, true},
                                       {171, MarketWindow::PreviousPageAction, 286, true},
                                       {218, MarketWindow::NextPageAction, 286, false},
                                       {243, MarketWindow::LastPageAction, 287, false}};

// Returns a reference, so the empty result is a static that outlives the call. An index that is
// negative or past the end gives no labels instead of failing.
const std::vector<std::u16string>& CategoryLabels() {
  static const std::vector<std::u16string> none;
  const auto& data = DataCenter::GetInstance();
  const auto index = data.treoChoIndex;
  if (index < 0 || static_cast<size_t>(index) >= data.dataTreoCho.size()) return none;
  return data.dataTreoCho[static_cast<size_t>(index)];
}

int64_t PlayerSilver() {
  const auto player = Character::GetInstance();
  return player ? player->bac : 0;
}

}  // namespace

// Tabs from the caller replace the default one and are not added to it. The code below treats
// index 0 as the market, so the first tab passed in has to be the market tab.
MarketWindow::MarketWindow(MainScreen* owner, std::vector<std::u16string> extraTabs)
    : BagTabWindow(owner,
                   extraTabs.empty() ? std::vector<std::u16string>{Caption::market} : std::move(extraTabs)) {}

void MarketWindow::Init() {
  BagTabWindow::Init();
  selectedListingIndex = -1;
  SetWindowSize(WindowWidth, WindowHeight + HeightExtra);
  const auto game = GameScreen::GetInstanceOrNull();
  // Drops listings left from an earlier opening, so the lists start empty until answers to the
  // requests at the end of Init arrive.
  if (game) {
    game->marketListings.clear();
    game->myMarketListings.clear();
  }
  const int32_t top = GetContentTop();
  marketTabs = std::make_shared<TabBar>(std::make_shared<OptionList>(InnerTabsAction, Caption::buySellTabs),
                                        4, top, width - 8, 0, InnerTabWidth, this);

  // The buy list's filters and paging.
  std::vector<std::shared_ptr<UiControl>> buyControls;
  comboBoxes[0] = AddComboBox(10, 73, 85, 7, std::make_shared<OptionList>(FilterAction, CategoryLabels()),
                              this, DropDown);
  comboBoxes[0]->notifyOnSelect = true;
  buyControls.push_back(comboBoxes[0]);
  // Starts from the mode kept in GameScreen, so the sort order chosen earlier is still selected
  // when the window is opened again.
  sortOrderGroup = std::make_shared<RadioGroup>(FilterAction, game ? game->marketSortMode : 0);
  // The position in this array is the sort mode sent to the server, so reordering the labels would
  // change what each radio button asks for.
  const std::u16string* sortLabels[SortOrderCount] = {&Caption::newest,     &Caption::priceColumn,
                                                      &Caption::itemType,   &Caption::saleTime,
                                                      &Caption::sellerName, &Caption::itemLevel};
  sortOrderButtons.clear();
  for (int32_t i = 0; i < SortOrderCount; ++i) {
    auto radio =
        AddRadioButton(SortRadioX, SortRadioFirstY + i * SortRadioStep, *sortLabels[i], this, sortOrderGroup);
    buyControls.push_back(radio);
    sortOrderButtons.push_back(std::move(radio));
  }
  const int32_t pageY = GetContentHeight() + 14;
  for (size_t i = 0; i < pageButtons.size(); ++i) {
    const auto& spec = PageButtons[i];
    pageButtons[i] = AddButton(spec.x, pageY, u"", this, spec.action, spec.style);
    if (spec.mirrored) pageButtons[i]->imageTransform = MirroredImage;
    buyControls.push_back(pageButtons[i]);
  }
  CreateBuyListViews();
  sellItemSlot = std::make_shared<ScrollView>(0, 11, top + 32, SlotSize, SlotSize, SlotSize, 1);

  // The sell form.
  std::vector<std::shared_ptr<UiControl>> sellControls;
  sellButton = AddButton(45, 64, Caption::sell, this, SellAction, 15);
  sellButton->SetSize(45, 22);
  sellControls.push_back(sellButton);
  sellPriceInput = std::make_shared<CurrencyTextBox>(10, 105, 80, u"", this, 0, 0, 0);
  // This box is constructed directly and not through one of the Add helpers, so it has to be added
  // to the window by hand.
  AddControl(sellPriceInput);
  sellControls.push_back(sellPriceInput);
  comboBoxes[1] =
      AddComboBox(10, 165, 80, DurationCount,
                  std::make_shared<OptionList>(DurationAction, Caption::saleDurations), this, DropUp);
  comboBoxes[1]->notifyOnSelect = true;
  comboBoxes[1]->SetSelectedIndex(0);
  sellControls.push_back(comboBoxes[1]);
  CreateMyListingViews();

  // Every control of the two groups is registered twice: with the inner tab it belongs to, 0 for
  // buying and 1 for selling, and with the outer market tab.
  for (const auto& control : buyControls) {
    marketTabs->AddTabControl(control, 0);
    AddTabControl(control, MarketTab);
  }
  for (const auto& control : sellControls) {
    marketTabs->AddTabControl(control, 1);
    AddTabControl(control, MarketTab);
  }
  // Needs marketTabs and the registrations above, because the override selects the inner tab and
  // binds the current list from them. The requests follow once the filters they read exist.
  SelectTab(MarketTab);
  RequestListings();
  RequestMyListings();
}

// Serves as the filter for the bag tab, so a locked item, or one whose expiry is anything but -1,
// is not offered for sale.
bool MarketWindow::CanSell(const Item& item) {
  return !item.isLock && item.expiry == -1;
}

void MarketWindow::RefreshBagItems() {
  PackBagItems(CanSell);
}

int32_t MarketWindow::GetMarketTab() const {
  return marketTabs && marketTabs->tabs ? marketTabs->tabs->selectedIndex : 0;
}

// The pointers refer to the member containers and view pointers, not to their contents, so a
// rebuild that replaces rows or the view is seen without binding again. An inner tab index other
// than 0 or 1 leaves the previous binding in place.
void MarketWindow::BindCurrentList() {
  if (!marketTabs) return;
  const int32_t tab = GetMarketTab();
  if (tab == 1) {
    currentList = &ownListings;
    currentListView = &myListingView;
    currentButtonViews = &myListingButtonViews;
    currentButtons = &myListingButtons;
  } else if (tab == 0) {
    currentList = &listings;
    currentListView = &buyListView;
    currentButtonViews = &buyButtonViews;
    currentButtons = &buyButtons;
  }
}

// Copies the shared pointers of source, so the rows stay as they are when the source list changes,
// until the next rebuild. Rows, views and buttons share one index, and the other methods rely on
// that.
void MarketWindow::RebuildRows(const std::vector<std::shared_ptr<MarketListing>>& source,
                               std::vector<std::shared_ptr<MarketListing>>& rows,
                               std::shared_ptr<ScrollView>& view,
                               std::vector<std::shared_ptr<NestedScrollView>>& views,
                               std::vector<std::shared_ptr<Button>>& buttons) {
  rows = source;
  const auto count = static_cast<int32_t>(rows.size());
  // The row views below receive a raw pointer to this view, so it is created first, and replacing
  // it means replacing all of them in the same call.
  view = std::make_shared<ScrollView>(1, ListX, ListY, width - 104, ListHeight, RowHeight, count);
  views.clear();
  buttons.clear();
  for (int32_t r = 0; r < count; ++r) {
    // These buttons are not added to the window as controls; Update drives them and AddRowRegions
    // makes them touchable. Their y is counted from the top of the unscrolled list.
    auto button = std::make_shared<Button>(RowButtonX, r * RowHeight + RowButtonY, 0, 0, u"", this,
                                           FilterAction, RowButtonStyle);
    button->SetSize(RowButtonWidth, RowButtonHeight);
    views.push_back(std::make_shared<NestedScrollView>(1, 0, 0, button->width, button->height, button->height,
                                                       1, view.get()));
    buttons.push_back(std::move(button));
  }
}

// Without a game screen the static empty list is used, which still gives a view with zero rows and
// not a null one.
void MarketWindow::CreateBuyListViews() {
  static const std::vector<std::shared_ptr<MarketListing>> none;
  const auto game = GameScreen::GetInstanceOrNull();
  RebuildRows(game ? game->marketListings : none, listings, buyListView, buyButtonViews, buyButtons);
  BindCurrentList();
}

void MarketWindow::CreateMyListingViews() {
  static const std::vector<std::shared_ptr<MarketListing>> none;
  const auto game = GameScreen::GetInstanceOrNull();
  RebuildRows(game ? game->myMarketListings : none, ownListings, myListingView, myListingButtonViews,
              myListingButtons);
  BindCurrentList();
}

// A selection of -1, meaning no choice, is sent as category 0; SelectedSortOrder treats the radio
// group in the same way.
int32_t MarketWindow::SelectedCategory() const {
  return comboBoxes[0] && comboBoxes[0]->options ? std::max(comboBoxes[0]->options->selectedIndex, 0) : 0;
}

int32_t MarketWindow::SelectedSortOrder() const {
  return sortOrderGroup ? std::max(sortOrderGroup->GetSelectedIndex(), 0) : 0;
}

// The fees run parallel to the duration options, so both must keep the same order and length. An
// index outside the table falls back to the first fee.
int32_t MarketWindow::SelectedDurationFee() const {
  const int32_t index = comboBoxes[1] && comboBoxes[1]->options ? comboBoxes[1]->options->selectedIndex : 0;
  if (index < 0 || index >= DurationCount) return durationFees[0];
  return durationFees[static_cast<size_t>(index)];
}

// Takes the sort mode from GameScreen and not from the radio group, so OnAction has to store a new
// choice there before it calls this.
void MarketWindow::RequestListings() {
  try {
    const auto game = GameScreen::GetInstanceOrNull();
    GameService::RequestMarketListings(SelectedCategory(), game ? game->marketSortMode : 0, currentPage);
  } catch (const std::exception& error) {
    Utils::Println(error, "MarketWindow.RequestListings");
  }
}

// Asks for a page without storing it: currentPage keeps its value here, whether or not the request
// goes out.
void MarketWindow::RequestListingPage(int32_t page) {
  try {
    GameService::RequestMarketListings(SelectedCategory(), SelectedSortOrder(), page);
  } catch (const std::exception& error) {
    Utils::Println(error, "MarketWindow.RequestListingPage");
  }
}

void MarketWindow::RequestMyListings() {
  try {
    GameService::RequestMyMarketListings();
  } catch (const std::exception& error) {
    Utils::Println(error, "MarketWindow.RequestMyListings");
  }
}

void MarketWindow::Toast(const std::u16string& text, int32_t color) {
  auto* owner = screen != nullptr ? screen : Screen();
  if (owner != nullptr) owner->ShowMessage(text, color);
}

// Runs twice for one purchase. The first call, with askConfirm set, checks the silver, remembers
// the listing and opens the dialog; the answer reaches OnClick, which calls again without asking.
// The silver is checked again then because the balance may have changed in between. A price equal
// to the balance is accepted.
void MarketWindow::SendBuy(bool askConfirm, std::shared_ptr<MarketListing> listing) {
  if (!listing) return;
  try {
    if (PlayerSilver() < listing->price) {
      Toast(Caption::notEnoughSilverToBuy, RefusalColor);
      return;
    }
    if (askConfirm) {
      // The item or its template may be missing; the question is then asked with an empty name.
      const auto templ = listing->item ? listing->item->GetItemTemplate() : nullptr;
      const std::u16string text = Caption::confirmBuyItemPrefix + (templ ? templ->name : u"") +
                                  Caption::withPriceInfix + DecimalParser::ToText(listing->price) +
                                  Caption::silverQuestionSuffix;
      // The dialog is given only an action id, so the listing is remembered here. The shared
      // pointer keeps it alive even if the rows are rebuilt while the dialog is open.
      pendingBuyListing = listing;
      auto* owner = screen != nullptr ? screen : Screen();
      if (owner != nullptr) owner->ShowConfirmDialog(text, ConfirmBuyAction, this);
      return;
    }
    GameService::BuyMarketListing(listing->listingId);
  } catch (const std::exception& error) {
    Utils::Println(error, "MarketWindow.SendBuy");
  }
}

void MarketWindow::SendAdvertise(bool askConfirm, std::shared_ptr<MarketListing> listing) {
  // Stored before the null check, so a call without a listing also clears the one remembered
  // before.
  pendingAdvertListing = listing;
  if (!listing) return;
  try {
    if (askConfirm) {
      auto* owner = screen != nullptr ? screen : Screen();
      if (owner != nullptr)
        owner->ShowConfirmDialog(Caption::confirmPaidAdvertisement, ConfirmAdvertiseAction, this);
      return;
    }
    GameService::AdvertiseMarketListing(listing->listingId);
  } catch (const std::exception& error) {
    Utils::Println(error, "MarketWindow.SendAdvertise");
  }
}

// Reads through currentList, so a list must have been bound before. The range check covers both
// -1, for no selection, and an index left over from a longer list.
void MarketWindow::AdvertiseSelected(bool askConfirm) {
  const auto& rows = *currentList;
  if (selectedListingIndex < 0 || static_cast<size_t>(selectedListingIndex) >= rows.size()) return;
  SendAdvertise(askConfirm, rows[static_cast<size_t>(selectedListingIndex)]);
}

// The checks run in order: an item in the slot, a price of at least 1, then silver for the fee.
// The item stays in the slot after the request and is cleared in OnItemListed, so a failed send
// leaves the form as it was.
void MarketWindow::SellChosenItem() {
  if (!sellItem) {
    // Leads the player to the last tab to pick an item there; the toast says why the tab has
    // changed.
    SelectTab(GetLastTabIndex());
    Toast(Caption::chooseItemToSell, WhiteColor);
    return;
  }
  const int32_t price = sellPriceInput ? sellPriceInput->GetIntValue() : 0;
  if (price < 1) {
    Toast(Caption::invalidSellPrice, RefusalColor);
    return;
  }
  if (PlayerSilver() < SelectedDurationFee()) {
    Toast(Caption::notEnoughSilverForFee, RefusalColor);
    return;
  }
  const int32_t duration =
      comboBoxes[1] && comboBoxes[1]->options ? comboBoxes[1]->options->selectedIndex : 0;
  try {
    // The clamp turns a selection of -1 into the first duration, which matches the fee checked
    // above.
    GameService::ListMarketItem(sellItem->index, std::clamp(duration, 0, DurationCount - 1), price);
  } catch (const std::exception& error) {
    Utils::Println(error, "MarketWindow.SellChosenItem");
  }
}

void MarketWindow::ReturnSellItem() {
  PutBackInBag(sellItem);
}

void MarketWindow::OnItemListed() {
  // The item is dropped and not put back: if it stayed in the slot, closing the window would
  // return an item to the bag that is now listed for sale.
  sellItem.reset();
  if (sellPriceInput) sellPriceInput->SetText(u"");
  RequestMyListings();
  RequestListings();
  Toast(Caption::itemListedForSale, SuccessColor);
}

void MarketWindow::OnClose() {
  BagTabWindow::OnClose();
  // An item waiting in the sell slot is out of the bag, so it goes back when the window closes.
  ReturnSellItem();
}

void MarketWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  if (tabIndex != MarketTab || !marketTabs) return;
  // The inner choice is applied again after the base has switched tabs, because the controls
  // belong to both an outer and an inner tab.
  marketTabs->SelectTab(GetMarketTab());
  BindCurrentList();
}

void MarketWindow::Update() {
  BagTabWindow::Update();
  if (IsBagTabSelected()) {
    // Packs the bag again on each update while its tab is open, so changes in the bag and in what
    // may be sold show up without a separate notice.
    RefreshBagItems();
    return;
  }
  if (GetSelectedTab() != MarketTab || !marketTabs) return;
  marketTabs->Update();
  if (*currentListView) (*currentListView)->UpdateScroll();
  const auto& buttons = *currentButtons;
  const auto& views = *currentButtonViews;
  for (size_t i = 0; i < buttons.size() && i < views.size(); ++i) {
    buttons[i]->Update();
    views[i]->UpdateScroll();
    // Touches land on the small scroll view and not on the button, so the pressed look is copied
    // from the view; a pressedIndex of -1 means that nothing is held down.
    buttons[i]->forcePressed = views[i]->pressedIndex != -1;
  }
}

// Makes two regions for each fully visible row. With the list at 100, 72 and no scrolling, the
// first row's button starts at 264, 78 and ends at 290, 98, and its item slot reaches from 103, 74
// to 131, 102.
void MarketWindow::AddRowRegions(std::vector<TouchRegion>& regions) {
  const auto& list = *currentListView;
  if (!list) return;
  const auto& buttons = *currentButtons;
  const auto& views = *currentButtonViews;
  const int32_t right = list->cx + list->width, bottom = list->cy + list->height;
  const auto inside = [&](int32_t x, int32_t y) {
    return Utils::InRange(list->cx, list->cy, right, bottom, x, y);
  };
  for (size_t i = 0; i < buttons.size() && i < views.size(); ++i) {
    const auto& button = *buttons[i];
    const int32_t x = list->cx + button.cx;
    const int32_t y = list->cy + button.cy - list->scrollOffset;
    // Both corners of the button must lie inside the list. A row whose button is cut off by the
    // edge gets neither region, so it cannot be pressed through the area above or below the list.
    if (!inside(x, y) || !inside(x + button.width, y + button.height)) continue;
    const auto row = static_cast<int32_t>(i);
    // The view follows the row's scrolled position, so it has to be moved each time the regions
    // are made.
    views[i]->SetXY(x, y);
    // The row number travels inside the action id, and OnClick subtracts the same base to get it
    // back.
    regions.emplace_back(FirstRowButtonAction + row, x, y, x + button.width, y + button.height, views[i],
                         this);
    regions.emplace_back(FirstRowItemAction + row, x - SlotFromButtonLeft, y - SlotFromButtonTop,
                         x - SlotFromButtonRight, y + SlotFromButtonBottom, list, this);
  }
}

void MarketWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != MarketTab || !marketTabs) return;
  // The row regions go in ahead of the list's own region, which covers the same area.
  AddRowRegions(regions);
  regions.push_back(marketTabs->CreateTouchRegion());
  if (*currentListView) regions.push_back((*currentListView)->CreateRegion(ListAction, this));
  // The slot takes part in the sell form only, so it has no region while the buy list is shown.
  if (GetMarketTab() == 1 && sellItemSlot)
    regions.push_back(sellItemSlot->CreateRegion(SellSlotAction, this));
}

void MarketWindow::ShowListingItem(int32_t row) {
  const auto& rows = *currentList;
  const auto& list = *currentListView;
  const auto& buttons = *currentButtons;
  // The row comes from a region made earlier, and the list may have been rebuilt with fewer rows
  // since then.
  if (!list || row < 0 || static_cast<size_t>(row) >= rows.size() ||
      static_cast<size_t>(row) >= buttons.size())
    return;
  const auto& listing = rows[static_cast<size_t>(row)];
  if (!listing || !listing->item) return;
  const auto& button = *buttons[static_cast<size_t>(row)];
  // With the list at x 100 this gives 100 + 164 - 131 = 133, which is 2 to the right of the item
  // slot's edge at 131.
  const int32_t x = list->cx + button.cx - PopupFromButtonX;
  const int32_t y = list->cy + button.cy - list->scrollOffset - SlotFromButtonTop;
  if (auto info = SizedEntity::ShowItemInfo(this, x, y, SlotSize, listing->item)) SetPopup(info);
}

// An empty slot leads to the tab where an item can be chosen, and a filled one shows the item's
// details. The offset of 32 puts them 4 to the right of the slot, which is 28 wide.
void MarketWindow::OnSellSlotClick() {
  lastClickKind = ClickOwnListing;
  if (!sellItem) {
    SelectTab(GetLastTabIndex());
    Toast(Caption::chooseItemToSell, WhiteColor);
    return;
  }
  if (!sellItemSlot) return;
  if (auto info = SizedEntity::ShowItemInfo(this, sellItemSlot->cx + 32, sellItemSlot->cy, 0, sellItem))
    SetPopup(info);
}

void MarketWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  const int32_t id = region.actionId;
  // Runs before the base sees the click, so that an item waiting in the sell slot is back in the
  // bag by then.
  if (IsBagTabSelected() && id == SortAction) OnClose();
  BagTabWindow::OnClick(region, x, y);
  // Tested after the base call because that call may itself have switched tabs.
  if (GetSelectedTab() != MarketTab || IsBagTabSelected()) return;
  // Handled before the selection is reset below, so confirming a purchase leaves
  // selectedListingIndex alone; the listing comes from pendingBuyListing.
  if (id == ConfirmBuyAction) {
    SendBuy(false, pendingBuyListing);
    return;
  }
  selectedListingIndex = -1;
  // The button ids end where the item ids begin, so the two kinds stay distinct only while there
  // are fewer rows than the gap between the bases.
  if (id >= FirstRowButtonAction && id < FirstRowItemAction) {
    const int32_t row = id - FirstRowButtonAction;
    lastClickKind = ClickBuyListing;
    selectedListingIndex = row;
    const auto& rows = *currentList;
    if (static_cast<size_t>(row) < rows.size()) SendBuy(true, rows[static_cast<size_t>(row)]);
  } else if (id >= FirstRowItemAction && id < FirstRowItemAction + MaxRowItems) {
    const int32_t row = id - FirstRowItemAction;
    lastClickKind = ClickBuyListingAlt;
    selectedListingIndex = row;
    ShowListingItem(row);
  } else if (id == InnerTabsAction) {
    // The strip's selectedIndex is the tab that was touched; -1 means that none was hit, and the
    // inner tab then stays as it is.
    if (marketTabs && marketTabs->tabStrip && marketTabs->tabStrip->selectedIndex >= 0) {
      marketTabs->SelectTab(marketTabs->tabStrip->selectedIndex);
      BindCurrentList();
    }
  } else if (id == SellSlotAction) {
    OnSellSlotClick();
  } else if (id == SellAction) {
    SellChosenItem();
  } else if (id == FirstPageAction) {
    // This is the one paging button that sets currentPage itself; the others work out a page from
    // it or ask for LastPage.
    currentPage = 0;
    RequestListingPage(0);
  } else if (id == PreviousPageAction) {
    // Page 3 leads to a request for page 2, while page 0 asks for page 0 again and not for a
    // negative one.
    RequestListingPage(std::max(currentPage - 1, 0));
  } else if (id == NextPageAction) {
    RequestListingPage(currentPage + 1);
  } else if (id == LastPageAction) {
    RequestListingPage(LastPage);
  } else if (id == ConfirmAdvertiseAction) {
    SendAdvertise(false, pendingAdvertListing);
  }
}

void MarketWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  // The base call consumes data, so it must not be read after this line.
  BagTabWindow::OnAction(actionId, std::move(data), sender);
  if (actionId != FilterAction) return;
  // The category combo box and the sort radio group both report FilterAction. A page number from
  // the old filter has no meaning in the new result, so the list starts at page 0 again.
  currentPage = 0;
  const auto game = GameScreen::GetInstanceOrNull();
  if (game) game->marketSortMode = SelectedSortOrder();
  RequestListings();
}

}  // namespace Nuvero::Game
