/*
 * Edits a text that is wrapped over several lines. The flat string in text is the master copy;
 * wrappedLines is derived from it, and the caret is a line number plus a position in that line.
 * Inserting and deleting turn the caret into a flat index, change the string, wrap it again and
 * turn the index back into line and position. While the text is empty, wrappedLines holds the
 * wrapped hint instead, so code that measures lines has to check text first.
 */
#include "ui/MultiLineTextBox.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/StandardActionId.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

MultiLineTextBox::MultiLineTextBox(int32_t x, int32_t y, int32_t w, std::u16string hintText,
                                   UiContainer* owner, int32_t, int32_t visibleLines)
    : TextBox(x, y, w, std::move(hintText), owner, StandardActionId::FocusNextTextBox, 0),
      lineCount(visibleLines),
      lineHeight(visibleLines == 1 ? 18 : 14) {
  // Three visible lines give a height of 3 * 14 + 4 = 46, a single one 18 + 4 = 22.
  SizedEntity::SetSize(w, lineCount * lineHeight + 4);
  textView = std::make_shared<ScrollView>(1, 0, 2, w, lineCount * lineHeight, lineHeight, lineCount);
  wrappedHint = GameFont::WrapTextToArray(GameFont::regular, hint, w - 10);
  // Has to come last: it copies wrappedHint into the lines and uses textView.
  SetText(u"");
}

void MultiLineTextBox::Wrap() {
  wrappedLines = GameFont::WrapTextToArray(GameFont::regular, text, width - 10);
  // Keeps at least one line, so that callers may use back() and index the last line.
  if (wrappedLines.empty()) wrappedLines.emplace_back();
}

// The number of characters a line takes up in the flat text. A line that is not the last and does
// not end in a space counts one more, for the space at the break. "hello world" wrapped into
// "hello" and "world" gives 6 and 5, together the 11 of the whole text.
int32_t MultiLineTextBox::JoinedLength(size_t i) const {
  const std::u16string& line = wrappedLines[i];
  const bool lastLine = i + 1 == wrappedLines.size();
  return TextUtils::Length(line) + (lastLine || (!line.empty() && line.back() == u' ') ? 0 : 1);
}

// Joins the lines by the same rule as JoinedLength; the two must change together.
std::u16string MultiLineTextBox::JoinedLines() const {
  std::u16string joined;
  for (size_t i = 0; i < wrappedLines.size(); ++i) {
    joined += wrappedLines[i];
    if (JoinedLength(i) > TextUtils::Length(wrappedLines[i])) joined += u' ';
  }
  return joined;
}

int32_t MultiLineTextBox::GetLineStartIndex() {
  if (text.empty()) return 0;
  int32_t start = 0;
  const auto upTo = std::min(static_cast<size_t>(std::max(caretLine, 0)), wrappedLines.size());
  for (size_t i = 0; i < upTo; ++i) start += JoinedLength(i);
  return start;
}

int32_t MultiLineTextBox::FlatCaret() {
  return std::clamp(GetLineStartIndex() + caretPos, 0, TextUtils::Length(text));
}

void MultiLineTextBox::UpdateTextScroll() {
  textView->SetContent(textView->overscrollItems, lineHeight, static_cast<int32_t>(wrappedLines.size()));
}

// Empty text resets the caret and brings the hint lines back. Any other text leaves the caret as
// it was, so the caller has to place or clamp it afterwards.
void MultiLineTextBox::SetText(const std::u16string& newText) {
  if (newText.empty()) {
    text.clear();
    caretPos = 0;
    caretLine = 0;
    wrappedLines = wrappedHint;
    textView->scrollIndex = 0;
    UpdateTextScroll();
    return;
  }
  text = newText;
  Wrap();
  textView->scrollIndex = caretLine;
  // The scroll view needs the new line count before its index can be clamped.
  UpdateTextScroll();
  textView->ClampScrollIndex();
}

// Replaces the part of the caret's line from start up to the caret. With "hello world", the caret
// at 5 and start 2, inserting "y" gives "hey world". An empty insertion clears the whole box.
void MultiLineTextBox::InsertText(const std::u16string& inserted, int32_t start, int32_t newCaretPos) {
  if (inserted.empty()) {
    SetText(u"");
    return;
  }
  const int32_t lineStart = GetLineStartIndex();
  const auto from = static_cast<size_t>(std::clamp(lineStart + start, 0, TextUtils::Length(text)));
  const auto to = static_cast<size_t>(
      std::clamp(lineStart + caretPos, static_cast<int32_t>(from), TextUtils::Length(text)));
  text = text.substr(0, from) + inserted + text.substr(to);
  Wrap();
  caretLine = std::clamp(caretLine, 0, static_cast<int32_t>(wrappedLines.size()) - 1);
  caretPos = newCaretPos;
  const int32_t lineLength = TextUtils::Length(wrappedLines[static_cast<size_t>(caretLine)]);
  if (caretPos > lineLength && caretLine + 1 < static_cast<int32_t>(wrappedLines.size())) {
    // The caret has run past its line after the new wrap, so it moves down, less the line and the
    // space at the break: position 7 on a line of 5 becomes position 1 on the next.
    caretPos = caretPos - lineLength - 1;
    ++caretLine;
  }
  ClampCaret();
  textView->scrollIndex = caretLine;
  UpdateTextScroll();
  textView->ClampScrollIndex();
}

