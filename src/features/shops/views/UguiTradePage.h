/*
 * Declares the trade tab page and the fixed numbers its layout is made of. Build and Refresh share
 * these constants, while the names' x positions are computed from the window's size. The page
 * keeps pointers to the parts that change after Build and the last silver amounts written, so a
 * refresh can update the existing parts and skip unchanged sums.
 */
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/TradeWindow.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

class UguiCurrencyIcon;
class UguiIcon;
class UguiItemGrid;
class UguiLabel;

// The trade tab of the trade window: both offers in the legacy grids (shaded once a side locks),
// the three state lamps of each side, the offered silver of each and the two names.
class UguiTradePage : public UguiTabPage<TradeWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t TradeTabIndex = 0;
  static constexpr int32_t LockedShadeIconId = -13;
  // Sizes the dot arrays and bounds the loops that build and refresh them, so the three stay in
  // step.
  static constexpr int32_t StateSteps = 3;
  static constexpr int32_t StateSpacing = 30;
  static constexpr int32_t MyRingX = 27;
  static constexpr int32_t PartnerRingX = 188;
  // Four to the right of MyRingX, which sets the dot inside its ring; the partner's pair keeps the
  // same distance, 192 against 188. Move a ring and its dot together.
  static constexpr int32_t MyDotX = 31;
  static constexpr int32_t PartnerDotX = 192;
  static constexpr int32_t StateBottomInset = 64;
  static constexpr int32_t RingIconId = 10;
  static constexpr int32_t DotIconId = 11;
  static constexpr int32_t AnchorMiddleLeft = 6;
  static constexpr int32_t InfoX = 4;
  static constexpr int32_t MoneyBarCapIconId = 26;
  static constexpr int32_t MoneyBarMiddleIconId = 27;
  static constexpr int32_t MyBarX = 3;
  static constexpr int32_t PartnerBarX = 163;
  static constexpr int32_t MoneyBarY = 112;
  static constexpr int32_t MoneyBarWidth = 125;
  static constexpr int32_t MoneyBarHeight = 21;
  // Used for the currency icon and for the amount beside it, so both move together.
  static constexpr int32_t MoneyIconY = 122;
  static constexpr int32_t MyMoneyX = 30;
  static constexpr int32_t PartnerMoneyX = 190;
  static constexpr int32_t MoneyColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t NameY = 7;
  static constexpr int32_t NameColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t SilverCurrency = 0;

  using Dots = std::array<UguiIcon*, StateSteps>;

  UguiTradePage();
  // Defined in the source file because the unique_ptr members point to types that are only
  // declared here, and deleting them needs the full types.
  ~UguiTradePage() override;

  void Build(Node* page) override;
  void Refresh(TradeWindow& window) override;
  void PaintIslands(TradeWindow& window) override;
  static std::unique_ptr<UguiItemGrid> CreateOfferGrid(Node* page, const std::string& name);

  // Where the names stand, from the window's width and cell size.
  static int32_t MyNameX(int32_t width) { return (width - 8) / 4 - 5; }
  // For a width of 200 and a cell size of 30 this gives 576 / 4 + 15 - 10 = 149, while MyNameX
  // gives 192 / 4 - 5 = 43. The divisions drop fractions.
  static int32_t PartnerNameX(int32_t width, int32_t cellSize) {
    return (3 * width - 24) / 4 + cellSize / 2 - 10;
  }

  const Dots& MyDots() const { return myDots; }
  const Dots& PartnerDots() const { return partnerDots; }
  UguiItemGrid* MyGrid() const { return myGrid.get(); }
  UguiItemGrid* PartnerGrid() const { return partnerGrid.get(); }
  Node* Info() const { return info; }
  Node* StateGroup() const { return stateGroup; }
  UguiLabel* MyMoney() const { return myMoney; }
  UguiLabel* PartnerMoney() const { return partnerMoney; }
  UguiLabel* MyName() const { return myName; }
  UguiLabel* PartnerName() const { return partnerName; }

 private:
  // The raw pointers here and below are null until Build and are not deleted by this page; the
  // grids and money icons are held by unique_ptr and go with it.
  Dots myDots{};
  Dots partnerDots{};
  std::unique_ptr<UguiItemGrid> myGrid;
  std::unique_ptr<UguiItemGrid> partnerGrid;
  Node* info = nullptr;
  Node* stateGroup = nullptr;
  std::array<std::unique_ptr<UguiCurrencyIcon>, 2> moneyIcons;
  UguiLabel* myMoney = nullptr;
  UguiLabel* partnerMoney = nullptr;
  UguiLabel* myName = nullptr;
  UguiLabel* partnerName = nullptr;
  // INT_MIN stands for "nothing written yet", so the first refresh writes even an amount of 0.
  int32_t appliedMySilver = INT_MIN;
  int32_t appliedPartnerSilver = INT_MIN;
};

}  // namespace Nuvero::Game
