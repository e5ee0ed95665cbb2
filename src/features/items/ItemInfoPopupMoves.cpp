// ItemInfoPopup: the choose and take-out methods of the feature windows, each the move of its
// button's action id in the item move table.

#include "features/items/ItemMoveRules.h"
#include "ui/ItemInfoPopup.h"

namespace Nuvero::Game {

// The method tests nothing itself: whether the item fits is settled earlier, when windowButtonRows
// offers the button with the same id, 110 here. A changed id must change in both places, or the
// button and its move part ways.
void ItemInfoPopup::ChooseGhepDaItem() {
  ItemMoves::RunMove(110, parent, item);
}

void ItemInfoPopup::TakeOutGhepDaItem() {
  ItemMoves::RunMove(111, parent, item);
}

void ItemInfoPopup::ChooseEnhanceItem() {
  ItemMoves::RunMove(112, parent, item);
}

// Id 113 is offered only while the window's last touched slot type is 1, 3 or 4, the EnhanceSlots
// mask.
void ItemInfoPopup::TakeOutEnhanceItem() {
  ItemMoves::RunMove(113, parent, item);
}

void ItemInfoPopup::TakeOutSplitEnhanceItem() {
  ItemMoves::RunMove(115, parent, item);
}

void ItemInfoPopup::TakeOutTransferItem() {
  ItemMoves::RunMove(117, parent, item);
}

void ItemInfoPopup::ChooseTagUpgradeItem() {
  ItemMoves::RunMove(118, parent, item);
}

void ItemInfoPopup::TakeOutTagUpgradeItem() {
  ItemMoves::RunMove(119, parent, item);
}

// The trade state, bag side and lock are tested by the row for id 125 when the button is built;
// nothing here tests them again at the time of the press.
void ItemInfoPopup::ChooseTradeItem() {
  ItemMoves::RunMove(125, parent, item);
}

void ItemInfoPopup::TakeOutTradeItem() {
  ItemMoves::RunMove(126, parent, item);
}

void ItemInfoPopup::ChooseDeliverItem() {
  ItemMoves::RunMove(129, parent, item);
}

void ItemInfoPopup::TakeOutDeliverItem() {
  ItemMoves::RunMove(130, parent, item);
}

void ItemInfoPopup::ChooseGearExchangeItem() {
  ItemMoves::RunMove(135, parent, item);
}

void ItemInfoPopup::TakeOutGearExchangeItem() {
  ItemMoves::RunMove(136, parent, item);
}

void ItemInfoPopup::ChooseBiKipForgeItem() {
  ItemMoves::RunMove(138, parent, item);
}

void ItemInfoPopup::TakeOutBiKipForgeItem() {
  ItemMoves::RunMove(139, parent, item);
}

// Pairs with the DoiBiKipWindow rows, 141 and 142; the forge ids 138 and 139 belong to
// LuyenBiKipWindow, so the two pairs can't be swapped.
void ItemInfoPopup::ChooseBiKipFragment() {
  ItemMoves::RunMove(141, parent, item);
}

void ItemInfoPopup::TakeOutBiKipFragment() {
  ItemMoves::RunMove(142, parent, item);
}

void ItemInfoPopup::ChooseSageItem() {
  ItemMoves::RunMove(143, parent, item);
}

void ItemInfoPopup::TakeOutSageItem() {
  ItemMoves::RunMove(144, parent, item);
}

void ItemInfoPopup::ChooseGemInlayItem() {
  ItemMoves::RunMove(145, parent, item);
}

void ItemInfoPopup::TakeOutGemInlayItem() {
  ItemMoves::RunMove(146, parent, item);
}

void ItemInfoPopup::TakeOutGemRemovalItem() {
  ItemMoves::RunMove(148, parent, item);
}

// Id 150 is shared by the combine windows and TinhLuyenWindow, so the id alone doesn't tell which
// window is open; parent has to carry that.
void ItemInfoPopup::ChooseCombineMaterial() {
  ItemMoves::RunMove(150, parent, item);
}

void ItemInfoPopup::TakeOutCombineMaterial() {
  ItemMoves::RunMove(151, parent, item);
}

// Rows 153 and 154 are keyed on GearSplitWindowBase, so one pair of ids serves each window derived
// from it.
void ItemInfoPopup::TakeOutCostumeSplitItem() {
  ItemMoves::RunMove(154, parent, item);
}

void ItemInfoPopup::ChoosePill() {
  ItemMoves::RunMove(155, parent, item);
}

void ItemInfoPopup::TakeOutPill() {
  ItemMoves::RunMove(156, parent, item);
}

void ItemInfoPopup::ChooseSharinganItem() {
  ItemMoves::RunMove(157, parent, item);
}

void ItemInfoPopup::TakeOutSharinganItem() {
  ItemMoves::RunMove(158, parent, item);
}

void ItemInfoPopup::ChooseByakuganItem() {
  ItemMoves::RunMove(159, parent, item);
}

void ItemInfoPopup::TakeOutByakuganItem() {
  ItemMoves::RunMove(160, parent, item);
}

void ItemInfoPopup::ChooseRinneganItem() {
  ItemMoves::RunMove(161, parent, item);
}

void ItemInfoPopup::TakeOutRinneganItem() {
  ItemMoves::RunMove(162, parent, item);
}

void ItemInfoPopup::TakeOutTagExchangeItem() {
  ItemMoves::RunMove(164, parent, item);
}

// Ids 165 and 166 come from the LegacyTinhLuyenWindow rows; TinhLuyenWindow uses 150 to 152
// instead.
void ItemInfoPopup::TakeOutRefineItem() {
  ItemMoves::RunMove(166, parent, item);
}

void ItemInfoPopup::ChooseLucDaoItem() {
  ItemMoves::RunMove(171, parent, item);
}

void ItemInfoPopup::TakeOutLucDaoItem() {
  ItemMoves::RunMove(172, parent, item);
}

// The moves the action router runs itself: the same table, without a method of their own there.
void ItemInfoPopup::ChooseSplitEnhanceItem() {
  ItemMoves::RunMove(114, parent, item);
}

void ItemInfoPopup::ChooseTransferItem() {
  ItemMoves::RunMove(116, parent, item);
}

void ItemInfoPopup::ChooseMarketSellItem() {
  ItemMoves::RunMove(120, parent, item);
}

// Offered for a click on the player's own listing only; the buy and advertise buttons, ids 122 and
// 132, have no method among these.
void ItemInfoPopup::TakeOutMarketSellItem() {
  ItemMoves::RunMove(121, parent, item);
}

// Id 123 goes with a bag item that isn't locked, while its counterpart 124 is offered for whatever
// item is shown on the attachments tab.
void ItemInfoPopup::AttachMailItem() {
  ItemMoves::RunMove(123, parent, item);
}

void ItemInfoPopup::DetachMailItem() {
  ItemMoves::RunMove(124, parent, item);
}

void ItemInfoPopup::ChooseGemRemovalItem() {
  ItemMoves::RunMove(147, parent, item);
}

void ItemInfoPopup::ChooseCostumeSplitItem() {
  ItemMoves::RunMove(153, parent, item);
}

void ItemInfoPopup::ChooseTagExchangeItem() {
  ItemMoves::RunMove(163, parent, item);
}

void ItemInfoPopup::ChooseRefineItem() {
  ItemMoves::RunMove(165, parent, item);
}

}  // namespace Nuvero::Game
