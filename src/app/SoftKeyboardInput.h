#pragma once

#include <functional>
#include <string>

namespace Nuvero::Engine::Platform {

// The phone's touch keyboard, turned into typed characters. The Linux host has
// no touch keyboard, so it never opens here.
class SoftKeyboardInput {
 public:
  static constexpr char16_t BackspaceCharacter = 8;
  using TypeCharacter = std::function<void(char16_t)>;

  void SetVisible(bool visible);
  // Once per frame: types what changed in the keyboard's text, then follows its
  // status.
  void Poll(const TypeCharacter& typeCharacter, const std::function<void()>& submit);
  void Close();
  bool IsOpen() const { return keyboardOpen; }
  // Backspaces to the end of the common prefix, then the new tail.
  static void TypeDifference(const TypeCharacter& typeCharacter, const std::u16string& previous,
                             const std::u16string& current);

  std::u16string lastText;

 private:
  bool keyboardOpen = false;
};

}  // namespace Nuvero::Engine::Platform
