#pragma once

#include <functional>
#include <string>

namespace Nuvero::Engine::Platform {

// Starts the client's worker threads with their names ("Nuvero " + purpose).
class BackgroundThread {
 public:
  // Starts `work` on a new detached thread named `name` (the system keeps 15
  // bytes of it). Empty work throws ArgumentNullException("work").
  static void Start(std::function<void()> work, const std::string& name);
};

}  // namespace Nuvero::Engine::Platform
