/*
 * Paints three kinds of text box from their controls, each pass bracketed by Begin and End on a
 * painter. The one-line and multi-line widgets draw a frame outside a viewport and the text and
 * caret inside it, with the viewport synced from the control's text view first. The currency
 * widget wraps a one-line widget bound to the same control, adding a background before it and an
 * amount line after it.
 */
#include "views/UguiTextBoxWidget.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

using Localization::Caption;

// ---- One-line text box -----------------------------------------------------------

UguiTextBoxWidget::UguiTextBoxWidget(Node* parent)
    : UguiControlWidget<TextBox>(parent, "TextBox"),
      framePainter(UguiDraw::Group(Root(), "frame", 0, 0)),
      viewport(Root(), "viewport"),
      contentPainter(viewport.Content()) {}

void UguiTextBoxWidget::Refresh(TextBox& box) {
  framePainter.Begin();
  contentPainter.Begin();
  // The frame lies outside the viewport, so hiding the viewport does not cover it. A hidden box
  // therefore still runs an empty Begin and End pass on the painters.
  const bool shown = !box.isHidden;
  if (shown) {
    PaintFrame(box);
    if (box.textView) {
      viewport.Sync(*box.textView);
      PaintContent(box);
    }
  }
  framePainter.End();
  contentPainter.End();
  viewport.SetVisible(shown);
}

void UguiTextBoxWidget::PaintFrame(TextBox& box) {
  const int32_t w = box.width, h = box.height;
  if (box.showBackground) {
    if (box.hasFocus) framePainter.SetTint(FocusTint);
    framePainter.StretchBar(FieldCapIcon, FieldMiddleIcon, 0, 1, w, FieldBarHeight, true);
    // The focus tint must end here, or it would carry over to the eye icon painted below.
    framePainter.ClearTint();
  } else if (box.hasFocus) {
    framePainter.ClientIconStretched("background", FocusedPlainIcon, 0, 0, 0, w, h, true);
  } else {
    // Starts one pixel down and is one pixel shorter, so its bottom edge still falls at h.
    framePainter.ClientIconStretched("background", PlainBackgroundIcon, 0, 0, 1, w, h - 1, true);
  }
  if (box.inputType != PasswordInput) return;
  const bool pressed = IsFirstRegionPressed(box);
  if (pressed) framePainter.BeginDarken();
  // The icon is centred two pixels left of the button's middle: a width of 200 and a button of 20
  // give 200 - 20 + 10 - 2 = 188.
  framePainter.ClientIcon("eye", box.eyeIconId, 0, w - box.eyeButtonWidth + box.eyeButtonWidth / 2 - 2, h / 2,
                          AnchorCenter, true);
  if (pressed) framePainter.EndDarken();
}

void UguiTextBoxWidget::PaintContent(TextBox& box) {
  const int32_t h = box.height;
  const bool masked = box.inputType == PasswordInput && box.isMasked;
  const std::u16string& display = masked ? box.maskedText : box.text;
  // A focused empty box skips the hint and goes on to the caret.
  if (display.empty() && !box.hasFocus) {
    contentPainter.Text("text", RegularFont, box.hint, 1, h / 2 - 3, 0, HintColor, true);
    return;
  }
  // Masked text sits three pixels lower than plain text: with a height of 20 it is drawn at 10
  // instead of 7.
  contentPainter.Text("text", RegularFont, display, 1, masked ? h / 2 : h / 2 - 3, 0, White, true);
  const bool caretShown = box.hasFocus && UguiCaretWidth::BlinkOn();
  // Measured on the displayed string, so the caret follows the mask characters when masked.
  // Nothing is measured while the caret is off.
  const int32_t cx = caretShown ? CaretX(display, box.caretPos) : 0;
  contentPainter.FillRect("caret", CaretColor, cx + 1, (h - CaretHeight) / 2 - 2, 1, CaretHeight, caretShown);
}

// ---- Currency text box -----------------------------------------------------------

UguiCurrencyTextBoxWidget::UguiCurrencyTextBoxWidget(Node* parent)
    : UguiControlWidget<CurrencyTextBox>(parent, "CurrencyTextBox"),
      backgroundPainter(UguiDraw::Group(Root(), "background", 0, 0)),
      textBox(Root()),
      amountPainter(UguiDraw::Group(Root(), "amount", 0, 0)) {}

// The inner widget needs its own binding because Refresh calls its version without arguments,
// which works from the bound control. Unbind releases the two in reverse order.
void UguiCurrencyTextBoxWidget::Bind(UiControl* control) {
  UguiControlWidget<CurrencyTextBox>::Bind(control);
  textBox.Bind(control);
}

void UguiCurrencyTextBoxWidget::Unbind() {
  textBox.Unbind();
  UguiControlWidget<CurrencyTextBox>::Unbind();
}

