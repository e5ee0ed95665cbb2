#pragma once

#include <functional>
#include <string>

namespace Nuvero::Game {

// Opens a web page in the system browser, from any thread.
class UrlOpener {
 public:
  using Browser = std::function<void(const std::string&)>;

  // False for an empty address and for anything but an http or https address
  // (refused and logged); otherwise the page opens on the main thread and the
  // answer is true.
  static bool Open(const std::string& url);
  // The address is one a browser may be handed: http or https, no blanks or
  // control characters.
  static bool IsWebAddress(const std::string& url);

  // Tests: what opens the page instead of the system browser; none restores it.
  static void SetBrowserForTests(Browser browser);
};

}  // namespace Nuvero::Game
