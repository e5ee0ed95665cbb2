/*
 * Declares the two dialog views of the locked-silver exchange and the arithmetic of the sell
 * invoice. Both views derive from the same framed dialog template, which supplies the window type
 * and calls for building and refreshing. Heights are offsets from the window's content top, not
 * absolute positions. For each computed line a view stores the inputs last used, the finished text
 * and a counter of rebuilds, and the three have to be updated together.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "features/items/views/UguiCharacterFramedDialogView.h"
#include "features/shops/LockedSilverTradeWindow.h"

namespace Nuvero::Game {

// A forward declaration suffices, as the views hold labels by plain pointer and do not delete
// them.
class UguiLabel;

// The buy dialog of the locked-silver exchange: the prompt, the two labels and the player's gold,
// in plain labels aligned as the dialog aligns its lines.
class UguiLockedSilverBuyView : public UguiCharacterFramedDialogView<LockedSilverBuyWindow> {
 public:
  static constexpr int32_t PromptX = 9;
  static constexpr int32_t PromptOffsetY = 3;
  // Right edge of the captions, not their start; the values begin at ValueX, 5 further on.
  static constexpr int32_t LabelRightX = 104;
  static constexpr int32_t ValueX = 109;
  static constexpr int32_t SpendOffsetY = 25;
  static constexpr int32_t OwnedOffsetY = 65;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);

  std::string ViewName() const override { return "Nuvero Locked Silver Buy"; }

  UguiLabel* Prompt() const { return prompt; }
  UguiLabel* SpendLabel() const { return spendLabel; }
  UguiLabel* OwnedLabel() const { return ownedLabel; }
  UguiLabel* OwnedValue() const { return ownedValue; }
  // The stored text of the value line; empty until the first refresh after building.
  const std::u16string& OwnedText() const { return ownedText; }
  int32_t OwnedWrites() const { return ownedWrites; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(LockedSilverBuyWindow& window) override;

 private:
  UguiLabel* prompt = nullptr;
  UguiLabel* spendLabel = nullptr;
  UguiLabel* ownedLabel = nullptr;
  UguiLabel* ownedValue = nullptr;
  // Starts at a value that differs from 0, so that a player without gold still gets the line
  // written.
  int64_t appliedOwned = std::numeric_limits<int64_t>::min();
  std::u16string appliedOwnedSuffix;
  std::u16string ownedText;
  int32_t ownedWrites = 0;
};

// The sell dialog of the locked-silver exchange: the prompt, the five labels, the fee, the
// player's locked silver and the invoice (what the batch consumes and what it brings).
class UguiLockedSilverSellView : public UguiCharacterFramedDialogView<LockedSilverSellWindow> {
 public:
  static constexpr int32_t PromptX = 9;
  // Negative, so the prompt stands above the content top.
  static constexpr int32_t PromptOffsetY = -15;
  static constexpr int32_t LabelRightX = 84;
  static constexpr int32_t ValueX = 94;
  static constexpr int32_t RateOffsetY = 5;
  static constexpr int32_t QuantityOffsetY = 50;
  static constexpr int32_t FeeOffsetY = 70;
  static constexpr int32_t CurrentOffsetY = 90;
  // Shared by the invoice caption and the consume line, which stand side by side.
  static constexpr int32_t InvoiceOffsetY = 110;
  static constexpr int32_t ReceiveOffsetY = 125;
  // Locked silver consumed per step for each unit of price.
  static constexpr int32_t SilverPerGoldUnit = 100;
  static constexpr int32_t GoldPerUnit = 50;
  // Display text alone: the formulas below do not read it, so changing it leaves the invoice
  // numbers as they are.
  static constexpr const char16_t* FeeText = u"50%";
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);

  std::string ViewName() const override { return "Nuvero Locked Silver Sell"; }

  // The invoice's numbers: the locked silver a batch consumes at a price, the gold it brings.
  static int64_t ConsumedLockedSilver(int64_t price, int32_t amountIndex) {
    // The index is widened before the addition, so the sum and the products are computed in 64
    // bits. Index 0 stands for one step: price 3 gives 3 * 1 * 100 = 300, and index 4 gives 1500.
    return price * (static_cast<int64_t>(amountIndex) + 1) * SilverPerGoldUnit;
  }
  static int64_t ReceivedGold(int32_t amountIndex) {
    // One step brings 50 gold, so index 0 gives 50 and index 4 gives 250. The step count has to
    // match the one in ConsumedLockedSilver, or the two invoice lines describe different batches.
    return static_cast<int64_t>(amountIndex) * GoldPerUnit + GoldPerUnit;
  }

  UguiLabel* CurrentValue() const { return currentValue; }
  UguiLabel* ConsumeValue() const { return consumeValue; }
  UguiLabel* ReceiveValue() const { return receiveValue; }
  const std::u16string& CurrentText() const { return currentText; }
  const std::u16string& ConsumeText() const { return consumeText; }
  const std::u16string& ReceiveText() const { return receiveText; }
  // How many times each value line was built.
  int32_t CurrentWrites() const { return currentWrites; }
  // Rises on a change of price, step or caption, whereas the receive counter ignores the price.
  int32_t ConsumeWrites() const { return consumeWrites; }
  int32_t ReceiveWrites() const { return receiveWrites; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(LockedSilverSellWindow& window) override;

 private:
  UguiLabel* prompt = nullptr;
  UguiLabel* rateLabel = nullptr;
  UguiLabel* quantityLabel = nullptr;
  UguiLabel* feeLabel = nullptr;
  UguiLabel* feeValue = nullptr;
  UguiLabel* currentLabel = nullptr;
  UguiLabel* currentValue = nullptr;
  UguiLabel* invoiceLabel = nullptr;
  UguiLabel* consumeValue = nullptr;
  UguiLabel* receiveValue = nullptr;
  // The applied fields from here on are the inputs of the three value lines; each line has its own
  // set, so a new price rebuilds the consume line and leaves the other two alone.
  int64_t appliedCurrent = std::numeric_limits<int64_t>::min();
  std::u16string appliedCurrentSuffix;
  int64_t appliedConsumePrice = std::numeric_limits<int64_t>::min();
  int32_t appliedConsumeIndex = INT_MIN;
  std::u16string appliedConsumePrefix;
  // Kept apart from appliedCurrentSuffix although both follow the same caption, because each line
  // must notice a caption change by itself.
  std::u16string appliedConsumeSuffix;
  int32_t appliedReceiveIndex = INT_MIN;
  std::u16string appliedReceivePrefix;
  std::u16string appliedReceiveSuffix;
  std::u16string currentText;
  std::u16string consumeText;
  std::u16string receiveText;
  int32_t currentWrites = 0;
  int32_t consumeWrites = 0;
  int32_t receiveWrites = 0;
};

}  // namespace Nuvero::Game
