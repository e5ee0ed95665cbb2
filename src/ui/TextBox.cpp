/*
 * Edits a single line of text from key input, paste or a separate text entry, and paints it with a
 * hint, caret and optional masking. The real text and the caret are the state that edits change;
 * RefreshDisplay then derives the mask, the shown string and the scroll from them, so it must
 * follow an edit. Update compares the text with its last value and reports changes, whichever path
 * made them. The currency variant limits input to a short number and paints the formatted amount
 * below the field.
 */
#include "ui/TextBox.h"

#include <algorithm>
#include <charconv>

#include "core/Clipboard.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/UiContainer.h"
#include "ui/VirtualKeyboard.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t FocusTint = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t HintColor = static_cast<int32_t>(0xFFB7B1ADu);
constexpr int32_t CaretColor = 0xADADAD;

int32_t TextWidth(const std::u16string& s) {
  return GameFont::regular ? GameFont::GetWidth(GameFont::regular, s) : 0;
}
}  // namespace

TextBox::TextBox(int32_t x, int32_t y, int32_t w, std::u16string hintText, UiContainer* owner, int32_t action,
                 int32_t type)
    : UiControl(x, y, w, 22, owner), inputType(type), hint(std::move(hintText)), actionId(action) {
  // Type 1 starts masked and gives 22 of its width to the eye button, so a box 120 wide has a text
  // view of 88.
  if (inputType == 1) {
    eyeButtonWidth = 22;
    isMasked = true;
  }
  textView = std::make_shared<ScrollView2D>(0, 5, 2, w - eyeButtonWidth - 10, height - 4, w, 0);
}

