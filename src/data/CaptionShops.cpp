// Texts of shops, market, trade and currencies.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

void Caption::LoadVNShops() {
  discard = u"Vứt bỏ";
  priceLabel = u"Giá:";
  sell = u"Bán";
  buy = u"Mua";
  cannotSellEnhancedEquipment = u"Không thể bán trang bị đã cường hóa.";
  confirmSellItem = u"Sau khi bán sẽ không thể phục hồi, bạn có đồng ý bán vật phẩm này không?";
  putIn = u"Cất vào";
  takeOut = u"Lấy ra";
  storageChest = u"Rương đồ";
  silverCostLabel = u"- Tốn bạc:";
  lockedSilverCostLabel = u"- Tốn bạc khóa:";
  lockedSilverReceivedLabel = u"- Bạc khóa thu được:";
  useSilver = u"Sử dụng bạc";
  useLockedSilver = u"Sử dụng bạc khoá";
  shop = u"Cửa hàng";
  market = u"Chợ";
  chooseItemToSell = u"Chọn vật phẩm cần bán";
  marketRemainingLabel = u"còn";
  trade = u"Giao Dịch";
  transferSilver = u"Chuyển bạc";
  enterSilverToTransfer = u"Nhập số bạc cần chuyển:";
  tradeSlotsFull = u"Ô giao dịch đã đầy.";
  lockLabel = u"Khóa";
  nobleChestTitle = u"Rương vừa đẹp vừa cao quý\n";
  enterLockedSilverSellPrice = u"Nhập giá bán bạc khóa, từ 4.000-10.000/1 vàng";
  oneGoldEquals = u"1 vàng =";
  sellQuantityLabel = u"Bán với số lượng";
  chargeFeeLabel = u"Thu phí:";
  currentLockedSilverLabel = u"Hiện có:";
  lockedSilverSuffix = u" bạc khóa";
  invoiceLabel = u"Hóa đơn:";
  goldSuffix = u" vàng";
  receiveChest = u"Nhận rương";
  rewardTreasureChest = u"Phần thưởng: Bách Bảo Rương";
  shellGameLockedSilverSuffix = u" bạc khóa";
  lockedGoldSuffix = u" vàng khóa";
  silverSuffix = u" bạc";
  feeSilverFormat = u"- Lệ phí: # bạc";
  silverPrefix = u"Bạc ";
  lockedSilverPrefix = u"Bạc khóa ";
  goldPrefix = u"Vàng ";
  lockedGoldPrefix = u"Vàng khóa ";
  sellOrder = u"Gởi bán";
  buyOrder = u"Thu mua";
  cancelTrade = u"Hủy giao dịch";
  lockedSilverTrade = u"Giao Dịch Bạc Khóa";
  orderNumber = u"STT";
  seller = u"Người bán";
  lockedSilverAmount = u"Số bạc khóa";
  ratePerGold = u"Tỉ lệ/1 vàng";
  tradeLockedSilverSuffix = u" bạc khóa";
  gift = u"Quà tặng";
  enterGiftCode = u"Nhập mã quà tặng:";
  enterSilverAmountLabel = u"Nhập số bạc: ";
  notEnoughSilverToTransfer = u"Túi không đủ bạc để chuyển.";
  buyPricePrefix = u"Giá mua: ";
  sellPricePrefix = u"Giá bán: ";
  confirmDiscardPrefix = u"Bạn có đồng ý vứt bỏ ";
  confirmBuyItemPricePrefix = u"Bạn có đồng ý mua vật phẩm với giá ";
  feeLabel = u"Lệ phí:";
  notEnoughSilverToSendMaxFormat = u"Túi không đủ bạc để gởi, chỉ có thể chuyển tối đa # bạc";
  tradeSuccessful = u"Giao dịch thành công.";
  tradePartnerChangedOffer = u"Đối phương đã thay đổi vật phẩm, giao dịch bị hủy.";
  nobleChestDescription =
      u"Mở ra sẽ nhận được ngẫu nhiên đá cấp 8 hoặc cấp 9 hoặc cấp 10.\nMỗi tuần mở tối đa được 8 rương";
  priceColumn = u"Giá";
  sellerName = u"Tên người bán";
  marketSellPriceLabel = u"Giá bán:";
  marketFeeLabel = u"Phí:";
  sellerAndPrice = u"Người bán/Giá";
  marketBuyHeader = u"Mua";
  invalidSellPrice = u"Giá bán chưa hợp lệ.";
  notEnoughSilverForFee = u"Không đủ bạc để trả phí.";
  notEnoughSilverToBuy = u"Không đủ bạc để mua.";
  confirmBuyItemPrefix = u"Bạn có đồng ý mua '";
  withPriceInfix = u"' với giá ";
  silverQuestionSuffix = u" bạc không?";
  enterEvenGoldAmount = u"Nhập số vàng, chỉ được nhập số chẵn";
  goldToSpendLabel = u"Số vàng dùng để mua:";
  goldOwnedLabel = u"Hiện có:";
  lockedSilverDotSuffix = u" bạc khóa.";
  useSilverIfLockedSilverShort = u"Không đủ bạc khóa sẽ dùng sang bạc bạn có đồng ý không?";
  smallSilverBarTitle = u"Thỏi bạc nhỏ\n";
  needGoldFormat = u"Cần # vàng";
  mediumSilverBarTitle = u"Thỏi bạc vừa\n";
  confirmDiscardDisablesAutoPickup =
      u"Vứt bỏ vật phẩm sẽ tắt chế độ tự động nhặt vật phẩm. Bạn có đồng ý vứt bỏ vật phẩm không?";
  goldWord = u"vàng";
  buyNow = u"Mua ngay";
  largeSilverBarTitle = u"Thỏi bạc lớn\n";
  smallLockedGoldTitle = u"Vàng khóa nhỏ\n";
  mediumLockedGoldTitle = u"Vàng khóa vừa\n";
  largeLockedGoldTitle = u"Vàng khóa lớn\n";
  feeGoldFormat = u"- Lệ phí: # vàng";
  silverAfterSaleSuffix = u"bạc sau khi bán được";
  notEnoughLockedSilverToAutoCombine = u"Không đủ bạc khóa để tự ghép đá";
  needLockedSilverFormat = u"- Cần # bạc khóa";
  inlayLevelSeventeenFee = u"Khảm cấp 17: thu phí 300 vàng";
  lockChestOption = u"- Khóa rương";
  upgradeSkillWithSilverOrGold = u"Nâng cấp kỹ năng bằng bạc khoá hoặc vàng";
  removeSkillWithSilverOrGold = u"Xóa bỏ kỹ năng bằng bạc khoá hoặc vàng";
  sixPathsCard = u"Thẻ Lục Đạo";
  inlayLevelEighteenFee = u"Khảm cấp 18: thu phí 900 vàng";
  useGoldForSpecialSkill = u"Sử dụng vàng để nâng cấp kỹ năng đặc biệt";
  fifteenHundredGold = u"1,500 vàng";
}

}  // namespace Nuvero::Game::Localization
