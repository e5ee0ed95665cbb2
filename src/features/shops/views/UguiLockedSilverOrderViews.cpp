#include "features/shops/views/UguiLockedSilverOrderViews.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiRichText.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

UguiRichText* Line(UguiCharacterFramedDialogView<LockedSilverBuyWindow>::Node* content, const char* name) {
  return UguiRichText::Create(content, name, GameFont::regular);
}

}  // namespace

void UguiLockedSilverBuyView::BuildDialog(Node* content) {
  prompt = Line(content, "prompt");
  spendLabel = Line(content, "spendLabel");
  ownedLabel = Line(content, "ownedLabel");
  ownedValue = Line(content, "ownedValue");
  appliedOwned = std::numeric_limits<int64_t>::min();
  ownedText.clear();
}

void UguiLockedSilverBuyView::RefreshDialog(LockedSilverBuyWindow& window) {
  const int32_t t = window.GetContentTop();
  prompt->Set(Caption::enterEvenGoldAmount, PromptX, t + PromptOffsetY, UguiDraw::AlignLeft, WhiteColor);
  spendLabel->Set(Caption::goldToSpendLabel, LabelRightX, t + SpendOffsetY, UguiDraw::AlignRight, WhiteColor);
  ownedLabel->Set(Caption::goldOwnedLabel, LabelRightX, t + OwnedOffsetY, UguiDraw::AlignRight, WhiteColor);
  const auto player = Character::GetInstance();
  const int64_t gold = player ? player->vang : 0;
  if (gold != appliedOwned || Caption::goldSuffix != appliedOwnedSuffix) {
    appliedOwned = gold;
    appliedOwnedSuffix = Caption::goldSuffix;
    ownedText = Utils::NumberFormat(gold) + appliedOwnedSuffix;
    ++ownedWrites;
  }
  ownedValue->Set(ownedText, ValueX, t + OwnedOffsetY, UguiDraw::AlignLeft, WhiteColor);
}

void UguiLockedSilverSellView::BuildDialog(Node* content) {
  prompt = Line(content, "prompt");
  rateLabel = Line(content, "rateLabel");
  quantityLabel = Line(content, "quantityLabel");
  feeLabel = Line(content, "feeLabel");
  feeValue = Line(content, "feeValue");
  currentLabel = Line(content, "currentLabel");
  currentValue = Line(content, "currentValue");
  invoiceLabel = Line(content, "invoiceLabel");
  consumeValue = Line(content, "consumeValue");
  receiveValue = Line(content, "receiveValue");
  appliedCurrent = std::numeric_limits<int64_t>::min();
  appliedConsumeIndex = INT_MIN;
  appliedReceiveIndex = INT_MIN;
}

void UguiLockedSilverSellView::RefreshDialog(LockedSilverSellWindow& window) {
  const int32_t t = window.GetContentTop();
  const int64_t price = window.PriceValue();
  const int32_t i = window.GoldAmountIndex();
  prompt->Set(Caption::enterLockedSilverSellPrice, PromptX, t + PromptOffsetY, UguiDraw::AlignLeft,
              WhiteColor);
  struct Label {
    UguiRichText* text;
    const std::u16string& caption;
    int32_t offsetY;
  };
  for (const Label& label : {Label{rateLabel, Caption::oneGoldEquals, RateOffsetY},
                             Label{quantityLabel, Caption::sellQuantityLabel, QuantityOffsetY},
                             Label{feeLabel, Caption::chargeFeeLabel, FeeOffsetY},
                             Label{currentLabel, Caption::currentLockedSilverLabel, CurrentOffsetY},
                             Label{invoiceLabel, Caption::invoiceLabel, InvoiceOffsetY}})
    label.text->Set(label.caption, LabelRightX, t + label.offsetY, UguiDraw::AlignRight, WhiteColor);
  static const std::u16string fee = FeeText;
  feeValue->Set(fee, ValueX, t + FeeOffsetY, UguiDraw::AlignLeft, WhiteColor);

  const auto player = Character::GetInstance();
  const int64_t lockedSilver = player ? player->bacKhoa : 0;
  if (lockedSilver != appliedCurrent || Caption::lockedSilverSuffix != appliedCurrentSuffix) {
    appliedCurrent = lockedSilver;
    appliedCurrentSuffix = Caption::lockedSilverSuffix;
    currentText = Utils::NumberFormat(lockedSilver) + appliedCurrentSuffix;
    ++currentWrites;
  }
  currentValue->Set(currentText, ValueX, t + CurrentOffsetY, UguiDraw::AlignLeft, WhiteColor);

  if (price != appliedConsumePrice || i != appliedConsumeIndex ||
      Caption::consumePrefix != appliedConsumePrefix || Caption::lockedSilverSuffix != appliedConsumeSuffix) {
    appliedConsumePrice = price;
    appliedConsumeIndex = i;
    appliedConsumePrefix = Caption::consumePrefix;
    appliedConsumeSuffix = Caption::lockedSilverSuffix;
    consumeText =
        appliedConsumePrefix + Utils::NumberFormat(ConsumedLockedSilver(price, i)) + appliedConsumeSuffix;
    ++consumeWrites;
  }
  consumeValue->Set(consumeText, ValueX, t + InvoiceOffsetY, UguiDraw::AlignLeft, WhiteColor);

  if (i != appliedReceiveIndex || Caption::receivePrefix != appliedReceivePrefix ||
      Caption::goldSuffix != appliedReceiveSuffix) {
    appliedReceiveIndex = i;
    appliedReceivePrefix = Caption::receivePrefix;
    appliedReceiveSuffix = Caption::goldSuffix;
    receiveText = appliedReceivePrefix + Utils::NumberFormat(ReceivedGold(i)) + appliedReceiveSuffix;
    ++receiveWrites;
  }
  receiveValue->Set(receiveText, ValueX, t + ReceiveOffsetY, UguiDraw::AlignLeft, WhiteColor);
}

}  // namespace Nuvero::Game
