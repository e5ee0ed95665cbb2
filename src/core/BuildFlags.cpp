/*
 * Keeps the platform flags and the shutdown stop source as process-wide state behind static
 * methods.
 */
#include "core/BuildFlags.h"

#include <atomic>

namespace Nuvero::Game {

namespace {
std::atomic<bool> gAndroid{true};
std::atomic<bool> gIOS{false};

std::stop_source& ShutdownSignal() {
  static std::stop_source signal;
  return signal;
}
}  // namespace

bool BuildFlags::IsAndroid() {
  return gAndroid.load(std::memory_order_relaxed);
}

bool BuildFlags::IsIOS() {
  return gIOS.load(std::memory_order_relaxed);
}

std::stop_token BuildFlags::ShutdownToken() {
  return ShutdownSignal().get_token();
}

void BuildFlags::RequestShutdown() {
  ShutdownSignal().request_stop();
}

void BuildFlags::SetPlatform(bool android, bool ios) {
  gAndroid = android;
  gIOS = ios;
}

void BuildFlags::Reset() {
  SetPlatform(true, false);
  // Tokens handed out earlier stay tied to the old source and will not see a later
  // RequestShutdown, so they must be fetched again.
  ShutdownSignal() = std::stop_source();
}

}  // namespace Nuvero::Game
