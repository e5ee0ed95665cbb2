#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ScrollView.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

// The one-line text entry: keeps its text, caret and scroll, takes typed
// characters and key codes from its key state and opens the text entry
// surface (virtual keyboard or platform input) when touched.
class TextBox : public UiControl {
 public:
  static constexpr int32_t EyeRegionAction = -1000;
  static constexpr int32_t TextRegionAction = -1001;

  TextBox(int32_t x, int32_t y, int32_t width, std::u16string hint, UiContainer* parent, int32_t actionId,
          int32_t inputType);

  // ---- Operations derived boxes refine -------------------------------------------
  virtual int32_t GetLineStartIndex() { return 0; }
  virtual void UpdateTextScroll();
  virtual void InsertText(const std::u16string& inserted, int32_t start, int32_t newCaretPos);
  virtual void SetText(const std::u16string& newText);
  virtual void DeleteChar(bool backward);
  virtual void OnTextChanged() {}

  void Paint(Graphics& g) override;
  void Update() override;
  void UpdateKey() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  void SetText(int32_t number);
  const std::u16string& GetText() const { return text; }
  int32_t GetIntValue() const;
  void AppendText(const std::u16string& suffix) { SetText(text + suffix); }
  void SetTextRaw(const std::u16string& newText) { text = SanitizeText(newText); }
  std::u16string SanitizeText(const std::u16string& input) const;
  void SetHint(const std::u16string& value) { hint = value; }
  void HideBackground(bool) { showBackground = false; }
  const std::u16string& MaskedText() const { return maskedText; }
  int32_t EyeIconId() const { return eyeIconId; }
  int32_t EyeButtonWidth() const { return eyeButtonWidth; }
  bool IsPasswordMasked() const { return inputType == 1 && isMasked; }
  void UpdateMaskedText();
  void ClampTextOffset();
  // The caret index for a touch `p` units into the text (0 left of the first character).
  int32_t CaretIndexAt(const std::u16string& line, int32_t p) const;
  // The decimal text of a whole 32-bit number, or none.
  static bool ParseInt(const std::u16string& s, int32_t& out);

  int32_t maxLength = 999;
  int32_t inputType = 0;
  std::u16string maskedText;
  std::u16string displayText;
  int32_t caretPos = 0;
  int32_t caretLine = 0;
  std::u16string hint;
  std::u16string text;
  std::shared_ptr<ScrollView> textView;
  int32_t actionId = 0;
  bool showBackground = true;
  bool isMasked = false;
  int32_t eyeIconId = 50;
  int32_t minValue = INT32_MIN;
  int32_t maxValue = INT32_MAX;
  int32_t eyeButtonWidth = 0;
  // The chat input of the game screen or of a chat window.
  bool isChatInput = false;
  // Text confirmed in the platform's text input is sent as nearby chat.
  bool sendChatOnSubmit = false;
  bool replaceOnType = false;
  std::u16string lastText;

 protected:
  // What a key does to the text of either box: a typed character (paste, backspace, delete,
  // insert) or a pressed key code (start, end, delete, backspace, submit, insert).
  enum class EditKey { None, Paste, Start, End, DeleteForward, DeleteBackward, Submit, Insert };
  static EditKey TypedEditKey(char16_t typed);
  static EditKey PressedEditKey(int32_t code);

  // Masks, display text and scroll after every change.
  void RefreshDisplay();
  // Inserts the clipboard text at the caret; empty when there is none.
  std::u16string ClipboardText(bool keepLineFeeds) const;
  void OpenTextEntry();
};

// A digits-only box that also shows its amount as a sum of a currency.
class CurrencyTextBox : public TextBox {
 public:
  CurrencyTextBox(int32_t x, int32_t y, int32_t width, std::u16string hint, UiContainer* parent,
                  int32_t unusedActionId, int32_t unusedInputType, int32_t currency);

  void Paint(Graphics& g) override;
  void UpdateKey() override;
  int8_t CurrencyType() const { return currencyType; }

  int8_t currencyType = 0;
  std::u16string formattedAmount;
};

}  // namespace Nuvero::Game
