/*
 * Lets the player choose a quantity of one shop item and sends the purchase. Update works out the
 * total, the owned amount and canAfford on each tick; Paint and OnClick only read those stored
 * results, so a changed quantity shows in them after the next Update. A confirmation then either
 * sends the request or, when the player is short, starts the blinking of the warning.
 */
#include "features/shops/BuyItemWindow.h"

#include <exception>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/ItemTemplate.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t TutorialTask = 3;

// An index past the end gives an empty name. It is static because the function returns a
// reference, which must outlive the call.
const std::u16string& NameAt(const std::vector<std::u16string>& names, size_t i) {
  static const std::u16string none;
  return i < names.size() ? names[i] : none;
}

std::u16string Decimal(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

}  // namespace

// The order of the checks decides: an item with bacBuy 500 and bacKhoaBuy 300 is paid with type 0,
// or with type 7 when isLucDao is set. With no positive price, hasPrice stays false and Update
// skips the comparison with the owned amount.
BuyItemWindow::Currency BuyItemWindow::CurrencyOf(const Item& item) {
  const auto& names = Caption::currencyNames;
  if (item.vangBuy > 0) return {2, true, NameAt(names, 0)};
  if (item.vangKhoaBuy > 0) return {3, true, NameAt(names, 1)};
  if (item.bacBuy > 0)
    return item.isLucDao ? Currency{7, true, Caption::sixPathsCard} : Currency{0, true, NameAt(names, 2)};
  if (item.bacKhoaBuy > 0) return {1, true, NameAt(names, 3)};
  if (item.tinhThachBuy > 0) return {4, true, NameAt(names, 4)};
  return {};
}

// A missing player or game screen and an unknown type all read as 0, so a priced item then counts
// as not affordable.
int64_t BuyItemWindow::OwnedAmount(int8_t type) {
  const auto player = Character::GetInstance();
  const auto game = GameScreen::GetInstanceOrNull();
  switch (type) {
    case 0:
      return player ? player->bac : 0;
    case 1:
      return player ? player->bacKhoa : 0;
    case 2:
      return player ? player->vang : 0;
    case 3:
      return player ? player->vangKhoa : 0;
    case 4:
      return game ? game->tinhThachCount : 0;
    case 7:
      return game ? game->theLucDao : 0;
    default:
      return 0;
  }
}

BuyItemWindow::BuyItemWindow(MainScreen* ownerScreen, std::shared_ptr<Item> shopItem, int8_t shop)
    : ItemQuantityWindow(ownerScreen, std::move(shopItem)), shopId(shop) {
  if (item) {
    // Type and name are fixed here for the window's life; Update calls CurrencyOf again only to
    // learn whether there is a price.
    const auto currency = CurrencyOf(*item);
    currencyType = currency.type;
    shortfallCurrencyName = currency.shortfallName;
  }
  Layout layout;
  layout.width = 220;
  layout.height = 155;
  layout.confirmShift = 26;
  layout.maxLength = 4;
  layout.maxValue = MostBought;
  BuildControls(layout);
  itemSlotView = std::make_shared<GridView>(1, 9, 9, 30, 30, 30, 1, 1);
  // The quantity is locked in two places: the controls here, and OnClick, which skips Step for
  // this shop.
  if (shopId == FixedQuantityShop) {
    minusButton->SetHidden(true);
    plusButton->SetHidden(true);
    quantityTextBox->SetDisabled(true);
  }
}

