/*
 * Shows an on-screen keyboard that borrows a text box from its parent, types into it and hands it
 * back in OnClose. OnClick handles shift, layout and ".com" keys at once, but leaves characters
 * and backspace pending for the next Update. Update sends control codes to the box's key state and
 * characters to ApplyPendingKey, which also puts Vietnamese tones on the word before the caret.
 * Paint draws the key faces itself over the plain buttons, and the ResourceUtils functions at the
 * end open the window.
 */
#include "ui/VirtualKeyboard.h"

#include <algorithm>

#include "core/BuildFlags.h"
#include "core/ModalDialogs.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/Popup.h"
#include "ui/TextBox.h"
#include "ui/TextBoxInputListener.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr char16_t Role = u'\0';  // keys with roles of their own type nothing from the table
constexpr int32_t BackColor = static_cast<int32_t>(0xFF90511Eu);
constexpr int32_t KeyColor = static_cast<int32_t>(0xFF94521Eu);
constexpr int32_t KeyBorder = static_cast<int32_t>(0xFFBB8044u);
constexpr int32_t BubbleColor = static_cast<int32_t>(0xFF864219u);
constexpr int32_t BubbleBorder = static_cast<int32_t>(0xFFD57149u);
constexpr int32_t BubbleMarkBar = static_cast<int32_t>(0xFF87431Du);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Greyed = static_cast<int32_t>(0xFF555555u);

// The position in the string is the key index: 0-9, 10-20 and 21-30 for the upper rows, 31 shift,
// 32-38 the last letters, 39 backspace, 40 layout switch, 41 ".com", 42 space, 43 comma, 44 full
// stop, 45 done. BuildKeys places keys by the same numbers, so a row of another length would shift
// the roles after it.
std::u16string Layout(std::u16string row0, std::u16string row1, std::u16string row2, std::u16string row3) {
  std::u16string keys = row0 + row1 + row2;
  keys += Role;  // shift
  keys += row3;
  keys += Role;   // backspace
  keys += Role;   // layout switch
  keys += Role;   // ".com" or emoticons
  keys += u' ';   // space
  keys += u",.";  // comma, full stop
  keys += Role;   // done or send
  return keys;
}

// Goes by key index, not character: in layout 0 the "." at index 8 is a tone, while the one at 44
// is a full stop.
bool IsTone(int32_t layout, int32_t keyIndex) {
  return layout == 0 && keyIndex >= 4 && keyIndex <= 8;
}

}  // namespace

const std::array<std::u16string, 2> VirtualKeyboard::keyChars = {
    Layout(u"ăâêô\u02CB\u02CA~\u02C0.đ", u"qwertyuiopư", u"asdfghjklơ", u"zxcvbnm"),
    Layout(u"1234567890", u"@#$%&-+()_*", u"\"':;!?\\/{}", u"~[]=<>|"),
};

// Rows are tones: none, acute, hook, tilde, grave, dot below. A column is the same vowel in each
// row, 12 lower-case ones and then 12 capitals, so changing a tone means changing the row and
// keeping the column.
const std::array<std::u16string, 6> VirtualKeyboard::toneVowelTable = {
    u"aăâoơôêeưuiyAĂÂOƠÔÊEƯUIY", u"áắấóớốếéứúíýÁẮẤÓỚỐẾÉỨÚÍÝ", u"ảẳẩỏởổểẻửủỉỷẢẲẨỎỞỔỂẺỬỦỈỶ",
    u"ãẵẫõỡỗễẽữũĩỹÃẴẪÕỠỖỄẼỮŨĨỸ", u"àằầòờồềèừùìỳÀẰẦÒỜỒỀÈỪÙÌỲ", u"ạặậọợộệẹựụịỵẠẶẬỌỢỘỆẸỰỤỊỴ",
};

// The keys run grave, acute, tilde, hook, dot below, which is not the row order of toneVowelTable.
int32_t VirtualKeyboard::ToneRowOfKey(int32_t keyIndex) {
  switch (keyIndex) {
    case 4:
      return 4;
    case 5:
      return 1;
    case 6:
      return 3;
    case 7:
      return 2;
    case 8:
      return 5;
    default:
      return 0;
  }
}

