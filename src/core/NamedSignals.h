#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Nuvero::Game::Automation {

// Waits known by name, connecting automation to the handlers of the server's answers without
// callbacks: a routine begins a wait and polls it once per game tick with a time-out; the handler
// of the answer releases the wait of the same name. Names are kept in lower case, so a name and
// its lower-case form are one signal; entries live as long as the process. Main thread only.
class NamedSignals {
 public:
  class Wait {
   public:
    explicit Wait(std::string waitName) : name(std::move(waitName)) {}

    // A new wait: no data, not released, started now. A wait already running starts again.
    void BeginWait();
    // True while the wait runs and has lasted less than `timeoutMs`.
    bool IsStillWaiting(int64_t timeoutMs) const;
    // Ends the wait, noting how long it lasted; whether it was released.
    bool EndWait();
    // While a wait runs: it no longer does, and it was released. Nobody waiting: nothing.
    void UnlockObject();
    // The same, storing `data` first.
    void UnlockObject(std::any data);

    // UTC Unix milliseconds (tests inject `NamedSignals::clock`).
    static int64_t Now();

    std::string name;
    bool debug = false;
    bool isWait = false;
    bool signaled = false;
    int64_t waitStartTime = 0;
    int64_t timeLast = 0;
    std::any myData;
  };

  // The one signal of that name, made (without debug logging) on first use.
  static std::shared_ptr<Wait> Get(std::string_view name);
  // The same, setting whether its waits are logged.
  static std::shared_ptr<Wait> Get(std::string_view name, bool debug);
  static void ResetForTests();

  static inline std::function<int64_t()> clock;

 private:
  static std::map<std::string, std::shared_ptr<Wait>>& Signals();
};

}  // namespace Nuvero::Game::Automation

namespace Nuvero::Game {
using Automation::NamedSignals;
}  // namespace Nuvero::Game
