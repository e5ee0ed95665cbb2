/*
 * Runs the exchange tab: a grid with the held tag and three text lines, plus the view that adds
 * this tab after the bag and worn pages. Build creates the elements, and Refresh updates them from
 * the window, recomposing the fee text only when its caption has changed.
 */
#include "features/crafting/views/UguiDoiBuaNoView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiDoiBuaNoExchangePage::UguiDoiBuaNoExchangePage()
    : UguiTabPage<DoiBuaNoWindow>("exchange", ExchangeTabIndex) {}
UguiDoiBuaNoExchangePage::~UguiDoiBuaNoExchangePage() = default;

void UguiDoiBuaNoExchangePage::Build(Node* page) {
  tagGrid = UguiItemGrid::Create(page, "tagGrid");
  // The window paints its cells without a clip.
  tagGrid->SetClipped(false);
  info = UguiDraw::Group(page, "info", InfoX, 0);
  maxUpgraded =
      UguiDraw::PlainText(info, "maxUpgraded", u"", 0, MaxUpgradedY, UguiDraw::AlignLeft, WhiteColor);
  fee = UguiDraw::PlainText(info, "fee", u"", 0, FeeY, UguiDraw::AlignLeft, WhiteColor);
  reward = UguiDraw::PlainText(info, "reward", u"", 0, RewardY, UguiDraw::AlignLeft, RewardColor);
  // A rebuilt page has a new, blank fee label. Clearing the flag makes the next refresh fill it
  // even if the caption is still the same.
  feeApplied = false;
}

void UguiDoiBuaNoExchangePage::Refresh(DoiBuaNoWindow& window) {
  tagGrid->Refresh(window.TagGrid().get(), &window.tagItems);
  UguiDraw::MoveGroup(info, InfoX, window.GetContentTop());
  maxUpgraded->SetText(Caption::explosiveTagMaxUpgraded);
  // Comparing with the caption last used skips the number formatting and replacement on most
  // refreshes, yet still picks up a caption reload.
  if (!feeApplied || appliedFeeFormat != Caption::feeSilverFormat) {
    feeApplied = true;
    appliedFeeFormat = Caption::feeSilverFormat;
    fee->SetText(Utils::ReplaceAll(Caption::feeSilverFormat, Utils::NumberFormat(ExchangeFee)));
    ++feeCompositions;
  }
  reward->SetText(Caption::rewardAdvancedExplosiveTag);
  const int32_t x = window.InfoX();
  maxUpgraded->SetPosition(x, MaxUpgradedY);
  fee->SetPosition(x, FeeY);
  reward->SetPosition(x, RewardY);
}

void UguiDoiBuaNoExchangePage::PaintIslands(DoiBuaNoWindow&) {
  tagGrid->PaintIslands();
}

void UguiDoiBuaNoView::AddTabPages() {
  // The base call comes first so that its pages precede the exchange page.
  UguiEquipBagTabView<DoiBuaNoWindow>::AddTabPages();
  AddTabPage(std::make_unique<UguiDoiBuaNoExchangePage>());
}

}  // namespace Nuvero::Game
