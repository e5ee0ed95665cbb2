#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/TextBox.h"

namespace Nuvero::Game {

// A text box whose text is word-wrapped to its width and shown in a fixed
// number of lines; the caret has a line and a position within that line.
// Where a flat index is needed the lines are joined back with one blank each.
class MultiLineTextBox : public TextBox {
 public:
  MultiLineTextBox(int32_t x, int32_t y, int32_t width, std::u16string hint, UiContainer* parent,
                   int32_t unusedActionId, int32_t visibleLines);

  void Paint(Graphics& g) override;
  void Update() override;
  void UpdateKey() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  int32_t GetLineStartIndex() override;
  void UpdateTextScroll() override;
  void InsertText(const std::u16string& inserted, int32_t start, int32_t newCaretPos) override;
  void SetText(const std::u16string& newText) override;
  void DeleteChar(bool backward) override;

  const std::vector<std::u16string>& WrappedLines() const { return wrappedLines; }
  int32_t LineHeight() const { return lineHeight; }
  std::u16string NormalizeInput(const std::u16string& input) const { return SanitizeText(input); }
  void SetTextAndCaret(const std::u16string& newText, int32_t caretIndex);
  void InsertAtCaret(const std::u16string& inserted);
  void ClampCaret();
  // The flat index of the caret in the joined lines.
  int32_t FlatCaret();
  // The lines joined back: each but the last followed by a blank unless it ends with one.
  std::u16string JoinedLines() const;

  int32_t lineCount = 1;
  int32_t lineHeight = 18;
  std::vector<std::u16string> wrappedLines;

 private:
  // The length of line i in the joined text, its joining blank included.
  int32_t JoinedLength(size_t i) const;
  void Wrap();
  std::vector<std::u16string> wrappedHint;
};

}  // namespace Nuvero::Game
