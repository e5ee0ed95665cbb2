#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace Nuvero::Engine::Platform {

// Paste and copy for the text boxes. Only the main thread touches the system
// clipboard; other threads get a cached copy of the last text seen or set,
// refreshed by the main thread if it gets to it within 100 ms.
class Clipboard {
 public:
  static constexpr int BackgroundRefreshTimeoutMilliseconds = 100;

  // The clipboard's text; empty when it holds none. Never throws.
  static std::u16string GetText();
  // Never throws; a failed write is logged.
  static void SetText(std::u16string_view text);

  // Forgets the cached text (tests).
  static void ResetForTests();

 private:
  static std::u16string ReadSystemClipboard();
};

}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {
using Engine::Platform::Clipboard;
}  // namespace Nuvero::Game