VirtualKeyboard::VirtualKeyboard(MainScreen* ownerScreen, std::shared_ptr<TextBox> target, bool,
                                 bool shiftWindows)
    : UiWindow(ownerScreen), textBox(std::move(target)) {
  try {
    layer = 5;
    hasFooterBar = false;
    auto& data = DataCenter::GetInstance();
    isWideLayout = data.widthScreen > 400;
    // Sets this window's cy, which the checks on the text box below depend on.
    BuildKeys();
    if (textBox) isNumericInput = textBox->inputType == 2;
    if (isNumericInput) {
      layoutIndex = 1;
      BuildKeys();
    }
    keyFont = isWideLayout ? GameFont::seagull : GameFont::large;
    if (!textBox) return;
    // Read before the box changes parent, since its screen position is computed from the parent.
    const int32_t boxScreenY = textBox->GetScreenY();
    // With the keyboard's top at 200 and a box 20 high at screen y 210, the shift is -31, which
    // would end the box at 199, just above the keys.
    if (shiftWindows && boxScreenY + textBox->height > cy)
      windowShiftY = cy - boxScreenY - textBox->height - 1;
    ShiftOtherWindows(windowShiftY);

    originalParent = textBox->parent;
    originalX = textBox->cx;
    originalY = textBox->cy;
    originalScreenX = static_cast<int16_t>(textBox->GetScreenX());
    originalScreenY = static_cast<int16_t>(boxScreenY);
    // The old parent lets go of the box before it joins this window, so the box is never in two
    // control lists.
    if (originalParent != nullptr) originalParent->RemoveControl(textBox.get());
    textBox->parent = this;
    const int32_t newY =
        originalY + textBox->height > cy ? -textBox->height : boxScreenY - (data.heightScreen - height);
    textBox->SetXY(originalScreenX, newY);
    AddControl(textBox);
    keyboardListener = dynamic_cast<Listeners::IKeyboard*>(originalParent);
    if (keyboardListener != nullptr) keyboardListener->OnKeyboardOpen(textBox.get());
    slideAnim.reset();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

// Also runs on each layout switch and replaces the buttons; their captions stay empty because
// PaintKeyFace draws the characters.
void VirtualKeyboard::BuildKeys() {
  auto& data = DataCenter::GetInstance();
  const int32_t screenWidth = data.widthScreen;
  SetXY(0, 0);
  SizedEntity::SetSize(screenWidth, isWideLayout ? 145 : 120);
  SetXY(0, data.heightScreen - height);
  keyHeight = isWideLayout ? 25 : 20;
  // On a screen 320 wide, keys are 26 wide with a step of 28, and keysLeft is 6, so the row of
  // eleven spans 6 to 312.
  keyWidth = (screenWidth - 32) / 11;
  keyGap = 2;
  const int32_t s = keyWidth + keyGap;
  const int32_t r = keyHeight + keyGap;
  keysLeft = screenWidth / 2 + s / 2 - 6 * s;
  keysTop = 5;

  for (auto& key : keyButtons) {
    // The container shares ownership of the button, so resetting the array entry alone would leave
    // the old key in `controls`.
    if (key) RemoveControl(key.get());
    key.reset();
  }
  std::array<int32_t, KeyCount> xs{}, ys{}, ws{};
  ws.fill(keyWidth);
  for (int32_t i = 0; i <= 9; ++i) {
    xs[i] = keysLeft + s / 2 + s * i;
    ys[i] = keysTop;
  }
  for (int32_t i = 10; i <= 20; ++i) {
    xs[i] = keysLeft + s * (i - 10);
    ys[i] = keysTop + r;
  }
  for (int32_t i = 21; i <= 30; ++i) {
    xs[i] = keysLeft + s / 2 + s * (i - 21);
    ys[i] = keysTop + 2 * r;
  }
  // Shift reaches to the gap before the middle of key 22. At width 320 it is 53 wide, key 32
  // starts at 61, and backspace, from 257 and 55 wide, ends at 312 like the row of eleven.
  const int32_t w31 = xs[22] + ws[22] / 2 - keysLeft - keyGap;
  xs[31] = keysLeft;
  ws[31] = w31;
  for (int32_t i = 31; i <= 39; ++i) ys[i] = keysTop + 3 * r;
  for (int32_t i = 32; i <= 38; ++i) xs[i] = keysLeft + w31 + keyGap + s * (i - 32);
  xs[39] = xs[38] + ws[38] + keyGap;
  ws[39] = w31 + keyGap;
  for (int32_t i = 40; i <= 45; ++i) ys[i] = keysTop + 4 * r;
  xs[40] = keysLeft;
  ws[40] = w31;
  // Space covers four columns, 110 at width 320, which puts the done key at 257, right under
  // backspace.
  ws[42] = xs[36] + ws[36] + keyWidth + keyGap - xs[34];
  ws[45] = w31 + keyGap;
  // Each x builds on the key to its left, so the widths of the bottom row must be set before this.
  for (int32_t i = 41; i <= 45; ++i) xs[i] = xs[i - 1] + ws[i - 1] + keyGap;

  for (int32_t i = 0; i < KeyCount; ++i) {
    auto key = AddButton(xs[i], ys[i], u"", this, KeyActionBase + i, -1);
    key->SetSize(ws[i], keyHeight);
    keyButtons[static_cast<size_t>(i)] = std::move(key);
  }
}

void VirtualKeyboard::ShiftOtherWindows(int32_t dy) {
  if (dy == 0) return;
  MainScreen* owner = Screen();
  if (owner == nullptr) return;
  const UiContainer* game = gameHooks.gameScreen ? gameHooks.gameScreen() : nullptr;
  for (const auto& window : owner->windowStack) {
    // The keyboard itself, the screen and the game screen stay put; only the windows between them
    // move. OnClose calls this again with the negated distance.
    if (!window || window.get() == this || window.get() == static_cast<UiContainer*>(owner) ||
        window.get() == game) {
      continue;
    }
    window->cy = static_cast<int16_t>(window->cy + dy);
  }
}

void VirtualKeyboard::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // Replaces the drag regions of UiWindow, so the keyboard has no drag strip. The region begins at
  // -cy, the top of the screen seen from this window, and its action closes the keyboard.
  regions.emplace_back(OutsideAction, 0, -cy, width, 0, nullptr, this);
}

void VirtualKeyboard::OnClick(const TouchRegion& region, int32_t, int32_t) {
  const int32_t action = region.actionId;
  if (action == KeyActionBase + DoneKey) {
    // Set before Close, because OnClose reads it to decide whether to send the chat text.
    pendingKey = textBox && textBox->isChatInput ? PendingSend : PendingNone;
    Close();
    return;
  }
  if (action == OutsideAction) {
    pendingKey = PendingNone;
    Close();
    return;
  }
  const int32_t index = action - KeyActionBase;
  if (index < 0 || index >= KeyCount || !textBox) return;
  pressedKeyIndex = index;
  if (index == BackspaceKey) {
    // After a hold has already deleted text, the click that follows must not delete one more
    // character.
    if (!backspaceRepeated) {
      pendingKey = 8;
      pendingKeyIndex = index;
    }
    backspaceRepeated = false;
    return;
  }
  char16_t ch = keyChars[static_cast<size_t>(layoutIndex)][static_cast<size_t>(index)];
  if (layoutIndex == 0 && isUpperCase)
    ch = static_cast<char16_t>(TextUtils::ToUpper(static_cast<char32_t>(ch)));
  pendingKey = ch;
  pendingKeyIndex = index;
  // Role keys carry the character 0 and fail this test too, so with numeric input shift, layout
  // switch and ".com" do nothing. Backspace and done were handled above.
  if (isNumericInput && (ch < u'0' || ch > u'9')) {
    pendingKey = PendingNone;
    return;
  }
  if (index == DotComKey) {
    pendingKey = PendingNone;
    const auto& key = keyButtons[static_cast<size_t>(index)];
    // Outside chat, in the second layout or without a picker hook, the key types ".com" instead,
    // provided four more characters fit.
    if (textBox->isChatInput && layoutIndex == 0 && gameHooks.openEmoticonPicker && key) {
      // The picked emoticon comes back to OnAction under EmoticonAction.
      if (auto picker = gameHooks.openEmoticonPicker(key->cx - 44, key->cy - 88, EmoticonAction, *this)) {
        popup = picker;
        AddControl(picker);
      }
    } else if (TextUtils::Length(textBox->GetText()) + 4 <= textBox->maxLength)
      textBox->SetText(textBox->GetText() + u".com");
  } else if (index == LayoutKey) {
    pendingKey = PendingNone;
    if (!isNumericInput) {
      layoutIndex = 1 - layoutIndex;
      BuildKeys();
    }
  } else if (index == ShiftKey) {
    pendingKey = PendingNone;
    if (layoutIndex == 0) isUpperCase = !isUpperCase;
  }
}

// Expects repeated calls while a key is held. The first one starts the clock, and one more than
// 100 later acts and clears it: with calls at 1000, 1050 and 1101, the third deletes and the next
// starts over.
void VirtualKeyboard::DispatchActionHold(int32_t actionId, std::any) {
  const int64_t now = Utils::Time();
  if (holdStartTime == 0) {
    holdStartTime = now;
    return;
  }
  if (now - holdStartTime <= 100) return;
  holdStartTime = 0;
  if (actionId == KeyActionBase + BackspaceKey && textBox) {
    backspaceRepeated = true;
    textBox->keyState.OnKeyPressed(8);
  }
}

void VirtualKeyboard::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  if (actionId != EmoticonAction || !textBox) {
    UiWindow::OnAction(actionId, std::move(data), sender);
    return;
  }
  // The pointer form of any_cast gives null for data of another type; then nothing is appended,
  // but the box still gets the focus back.
  if (const auto* picked = std::any_cast<std::u16string>(&data)) textBox->AppendText(*picked);
  FocusControl(textBox);
}

