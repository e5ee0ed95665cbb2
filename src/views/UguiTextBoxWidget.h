#pragma once

#include <cstdint>
#include <string>

#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"
#include "views/UguiCaretWidth.h"
#include "views/UguiControlPainter.h"
#include "views/UguiControlWidget.h"
#include "views/UguiScrollViewport.h"

namespace Nuvero::Game {

// A legacy one-line text box: the field, the password reveal button, and the
// text with its caret (or the hint) in a viewport that scrolls with the legacy
// text view.
class UguiTextBoxWidget : public UguiControlWidget<TextBox>, public UguiTextFieldStyle {
 public:
  static constexpr int32_t AnchorCenter = 3;
  static constexpr int32_t PasswordInput = 1;
  static constexpr int32_t FieldCapIcon = 14;
  static constexpr int32_t FieldMiddleIcon = 67;
  static constexpr int32_t FieldBarHeight = 20;
  static constexpr int32_t FocusedPlainIcon = 3;
  static constexpr int32_t PlainBackgroundIcon = 305;

  explicit UguiTextBoxWidget(Node* parent);

  using UguiControlWidget<TextBox>::Refresh;
  void Refresh(TextBox& box) override;
  void PaintFrame(TextBox& box);
  void PaintContent(TextBox& box);
  int32_t CaretX(const std::u16string& displayText, int32_t caretPos) {
    return caret.Measure(displayText, caretPos);
  }

  UguiControlPainter& FramePainter() { return framePainter; }
  UguiControlPainter& ContentPainter() { return contentPainter; }
  UguiScrollViewport& Viewport() { return viewport; }

 private:
  UguiControlPainter framePainter;
  UguiScrollViewport viewport;
  UguiControlPainter contentPainter;
  UguiCaretWidth caret;
};

// A digits-only box over a background that also covers the amount line below
// it, where the amount is written out with the currency's name.
class UguiCurrencyTextBoxWidget : public UguiControlWidget<CurrencyTextBox> {
 public:
  static constexpr int32_t BackgroundIcon = 305;
  static constexpr int32_t BackgroundY = 2;
  static constexpr int32_t BackgroundHeightInset = 6;
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t AmountX = 5;
  static constexpr int32_t AmountY = 29;
  static constexpr int32_t GoldAmountColor = -2560;
  static constexpr int32_t SilverAmountColor = -3089954;
  static constexpr int32_t NoCurrency = -1;

  explicit UguiCurrencyTextBoxWidget(Node* parent);

  void Bind(UiControl* control) override;
  void Unbind() override;
  using UguiControlWidget<CurrencyTextBox>::Refresh;
  void Refresh(CurrencyTextBox& box) override;
  const std::u16string& AmountText(int32_t value, int32_t currencyIndex);
  // The index into the currency names: silver types 0 and 1, gold 2 and 3.
  static int32_t CurrencyIndexOf(int32_t currencyType);
  static int32_t AmountColorOf(int32_t currencyType);

  UguiControlPainter& BackgroundPainter() { return backgroundPainter; }
  UguiControlPainter& AmountPainter() { return amountPainter; }
  UguiTextBoxWidget& TextBoxWidget() { return textBox; }

 private:
  UguiControlPainter backgroundPainter;
  UguiTextBoxWidget textBox;
  UguiControlPainter amountPainter;
  int32_t cachedValue = 0;
  int32_t cachedCurrencyIndex = NoCurrency;
  std::u16string cachedAmount;
};

// A word-wrapped text box: a frame, the wrapped lines (or the hint) and the
// caret on its line, the last two in a viewport that scrolls with the legacy view.
class UguiMultiLineTextBoxWidget : public UguiControlWidget<MultiLineTextBox>, public UguiTextFieldStyle {
 public:
  static constexpr int32_t CaretLeft = 6;
  static constexpr int32_t CaretRaise = 8;
  static constexpr int32_t TextLeft = 6;
  static constexpr int32_t FrameFillIcon = -14;
  static constexpr int32_t FrameCornerIcon = 84;
  static constexpr int32_t FrameEdgeIcon = 5;
  static constexpr int32_t FrameInset = 1;

  explicit UguiMultiLineTextBoxWidget(Node* parent);

  using UguiControlWidget<MultiLineTextBox>::Refresh;
  void Refresh(MultiLineTextBox& box) override;
  void PaintLines(MultiLineTextBox& box);
  void PaintCaret(MultiLineTextBox& box);
  int32_t CaretX(const std::u16string& line, int32_t caretPos) { return caret.Measure(line, caretPos); }

  UguiControlPainter& LinePainter() { return linePainter; }
  UguiControlPainter& CaretPainter() { return caretPainter; }
  UguiScrollViewport& Viewport() { return viewport; }

 private:
  UguiControlPainter framePainter;
  UguiScrollViewport viewport;
  UguiControlPainter linePainter;
  UguiControlPainter caretPainter;
  UguiCaretWidth caret;
};

}  // namespace Nuvero::Game