// Succeeds only if the whole string is a number that fits: "12a" and "3000000000" both fail.
// Callers set their own default for that case.
bool TextBox::ParseInt(const std::u16string& s, int32_t& out) {
  if (s.empty()) return false;
  std::string ascii;
  ascii.reserve(s.size());
  for (char16_t c : s) {
    if (c > 0x7F) return false;
    ascii.push_back(static_cast<char>(c));
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  // from_chars does not accept a leading plus, so it is skipped here.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc{} && ptr == last && first != last;
}

std::u16string TextBox::SanitizeText(const std::u16string& input) const {
  // The length cut comes before the number check. For type 2 the text is then rewritten from its
  // value, so "007" becomes "7", and text that does not parse becomes empty.
  std::u16string cut = input.substr(0, static_cast<size_t>(std::max(0, maxLength)));
  if (inputType != 2) return cut;
  int32_t value = 0;
  if (!ParseInt(cut, value)) return u"";
  return TextUtils::FromUtf8(std::to_string(value));
}

int32_t TextBox::GetIntValue() const {
  int32_t value = 0;
  return ParseInt(text, value) ? value : 0;
}

void TextBox::SetText(int32_t number) {
  SetText(TextUtils::FromUtf8(std::to_string(number)));
}

void TextBox::SetText(const std::u16string& newText) {
  text = SanitizeText(newText);
  caretPos = TextUtils::Length(text);
  RefreshDisplay();
}

// Replaces the text between `start` and the caret: "abcd" with start 1, caret 3 and "X" inserted
// becomes "aXd". If the caret is before `start`, nothing is removed.
void TextBox::InsertText(const std::u16string& inserted, int32_t start, int32_t newCaretPos) {
  const size_t from = static_cast<size_t>(std::clamp(start, 0, TextUtils::Length(text)));
  const size_t to =
      static_cast<size_t>(std::clamp(caretPos, static_cast<int32_t>(from), TextUtils::Length(text)));
  text = (text.substr(0, from) + inserted + text.substr(to))
             .substr(0, static_cast<size_t>(std::max(0, maxLength)));
  caretPos = std::clamp(newCaretPos, 0, TextUtils::Length(text));
  RefreshDisplay();
}

// Leaves the display alone, so the caller must refresh it. Backward on "abc" with the caret at 2
// gives "ac" and caret 1; at either end of the text there is nothing to delete.
void TextBox::DeleteChar(bool backward) {
  caretPos = std::clamp(caretPos, 0, TextUtils::Length(text));
  if (backward) {
    if (caretPos > 0 && !text.empty()) {
      text.erase(static_cast<size_t>(caretPos - 1), 1);
      --caretPos;
    }
  } else if (caretPos < TextUtils::Length(text)) {
    text.erase(static_cast<size_t>(caretPos), 1);
  }
  // Deleting can leave leading zeros in a number: "105" without its 1 is "05", which becomes "5".
  // The caret is therefore limited again below.
  text = SanitizeText(text);
  caretPos = std::min(caretPos, TextUtils::Length(text));
}

void TextBox::UpdateMaskedText() {
  // One star per character keeps caret indexes the same in the mask and the text.
  if (IsPasswordMasked()) maskedText.assign(text.size(), u'*');
}

void TextBox::ClampTextOffset() {
  displayText = IsPasswordMasked() ? maskedText : text;
}

void TextBox::UpdateTextScroll() {
  auto* view = static_cast<ScrollView2D*>(textView.get());
  view->SetContent(5, std::max<int32_t>(TextWidth(displayText), view->width), 0);
  const int32_t caretX = text.empty() ? 0 : TextWidth(text.substr(0, static_cast<size_t>(caretPos)));
  // Puts the caret in the middle of the view: a caret at 100 in a view 80 wide gives a scroll of
  // 60.
  view->scrollIndex = caretX - view->width / 2;
}

void TextBox::RefreshDisplay() {
  // The order matters: the shown string is copied from the mask, and the scroll is measured from
  // the shown string.
  UpdateMaskedText();
  ClampTextOffset();
  UpdateTextScroll();
}

std::u16string TextBox::ClipboardText(bool keepLineFeeds) const {
  std::u16string clip = Clipboard::GetText();
  // With carriage returns removed first, a Windows line end becomes one space, not two.
  std::erase(clip, u'\r');
  if (!keepLineFeeds) std::replace(clip.begin(), clip.end(), u'\n', u' ');
  return clip;
}

TextBox::EditKey TextBox::TypedEditKey(char16_t typed) {
  switch (typed) {
    case 22:
      return EditKey::Paste;
    case 8:
      return EditKey::DeleteBackward;
    case 127:
      return EditKey::DeleteForward;
    default:
      return EditKey::Insert;
  }
}

TextBox::EditKey TextBox::PressedEditKey(int32_t code) {
  switch (code) {
    case KeyState::None:
      return EditKey::None;
    case 3:
      return EditKey::Start;
    case 132:
      return EditKey::End;
    case 127:
      return EditKey::DeleteForward;
    case -8:
    case 8:
    case 204:
      return EditKey::DeleteBackward;
    case 10:
      return EditKey::Submit;
    default:
      // The upper limit lets UpdateKey cast the code to char16_t without loss. Codes with a
      // meaning of their own are caught by the cases above.
      return code >= 32 && code <= 0xFFFF ? EditKey::Insert : EditKey::None;
  }
}

void TextBox::UpdateKey() {
  // A typed character goes first and ends the call, so a key that also has a pressed code is not
  // applied twice.
  const int32_t typed = keyState.GetTypedChar();
  if (typed != KeyState::None) {
    const auto ch = static_cast<char16_t>(typed);
    const EditKey key = TypedEditKey(ch);
    if (key == EditKey::Paste) {
      const std::u16string clip = ClipboardText(false);
      if (!clip.empty()) {
        caretPos = std::clamp(caretPos, 0, TextUtils::Length(text));
        const auto at = static_cast<size_t>(caretPos);
        text = SanitizeText(text.substr(0, at) + clip + text.substr(at));
        // The length limit may cut the paste, so the caret is limited too: with maxLength 5,
        // pasting "XYZ" into "abc" at 1 gives "aXYZb" and caret 4.
        caretPos = std::min(caretPos + TextUtils::Length(clip), TextUtils::Length(text));
      }
    } else if (replaceOnType) {
      text = SanitizeText(std::u16string(1, ch));
    } else if (key == EditKey::DeleteBackward) {
      DeleteChar(true);
    } else if (key == EditKey::DeleteForward) {
      DeleteChar(false);
    } else if (TextUtils::Length(text) < maxLength && (inputType != 2 || (ch >= u'0' && ch <= u'9'))) {
      caretPos = std::clamp(caretPos, 0, TextUtils::Length(text));
      text = SanitizeText(text.substr(0, static_cast<size_t>(caretPos)) + ch +
                          text.substr(static_cast<size_t>(caretPos)));
      // Rewriting a number can shorten it: typing 5 after "0" gives "5", and the caret stays at 1
      // instead of 2.
      caretPos = std::min(caretPos + 1, TextUtils::Length(text));
    }
    RefreshDisplay();
    // Clears the key so that the next call does not apply it again.
    keyState.Reset();
    return;
  }
  const int32_t code = keyState.pressedKeyCode;
  if (code == KeyState::None) return;
  const EditKey key = PressedEditKey(code);
  if (key == EditKey::Start || key == EditKey::End) {
    caretPos = key == EditKey::Start ? 0 : TextUtils::Length(text);
    RefreshDisplay();
    return;
  }
  const std::u16string before = text;
  const int32_t caretBefore = caretPos;
  bool edited = false;
  if (key == EditKey::DeleteForward) {
    DeleteChar(false);
    edited = true;
  } else if (key == EditKey::DeleteBackward) {
    DeleteChar(true);
    edited = true;
  } else if (key == EditKey::Submit) {
    // Submit hands the box's action to the parent and does not change the text.
    if (parent != nullptr) parent->DispatchAction(actionId, std::any{}, this);
    keyState.Reset();
    return;
  } else if (key == EditKey::Insert && !text.empty() && TextUtils::Length(text) < maxLength) {
    caretPos = std::clamp(caretPos, 0, TextUtils::Length(text));
    const auto at = static_cast<size_t>(caretPos);
    text = SanitizeText(text.substr(0, at) + static_cast<char16_t>(code) + text.substr(at));
    caretPos = std::min(caretPos + 1, TextUtils::Length(text));
    edited = true;
  }
  if (keyState.held[4]) {
    caretPos = std::max(0, caretPos - 1);
  } else if (keyState.held[6]) {
    caretPos = std::min(TextUtils::Length(text), caretPos + 1);
  } else if (code == 19) {
    DeleteChar(true);
    edited = true;
  }
  RefreshDisplay();
  // A press that changed neither text nor caret is left in the key state.
  if (edited || text != before || caretPos != caretBefore) keyState.Reset();
}

void TextBox::Update() {
  try {
    textView->UpdateScroll();
    if (text != lastText) {
      // Stored before the call, so a handler that sets the text again is noticed at the next
      // Update, and one that throws is not called again for the same text.
      lastText = text;
      OnTextChanged();
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void TextBox::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isDisabled) return;
  // The eye must stay the first region: Paint asks for region 0 to darken it, and the text region
  // that follows spans the full width, eye included.
  if (inputType == 1)
    regions.emplace_back(EyeRegionAction, width - eyeButtonWidth, 0, width, height, nullptr, this);
  regions.emplace_back(TextRegionAction, 0, 0, width, height, textView, this);
}

int32_t TextBox::CaretIndexAt(const std::u16string& line, int32_t p) const {
  if (p < 2) return 0;
  int32_t previous = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // Compares with the middle of each character: with characters 10 wide the middles are 5, 15
    // and 25, so p 12 gives index 1 and p 26 the end.
    const int32_t w = TextWidth(line.substr(0, i)) + TextWidth(line.substr(i, 1)) / 2;
    if (p >= previous && p <= w) return static_cast<int32_t>(i);
    previous = w;
  }
  return TextUtils::Length(line);
}

void TextBox::OpenTextEntry() {
  // Needs the box to be owned by a shared_ptr; otherwise shared_from_this throws, which OnClick
  // catches and prints.
  auto self = std::static_pointer_cast<TextBox>(shared_from_this());
  ResourceUtils::OpenTextInput(self, text, hint, maxLength, inputType, false);
}

void TextBox::OnClick(const TouchRegion& region, int32_t x, int32_t) {
  if (isDisabled || isHidden) return;
  try {
    if (region.actionId == EyeRegionAction) {
      if (!text.empty()) {
        isMasked = !isMasked;
        RefreshDisplay();
      }
      return;
    }
    if (region.actionId != TextRegionAction) return;
    // Turns the tap into a position in the text: scroll 60, x 25 and a view at 5 give 80.
    const int32_t p = textView->scrollIndex + x - textView->cx;
    caretPos = CaretIndexAt(text, p);
    UpdateTextScroll();
    OpenTextEntry();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void TextBox::Paint(Graphics& g) {
  if (isHidden) return;
  if (showBackground) {
    if (hasFocus) g.SetTint(FocusTint);
    IconManager::DrawStretchBar(&g, 14, 67, 0, 1, width, 20);
    if (hasFocus) g.ClearTint();
  } else if (hasFocus) {
    ResourceUtils::DrawClientIconStretched(g, 3, 0, 0, 0, width, height);
  } else {
    ResourceUtils::DrawClientIconStretched(g, 305, 0, 0, 1, width, height - 1);
  }
  ClampTextOffset();
  if (inputType == 1) {
    if (IsRegionPressed(0)) g.BeginDarken(30);
    IconManager::DrawClientIcon(g, eyeIconId, 0, width - eyeButtonWidth + eyeButtonWidth / 2 - 2, height / 2,
                                3);
    if (IsRegionPressed(0)) g.EndDarken();
  }
  if (!GameFont::regular) return;
  BeginScrollView(g, *textView);
  if (!displayText.empty() || hasFocus) {
    GameFont::DrawString(GameFont::regular, g, displayText, 1,
                         IsPasswordMasked() ? height / 2 : height / 2 - 3, 0,
                         static_cast<int32_t>(0xFFFFFFFFu));
    // The caret blinks: it is drawn on 4 of 20 ticks, when the remainder is 16 to 19.
    if (hasFocus && DataCenter::GetInstance().gameTick % 20 > 15) {
      int32_t caretX = 0;
      try {
        caretX = GameFont::GetPlainWidth(
                     GameFont::regular,
                     displayText.substr(
                         0, static_cast<size_t>(std::clamp(caretPos, 0, TextUtils::Length(displayText))))) +
                 1;
      } catch (const std::exception&) {
        caretX = 0;
      }
      g.SetColor(CaretColor);
      g.FillRect(caretX, (height - 16) / 2 - 2, 1, 16);
    }
  } else {
    GameFont::DrawString(GameFont::regular, g, hint, 1, height / 2 - 3, 0, HintColor);
  }
  EndScrollView(g);
}

// ---- CurrencyTextBox ------------------------------------------------------------

CurrencyTextBox::CurrencyTextBox(int32_t x, int32_t y, int32_t w, std::u16string hintText, UiContainer* owner,
                                 int32_t, int32_t, int32_t currency)
    : TextBox(x, y, w, std::move(hintText), owner, 0, 2), currencyType(static_cast<int8_t>(currency)) {
  // Eight digits reach at most 99999999, which fits in int32_t, so a full field still parses.
  maxLength = 8;
  // Replaces the view made by the base constructor with one 22 narrower.
  textView = std::make_shared<ScrollView2D>(0, 5, 2, w - 32, height - 4, w, 0);
}

void CurrencyTextBox::UpdateKey() {
  TextBox::UpdateKey();
  // Comes after the base call so that it formats the text as just edited.
  formattedAmount = Utils::NumberFormat(GetIntValue());
}

void CurrencyTextBox::Paint(Graphics& g) {
  // Checked here as well, because the background below is painted before the base method makes its
  // own check.
  if (isHidden) return;
  ResourceUtils::DrawClientIconStretched(g, 305, 0, 0, 2, width, height * 2 - 6);
  TextBox::Paint(g);
  if (parent == nullptr || currencyType < 0 || currencyType > 3 || !GameFont::regular) return;
  if (dynamic_cast<VirtualKeyboard*>(parent) != nullptr) return;
  TranslateTo(g, parent->cx + cx, parent->cy + cy);
  const auto& names = Caption::currencyNames;
  const auto nameIndex = CurrencyNameOf(static_cast<CurrencyTypeCode>(currencyType));
  // A currency without a name gets an index past the end, which the next line turns into an empty
  // name.
  const auto index = nameIndex ? static_cast<size_t>(ToInt(*nameIndex)) : names.size();
  const std::u16string name = index < names.size() ? names[index] : u"";
  const int32_t color = currencyType <= 1 ? FocusTint : static_cast<int32_t>(0xFFFFF600u);
  GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(GetIntValue()) + u" " + name, 5, 29, 0,
                       color, static_cast<int32_t>(0xFF000000u));
}

}  // namespace Nuvero::Game