void MultiLineTextBox::SetTextAndCaret(const std::u16string& newText, int32_t caretIndex) {
  SetText(NormalizeInput(newText));
  if (text.empty()) return;
  int32_t rest = std::max(caretIndex, 0);
  for (size_t i = 0; i < wrappedLines.size(); ++i) {
    const int32_t length = JoinedLength(i);
    if (rest < length) {
      caretLine = static_cast<int32_t>(i);
      caretPos = rest;
      return;
    }
    rest -= length;
  }
  caretLine = static_cast<int32_t>(wrappedLines.size()) - 1;
  caretPos = TextUtils::Length(wrappedLines.back());
}

void MultiLineTextBox::InsertAtCaret(const std::u16string& inserted) {
  const int32_t at = FlatCaret();
  const auto pos = static_cast<size_t>(at);
  SetTextAndCaret(text.substr(0, pos) + inserted + text.substr(pos), at + TextUtils::Length(inserted));
}

// Deletes the character before or after the caret; at either end of the text nothing changes. For
// the step to the line above, the line start less one is the index of the space at the break: 6 -
// 1 = 5 in "hello world", which is the end of "hello".
void MultiLineTextBox::DeleteChar(bool backward) {
  if (text.empty()) return;
  try {
    const int32_t at = FlatCaret();
    if (backward) {
      if (caretPos > 0) {
        SetTextAndCaret(text.substr(0, static_cast<size_t>(at - 1)) + text.substr(static_cast<size_t>(at)),
                        at - 1);
      } else if (caretLine > 0) {
        // At a line start nothing goes: the caret steps to the end of the line above.
        SetTextAndCaret(text, GetLineStartIndex() - 1);
      }
    } else if (at < TextUtils::Length(text)) {
      SetTextAndCaret(text.substr(0, static_cast<size_t>(at)) + text.substr(static_cast<size_t>(at + 1)), at);
    }
  } catch (const std::exception&) {
    // The box stays as it was.
  }
}

void MultiLineTextBox::ClampCaret() {
  const int32_t lines = std::max<int32_t>(1, static_cast<int32_t>(wrappedLines.size()));
  caretLine = std::clamp(caretLine, 0, lines - 1);
  // With empty text the lines are those of the hint, whose length must not allow a caret position
  // above 0.
  const int32_t length = text.empty() || wrappedLines.empty()
                             ? 0
                             : TextUtils::Length(wrappedLines[static_cast<size_t>(caretLine)]);
  caretPos = std::clamp(caretPos, 0, length);
}