void VirtualKeyboard::Update() {
  if (pendingKey == PendingNone || pendingKey == PendingSend || !textBox) return;
  const int32_t key = pendingKey;
  const int32_t keyIndex = pendingKeyIndex;
  // Cleared before the key is applied, so one click types once however many updates follow.
  pendingKey = PendingNone;
  pendingKeyIndex = -1;
  const std::u16string& text = textBox->GetText();
  if (TextUtils::Length(text) >= textBox->maxLength) {
    // A full box marked replaceOnType is emptied and takes the key as its first. Otherwise a full
    // box refuses characters but still accepts codes below 32, so backspace keeps working.
    if (textBox->replaceOnType) {
      textBox->SetText(u"");
    } else if (key >= 32) {
      FocusControl(textBox);
      return;
    }
  }
  if (key < 32) {
    textBox->keyState.OnKeyPressed(key);
  } else {
    ApplyPendingKey(static_cast<char16_t>(key), keyIndex);
  }
  FocusControl(textBox);
}

void VirtualKeyboard::ApplyPendingKey(char16_t key, int32_t keyIndex) {
  const std::u16string text = textBox->GetText();
  const int32_t lineStart = std::clamp(textBox->GetLineStartIndex(), 0, TextUtils::Length(text));
  const std::u16string line = text.substr(static_cast<size_t>(lineStart));
  // The caret counts from the start of its line, not of the whole text; both are clamped so that
  // substr can't throw.
  const int32_t caret = std::clamp(textBox->caretPos, 0, TextUtils::Length(line));
  const std::u16string beforeCaret = line.substr(0, static_cast<size_t>(caret));
  const size_t blank = beforeCaret.find_last_of(u' ');
  // For the line "xin chao" with the caret at 8, the last blank is at 3, so the word starts at 4
  // and is "chao".
  wordStart = blank == std::u16string::npos ? 0 : static_cast<int32_t>(blank) + 1;
  std::u16string word = beforeCaret.substr(static_cast<size_t>(wordStart));
  currentWord = word;
  const bool tone = IsTone(layoutIndex, keyIndex);
  if (layoutIndex != 0 || (word.empty() && !tone)) {
    TypePlain(key, text, caret);
    return;
  }
  if (word.empty()) return;  // a tone with nothing to carry it

  // The vowels of the word: how many, where the last one is, the row of the last toned one.
  int32_t vowels = 0, last = -1, toneRow = 0;
  bool hasY = false;
  std::array<int32_t, 3> positions{-1, -1, -1};
  // For "toán" this finds 2 vowels at positions 1 and 2, last 2 and tone row 1. Only the first
  // three positions are kept, though the count goes on.
  for (size_t i = 0; i < word.size(); ++i) {
    for (size_t row = 0; row < toneVowelTable.size(); ++row) {
      const size_t col = toneVowelTable[row].find(word[i]);
      if (col == std::u16string::npos) continue;
      if (vowels < 3) positions[static_cast<size_t>(vowels)] = static_cast<int32_t>(i);
      ++vowels;
      last = static_cast<int32_t>(i);
      if (row > 0) toneRow = static_cast<int32_t>(row);
      // Column 11 of either half is y.
      if (col % 12 == 11) hasY = true;
      break;
    }
  }
  auto columnOf = [](char16_t c) -> size_t {
    for (const auto& row : toneVowelTable) {
      if (const size_t col = row.find(c); col != std::u16string::npos) return col;
    }
    return std::u16string::npos;
  };
  // Replaces each occurrence of the character in the word, not just the one at a given position.
  auto replaceAll = [&word](char16_t from, char16_t to) { std::replace(word.begin(), word.end(), from, to); };

  if (!tone) {
    // Typing n after "hóa" first strips the tone from ó and then puts it on the last vowel, giving
    // "hoán". A space, full stop or comma ends the word, so the tone stays where it is.
    if (vowels >= 2 && key != u' ' && key != u'.' && key != u',' && toneRow > 0) {
      // The tone moves to the last vowel once the word goes on.
      for (int32_t i = 0; i < last; ++i) {
        const size_t col = columnOf(word[static_cast<size_t>(i)]);
        if (col != std::u16string::npos) replaceAll(word[static_cast<size_t>(i)], toneVowelTable[0][col]);
      }
      const size_t col = columnOf(word[static_cast<size_t>(last)]);
      replaceAll(word[static_cast<size_t>(last)], toneVowelTable[static_cast<size_t>(toneRow)][col]);
      currentWord = word + key;
      // The word is one character longer, hence caret + 1; a tone key changes a letter in place
      // and passes the caret as it was.
      textBox->InsertText(word + key, wordStart, caret + 1);
      return;
    }
    TypePlain(key, text, caret);
    return;
  }
  int32_t chosen = -1;
  // Two vowels at the end of the word put the tone on the first, so "hoa" becomes "hóa"; with a
  // letter after them it goes on the second, so "toan" becomes "toán". Of three vowels the second
  // takes it, as in "ngoài", or the third if one is a y, as in "chuyển". With none, or more than
  // three, the word stays unchanged.
  if (vowels == 1 || (vowels == 2 && last == TextUtils::Length(word) - 1)) {
    chosen = positions[0];
  } else if (vowels == 2) {
    chosen = positions[1];
  } else if (vowels == 3) {
    chosen = hasY ? positions[2] : positions[1];
  }
  if (chosen < 0) return;
  const char16_t vowel = word[static_cast<size_t>(chosen)];
  const size_t col = columnOf(vowel);
  // The column is the same whatever tone the vowel carries, so a new tone replaces the old one: á
  // with the grave key becomes à.
  replaceAll(vowel, toneVowelTable[static_cast<size_t>(ToneRowOfKey(keyIndex))][col]);
  currentWord = word;
  textBox->InsertText(word, wordStart, caret);
}

