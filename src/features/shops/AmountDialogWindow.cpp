/*
 * Holds what the amount dialogs share: the constructor makes the currency box and registers it as
 * a control, Paint draws the lines a subclass supplies, and AmountValue and Refuse help with its
 * checks.
 */
#include "features/shops/AmountDialogWindow.h"

#include <exception>

#include "core/DecimalParser.h"
#include "render/GameFont.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t BoxWidth = 100;
}  // namespace

AmountDialogWindow::AmountDialogWindow(MainScreen* ownerScreen, int32_t w, int32_t h, int32_t boxX,
                                       int32_t boxY, int32_t currency)
    : SmallDialogWindow(ownerScreen, w, h) {
  amountInput = std::make_shared<CurrencyTextBox>(boxX, boxY, BoxWidth, u"", this, 0, 0, currency);
  AddControl(amountInput);
}

void AmountDialogWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  for (const auto& line : PromptLines())
    GameFont::DrawString(GameFont::regular, g, line.text, line.x, line.y, line.align, White);
}

int64_t AmountDialogWindow::AmountValue() const {
  // Empty text is answered here, before the parser sees it.
  if (!amountInput || amountInput->text.empty()) return 0;
  try {
    return DecimalParser::ParseInt64(amountInput->text);
  } catch (const std::exception&) {
    // Text the parser rejects also gives 0, so a caller cannot tell it from a typed 0.
    return 0;
  }
}

void AmountDialogWindow::Refuse(const std::u16string& text) const {
  // Without a screen the message is dropped silently.
  if (auto* owner = Screen()) owner->ShowMessage(text, RefusalColor);
}

}  // namespace Nuvero::Game
