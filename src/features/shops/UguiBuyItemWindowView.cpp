/*
 * Builds the labels, icons and slot once, then copies the buy window's values into them at each
 * refresh. Amounts are turned into text again just when the number differs from the one last
 * applied, and the shortfall warning when one of its two parts does. BuildContent must come before
 * RefreshContent and PaintContentIslands, which use the nodes without a null check.
 */
#include "features/shops/UguiBuyItemWindowView.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiBuyItemWindowView::UguiBuyItemWindowView() = default;
// Defined here because the header only declares the widget types, and a unique_ptr needs the
// complete type to delete its object.
UguiBuyItemWindowView::~UguiBuyItemWindowView() = default;

void UguiBuyItemWindowView::RefreshChrome(BuyItemWindow& window) {
  // Takes the size from the window at each call, so the panel follows a window that changes its
  // size.
  SetPanel(0, 0, window.width, window.height, PanelFillIconId, PanelCornerIconId, PanelEdgeIconId);
}

void UguiBuyItemWindowView::BuildContent(Node* content) {
  const auto& font = GameFont::regular;
  const int32_t left = UguiDraw::AlignLeft;
  itemSlot = UguiItemSlot::Create(content, "itemSlot");
  itemName = std::make_unique<UguiDialogsLabel>(content, "itemName", font, left, WhiteColor);
  priceLabel = std::make_unique<UguiDialogsLabel>(content, "priceLabel", font, left, LabelColor);
  price = std::make_unique<UguiDialogsLabel>(content, "price", font, left, WhiteColor);
  priceCurrency = UguiCurrencyIcon::Create(content, "priceCurrency");
  quantityLabel = std::make_unique<UguiDialogsLabel>(content, "quantityLabel", font, left, LabelColor);
  totalLabel = std::make_unique<UguiDialogsLabel>(content, "totalLabel", font, left, LabelColor);
  total = std::make_unique<UguiDialogsLabel>(content, "total", font, left, WhiteColor);
  totalCurrency = UguiCurrencyIcon::Create(content, "totalCurrency");
  ownedLabel = std::make_unique<UguiDialogsLabel>(content, "ownedLabel", font, left, LabelColor);
  owned = std::make_unique<UguiDialogsLabel>(content, "owned", font, left, OwnedColor);
  ownedCurrency = UguiCurrencyIcon::Create(content, "ownedCurrency");
  shortfall = std::make_unique<UguiDialogsLabel>(content, "shortfall", font, left, ShortfallColor);
  // Hidden until a refresh finds that the player cannot pay.
  shortfall->SetVisible(false);
  // Forgets what was applied to the former nodes. A price of 0 shows why the marker is the lowest
  // value and not 0: it would look already applied, and its text would stay empty.
  appliedPrice = std::numeric_limits<int32_t>::min();
  appliedTotal = std::numeric_limits<int64_t>::min();
  priceText.clear();
  totalText.clear();
  appliedShortfallPrefix.clear();
  appliedShortfallCurrency.clear();
  shortfallText.clear();
}

void UguiBuyItemWindowView::RefreshContent(BuyItemWindow& window) {
  // Without an item the window keeps what it showed last.
  if (!window.item) return;
  const Item& item = *window.item;
  const int32_t c = window.currencyType;
  int32_t slotX = 0, slotY = 0;
  // Before the window has its slot view, the slot is placed at 0, 0.
  if (window.itemSlotView) {
    slotX = window.itemSlotView->cx;
    slotY = window.itemSlotView->cy;
  }
  itemSlot->Set(slotX, slotY, window.item, window.isSlotSelected);
  static const std::u16string noName;
  // An item without a template gets an empty name, and the rest of the page is still filled in.
  const auto itemTemplate = item.GetItemTemplate();
  itemName->Set(itemTemplate != nullptr ? itemTemplate->name : noName, NameX, NameY);
  priceLabel->Set(Caption::priceLabel, PriceLabelX, PriceY);
  const int32_t buyPrice = item.GetBuyPrice();
  if (buyPrice != appliedPrice) {
    appliedPrice = buyPrice;
    priceText = TextUtils::FromUtf8(std::to_string(buyPrice));
  }
  price->Set(priceText, PriceX, PriceY);
  // The icon gets the same text and position as the amount, so it can be set behind the digits
  // however many there are.
  priceCurrency->Set(PriceX, PriceY, priceText, c);
  quantityLabel->Set(Caption::quantityLabel, LabelX, QuantityY);
  totalLabel->Set(Caption::totalLabel, LabelX, TotalY);
  if (window.totalPrice != appliedTotal) {
    appliedTotal = window.totalPrice;
    totalText = TextUtils::FromUtf8(std::to_string(window.totalPrice));
  }
  total->Set(totalText, ValueX, TotalY);
  totalCurrency->Set(ValueX, TotalY, totalText, c);
  ownedLabel->Set(Caption::ownedLabel, LabelX, OwnedY);
  owned->Set(window.ownedAmountText, ValueX, OwnedY);
  ownedCurrency->Set(ValueX, OwnedY, window.ownedAmountText, c);
  const bool warn = window.ShowsShortfallWarning();
  shortfall->SetVisible(warn);
  // The warning's text is left as it was while hidden, and is checked again when it next shows.
  if (!warn) return;
  // The parts are compared instead of the joined text, so an unchanged warning is not put together
  // anew at each refresh, while a new caption or currency still gets through.
  if (shortfallText.empty() || Caption::notEnough != appliedShortfallPrefix ||
      window.ShortfallCurrencyName() != appliedShortfallCurrency) {
    appliedShortfallPrefix = Caption::notEnough;
    appliedShortfallCurrency = window.ShortfallCurrencyName();
    shortfallText = appliedShortfallPrefix + u" " + appliedShortfallCurrency;
  }
  shortfall->Set(shortfallText, LabelX, ShortfallY);
}

void UguiBuyItemWindowView::PaintContentIslands(BuyItemWindow&) {
  itemSlot->PaintIslands();
}

}  // namespace Nuvero::Game