void VirtualKeyboard::TypePlain(char16_t key, const std::u16string& text, int32_t caret) {
  // A space after a text ending in a full stop turns capitals on. OnClick then raises the next
  // letter before it gets here, and typing that letter turns capitals off again.
  if (key == u' ' && !text.empty() && text.back() == u'.') {
    if (!isAutoCapitalized) {
      isUpperCase = true;
      isAutoCapitalized = true;
    }
  } else if (isAutoCapitalized) {
    isUpperCase = false;
    isAutoCapitalized = false;
  }
  currentWord += key;
  textBox->InsertText(std::u16string(1, key), caret, caret + 1);
}

void VirtualKeyboard::OnClose() {
  if (!textBox) {
    ResourceUtils::virtualKeyboard.reset();
    return;
  }
  auto box = textBox;
  // Sent while the box still holds the typed text and before it goes back to its parent.
  if (pendingKey == PendingSend && gameHooks.sendChat) gameHooks.sendChat(*box);
  ShiftOtherWindows(-windowShiftY);
  windowShiftY = 0;
  RemoveControl(box.get());
  // Parent and position are restored together, since the position is relative to that parent.
  box->parent = originalParent;
  box->SetXY(originalX, originalY);
  if (box->inputType == 2) box->SetText(box->GetIntValue());
  if (originalParent != nullptr) originalParent->AddControl(box);
  // A listening parent is told of the closing and gets the value as it is; the range is enforced
  // here only when there is no listener.
  if (keyboardListener != nullptr) {
    keyboardListener->OnKeyboardClose(box.get());
  } else if (box->minValue != INT32_MIN || box->maxValue != INT32_MAX) {
    // std::clamp requires its upper bound not to be below the lower one, so a minimum of 5 with a
    // maximum of 0 yields 5.
    box->SetText(std::clamp(box->GetIntValue(), box->minValue, std::max(box->minValue, box->maxValue)));
  }
  box->hasFocus = false;
  if (gameHooks.isChatBox && gameHooks.isChatBox(*box)) {
    // Comes after the position was restored above, which would otherwise bring the chat box back
    // into view.
    box->SetXY(-200, -200);
    box->isHidden = true;
  }
  // Left to the end because this may be one of the references that keep the window alive.
  ResourceUtils::virtualKeyboard.reset();
}