// Handles one key per call. A typed character goes first; key codes and the held movement keys are
// looked at only when there is none.
void MultiLineTextBox::UpdateKey() {
  const int32_t typed = keyState.GetTypedChar();
  bool edited = false;
  if (typed != KeyState::None) {
    const auto ch = static_cast<char16_t>(typed);
    const EditKey key = TypedEditKey(ch);
    if (key == EditKey::Paste) {
      std::u16string clip = ClipboardText(true);
      if (!clip.empty()) {
        InsertAtCaret(clip);
        // After a paste the caret goes to the end of the whole text, wherever the insertion was.
        caretLine = static_cast<int32_t>(wrappedLines.size()) - 1;
        caretPos = TextUtils::Length(wrappedLines.back());
      }
    } else if (key == EditKey::DeleteBackward) {
      DeleteChar(true);
    } else if (key == EditKey::DeleteForward) {
      DeleteChar(false);
    } else if (TextUtils::Length(text) < maxLength) {
      InsertAtCaret(std::u16string(1, ch));
    }
    edited = true;
  } else {
    const int32_t code = keyState.pressedKeyCode;
    if (code == KeyState::None) return;
    const int32_t lastLine = static_cast<int32_t>(wrappedLines.size()) - 1;
    const EditKey key = PressedEditKey(code);
    if (key == EditKey::Start) {
      caretLine = 0;
      caretPos = 0;
    } else if (key == EditKey::End) {
      caretLine = lastLine;
      caretPos = text.empty() ? 0 : TextUtils::Length(wrappedLines.back());
    } else if (key == EditKey::DeleteForward) {
      DeleteChar(false);
      edited = true;
    } else if (key == EditKey::DeleteBackward) {
      DeleteChar(true);
      edited = true;
    } else if (key == EditKey::Submit) {
      // Submitting leaves text and caret alone, so it returns before the wrapping below.
      if (parent != nullptr) parent->DispatchAction(actionId, std::any{}, this);
      keyState.Reset();
      return;
    } else if (key == EditKey::Insert && !text.empty() && TextUtils::Length(text) < maxLength) {
      InsertAtCaret(std::u16string(1, static_cast<char16_t>(code)));
      edited = true;
    }
    if (keyState.held[4]) {
      // Left at a line start goes to the end of the line above; right at a line end goes to the
      // start of the next.
      if (caretPos > 0) {
        --caretPos;
      } else if (caretLine > 0) {
        --caretLine;
        caretPos = TextUtils::Length(wrappedLines[static_cast<size_t>(caretLine)]);
      }
    } else if (keyState.held[6]) {
      if (!text.empty() &&
          caretPos <
              TextUtils::Length(wrappedLines[static_cast<size_t>(std::clamp(caretLine, 0, lastLine))])) {
        ++caretPos;
      } else if (caretLine < lastLine && !text.empty()) {
        ++caretLine;
        caretPos = 0;
      }
    } else if (keyState.held[2]) {
      // Up and down may leave the valid range for a moment; ClampCaret below corrects that. It
      // also shortens the position, so going from position 12 to a line of 4 characters ends at 4.
      --caretLine;
    } else if (keyState.held[8]) {
      ++caretLine;
    } else if (code == 19) {
      DeleteChar(true);
      edited = true;
    }
  }
  // Wraps again mainly to scroll the view to the caret's line, which may have changed above.
  SetText(text);
  ClampCaret();
  // Only an edit uses up the key state; a pure caret move leaves it as it is.
  if (edited) keyState.Reset();
}

void MultiLineTextBox::Update() {
  textView->UpdateScroll();
}

void MultiLineTextBox::OnClick(const TouchRegion& region, int32_t x, int32_t) {
  if (region.actionId != TextRegionAction) return;
  try {
    // With empty text the rows belong to the hint, so the caret is not placed and text entry opens
    // directly. Otherwise a tap outside the rows does nothing.
    if (!text.empty()) {
      const int32_t row = textView->selectedIndex;
      if (row < 0 || row >= static_cast<int32_t>(wrappedLines.size())) return;
      caretLine = row;
      caretPos = CaretIndexAt(wrappedLines[static_cast<size_t>(row)], x - 5);
    }
    OpenTextEntry();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void MultiLineTextBox::Paint(Graphics& g) {
  if (isHidden) return;
  if (hasFocus) g.SetTint(static_cast<int32_t>(0xFFD0D9DEu));
  PaintFrame(g, 0, 0, width, height, -14, 84, 5, 1, 1);
  // The tint is for the frame only and must be gone before the text is drawn.
  if (hasFocus) g.ClearTint();
  BeginScrollView(g, *textView);
  const bool showHint = text.empty() && !hasFocus;
  if (!text.empty() || showHint) {
    for (int32_t i = 0; i < static_cast<int32_t>(wrappedLines.size()); ++i) {
      // In view, with one line of margin either side.
      if (!textView->IsItemVisible(i)) continue;
      GameFont::DrawString(GameFont::regular, g, wrappedLines[static_cast<size_t>(i)], 6,
                           lineHeight * i + lineHeight / 2 - 1, 0,
                           showHint ? static_cast<int32_t>(0xFFB7B1ADu) : static_cast<int32_t>(0xFFFFFFFFu));
    }
  }
  // The caret blinks: it shows in 4 of every 20 ticks, for the remainders 16 to 19.
  if (hasFocus && DataCenter::GetInstance().gameTick % 20 > 15) {
    try {
      // For empty text an empty string is measured, not the hint, so the caret stands at the left
      // edge of the text, at 6.
      const std::u16string line = text.empty() || wrappedLines.empty()
                                      ? std::u16string()
                                      : wrappedLines[static_cast<size_t>(std::clamp<int32_t>(
                                            caretLine, 0, static_cast<int32_t>(wrappedLines.size()) - 1))];
      const int32_t w = std::max(
          0, GameFont::GetPlainWidth(
                 GameFont::regular,
                 line.substr(0, static_cast<size_t>(std::clamp(caretPos, 0, TextUtils::Length(line))))));
      g.SetColor(0xADADAD);
      g.FillRect(6 + w, lineHeight * caretLine + lineHeight / 2 - 8, 1, 16);
    } catch (const std::exception&) {
      // No caret this frame.
    }
  }
  // Errors in drawing the caret are caught above so that the scroll view opened earlier is still
  // ended.
  EndScrollView(g);
}

}  // namespace Nuvero::Game
