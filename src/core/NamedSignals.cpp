#include "core/NamedSignals.h"

#include <cctype>

namespace Nuvero::Game {

void NamedSignals::Wait::UnlockObject() {
  if (!isWait) return;
  isWait = false;
  signaled = true;
}

std::map<std::string, std::shared_ptr<NamedSignals::Wait>>& NamedSignals::Signals() {
  static std::map<std::string, std::shared_ptr<Wait>> signals;
  return signals;
}

std::shared_ptr<NamedSignals::Wait> NamedSignals::Get(std::string_view name) {
  std::string key(name);
  for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto& slot = Signals()[key];
  if (!slot) slot = std::make_shared<Wait>();
  return slot;
}

void NamedSignals::ResetForTests() {
  Signals().clear();
}

}  // namespace Nuvero::Game
