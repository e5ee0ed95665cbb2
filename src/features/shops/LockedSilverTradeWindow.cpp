/*
 * Shows the open orders of the exchange and starts the player's own actions on them. A server
 * message enters through ReadOrders, which the constructor also calls; it replaces the orders,
 * switches the sell and cancel buttons and makes a new scroll view for the new row count. Painting
 * and touch handling work from that state until the next message. The buttons open a buy or sell
 * dialog on the owner screen or send the cancel request, and none of them edits the list locally.
 */
#include "features/shops/LockedSilverTradeWindow.h"

#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
// A seller name, an amount, a rate and one more value: the least bytes of an order.
constexpr int32_t MinOrderBytes = 2 + 4 + 4 + 4;
constexpr int32_t ButtonStyle = 15;
constexpr int32_t ButtonRise = 27;
constexpr int32_t White = -1;
constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignCentre = 2;
constexpr int32_t HeaderHeight = 28;
constexpr int32_t HeaderTextY = 13;
// The header box is 28 high and starts at the content top, so the list begins 2 below its lower
// edge.
constexpr int32_t ListGap = 30;
constexpr int32_t RowTextY = 7;
}  // namespace

LockedSilverTradeWindow::LockedSilverTradeWindow(MainScreen* ownerScreen, Message& msg)
    : FeatureWindow(ownerScreen) {
  hasFooterBar = false;
  SetWindowSize(Width, Height);
  const int32_t y = GetContentTop() + GetContentHeight() - ButtonRise;
  struct Spec {
    std::shared_ptr<Button>& button;
    int32_t x;
    int32_t w;
    const std::u16string& text;
    int32_t action;
  };
  // Each Spec holds a reference to a member pointer, so assigning spec.button fills sellButton,
  // buyButton or cancelButton itself. The cancel button's x uses width and so needs SetWindowSize
  // first: 300 - 74 puts it at 226, and it ends at 290.
  for (const Spec& spec : {Spec{sellButton, 8, 60, Caption::sellOrder, SellAction},
                           Spec{buyButton, 71, 60, Caption::buyOrder, BuyAction},
                           Spec{cancelButton, width - 74, 64, Caption::cancelTrade, CancelAction}}) {
    spec.button = AddButton(spec.x, y, spec.text, this, spec.action, ButtonStyle);
    spec.button->SetSize(spec.w, spec.button->height);
  }
  // Comes last because it enables and disables the buttons made above and sizes the list from the
  // window.
  ReadOrders(msg);
}

void LockedSilverTradeWindow::ReadOrders(Message& msg) {
  orders.clear();
  hasOwnOrder = msg.ReadBoolean();
  // Sell and cancel are opposites: an open order of the player's own blocks posting another, and
  // without one there is nothing to cancel. The buy button is not affected.
  if (sellButton) sellButton->SetDisabled(hasOwnOrder);
  if (cancelButton) cancelButton->SetDisabled(!hasOwnOrder);
  const int32_t n = msg.ReadByte();
  // An order needs at least 14 bytes, the size it has with an empty name. A count of 5 with data
  // for three orders therefore gives three rows, and a negative count gives none.
  for (int32_t i = 0; i < n && msg.Available() >= MinOrderBytes; ++i) {
    SilverTradeOrder order;
    order.sellerName = msg.ReadUTF();
    order.silverAmount = msg.ReadInt();
    order.ratePerGold = msg.ReadInt();
    order.unusedValue = msg.ReadInt();
    // A long name can pass the size check above and still use up the bytes of the numbers after
    // it, so the order is tested again before it is stored.
    if (msg.RanPastEnd()) break;
    orders.push_back(std::move(order));
  }
  // The row count is passed at construction, so the view is made anew whenever the orders change;
  // keeping the old one would leave it with the previous count.
  orderListView = std::make_shared<ScrollView>(1, 4, GetContentTop() + ListGap, width - 8, ListHeight,
                                               RowHeight, static_cast<int32_t>(orders.size()));
}

void LockedSilverTradeWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::lockedSilverTrade, 2, hasFooterBar);
  const int32_t top = GetContentTop();
  // The window frame above is placed with cx and cy; from here on positions are relative to the
  // window.
  TranslateTo(g, GetScreenX(), GetScreenY());
  PaintFrame(g, 4, top, width - 8, HeaderHeight, 4, 55, 56);
  const int32_t headerY = top + HeaderTextY;
  GameFont::DrawString(GameFont::large, g, Caption::orderNumber, 19, headerY, AlignLeft, HeaderColor);
  GameFont::DrawString(GameFont::large, g, Caption::seller, 59, headerY, AlignLeft, HeaderColor);
  GameFont::DrawString(GameFont::large, g, Caption::lockedSilverAmount, 129, headerY, AlignLeft, HeaderColor);
  GameFont::DrawString(GameFont::large, g, Caption::ratePerGold, 209, headerY, AlignLeft, HeaderColor);
  // Returning before BeginScrollView keeps the begin and end calls paired.
  if (!orderListView) return;
  BeginScrollView(g, *orderListView);
  for (size_t i = 0; i < orders.size(); ++i) {
    const auto row = static_cast<int32_t>(i);
    if (!orderListView->IsItemVisible(row)) continue;
    const auto& order = orders[i];
    // Rows are placed within the list and not the window: the third row, with index 2, has its
    // text at 7 + 18 * 2 = 43.
    const int32_t y = RowTextY + RowHeight * row;
    GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(row + 1), 24, y, AlignCentre, White);
    GameFont::DrawString(GameFont::regular, g, order.sellerName, 74, y, AlignCentre, White);
    GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(order.silverAmount), 154, y, AlignCentre,
                         White);
    GameFont::DrawString(GameFont::regular, g,
                         Utils::NumberFormat(order.ratePerGold) + Caption::tradeLockedSilverSuffix, 229, y,
                         AlignCentre, White);
  }
  EndScrollView(g);
}

void LockedSilverTradeWindow::Update() {
  if (orderListView) orderListView->UpdateScroll();
}

void LockedSilverTradeWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (orderListView) regions.push_back(orderListView->CreateRegion(ListAction, this));
}

void LockedSilverTradeWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  auto* owner = Screen();
  // Tests the disabled flag along with the action id, so a region that still exists for a disabled
  // button has no effect.
  const auto pressed = [&region](const std::shared_ptr<Button>& button) {
    return button && region.actionId == button->actionId && !button->isDisabled;
  };
  if (pressed(sellButton)) {
    if (owner) owner->OpenWindow(std::make_shared<LockedSilverSellWindow>(owner));
  } else if (pressed(buyButton)) {
    if (owner) owner->OpenWindow(std::make_shared<LockedSilverBuyWindow>(owner));
  } else if (pressed(cancelButton)) {
    try {
      GameService::CancelLockedSilverOrder();
    } catch (const std::exception&) {
      // The next list shows whether the order is still open.
    }
  }
}

}  // namespace Nuvero::Game