void VirtualKeyboard::PaintKeyFace(Graphics& g, int32_t index, const Button& key, int32_t x, int32_t y,
                                   bool bubble) {
  const bool chat = textBox && textBox->isChatInput;
  std::u16string label;
  switch (index) {
    case ShiftKey:
      IconManager::DrawClientIcon(g, 98, 0, x, y, 3);
      return;
    case BackspaceKey:
      IconManager::DrawClientIcon(g, 99, 0, x, y, 3);
      return;
    case LayoutKey:
      label = layoutIndex == 0 ? u"?123" : u"ABC";
      break;
    case DotComKey:
      if (chat && layoutIndex == 0) {
        IconManager::DrawClientIcon(g, 38, 0, x + 1, y, 3);
        return;
      }
      label = u".com";
      break;
    case DoneKey:
      label = chat ? Caption::keyboardSend : Caption::keyboardDone;
      break;
    default:
      label = std::u16string(1, keyChars[static_cast<size_t>(layoutIndex)][static_cast<size_t>(index)]);
      break;
  }
  if (isUpperCase) label = TextUtils::ToUpper(label);
  // With numeric input the keys past the digit row are greyed, except done; shift and backspace
  // returned above with their icons.
  const int32_t color = !bubble && isNumericInput && index > 9 && index != DoneKey ? Greyed : White;
  // Grave, acute and hook are drawn as a large backslash, slash or question mark, with a bar
  // painted over it from y + 2 down so that the part above remains as the mark. Tilde and dot come
  // straight from the key table.
  if (IsTone(layoutIndex, index) && index != 6 && index != 8) {
    const std::u16string face = index == 7 ? u"?" : index == 5 ? u"/" : u"\\";
    if (auto font = Graphics::GetSeagullFontScaled(20)) g.DrawString(0, font, face, x, y, 2, color, 0.0f);
    // FillSolid sizes are screen pixels.
    const int32_t z = Graphics::Zoom();
    g.FillSolid(bubble ? BubbleMarkBar : KeyColor, x - 3, y + 2, 6 * z, (index == 7 ? 3 : 5) * z);
    return;
  }
  const GameFont::Font& font = bubble ? GameFont::seagull : keyFont;
  if (font) GameFont::DrawString(font, g, label, x, y - 5, 2, color);
  (void)key;
}