void UguiCurrencyTextBoxWidget::Refresh(CurrencyTextBox& box) {
  const int32_t w = box.width, h = box.height;
  backgroundPainter.Begin();
  // The height reaches past the box to the amount line: a box height of 20 gives 34, from y 2 to
  // 36, which takes in AmountY at 29.
  backgroundPainter.ClientIconStretched("background", BackgroundIcon, 0, 0, BackgroundY, w,
                                        2 * h - BackgroundHeightInset, true);
  backgroundPainter.End();
  textBox.Refresh();
  amountPainter.Begin();
  const int32_t index = CurrencyIndexOf(box.currencyType);
  // The amount is left out for an unknown currency type and for a box placed directly in a virtual
  // keyboard.
  if (index != NoCurrency && dynamic_cast<VirtualKeyboard*>(box.parent) == nullptr) {
    amountPainter.Text("amount", RegularFont, AmountText(box.GetIntValue(), index), AmountX, AmountY, 0,
                       AmountColorOf(box.currencyType), true);
  }
  amountPainter.End();
}

// The two pairs trade places: types 0 and 1 become indexes 2 and 3, and types 2 and 3 become 0 and
// 1. AmountColorOf takes the type, not this index, so the two must not be mixed up.
int32_t UguiCurrencyTextBoxWidget::CurrencyIndexOf(int32_t currencyType) {
  switch (currencyType) {
    case 0:
      return 2;
    case 1:
      return 3;
    case 2:
      return 0;
    case 3:
      return 1;
    default:
      return NoCurrency;
  }
}

int32_t UguiCurrencyTextBoxWidget::AmountColorOf(int32_t currencyType) {
  return currencyType == 2 || currencyType == 3 ? GoldAmountColor : SilverAmountColor;
}

// Rebuilds the string only when the value or index changes. The result refers to the cache, so a
// later call with other arguments overwrites it. An index outside the names leaves the number and
// its trailing space.
const std::u16string& UguiCurrencyTextBoxWidget::AmountText(int32_t value, int32_t currencyIndex) {
  if (value == cachedValue && currencyIndex == cachedCurrencyIndex) return cachedAmount;
  cachedValue = value;
  cachedCurrencyIndex = currencyIndex;
  cachedAmount = Utils::NumberFormat(value);
  cachedAmount += u' ';
  const auto& names = Caption::currencyNames;
  if (currencyIndex >= 0 && static_cast<size_t>(currencyIndex) < names.size())
    cachedAmount += names[static_cast<size_t>(currencyIndex)];
  return cachedAmount;
}

// ---- Multi-line text box ---------------------------------------------------------

UguiMultiLineTextBoxWidget::UguiMultiLineTextBoxWidget(Node* parent)
    : UguiControlWidget<MultiLineTextBox>(parent, "MultiLineTextBox"),
      framePainter(UguiDraw::Group(Root(), "frame", 0, 0)),
      viewport(Root(), "viewport"),
      linePainter(UguiDraw::Group(viewport.Content(), "lines", 0, 0)),
      caretPainter(UguiDraw::Group(viewport.Content(), "caret", 0, 0)) {}

void UguiMultiLineTextBoxWidget::Refresh(MultiLineTextBox& box) {
  // A hidden box shows nothing, as its own painting does.
  const bool shown = !box.isHidden;
  framePainter.Begin();
  if (shown) {
    if (box.hasFocus) framePainter.SetTint(FocusTint);
    framePainter.Frame(0, 0, box.width, box.height, FrameFillIcon, FrameCornerIcon, FrameEdgeIcon, FrameInset,
                       FrameInset, true);
    framePainter.ClearTint();
  }
  framePainter.End();
  // Synced before the lines are painted, since PaintLines asks the same text view which lines are
  // visible.
  if (shown && box.textView) viewport.Sync(*box.textView);
  viewport.SetVisible(shown);
  linePainter.Begin();
  if (shown) PaintLines(box);
  linePainter.End();
  caretPainter.Begin();
  if (shown) PaintCaret(box);
  caretPainter.End();
}

void UguiMultiLineTextBoxWidget::PaintLines(MultiLineTextBox& box) {
  const auto& lines = box.wrappedLines;
  // A focused box with no text shows no lines, so the hint disappears as soon as typing can start.
  if (lines.empty() || (box.text.empty() && box.hasFocus) || !box.textView) return;
  const int32_t color = box.text.empty() ? HintColor : White;
  for (size_t n = 0; n < lines.size(); ++n) {
    const auto i = static_cast<int32_t>(n);
    if (!box.textView->IsItemVisible(i)) continue;
    linePainter.Text("line", RegularFont, lines[n], TextLeft, box.lineHeight / 2 - 1 + i * box.lineHeight, 0,
                     color, true);
  }
}

void UguiMultiLineTextBoxWidget::PaintCaret(MultiLineTextBox& box) {
  if (!box.hasFocus || !UguiCaretWidth::BlinkOn()) return;
  const auto& lines = box.wrappedLines;
  // The caret fields are checked against the current lines, so a stale line or position draws
  // nothing. The sign checks come before the casts to size_t, where a negative would turn into a
  // huge number.
  if (box.caretLine < 0 || static_cast<size_t>(box.caretLine) >= lines.size() || box.caretPos < 0) return;
  const std::u16string& line = lines[static_cast<size_t>(box.caretLine)];
  // A position equal to the line's length is valid and puts the caret after the last character.
  if (line.size() < static_cast<size_t>(box.caretPos)) return;
  caretPainter.FillRect("caret", CaretColor, CaretX(line, box.caretPos) + CaretLeft,
                        box.caretLine * box.lineHeight + box.lineHeight / 2 - CaretRaise, 1, CaretHeight,
                        true);
}

}  // namespace Nuvero::Game
