#pragma once

#include <string>

namespace Nuvero::Engine::Platform {

// Opens a web page in the user's browser: xdg-open started directly with the
// address as its one argument (no shell), so nothing in the address is ever
// interpreted as a command.
class SystemBrowser {
 public:
  // True when the opener was started.
  static bool Open(const std::string& url);
};

}  // namespace Nuvero::Engine::Platform
