/*
 * Translates host keys to legacy codes and then to game key codes, and hands keys, characters and
 * pointer positions to the canvas. A key press passes through KeyDown, where escape, tab and enter
 * have rules of their own, while the other keys are forwarded unless a focused text box holds them
 * back. Releases skip those rules. The key table is shared by all handlers, built on first use and
 * extended by the player's bindings, so a new binding applies from the next lookup.
 */
#include "app/InputHandler.h"

#include <unordered_map>
#include <unordered_set>

#include "app/Canvas.h"
#include "app/Main.h"
#include "audio/SoundManager.h"
#include "core/LegacyKeyCodes.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "features/social/ChatWindow.h"
#include "features/quests/GameMenuWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/ResourceUtils.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "ui/MainScreen.h"
#include "ui/MessageDialog.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TutorialPointer.h"
#include "ui/VirtualKeyboard.h"

namespace Nuvero::Game {

using Engine::Platform::LegacyKeyCodes;

namespace {

// The map leads from legacy codes to game key codes; the set holds the characters that
// CharacterTyped lets through.
struct KeyTables {
  std::unordered_map<int32_t, int32_t> keyCodeMap;
  std::unordered_set<char16_t> typeableChars;
};

KeyTables BuildTables();

KeyTables& Tables() {
  static KeyTables tables = BuildTables();
  return tables;
}

// Overwrites an existing entry, so the last call for a code wins. SetCustomKeys depends on this.
void Put(int32_t legacy, int32_t game) {
  Tables().keyCodeMap[legacy] = game;
}

// Fills a local table instead of calling Put: Put goes through Tables(), whose static is still
// being initialised at this point, and entering that again is undefined behaviour.
KeyTables BuildTables() {
  KeyTables t;
  t.keyCodeMap = {{61, -15}, {66, -16}, {67, 8}, {62, -5}, {3, 3}, {132, 132}};
  // Deletion arrives as character 8, so it has to be in the set even if the font has no such
  // glyph.
  t.typeableChars = {8, 22, 127};
  for (char16_t c : GameFont::charset) t.typeableChars.insert(c);
  return t;
}

// The table is built before the bindings are applied, which use it.
void EnsureInitialized() {
  static bool bound = false;
  if (bound) return;
  // Set before the work, so a nested call returns at once instead of reading the bindings again.
  bound = true;
  Tables();
  InputHandler::SetCustomKeys(CacheStore::ReadKeyBindings());
}

std::shared_ptr<UiContainer> TopWindow() {
  auto screen = DataCenter::GetInstance().currentScreen;
  return screen ? screen->GetTopWindowShared() : nullptr;
}

void CloseVirtualKeyboard() {
  if (auto keyboard = ResourceUtils::virtualKeyboard) {
    ResourceUtils::virtualKeyboard.reset();
    keyboard->Close();
  }
}

bool IsVisibleFocusedBox(const std::shared_ptr<UiControl>& control) {
  return dynamic_cast<TextBox*>(control.get()) != nullptr && control->hasFocus && !control->isHidden;
}

// The keys that reach the window even while a text box has the focus.
bool AlwaysForwarded(int32_t legacyCode) {
  // Codes 19 to 22 are default direction keys and still move things while the player types. Code
  // 51 also means up by default, but is held back as long as a text box has the focus.
  switch (legacyCode) {
    case 4:
    case 19:
    case 20:
    case 21:
    case 22:
    case 61:
    case 66:
    case 131:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputHandler::InputHandler(Canvas* c) : canvas(c) {
  EnsureInitialized();
}

void InputHandler::ResetForTests() {
  // Starts from a fresh table because SetCustomKeys adds and overwrites entries but removes none.
  Tables() = BuildTables();
  SetCustomKeys(CacheStore::ReadKeyBindings());
}

void InputHandler::ApplyParallelDefaultKeys() {
  Put(19, -1);
  Put(20, -2);
  Put(21, -3);
  Put(22, -4);
  Put(51, -1);
  Put(47, -2);
  Put(29, -3);
  Put(32, -4);
  // Two rows of keys reach the same five skill slots: 8 and 145 give 15, and 12 and 149 give 19.
  for (int32_t i = 0; i < 5; ++i) {
    Put(8 + i, 15 + i);
    Put(145 + i, 15 + i);
  }
  Put(66, -16);
  Put(62, -5);
  Put(61, -15);
  Put(34, 20);
}

void InputHandler::SetCustomKeys(const std::optional<std::array<int16_t, 10>>& keyCodes) {
  ApplyParallelDefaultKeys();
  if (keyCodes) {
    const auto& k = *keyCodes;
    // Binding 100 to the first slot makes it give 15. Binding 51 there has no lasting effect, as
    // the defaults applied at the end turn it back to -1. If one code is bound twice, the later
    // position in the array wins.
    for (int32_t i = 0; i < 5; ++i) Put(k[static_cast<size_t>(i)], 15 + i);
    Put(k[5], -1);
    Put(k[6], -2);
    Put(k[7], -3);
    Put(k[8], -4);
    Put(k[9], 20);
  }
  // Where a bound key is itself a default key, the default meaning wins.
  ApplyParallelDefaultKeys();
}

int32_t InputHandler::MapKeyCode(int32_t legacyCode) {
  EnsureInitialized();
  const auto& map = Tables().keyCodeMap;
  auto it = map.find(legacyCode);
  return it == map.end() ? Unmapped : it->second;
}

int32_t InputHandler::ToGameCoordinate(int32_t canvasPixel) {
  // With a zoom of 2, pixel 7 becomes unit 3. The zoom must not be zero.
  return canvasPixel / DataCenter::GetInstance().zoomLevelScreen();
}

bool InputHandler::IsTypeable(char16_t c) {
  EnsureInitialized();
  return Tables().typeableChars.contains(c);
}

bool InputHandler::HasFocusedTextBox() {
  auto top = TopWindow();
  if (!top) return false;
  // Looks at the window's direct controls; a box nested deeper is not found.
  for (const auto& control : top->controls) {
    if (IsVisibleFocusedBox(control)) return true;
  }
  return false;
}

void InputHandler::PointerPressed(Vector2Int p) {
  const int32_t gx = ToGameCoordinate(p.x), gy = ToGameCoordinate(p.y);
  // A press near the spotlit spot switches the spotlight off.
  if (auto& pointer = DataCenter::GetInstance().tutorialPointer; pointer && pointer->showSpotlight) {
    // With the pointer at (100, 80), presses from 65 to 145 across and from 45 to 125 down count
    // as near. The press is still passed on to the canvas.
    if (pointer->x - 10 <= gx + 25 && gx + 25 <= pointer->x + 70 && pointer->y - 10 <= gy + 25 &&
        gy + 25 <= pointer->y + 70) {
      pointer->showSpotlight = false;
    }
  }
  canvas->OnPointerPressed(gx, gy);
}

void InputHandler::PointerDragged(Vector2Int p) {
  canvas->OnPointerDragged(ToGameCoordinate(p.x), ToGameCoordinate(p.y));
}

void InputHandler::PointerReleased(Vector2Int p) {
  canvas->OnPointerReleased(ToGameCoordinate(p.x), ToGameCoordinate(p.y));
}

void InputHandler::KeyPressed(int32_t key) {
  KeyDown(LegacyKeyCodes::ToLegacy(key));
}

void InputHandler::KeyReleased(int32_t key) {
  // Sent even when the press was used up by a special key rule. A code without a mapping goes out
  // as Unmapped.
  canvas->OnKeyReleased(MapKeyCode(LegacyKeyCodes::ToLegacy(key)));
}

void InputHandler::CharacterTyped(char16_t character) {
  if (IsTypeable(character)) canvas->OnKeyTyped(character);
}

void InputHandler::KeyDown(int32_t legacyCode) {
  switch (legacyCode) {
    case LegacyKeyCodes::Del:
      // Deletion reaches text boxes as the typed character 8, never as a press.
      return;
    case LegacyKeyCodes::Back:
      if (!::Main::IsAndroid()) return;
      OnEscape();
      return;
    case LegacyKeyCodes::Escape:
      OnEscape();
      return;
    case LegacyKeyCodes::Tab:
      OnTab();
      return;
    case LegacyKeyCodes::Enter:
      OnEnter();
      return;
    default:
      Forward(legacyCode);
      return;
  }
}

void InputHandler::Forward(int32_t legacyCode) {
  if (!HasFocusedTextBox() || AlwaysForwarded(legacyCode)) canvas->OnKeyPressed(MapKeyCode(legacyCode));
}

void InputHandler::OnEscape() {
  // One press undoes one layer: first a popup, then a window or the screen's back action. The key
  // itself is forwarded only when neither applies.
  auto top = TopWindow();
  if (!top) {
    Forward(LegacyKeyCodes::Escape);
    return;
  }
  if (top->popup) {
    top->RemoveControl(top->popup.get());
    return;
  }
  if (!top->controls.empty()) {
    if (dynamic_cast<MessageDialog*>(top.get()) != nullptr ||
        dynamic_cast<FeatureWindow*>(top.get()) != nullptr) {
      // The cast is unchecked and relies on both types tested above being UiWindows, so a type
      // added to that test must be one too.
      static_cast<UiWindow*>(top.get())->Close();
    } else if (auto screen = DataCenter::GetInstance().currentScreen) {
      screen->OnBackPressed();
    }
    return;
  }
  if (auto* window = dynamic_cast<UiWindow*>(top.get())) {
    // The kind of window is noted before Close, and the click sound is played for the game menu
    // alone.
    const bool menu = dynamic_cast<GameMenuWindow*>(window) != nullptr;
    window->Close();
    if (menu) SoundManager::GetInstance().PlayClickSound();
    return;
  }
  Forward(LegacyKeyCodes::Escape);
}

void InputHandler::OnTab() {
  CloseVirtualKeyboard();
  if (auto top = TopWindow()) {
    std::vector<std::shared_ptr<TextBox>> boxes;
    for (const auto& control : top->controls) {
      if (auto box = std::dynamic_pointer_cast<TextBox>(control)) boxes.push_back(std::move(box));
    }
    if (boxes.size() >= 2) {
      size_t next = 0;
      for (size_t i = 0; i < boxes.size(); ++i) {
        // Ends up one past the last focused box, or 0 if none has the focus. With three boxes and
        // the focus on the third, next is 3 and wraps to the first.
        if (boxes[i]->hasFocus) next = i + 1;
      }
      // The last focused box hands the focus on.
      if (next > 0) boxes[next - 1]->hasFocus = false;
      auto& chosen = boxes[next % boxes.size()];
      chosen->hasFocus = true;
      // OnClick expects a touch region, so an empty one is made up and the box reacts as if it had
      // been tapped.
      chosen->OnClick(
          TouchRegion(-1001, 0, 0, 0, 0, std::make_shared<ScrollView>(0, 0, 0, 0, 0, 0, 0), top.get()), 0, 0);
    }
  }
  Forward(LegacyKeyCodes::Tab);
}

void InputHandler::OnEnter() {
  CloseVirtualKeyboard();
  auto top = TopWindow();
  auto screen = DataCenter::GetInstance().currentScreen;
  // If there is no top window, this cast and the ones below give null, and the key is just
  // forwarded.
  auto* game = dynamic_cast<GameScreen*>(top.get());
  if (game != nullptr || dynamic_cast<ChatWindow*>(top.get()) != nullptr) {
    // A copy, because sending a message may change the window's controls during the loop.
    const auto controls = top->controls;
    for (const auto& control : controls) {
      if (!IsVisibleFocusedBox(control)) continue;
      auto* box = static_cast<TextBox*>(control.get());
      if (::Main::IsPC()) box->hasFocus = false;
      auto gameScreen = GameScreen::GetInstance();
      if (gameScreen->chatTextBox.get() == box) {
        box->SetXY(-200, -200);
        box->isHidden = true;
      }
      // A chat box uses up the key, so the window does not see it as well. After any other focused
      // box the loop goes on and the key is forwarded at the end.
      if (box->isChatInput) {
        gameScreen->SendChatMessage(*box);
        if (screen) {
          // Clears the focus on the screen's own controls, which are not those of the top window
          // when a chat window is open over it.
          for (const auto& c : screen->controls) c->hasFocus = false;
        }
        return;
      }
    }
  } else if (auto* login = dynamic_cast<LoginPCScreen*>(top.get())) {
    auto& user = login->usernameTextBox;
    auto& pass = login->passwordTextBox;
    if (user && pass) {
      auto focus = [](const std::shared_ptr<TextBox>& on, const std::shared_ptr<TextBox>& off) {
        on->hasFocus = true;
        off->hasFocus = false;
      };
      // Enter moves to the field that is still empty and logs in once both are filled. With a name
      // typed and no password, the focus goes to the password box; the next enter after filling it
      // logs in.
      if (user->hasFocus) {
        if (pass->text.empty()) {
          focus(pass, user);
        } else if (user->text.empty()) {
          focus(user, pass);
        } else {
          login->Login();
        }
      } else if (user->text.empty()) {
        focus(user, pass);
      } else if (pass->text.empty()) {
        focus(pass, user);
      } else {
        login->Login();
      }
    }
  } else if (auto* dialog = dynamic_cast<MessageDialog*>(top.get()); dialog != nullptr && dialog->image) {
    dialog->SendTextBoxValue(-128);
  } else if (auto* select = dynamic_cast<SelectCharScreen*>(top.get())) {
    select->EnterSelectedCharacterOrCreate();
    // Returns without forwarding, so the same key press cannot also act on the screen that was
    // just entered.
    return;
  }
  Forward(LegacyKeyCodes::Enter);
}

}  // namespace Nuvero::Game