void BuyItemWindow::Update() {
  // Reset on each tick, so an item without a price, which never reaches the comparison below,
  // stays affordable.
  canAfford = true;
  if (item) {
    // The cast comes before the multiplication so that it runs in 64 bits: a price of 1,000,000
    // times 9999 is 9,999,000,000, more than 32 bits hold.
    totalPrice = static_cast<int64_t>(item->GetBuyPrice()) * Quantity();
    if (CurrencyOf(*item).hasPrice) {
      const int64_t owned = OwnedAmount(currencyType);
      ownedAmountText = Decimal(owned);
      canAfford = owned >= totalPrice;
    }
  }
  // The countdown drives ShowsShortfallWarning: after a refused confirmation the line is hidden at
  // 45 to 40, shown at 39 to 36 and so on, and steady again once it reaches 0.
  if (warningBlinkTicks > 0) --warningBlinkTicks;
  const auto game = GameScreen::GetInstanceOrNull();
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // The rest of the method serves only the first step of the tutorial task, so anything needed on
  // each tick belongs above this return.
  if (!game || !pointer || game->taskId != TutorialTask || game->idStep != 0) return;
  pointer->isVisible = true;
  // The total steers the pointer: at a unit price of 1 it moves to the second spot once the
  // quantity reaches 3.
  if (totalPrice < 3) {
    pointer->PointTo(GetScreenX() + 150, GetScreenY() + 48);
  } else {
    pointer->PointTo(GetScreenX() + 75, GetScreenY() + 140);
  }
}

void BuyItemWindow::Paint(Graphics& g) {
  PaintPanel(g);
  if (!item) return;
  const auto& font = GameFont::regular;
  SizedEntity::PaintItemSlot(g, itemSlotView->cx, itemSlotView->cy, item, isSlotSelected);
  if (const auto templ = item->GetItemTemplate())
    GameFont::DrawString(font, g, templ->name, 44, 15, 0, NameColor);
  GameFont::DrawString(font, g, Caption::priceLabel, 44, 30, 0, LabelColor);
  const std::u16string price = Decimal(item->GetBuyPrice());
  GameFont::DrawString(font, g, price, 64, 30, 0, -1);
  SizedEntity::PaintCurrencyIcon(g, 64, 30, price, currencyType);
  GameFont::DrawString(font, g, Caption::quantityLabel, 9, 55, 0, LabelColor);
  GameFont::DrawString(font, g, Caption::totalLabel, 9, 75, 0, LabelColor);
  const std::u16string total = Decimal(totalPrice);
  GameFont::DrawString(font, g, total, 54, 75, 0, -1);
  SizedEntity::PaintCurrencyIcon(g, 54, 75, total, currencyType);
  GameFont::DrawString(font, g, Caption::ownedLabel, 9, 95, 0, LabelColor);
  GameFont::DrawString(font, g, ownedAmountText, 54, 95, 0, OwnedColor);
  SizedEntity::PaintCurrencyIcon(g, 54, 95, ownedAmountText, currencyType);
  if (ShowsShortfallWarning())
    GameFont::DrawString(font, g, Caption::notEnough + u" " + shortfallCurrencyName, 9, 113, 0, RefusalColor);
}

void BuyItemWindow::AddContentRegions(std::vector<TouchRegion>& regions) {
  regions.push_back(itemSlotView->CreateRegion(SlotAction, this));
}

void BuyItemWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Cleared on each click, so the slot stays highlighted only until the next click elsewhere in
  // the window.
  isSlotSelected = false;
  const int32_t id = region.actionId;
  if (id == SlotAction) {
    isSlotSelected = true;
    if (item) {
      if (auto info = SizedEntity::ShowItemInfo(this, 39, 10, 30, item)) {
        // The old popup is removed only when a different one was made; if none was made, the old
        // one stays.
        if (popup && popup != info) RemoveControl(popup.get());
        popup = std::move(info);
      }
    }
    return;
  }
  if (shopId != FixedQuantityShop && Step(id)) return;
  // A total below 1, as with quantity 0, ends here without a request or a warning.
  if (id != ConfirmAction || totalPrice < 1 || !item) return;
  if (!canAfford) {
    warningBlinkTicks = WarningBlinkTicks;
    return;
  }
  try {
    // The window stays open after sending, and a failure to send is only logged.
    GameService::BuyShopItem(item->idBuy, Quantity());
  } catch (const std::exception& error) {
    Utils::Println(error, "BuyItemWindow.BuyShopItem");
  }
}

}  // namespace Nuvero::Game
