/*
 * Builds the trade tab once and then copies the window's state into it on each refresh. Build
 * creates the grids, lamps, money bars and labels, with empty texts; Refresh fills them and moves
 * what depends on the window's size. Build has to come before Refresh, which uses the created
 * parts without a null check, while PaintIslands tolerates missing grids.
 */
#include "features/shops/views/UguiTradePage.h"

#include "core/Utils.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The shade follows the side's own state: below OfferLocked the grid has none, from OfferLocked
// upward it gets the locked icon. Each side is handled apart, so one offer can be shaded while the
// other is not.
void RefreshOffer(UguiItemGrid& grid, const GridView* legacy, const std::vector<std::shared_ptr<Item>>& items,
                  int32_t state) {
  grid.ShadeIconId =
      state < TradeWindow::OfferLocked ? UguiItemGrid::NoShade : UguiTradePage::LockedShadeIconId;
  grid.Refresh(legacy, &items);
}

// Formats the amount only when it differs from the one last written. The caller's field is passed
// by reference as that memory, so each side needs its own.
void RefreshSilver(UguiLabel& label, int32_t silver, int32_t& applied) {
  if (silver == applied) return;
  applied = silver;
  label.SetText(Utils::NumberFormat(silver));
}

}  // namespace

UguiTradePage::UguiTradePage() : UguiTabPage<TradeWindow>("trade", TradeTabIndex) {}

UguiTradePage::~UguiTradePage() = default;

// Both offers come from here so that they share the same clipping, culling and line settings.
std::unique_ptr<UguiItemGrid> UguiTradePage::CreateOfferGrid(Node* page, const std::string& name) {
  auto grid = UguiItemGrid::Create(page, name);
  grid->SetClipped(false);
  grid->CullsHiddenLines = false;
  grid->Lines = UguiItemGrid::LineAxis::Rows;
  return grid;
}

void UguiTradePage::Build(Node* page) {
  myGrid = CreateOfferGrid(page, "myOffer");
  partnerGrid = CreateOfferGrid(page, "partnerOffer");
  info = UguiDraw::Group(page, "info", InfoX, 0);
  stateGroup = UguiDraw::Group(info, "states", 0, 0);
  // Each step adds a ring and a dot for both sides, 30 apart: my rings stand at x 27, 57 and 87.
  // The rings always stay visible, so only the dots are kept for Refresh to switch.
  for (int32_t i = 0; i < StateSteps; ++i) {
    const std::string n = std::to_string(i);
    const int32_t step = StateSpacing * i;
    UguiDraw::ClientIcon(stateGroup, "myRing" + n, RingIconId, 0, MyRingX + step, 0, AnchorMiddleLeft);
    UguiDraw::ClientIcon(stateGroup, "partnerRing" + n, RingIconId, 0, PartnerRingX + step, 0,
                         AnchorMiddleLeft);
    const auto k = static_cast<size_t>(i);
    myDots[k] =
        UguiDraw::ClientIcon(stateGroup, "myDot" + n, DotIconId, 0, MyDotX + step, 0, AnchorMiddleLeft);
    partnerDots[k] = UguiDraw::ClientIcon(stateGroup, "partnerDot" + n, DotIconId, 0, PartnerDotX + step, 0,
                                          AnchorMiddleLeft);
  }
  UguiDraw::StretchBar(info, "myMoneyBar", MoneyBarCapIconId, MoneyBarMiddleIconId, MyBarX, MoneyBarY,
                       MoneyBarWidth, MoneyBarHeight);
  moneyIcons[0] = UguiCurrencyIcon::Create(info, "myMoneyIcon", MyBarX, MoneyIconY, u"", SilverCurrency);
  myMoney = UguiDraw::Text(info, "myMoney", *GameFont::regular, u"", MyMoneyX, MoneyIconY,
                           UguiDraw::AlignLeft, MoneyColor);
  UguiDraw::StretchBar(info, "partnerMoneyBar", MoneyBarCapIconId, MoneyBarMiddleIconId, PartnerBarX,
                       MoneyBarY, MoneyBarWidth, MoneyBarHeight);
  moneyIcons[1] =
      UguiCurrencyIcon::Create(info, "partnerMoneyIcon", PartnerBarX, MoneyIconY, u"", SilverCurrency);
  partnerMoney = UguiDraw::Text(info, "partnerMoney", *GameFont::regular, u"", PartnerMoneyX, MoneyIconY,
                                UguiDraw::AlignLeft, MoneyColor);
  myName =
      UguiDraw::Text(info, "myName", *GameFont::regular, u"", 0, NameY, UguiDraw::AlignCenter, NameColor);
  partnerName = UguiDraw::Text(info, "partnerName", *GameFont::regular, u"", 0, NameY, UguiDraw::AlignCenter,
                               NameColor);
  // Forgets the amounts of an earlier build, whose labels are gone from these fields. Without
  // this, an unchanged sum would leave the new, empty label blank.
  appliedMySilver = INT_MIN;
  appliedPartnerSilver = INT_MIN;
}

void UguiTradePage::Refresh(TradeWindow& window) {
  RefreshOffer(*myGrid, window.myOfferGrid.get(), window.myOfferItems, window.myTradeState);
  RefreshOffer(*partnerGrid, window.partnerOfferGrid.get(), window.partnerOfferItems,
               window.partnerTradeState);
  const int32_t contentTop = window.GetContentTop();
  UguiDraw::MoveGroup(info, InfoX, contentTop);
  UguiDraw::MoveGroup(stateGroup, 0, contentTop + window.GetContentHeight() - StateBottomInset);
  for (int32_t i = 0; i < StateSteps; ++i) {
    const auto k = static_cast<size_t>(i);
    // State 0 shows the first dot, 1 the first two and 2 all three; a negative state shows none.
    UguiDraw::SetVisible(myDots[k]->Node(), window.myTradeState >= i);
    UguiDraw::SetVisible(partnerDots[k]->Node(), window.partnerTradeState >= i);
  }
  RefreshSilver(*myMoney, window.myOfferedSilver, appliedMySilver);
  RefreshSilver(*partnerMoney, window.partnerOfferedSilver, appliedPartnerSilver);
  const auto player = Character::GetInstance();
  static const std::u16string none;
  // With no player character the name is blank. The static empty string gives both branches the
  // same type, so the name need not be copied to choose between them.
  myName->SetText(player ? player->name : none);
  // The names are placed again on every refresh because their x depends on the window's width,
  // which Build does not know.
  myName->SetPosition(MyNameX(window.width), NameY);
  partnerName->SetText(window.partnerName);
  partnerName->SetPosition(PartnerNameX(window.width, window.cellSize), NameY);
}

void UguiTradePage::PaintIslands(TradeWindow&) {
  if (myGrid) myGrid->PaintIslands();
  if (partnerGrid) partnerGrid->PaintIslands();
}

}  // namespace Nuvero::Game
