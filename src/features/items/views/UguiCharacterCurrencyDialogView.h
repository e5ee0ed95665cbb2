#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/CurrencyCodes.h"
#include "features/items/views/UguiCharacterFramedDialogView.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

// A framed dialog over one currency: "Hiện đang có: <amount> <name>" and the prompt for the
// amount, as the chest money dialogs paint them. A currency code outside 0..3 hides both lines.
// Each line is rewritten only when what it is made of changed.
template <typename TWindow>
class UguiCharacterCurrencyDialogView : public UguiCharacterFramedDialogView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using CurrencyTypeOf = std::function<int32_t(TWindow&)>;
  using AmountOf = std::function<int64_t(TWindow&, int32_t)>;
  static constexpr int32_t TextX = 10;
  static constexpr int32_t BalanceY = 28;
  static constexpr int32_t PromptY = 50;
  static constexpr int32_t TextColor = -1;
  static constexpr int32_t SilverType = ToInt(CurrencyTypeCode::Silver);
  static constexpr int32_t LockedSilverType = ToInt(CurrencyTypeCode::LockedSilver);
  static constexpr int32_t GoldType = ToInt(CurrencyTypeCode::Gold);
  static constexpr int32_t LockedGoldType = ToInt(CurrencyTypeCode::LockedGold);
  static constexpr int32_t GoldNameIndex = ToInt(CurrencyNameIndex::Gold);
  static constexpr int32_t LockedGoldNameIndex = ToInt(CurrencyNameIndex::LockedGold);
  static constexpr int32_t SilverNameIndex = ToInt(CurrencyNameIndex::Silver);
  static constexpr int32_t LockedSilverNameIndex = ToInt(CurrencyNameIndex::LockedSilver);
  static constexpr int32_t NoNameIndex = -1;

  UguiCharacterCurrencyDialogView(std::string name, CurrencyTypeOf currency, AmountOf amount)
      : viewName(std::move(name)), currencyTypeOf(std::move(currency)), amountOf(std::move(amount)) {}

  std::string ViewName() const override { return viewName; }
  UguiLabel* Balance() const { return balance; }
  UguiLabel* Prompt() const { return prompt; }

  // The position of a currency code's name in Caption::currencyNames, through the chest's own
  // conversions; -1 for a code outside 0..3.
  static int32_t NameIndexOf(int32_t type) {
    const auto code = CurrencyTypeFromCode(type);
    const auto name = code ? CurrencyNameOf(*code) : std::nullopt;
    return name ? ToInt(*name) : NoNameIndex;
  }

 protected:
  void BuildDialog(Node* content) override {
    const GameFont& font = *GameFont::regular;
    balance = UguiDraw::Text(content, "balance", font, u"", TextX, BalanceY, UguiDraw::AlignLeft, TextColor);
    prompt = UguiDraw::Text(content, "prompt", font, u"", TextX, PromptY, UguiDraw::AlignLeft, TextColor);
    appliedBalance = {};
    appliedPrompt = {};
  }
  void RefreshDialog(TWindow& window) override {
    const int32_t type = currencyTypeOf(window);
    const int32_t index = NameIndexOf(type);
    balance->Show(index >= 0);
    prompt->Show(index >= 0);
    const auto& names = Localization::Caption::currencyNames;
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return;
    const std::u16string& name = names[static_cast<size_t>(index)];
    const int64_t amount = amountOf(window, type);
    const std::u16string& prefix = Localization::Caption::currentlyHavePrefix;
    if (!appliedBalance.set || amount != appliedBalance.amount || index != appliedBalance.index ||
        prefix != appliedBalance.prefix || name != appliedBalance.name) {
      appliedBalance = {true, amount, index, prefix, name};
      balance->SetText(prefix + Utils::NumberFormat(amount) + u" " + name);
    }
    const std::u16string& format = Localization::Caption::enterAmountFormat;
    if (!appliedPrompt.set || format != appliedPrompt.format || name != appliedPrompt.name) {
      appliedPrompt = {true, format, name};
      prompt->SetText(Utils::ReplaceAll(format, name));
    }
  }

 private:
  struct AppliedBalance {
    bool set = false;
    int64_t amount = 0;
    int32_t index = NoNameIndex;
    std::u16string prefix;
    std::u16string name;
  };
  struct AppliedPrompt {
    bool set = false;
    std::u16string format;
    std::u16string name;
  };

  std::string viewName;
  CurrencyTypeOf currencyTypeOf;
  AmountOf amountOf;
  UguiLabel* balance = nullptr;
  UguiLabel* prompt = nullptr;
  AppliedBalance appliedBalance;
  AppliedPrompt appliedPrompt;
};

}  // namespace Nuvero::Game
