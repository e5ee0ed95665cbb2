#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// Wait signals known by name: a task that waits on one sets its `isWait`, and whoever the task
// waits for releases it with UnlockObject. Main thread only.
class NamedSignals {
 public:
  class Wait {
   public:
    // When a task waits: it no longer does, and the signal is given.
    void UnlockObject();

    bool isWait = false;
    bool signaled = false;
  };

  // The one signal of that name (letters compared in lower case), made on first use.
  static std::shared_ptr<Wait> Get(std::string_view name);
  static void ResetForTests();

 private:
  static std::map<std::string, std::shared_ptr<Wait>>& Signals();
};

}  // namespace Nuvero::Game
