/*
 * Fills the buy and sell dialogs of the locked-silver exchange with text lines. BuildDialog
 * creates empty labels and resets the remembered values; RefreshDialog then writes and places the
 * lines relative to the window's content top. Value lines are formatted again when their number or
 * caption changed, and otherwise reuse the stored string. BuildDialog has to come first, since
 * RefreshDialog dereferences the labels.
 */
#include "features/shops/views/UguiLockedSilverOrderViews.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Creates an empty label at (0, 0); text, position and alignment come from Place on the next
// refresh. Both dialogs take their colour from the buy view here.
UguiLabel* Line(UguiDraw::Node* content, const char* name) {
  return UguiDraw::Text(content, name, *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft,
                        UguiLockedSilverBuyView::WhiteColor);
}

// A line of the dialog, placed and aligned as the dialog paints it.
void Place(UguiLabel& line, const std::u16string& text, int32_t x, int32_t y, int32_t align) {
  line.SetText(text);
  line.SetPosition(x, y);
  line.SetAlign(align);
}

}  // namespace

void UguiLockedSilverBuyView::BuildDialog(Node* content) {
  prompt = Line(content, "prompt");
  spendLabel = Line(content, "spendLabel");
  ownedLabel = Line(content, "ownedLabel");
  ownedValue = Line(content, "ownedValue");
  // No real gold amount is expected to equal the minimum, so the next refresh formats the value
  // again, even for 0 gold.
  appliedOwned = std::numeric_limits<int64_t>::min();
  ownedText.clear();
}

void UguiLockedSilverBuyView::RefreshDialog(LockedSilverBuyWindow& window) {
  const int32_t t = window.GetContentTop();
  Place(*prompt, Caption::enterEvenGoldAmount, PromptX, t + PromptOffsetY, UguiDraw::AlignLeft);
  // Right-aligned at x = 104, so captions of different length end at the same edge, 5 before the
  // values at 109.
  Place(*spendLabel, Caption::goldToSpendLabel, LabelRightX, t + SpendOffsetY, UguiDraw::AlignRight);
  Place(*ownedLabel, Caption::goldOwnedLabel, LabelRightX, t + OwnedOffsetY, UguiDraw::AlignRight);
  const auto player = Character::GetInstance();
  // Without a player the line shows 0 instead of failing.
  const int64_t gold = player ? player->vang : 0;
  if (gold != appliedOwned || Caption::goldSuffix != appliedOwnedSuffix) {
    appliedOwned = gold;
    appliedOwnedSuffix = Caption::goldSuffix;
    ownedText = Utils::NumberFormat(gold) + appliedOwnedSuffix;
    ++ownedWrites;
  }
  // Placed on each refresh, even when the text is reused, because the content top can differ from
  // the last call.
  Place(*ownedValue, ownedText, ValueX, t + OwnedOffsetY, UguiDraw::AlignLeft);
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
  // The consume line also depends on the price, but resetting the index is enough: its check
  // rebuilds when any one input differs.
  appliedConsumeIndex = INT_MIN;
  appliedReceiveIndex = INT_MIN;
}

void UguiLockedSilverSellView::RefreshDialog(LockedSilverSellWindow& window) {
  const int32_t t = window.GetContentTop();
  const int64_t price = window.PriceValue();
  // A zero-based step, not an amount; the invoice formulas turn it into silver and gold.
  const int32_t i = window.GoldAmountIndex();
  Place(*prompt, Caption::enterLockedSilverSellPrice, PromptX, t + PromptOffsetY, UguiDraw::AlignLeft);
  struct Label {
    UguiLabel* text;
    const std::u16string& caption;
    int32_t offsetY;
  };
  // The captions are held by reference, so no strings are copied for the table. All five lines
  // share the right edge at x = 84 and differ just in height.
  for (const Label& label : {Label{rateLabel, Caption::oneGoldEquals, RateOffsetY},
                             Label{quantityLabel, Caption::sellQuantityLabel, QuantityOffsetY},
                             Label{feeLabel, Caption::chargeFeeLabel, FeeOffsetY},
                             Label{currentLabel, Caption::currentLockedSilverLabel, CurrentOffsetY},
                             Label{invoiceLabel, Caption::invoiceLabel, InvoiceOffsetY}})
    Place(*label.text, label.caption, LabelRightX, t + label.offsetY, UguiDraw::AlignRight);
  // Built once from the character constant, since Place takes a string object and would otherwise
  // get a new temporary on each refresh.
  static const std::u16string fee = FeeText;
  Place(*feeValue, fee, ValueX, t + FeeOffsetY, UguiDraw::AlignLeft);

  const auto player = Character::GetInstance();
  const int64_t lockedSilver = player ? player->bacKhoa : 0;
  if (lockedSilver != appliedCurrent || Caption::lockedSilverSuffix != appliedCurrentSuffix) {
    appliedCurrent = lockedSilver;
    appliedCurrentSuffix = Caption::lockedSilverSuffix;
    currentText = Utils::NumberFormat(lockedSilver) + appliedCurrentSuffix;
    ++currentWrites;
  }
  Place(*currentValue, currentText, ValueX, t + CurrentOffsetY, UguiDraw::AlignLeft);

  // Both the price and the chosen step count here. At price 3 and index 1 the line reads 3 * 2 *
  // 100 = 600 between the prefix and the suffix.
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
  Place(*consumeValue, consumeText, ValueX, t + InvoiceOffsetY, UguiDraw::AlignLeft);

  // The price is left out because the gold received depends on the step alone. Index 1 gives 1 *
  // 50 + 50 = 100.
  if (i != appliedReceiveIndex || Caption::receivePrefix != appliedReceivePrefix ||
      Caption::goldSuffix != appliedReceiveSuffix) {
    appliedReceiveIndex = i;
    appliedReceivePrefix = Caption::receivePrefix;
    appliedReceiveSuffix = Caption::goldSuffix;
    receiveText = appliedReceivePrefix + Utils::NumberFormat(ReceivedGold(i)) + appliedReceiveSuffix;
    ++receiveWrites;
  }
  // Sits 15 below the consume line in the same column, as a second invoice line without a caption
  // of its own.
  Place(*receiveValue, receiveText, ValueX, t + ReceiveOffsetY, UguiDraw::AlignLeft);
}

}  // namespace Nuvero::Game
