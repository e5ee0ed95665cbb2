#pragma once

#include <cstdint>
#include <string>

#include "features/items/views/UguiCharacterFramedDialogView.h"
#include "features/shops/TradeSilverWindow.h"

namespace Nuvero::Game {

class UguiRichText;

// The dialog that moves silver into the trade offer: its panel and the prompt; the amount box and
// the two buttons are the control mirror's.
class UguiTradeSilverView : public UguiCharacterFramedDialogView<TradeSilverWindow> {
 public:
  static constexpr int32_t PromptX = 10;
  static constexpr int32_t PromptY = 30;
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);

  std::string ViewName() const override { return "Nuvero Trade Silver"; }
  UguiRichText* Prompt() const { return prompt; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(TradeSilverWindow&) override {}

 private:
  UguiRichText* prompt = nullptr;
};

}  // namespace Nuvero::Game
