/*
 * Keeps both offers and the state of each side, and drives the trade from opening to agreement.
 * The player's presses go through LockOrAgree, while TakePartnerLock, TakePartnerAgree and
 * EndByServer bring in the server's news. Both paths meet in the two state fields and
 * agreeEnableTime, which Update reads each time to set the lock button. EndByServer has to run
 * before the window closes, because OnClose looks at its flag to choose between giving the items
 * back and leaving them.
 */
#include "features/shops/TradeWindow.h"

#include <exception>
#include <limits>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/shops/TradeSilverWindow.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t ButtonStyle = -8;
constexpr int32_t ReturnSilverStyle = 288;
// Four columns of 32 make a side of 128; three rows fill 96 of it.
constexpr int32_t OfferGridSide = TradeWindow::OfferColumns * TradeWindow::OfferCellSize;
constexpr int32_t MyGridX = 7;
constexpr int32_t PartnerGridX = 167;
constexpr int32_t GridTopOffset = 16;
}  // namespace

TradeWindow::TradeWindow(MainScreen* screen, std::u16string partner)
    : BagTabWindow(screen, std::vector<std::u16string>{Caption::trade}),
      myOfferItems(OfferCells),
      partnerOfferItems(OfferCells),
      partnerName(std::move(partner)),
      agreeEnableTime(Utils::Time() + OpeningWaitMillis) {}

void TradeWindow::Init() {
  BagTabWindow::Init();
  lockButton = AddButton(width / 2 - 29, height - 31, Caption::lockLabel, this, LockAction, ButtonStyle);
  transferSilverButton =
      AddButton(width - 70, height - 33, Caption::transferSilver, this, SilverAction, ButtonStyle);
  const int32_t top = GetContentTop() + GridTopOffset;
  myOfferGrid = std::make_shared<GridView>(1, MyGridX, top, OfferGridSide, OfferGridSide, cellSize, OfferRows,
                                           OfferColumns);
  partnerOfferGrid = std::make_shared<GridView>(1, PartnerGridX, top, OfferGridSide, OfferGridSide, cellSize,
                                                OfferRows, OfferColumns);
  // Shares SilverAction with the transfer button; OnClick tells the two apart by the selected tab.
  returnSilverButton = AddButton(112, 145, u"", this, SilverAction, ReturnSilverStyle);
  AddTabControl(returnSilverButton, TradeTab);
  AddTabControl(lockButton, TradeTab);
  AddTabControl(transferSilverButton, GetLastTabIndex());
  // Comes last, since SelectTab adds or removes buttons that must exist by then.
  SelectTab(TradeTab);
}

void TradeWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  // Taken off at each switch and put back just for the bag tab with an open offer, so it does not
  // return once the offer is locked.
  if (transferSilverButton) RemoveControl(transferSilverButton);
  if (tabIndex != GetLastTabIndex()) return;
  if (myTradeState == OfferOpen && transferSilverButton) AddControl(transferSilverButton);
  // Neither sorting nor the security code from here: either would move the offered cells.
  if (sortButton) RemoveControl(sortButton);
  if (securityButton) RemoveControl(securityButton);
}

void TradeWindow::Update() {
  BagTabWindow::Update();
  if (GetCurrentTab() == TradeTab) {
    if (myTradeState > OfferOpen) {
      if (returnSilverButton) RemoveControl(returnSilverButton);
      if (transferSilverButton) RemoveControl(transferSilverButton);
    }
    if (myOfferGrid) myOfferGrid->UpdateScroll();
    if (partnerOfferGrid) partnerOfferGrid->UpdateScroll();
  }
  // While the own offer is open the button keeps its lock label and stays usable, whatever the
  // partner has done.
  if (myTradeState == OfferOpen || !lockButton) return;
  if (partnerTradeState >= OfferLocked) {
    const bool waiting = Utils::Time() + AgreeLeadMillis < agreeEnableTime;
    lockButton->text = LockButtonWaitText();
    lockButton->SetDisabled(waiting);
  } else {
    lockButton->SetDisabled(true);
  }
  // Overrides the choice above: after agreeing there is nothing left to press, even with the wait
  // over.
  if (myTradeState > OfferLocked) lockButton->SetDisabled(true);
}

std::u16string TradeWindow::LockButtonWaitText() const {
  const int64_t now = Utils::Time();
  if (now + AgreeLeadMillis >= agreeEnableTime) return Caption::agree;
  // With 6000 ms left this shows 6, and with 1001 ms left it shows 1; at 1000 ms the line above
  // has already switched to the agree label, so 0 does not appear.
  return Utils::ReplaceAll(Caption::waitSecondsFormat, DecimalParser::ToText((agreeEnableTime - now) / 1000));
}

void TradeWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetCurrentTab() != TradeTab) return;
  if (myOfferGrid) regions.push_back(myOfferGrid->CreateRegion(OwnGridAction, this));
  if (partnerOfferGrid) regions.push_back(partnerOfferGrid->CreateRegion(PartnerGridAction, this));
}

void TradeWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  BagTabWindow::OnClick(region, x, y);
  const int32_t id = region.actionId;
  if (IsBagTabSelected()) {
    if (id == SilverAction && myTradeState == OfferOpen) {
      auto* owner = screen != nullptr ? screen : Screen();
      if (owner) owner->OpenWindow(std::make_shared<TradeSilverWindow>(owner, this));
    }
    return;
  }
  if (id == LockAction) {
    LockOrAgree();
  } else if (id == SilverAction) {
    ReturnSilver();
  } else if (id == OwnGridAction) {
    OnOfferCellClick(region, myOfferGrid, myOfferItems, OwnOfferSide);
  } else if (id == PartnerGridAction) {
    OnOfferCellClick(region, partnerOfferGrid, partnerOfferItems, PartnerOfferSide);
  }
}

void TradeWindow::OnOfferCellClick(const TouchRegion& region, const std::shared_ptr<GridView>& grid,
                                   const std::vector<std::shared_ptr<Item>>& items, int32_t side) {
  if (!grid) return;
  // The side and the other grid's selection change before the cell is checked, so a press on an
  // empty cell also clears the highlight across the grids.
  selectedOfferSide = side;
  // One selected cell across both grids.
  auto& other = side == OwnOfferSide ? partnerOfferGrid : myOfferGrid;
  if (other) other->selectedIndex = -1;
  const int32_t cell = grid->selectedIndex;
  // Offers keep their gaps: an empty cell is a null entry, not a missing one.
  if (cell < 0 || static_cast<size_t>(cell) >= items.size() || !items[static_cast<size_t>(cell)]) return;
  TouchRegion cellRegion = region;
  cellRegion.scrollView = grid;
  if (auto info = SizedEntity::ShowItemInfoForRegion(cellRegion, this, items[static_cast<size_t>(cell)]))
    SetPopup(info);
}

void TradeWindow::LockOrAgree() {
  try {
    if (myTradeState == OfferOpen) {
      // The state moves on before the request goes out, so a second press falls into the agree
      // branch and does not send the lock twice.
      myTradeState = OfferLocked;
      // The side that locks second starts the new wait; TakePartnerLock does the same when the
      // partner is second.
      if (partnerTradeState >= OfferLocked) agreeEnableTime = Utils::Time() + LockedWaitMillis;
      GameService::LockTradeOffer(myOfferedSilver, myOfferItems);
    } else if (myTradeState == OfferLocked) {
      // One threshold for the button and the press: agreeing is taken once the button reads "Đồng ý".
      if (partnerTradeState < OfferLocked || Utils::Time() + AgreeLeadMillis < agreeEnableTime) return;
      myTradeState = OfferAgreed;
      GameService::ConfirmTrade();
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TradeWindow.LockOrAgree");
  }
}

void TradeWindow::ReturnSilver() {
  // A locked offer has already been sent with its silver, so it can no longer be lowered here.
  if (myTradeState != OfferOpen || myOfferedSilver < 1) return;
  if (auto player = Character::GetInstance()) player->bac += myOfferedSilver;
  // Cleared after the payback, so that a repeated press returns nothing more.
  myOfferedSilver = 0;
}

bool TradeWindow::AddOfferedSilver(int64_t amount) {
  // Summed in 64 bits so the limit can be tested before narrowing: 2,000,000,000 plus 200,000,000
  // is refused instead of turning negative.
  const int64_t total = static_cast<int64_t>(myOfferedSilver) + amount;
  if (amount < 1 || total > std::numeric_limits<int32_t>::max()) return false;
  myOfferedSilver = static_cast<int32_t>(total);
  return true;
}

void TradeWindow::TakePartnerLock(int32_t silver, std::vector<std::shared_ptr<Item>> items) {
  partnerTradeState = OfferLocked;
  partnerOfferedSilver = silver;
  // Gives the grid its twelve entries: five items are padded with seven nulls, and a longer list
  // is cut.
  items.resize(OfferCells);
  partnerOfferItems = std::move(items);
  if (partnerOfferGrid) partnerOfferGrid->selectedIndex = -1;
  if (myTradeState >= OfferLocked) agreeEnableTime = Utils::Time() + LockedWaitMillis;
}

void TradeWindow::EndByServer() {
  endedByServer = true;
  for (auto& item : myOfferItems) item.reset();
}

void TradeWindow::OnClose() {
  BagTabWindow::OnClose();
  // The base class has closed by now in both cases; only the give-back and the cancel request
  // depend on who ended the trade.
  if (endedByServer) return;
  for (auto& item : myOfferItems) PutBackInBag(item);
  try {
    GameService::CancelTrade();
  } catch (const std::exception& error) {
    Utils::Println(error, "TradeWindow.OnClose");
  }
}

}  // namespace Nuvero::Game
