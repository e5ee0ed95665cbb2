/*
 * Mirrors the locked-silver order window into retained nodes. BuildContent makes the header panel,
 * the column titles and the scroll area; RefreshContent then places them and fills one row per
 * order, so it relies on BuildContent having run. Rows belong to list positions, not to orders:
 * row k shows whatever order stands at k on that refresh. Each row remembers the amount, rate and
 * suffix it last wrote and skips formatting while they are unchanged.
 */
#include "features/shops/views/UguiLockedSilverTradeView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Labels start empty at y 0 of the row's group, so moving the group carries all the columns along.
UguiLabel* Column(UguiDraw::Node* row, const char* name, int32_t x) {
  return UguiDraw::Text(row, name, *GameFont::regular, u"", x, 0, UguiDraw::AlignCenter,
                        UguiLockedSilverTradeView::WhiteColor);
}

}  // namespace

UguiLockedSilverTradeView::OrderRow::OrderRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "order" + std::to_string(index), 0, 0)),
      order(Column(root, "index", OrderColumnX)),
      seller(Column(root, "seller", SellerColumnX)),
      amount(Column(root, "amount", AmountColumnX)),
      rate(Column(root, "rate", RateColumnX)) {
  // The number depends on the row's fixed position alone, so it is written once here: index 0
  // shows 1.
  order->SetText(Utils::NumberFormat(index + 1));
}

void UguiLockedSilverTradeView::OrderRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiLockedSilverTradeView::OrderRow::Refresh(const SilverTradeOrder& value, int32_t y) {
  UguiDraw::MoveGroup(root, 0, y);
  seller->SetText(value.sellerName);
  // The suffix is compared too, so a changed caption rewrites the rate even when both numbers
  // stand still.
  if (value.silverAmount == appliedAmount && value.ratePerGold == appliedRate &&
      Caption::tradeLockedSilverSuffix == appliedSuffix)
    return;
  appliedAmount = value.silverAmount;
  appliedRate = value.ratePerGold;
  appliedSuffix = Caption::tradeLockedSilverSuffix;
  ++valueWrites;
  amount->SetText(Utils::NumberFormat(appliedAmount));
  rate->SetText(Utils::NumberFormat(appliedRate) + appliedSuffix);
}

UguiLockedSilverTradeView::UguiLockedSilverTradeView() = default;
UguiLockedSilverTradeView::~UguiLockedSilverTradeView() = default;

void UguiLockedSilverTradeView::RefreshFrame(LockedSilverTradeWindow&) {
  SetFrame(Caption::lockedSilverTrade, TitleCenter);
}

void UguiLockedSilverTradeView::BuildContent(Node* content) {
  // Rows hold raw pointers to nodes made under the earlier scroll area, so they go before a new
  // area is built.
  rows.clear();
  headerPanel = UguiPanelFrame::Create(content, "headerPanel");
  headers = UguiDraw::Group(content, "headers", 0, 0);
  struct Header {
    const char* name;
    const std::u16string& text;
    int32_t x;
  };
  for (const Header& header :
       {Header{"order", Caption::orderNumber, OrderHeaderX}, Header{"seller", Caption::seller, SellerHeaderX},
        Header{"amount", Caption::lockedSilverAmount, AmountHeaderX},
        Header{"rate", Caption::ratePerGold, RateHeaderX}})
    UguiRichText::Create(headers, header.name, GameFont::large)
        ->Set(header.text, header.x, 0, UguiDraw::AlignLeft, HeaderColor);
  orderArea = UguiScrollArea::Create(content, "orders");
}

void UguiLockedSilverTradeView::RefreshContent(LockedSilverTradeWindow& window) {
  const int32_t top = window.GetContentTop();
  headerPanel->Set(HeaderPanelX, top, window.width - 2 * HeaderPanelX, HeaderPanelHeight,
                   HeaderPanelFillIconId, HeaderPanelCornerIconId, HeaderPanelEdgeIconId);
  UguiDraw::MoveGroup(headers, 0, top + HeaderOffsetY);
  const ScrollView* list = window.OrderListView().get();
  orderArea->Refresh(list);
  const auto& orders = window.Orders();
  // A null list gives count 0, which hides the existing rows and keeps list->itemSize below from
  // being reached.
  const size_t count = list != nullptr ? orders.size() : 0;
  while (rows.size() < count)
    rows.push_back(std::make_unique<OrderRow>(orderArea->Content(), static_cast<int32_t>(rows.size())));
  for (size_t k = 0; k < rows.size(); ++k) {
    const bool shown = k < count;
    rows[k]->SetVisible(shown);
    // With an itemSize of 20, row 2 lands at 2 * 20 + 7 = 47.
    if (shown) rows[k]->Refresh(orders[k], static_cast<int32_t>(k) * list->itemSize + RowTextY);
  }
}

}  // namespace Nuvero::Game