void VirtualKeyboard::Paint(Graphics& g) {
  try {
    // Works on a copy, so a control that changes the list while painting can't invalidate the
    // loop.
    const auto painted = controls;
    for (const auto& control : painted) {
      // The popup waits until the end so that it lies over the keys. The key buttons are painted
      // here too, but the background below covers them.
      if (control && control != popup) control->PaintTranslated(g);
    }
    if (useNativeKeyboard) return;
    TranslateTo(g, cx, cy);
    const int32_t z = Graphics::Zoom();
    g.FillSolid(BackColor, 0, 0, width * z, height * z);
    for (int32_t i = 0; i < KeyCount; ++i) {
      const auto& key = keyButtons[static_cast<size_t>(i)];
      if (!key) continue;
      g.FillSolid(KeyColor, key->cx, key->cy, key->width * z, key->height * z);
      g.SetColor(KeyBorder);
      g.DrawRect(key->cx, key->cy, key->width, key->height);
      const bool held = key->IsPressed();
      PaintKeyFace(g, i, *key, key->cx + key->width / 2, key->cy + key->height / 2 + 1 + (held ? 1 : 0),
                   false);
      const bool noBubble = i == ShiftKey || i == BackspaceKey ||
                            (layoutIndex == 0 && (i == 40 || i == 42 || i == 45)) ||
                            (i == DotComKey && textBox && textBox->isChatInput && layoutIndex == 0) ||
                            (isNumericInput && i > 9);
      if (held && !noBubble) {
        // The bubble sits one key height plus 2 above the key. Rows are painted downward, so the
        // row it overlaps is already drawn.
        const int32_t by = key->cy - key->height - 2;
        g.FillSolid(BubbleColor, key->cx, by, key->width * z, key->height * z);
        g.SetColor(BubbleBorder);
        g.DrawRect(key->cx, by, key->width, key->height);
        PaintKeyFace(g, i, *key, key->cx + key->width / 2, by + key->height / 2 + 1, true);
      }
    }
    if (popup) popup->PaintTranslated(g);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

// ---- Opening the text entry -------------------------------------------------------

void ResourceUtils::OpenTextInput(const std::shared_ptr<TextBox>& textBox, const std::u16string& text,
                                  const std::u16string& title, int32_t, int32_t, bool) {
  if (!textBox) return;
  // Setting 0 opens the keyboard window and 1 the text dialog, the latter on mobile builds only;
  // with other values nothing opens.
  const int32_t choice = GameSettings::GetInstance().ReadByte(9);
  if (choice == 0) {
    auto screen = DataCenter::GetInstance().currentScreen;
    if (!screen) return;
    auto keyboard = std::make_shared<VirtualKeyboard>(screen.get(), textBox, false, true);
    virtualKeyboard = keyboard;
    screen->OpenWindow(keyboard);
  } else if (choice == 1 && BuildFlags::IsMobile()) {
    TextInputDialog::Show(std::make_shared<TextBoxInputListener>(textBox), title, text, u"",
                          textBox->inputType == 1);  // a password box
  }
}

void ResourceUtils::OpenVirtualKeyboard(const std::shared_ptr<TextBox>& textBox, const std::u16string&,
                                        const std::u16string&, int32_t, int32_t) {
  auto screen = DataCenter::GetInstance().currentScreen;
  if (!textBox || !screen) return;
  // Ignores the setting read in OpenTextInput and, with the last argument false, leaves the other
  // windows where they are.
  auto keyboard = std::make_shared<VirtualKeyboard>(screen.get(), textBox, false, false);
  virtualKeyboard = keyboard;
  screen->OpenWindow(keyboard);
}

}  // namespace Nuvero::Game
