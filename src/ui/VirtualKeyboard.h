#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "render/GameFont.h"
#include "ui/IKeyboard.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class Popup;
class TextBox;

// The in-game keyboard window (layer 5): a letters layout with the Vietnamese
// letters and five tone keys, and a digits-and-symbols layout. It takes the
// edited box into itself, just above the keys, and gives it back on close.
class VirtualKeyboard : public UiWindow {
 public:
  static constexpr int32_t KeyCount = 46;
  static constexpr int32_t KeyActionBase = 1000;
  static constexpr int32_t OutsideAction = 5000;
  static constexpr int32_t EmoticonAction = 8001;
  static constexpr int32_t ShiftKey = 31;
  static constexpr int32_t BackspaceKey = 39;
  static constexpr int32_t LayoutKey = 40;
  static constexpr int32_t DotComKey = 41;
  static constexpr int32_t SpaceKey = 42;
  static constexpr int32_t DoneKey = 45;
  static constexpr int32_t PendingNone = -1;
  static constexpr int32_t PendingSend = -2;

  // The key characters by layout (0 letters, 1 digits and symbols).
  static const std::array<std::u16string, 2> keyChars;
  // Row 0 the vowels without tone, then one row per tone (acute, hook, tilde, grave, dot below).
  static const std::array<std::u16string, 6> toneVowelTable;

  VirtualKeyboard(MainScreen* ownerScreen, std::shared_ptr<TextBox> target, bool flag, bool shiftWindows);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void DispatchActionHold(int32_t actionId, std::any data) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;

  const std::array<std::shared_ptr<Button>, KeyCount>& KeyButtons() const { return keyButtons; }
  const std::u16string& KeyChars() const { return keyChars[static_cast<size_t>(layoutIndex)]; }
  int32_t LayoutIndex() const { return layoutIndex; }
  bool IsUpperCase() const { return isUpperCase; }
  bool IsNumericInput() const { return isNumericInput; }
  const std::shared_ptr<TextBox>& TargetTextBox() const { return textBox; }
  const GameFont::Font& KeyFont() const { return keyFont; }

  // The tone row of a tone key (keys 4 to 8), or 0.
  static int32_t ToneRowOfKey(int32_t keyIndex);

  bool isUpperCase = false;
  bool isWideLayout = false;
  bool isNumericInput = false;
  // The system's own keyboard types instead: only the edited box is drawn, not the keys.
  bool useNativeKeyboard = false;
  bool isAutoCapitalized = false;
  std::shared_ptr<TextBox> textBox;
  int32_t windowShiftY = 0;
  int32_t wordStart = 0;
  std::array<std::shared_ptr<Button>, KeyCount> keyButtons{};
  int32_t pendingKey = PendingNone;
  int32_t pendingKeyIndex = -1;
  int32_t pressedKeyIndex = -1;
  int32_t layoutIndex = 0;
  int32_t keyWidth = 0;
  int32_t keyHeight = 0;
  int32_t keyGap = 2;
  int32_t keysLeft = 0;
  int32_t keysTop = 5;
  GameFont::Font keyFont;
  std::u16string currentWord;
  UiContainer* originalParent = nullptr;
  int16_t originalX = 0;
  int16_t originalY = 0;
  int16_t originalScreenX = 0;
  int16_t originalScreenY = 0;
  Listeners::IKeyboard* keyboardListener = nullptr;
  int64_t holdStartTime = 0;
  bool backspaceRepeated = false;

  // What the client adds to the keyboard: the game screen, which stays in place when the keyboard
  // moves the other windows; the send key's chat message; whether a box is the game screen's chat
  // box (it goes off the screen when the keyboard closes). Installed at load and by the
  // process-wide reset; without them no window stays, nothing is sent and no box is hidden.
  struct GameHooks {
    std::function<const UiContainer*()> gameScreen;
    std::function<void(TextBox& box)> sendChat;
    std::function<bool(const TextBox& box)> isChatBox;
    // The emoticon picker at (x, y) in the keyboard, answering `actionId` to it; without it the
    // extra key types ".com" on chat boxes too.
    std::function<std::shared_ptr<Popup>(int32_t x, int32_t y, int32_t actionId, UiContainer& keyboard)>
        openEmoticonPicker;
  };
  static inline GameHooks gameHooks;

 private:
  void BuildKeys();
  void ShiftOtherWindows(int32_t dy);
  void ApplyPendingKey(char16_t key, int32_t keyIndex);
  void TypePlain(char16_t key, const std::u16string& text, int32_t caret);
  // The face of a key, or in the preview bubble above a held key (seagull font, white).
  void PaintKeyFace(Graphics& g, int32_t index, const Button& key, int32_t cxKey, int32_t cyKey, bool bubble);
};

}  // namespace Nuvero::Game
