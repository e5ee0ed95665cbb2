#include "core/NamedSignals.h"

#include <chrono>

#include "core/Utils.h"

namespace Nuvero::Game::Automation {

namespace {

// Lower case of the ASCII letters: signal names are built from ASCII words and numbers, so this
// is the invariant-culture lowering for every name in use.
std::string Lowered(std::string_view name) {
  std::string key(name);
  for (auto& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

}  // namespace

int64_t NamedSignals::Wait::Now() {
  if (clock) return clock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void NamedSignals::Wait::BeginWait() {
  myData.reset();
  isWait = true;
  signaled = false;
  waitStartTime = Now();
  if (debug) Utils::Println("Wait[" + name + "] begin");
}

bool NamedSignals::Wait::IsStillWaiting(int64_t timeoutMs) const {
  return isWait && Now() - waitStartTime < timeoutMs;
}

bool NamedSignals::Wait::EndWait() {
  isWait = false;
  timeLast = Now() - waitStartTime;
  if (debug) Utils::Println(name + ": " + std::to_string(timeLast));
  return signaled;
}

void NamedSignals::Wait::UnlockObject() {
  if (!isWait) return;
  isWait = false;
  signaled = true;
}

void NamedSignals::Wait::UnlockObject(std::any data) {
  myData = std::move(data);
  UnlockObject();
}

std::map<std::string, std::shared_ptr<NamedSignals::Wait>>& NamedSignals::Signals() {
  static std::map<std::string, std::shared_ptr<Wait>> signals;
  return signals;
}

std::shared_ptr<NamedSignals::Wait> NamedSignals::Get(std::string_view name) {
  std::string key = Lowered(name);
  auto& slot = Signals()[key];
  if (!slot) slot = std::make_shared<Wait>(std::move(key));
  return slot;
}

std::shared_ptr<NamedSignals::Wait> NamedSignals::Get(std::string_view name, bool debug) {
  auto wait = Get(name);
  wait->debug = debug;
  return wait;
}

void NamedSignals::ResetForTests() {
  Signals().clear();
  clock = nullptr;
}

}  // namespace Nuvero::Game::Automation
