/*
 * Holds the layout of the buy window's view, its widgets and the values they last showed. The view
 * owns its widgets, which BuildContent makes; the refresh then moves data one way, from the window
 * into them. Each applied value belongs with a cached text, and the two must change together or a
 * label would keep an old amount.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "features/shops/BuyItemWindow.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// Declared only, which is why the constructor and destructor are defined in the source file.
class UguiCurrencyIcon;
class UguiDialogsLabel;
class UguiItemSlot;

// The buy window: the item's slot and name, its price, the quantity, the
// total and what the player owns, each amount followed by the currency's
// icon, and the warning when the player cannot pay.
class UguiBuyItemWindowView : public UguiDialogsWindowView<BuyItemWindow> {
 public:
  static constexpr int32_t PanelFillIconId = 80;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t NameX = 44;
  static constexpr int32_t NameY = 15;
  static constexpr int32_t PriceLabelX = 44;
  static constexpr int32_t PriceX = 64;
  static constexpr int32_t PriceY = 30;
  // The lower rows share two columns, labels at 9 and amounts at 54; the name and price start at
  // 44, beside the slot.
  static constexpr int32_t LabelX = 9;
  static constexpr int32_t ValueX = 54;
  static constexpr int32_t QuantityY = 55;
  static constexpr int32_t TotalY = 75;
  static constexpr int32_t OwnedY = 95;
  static constexpr int32_t ShortfallY = 113;
  // Colours are 32-bit words written as signed numbers: -1 is 0xFFFFFFFF and -65536 is 0xFFFF0000.
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t LabelColor = -10831436;
  static constexpr int32_t OwnedColor = -2560;
  static constexpr int32_t ShortfallColor = -65536;

  UguiBuyItemWindowView();
  ~UguiBuyItemWindowView() override;

  std::string ViewName() const override { return "Nuvero Buy Item Window"; }

  // Null until the content is built; the view keeps ownership, so callers must not delete it or
  // hold it past the view.
  UguiItemSlot* ItemSlot() const { return itemSlot.get(); }
  UguiDialogsLabel* Shortfall() const { return shortfall.get(); }
  // Keeps the last warning even while the label is hidden, so it does not tell whether one is
  // showing.
  const std::u16string& ShortfallText() const { return shortfallText; }
  const std::u16string& PriceText() const { return priceText; }
  const std::u16string& TotalText() const { return totalText; }

 protected:
  void RefreshChrome(BuyItemWindow& window) override;
  void BuildContent(Node* content) override;
  void RefreshContent(BuyItemWindow& window) override;
  void PaintContentIslands(BuyItemWindow& window) override;

 private:
  std::unique_ptr<UguiItemSlot> itemSlot;
  std::unique_ptr<UguiDialogsLabel> itemName;
  std::unique_ptr<UguiDialogsLabel> priceLabel;
  std::unique_ptr<UguiDialogsLabel> price;
  std::unique_ptr<UguiCurrencyIcon> priceCurrency;
  std::unique_ptr<UguiDialogsLabel> quantityLabel;
  std::unique_ptr<UguiDialogsLabel> totalLabel;
  std::unique_ptr<UguiDialogsLabel> total;
  std::unique_ptr<UguiCurrencyIcon> totalCurrency;
  std::unique_ptr<UguiDialogsLabel> ownedLabel;
  std::unique_ptr<UguiDialogsLabel> owned;
  std::unique_ptr<UguiCurrencyIcon> ownedCurrency;
  std::unique_ptr<UguiDialogsLabel> shortfall;
  // The lowest value stands for nothing applied yet, so the first real price, 0 included, is
  // turned into text.
  int32_t appliedPrice = std::numeric_limits<int32_t>::min();
  std::u16string priceText;
  int64_t appliedTotal = std::numeric_limits<int64_t>::min();
  std::u16string totalText;
  std::u16string appliedShortfallPrefix;
  std::u16string appliedShortfallCurrency;
  std::u16string shortfallText;
};

}  // namespace Nuvero::Game
