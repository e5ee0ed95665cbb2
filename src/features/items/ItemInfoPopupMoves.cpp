// ItemInfoPopup: the moves of the item into and out of the slots of feature windows. Until the
// windows' slots are filled here, each move only notes that it was asked for.
#include <string>

#include "core/Utils.h"
#include "ui/ItemInfoPopup.h"

namespace Nuvero::Game {

namespace {

void NoteMove(const char* move) {
  Utils::Println(std::string("ItemInfoPopup.") + move + ": the window's slots are not filled yet");
}

}  // namespace

void ItemInfoPopup::ChooseGhepDaItem() {
  NoteMove("ChooseGhepDaItem");
}

void ItemInfoPopup::TakeOutGhepDaItem() {
  NoteMove("TakeOutGhepDaItem");
}

void ItemInfoPopup::ChooseEnhanceItem() {
  NoteMove("ChooseEnhanceItem");
}

void ItemInfoPopup::TakeOutEnhanceItem() {
  NoteMove("TakeOutEnhanceItem");
}

void ItemInfoPopup::ChooseSplitEnhanceItem() {
  NoteMove("ChooseSplitEnhanceItem");
}

void ItemInfoPopup::TakeOutSplitEnhanceItem() {
  NoteMove("TakeOutSplitEnhanceItem");
}

void ItemInfoPopup::ChooseTransferItem() {
  NoteMove("ChooseTransferItem");
}

void ItemInfoPopup::TakeOutTransferItem() {
  NoteMove("TakeOutTransferItem");
}

void ItemInfoPopup::ChooseTagUpgradeItem() {
  NoteMove("ChooseTagUpgradeItem");
}

void ItemInfoPopup::TakeOutTagUpgradeItem() {
  NoteMove("TakeOutTagUpgradeItem");
}

void ItemInfoPopup::ChooseMarketSellItem() {
  NoteMove("ChooseMarketSellItem");
}

void ItemInfoPopup::TakeOutMarketSellItem() {
  NoteMove("TakeOutMarketSellItem");
}

void ItemInfoPopup::AttachMailItem() {
  NoteMove("AttachMailItem");
}

void ItemInfoPopup::DetachMailItem() {
  NoteMove("DetachMailItem");
}

void ItemInfoPopup::ChooseTradeItem() {
  NoteMove("ChooseTradeItem");
}

void ItemInfoPopup::TakeOutTradeItem() {
  NoteMove("TakeOutTradeItem");
}

void ItemInfoPopup::ChooseDeliverItem() {
  NoteMove("ChooseDeliverItem");
}

void ItemInfoPopup::TakeOutDeliverItem() {
  NoteMove("TakeOutDeliverItem");
}

void ItemInfoPopup::ChooseGearExchangeItem() {
  NoteMove("ChooseGearExchangeItem");
}

void ItemInfoPopup::TakeOutGearExchangeItem() {
  NoteMove("TakeOutGearExchangeItem");
}

void ItemInfoPopup::ChooseBiKipForgeItem() {
  NoteMove("ChooseBiKipForgeItem");
}

void ItemInfoPopup::TakeOutBiKipForgeItem() {
  NoteMove("TakeOutBiKipForgeItem");
}

void ItemInfoPopup::ChooseBiKipFragment() {
  NoteMove("ChooseBiKipFragment");
}

void ItemInfoPopup::TakeOutBiKipFragment() {
  NoteMove("TakeOutBiKipFragment");
}

void ItemInfoPopup::ChooseSageItem() {
  NoteMove("ChooseSageItem");
}

void ItemInfoPopup::TakeOutSageItem() {
  NoteMove("TakeOutSageItem");
}

void ItemInfoPopup::ChooseGemInlayItem() {
  NoteMove("ChooseGemInlayItem");
}

void ItemInfoPopup::TakeOutGemInlayItem() {
  NoteMove("TakeOutGemInlayItem");
}

void ItemInfoPopup::ChooseGemRemovalItem() {
  NoteMove("ChooseGemRemovalItem");
}

void ItemInfoPopup::TakeOutGemRemovalItem() {
  NoteMove("TakeOutGemRemovalItem");
}

void ItemInfoPopup::ChooseCombineMaterial() {
  NoteMove("ChooseCombineMaterial");
}

void ItemInfoPopup::TakeOutCombineMaterial() {
  NoteMove("TakeOutCombineMaterial");
}

void ItemInfoPopup::ChooseCostumeSplitItem() {
  NoteMove("ChooseCostumeSplitItem");
}

void ItemInfoPopup::TakeOutCostumeSplitItem() {
  NoteMove("TakeOutCostumeSplitItem");
}

void ItemInfoPopup::ChoosePill() {
  NoteMove("ChoosePill");
}

void ItemInfoPopup::TakeOutPill() {
  NoteMove("TakeOutPill");
}

void ItemInfoPopup::ChooseSharinganItem() {
  NoteMove("ChooseSharinganItem");
}

void ItemInfoPopup::TakeOutSharinganItem() {
  NoteMove("TakeOutSharinganItem");
}

void ItemInfoPopup::ChooseByakuganItem() {
  NoteMove("ChooseByakuganItem");
}

void ItemInfoPopup::TakeOutByakuganItem() {
  NoteMove("TakeOutByakuganItem");
}

void ItemInfoPopup::ChooseRinneganItem() {
  NoteMove("ChooseRinneganItem");
}

void ItemInfoPopup::TakeOutRinneganItem() {
  NoteMove("TakeOutRinneganItem");
}

void ItemInfoPopup::ChooseTagExchangeItem() {
  NoteMove("ChooseTagExchangeItem");
}

void ItemInfoPopup::TakeOutTagExchangeItem() {
  NoteMove("TakeOutTagExchangeItem");
}

void ItemInfoPopup::ChooseRefineItem() {
  NoteMove("ChooseRefineItem");
}

void ItemInfoPopup::TakeOutRefineItem() {
  NoteMove("TakeOutRefineItem");
}

void ItemInfoPopup::ChooseLucDaoItem() {
  NoteMove("ChooseLucDaoItem");
}

void ItemInfoPopup::TakeOutLucDaoItem() {
  NoteMove("TakeOutLucDaoItem");
}

}  // namespace Nuvero::Game
