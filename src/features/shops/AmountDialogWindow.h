#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class CurrencyTextBox;

// The small dialogs that ask for an amount: white prompt lines over the framed background and one
// currency box. Each dialog adds its own lines, checks and request.
class AmountDialogWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t AlignLeft = 0;
  static constexpr int32_t AlignRight = 1;
  static constexpr int32_t White = -1;
  static constexpr int32_t RefusalColor = static_cast<int32_t>(0xFFFF0000u);

  struct PromptLine {
    std::u16string text;
    int32_t x;
    int32_t y;
    int32_t align;
  };

  AmountDialogWindow(MainScreen* ownerScreen, int32_t w, int32_t h, int32_t boxX, int32_t boxY,
                     int32_t currency);

  void Paint(Graphics& g) override;
  // The lines as painted, from the window's top left.
  virtual std::vector<PromptLine> PromptLines() const = 0;
  // The box's value; 0 for an empty box or one that reads no number.
  int64_t AmountValue() const;
  // A red toast on the dialog's screen.
  void Refuse(const std::u16string& text) const;

  std::shared_ptr<CurrencyTextBox> amountInput;
};

}  // namespace Nuvero::Game
