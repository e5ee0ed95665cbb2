#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Nuvero::Engine::Platform {

// The host's touch-screen keyboard: its text and status. The Linux host has
// none.
class TouchScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };
  virtual ~TouchScreenKeyboard() = default;
  virtual std::u16string Text() const = 0;
  virtual Status GetStatus() const = 0;
  virtual bool Active() const = 0;
  virtual void Deactivate() = 0;
};

// The phone's touch keyboard, turned into typed characters.
class SoftKeyboardInput {
 public:
  static constexpr char16_t BackspaceCharacter = 8;
  using TypeCharacter = std::function<void(char16_t)>;
  // Opens a touch keyboard with empty text (default type, no autocorrection,
  // single line, not secure, not an alert).
  using KeyboardOpener = std::function<std::unique_ptr<TouchScreenKeyboard>()>;

  // The host's touch keyboard; none (the default) means the host has no touch keyboard.
  static void SetTouchKeyboardOpener(KeyboardOpener opener);
  static bool IsTouchKeyboardSupported();
  // The root object's keyboard input, installed while it runs (none: the touch keyboard
  // requests of the virtual keyboard do nothing).
  static SoftKeyboardInput* Active();
  static void SetActive(SoftKeyboardInput* input);

  // Only on phones with a touch keyboard: shows it (an open, active one stays
  // as it is) or closes it.
  void SetVisible(bool visible);
  // Once per frame: types what changed in the keyboard's text, then follows its
  // status (done submits and closes; cancelled or lost focus closes).
  void Poll(const TypeCharacter& typeCharacter, const std::function<void()>& submit);
  void Close();
  bool IsOpen() const { return keyboard != nullptr; }
  // Backspaces to the end of the common prefix, then the new tail.
  static void TypeDifference(const TypeCharacter& typeCharacter, const std::u16string& previous,
                             const std::u16string& current);

  std::unique_ptr<TouchScreenKeyboard> keyboard;
  std::u16string lastText;
};

// The in-game virtual keyboard's request for the platform's touch keyboard.
class OnscreenKeyboard {
 public:
  // On phones, on the main thread: the root object's touch keyboard shows or
  // hides; elsewhere nothing. Any thread.
  static void SetVisible(bool visible);
};

}  // namespace Nuvero::Engine::Platform
