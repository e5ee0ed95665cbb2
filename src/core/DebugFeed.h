#pragma once

#include <atomic>
#include <cstdint>
#include <exception>

namespace Nuvero::Game {

// What the network code and the logging sink report to the local debug bridge:
// the command of every request sent and of every server message dispatched, and
// every caught failure. Nothing is installed (and nothing collected) unless the
// bridge is switched on; the bridge installs its logs once at activation.
class DebugFeed {
 public:
  using CommandSink = void (*)(int32_t command);
  using ErrorSink = void (*)(const std::exception& error);

  static void Install(CommandSink sent, CommandSink received, ErrorSink error);
  // Back to collecting nothing (tests).
  static void Uninstall();
  static bool IsInstalled() { return sent_.load(std::memory_order_acquire) != nullptr; }

  // Each does nothing while no sink is installed. Any thread.
  static void Sent(int32_t command);
  static void Received(int32_t command);
  static void Error(const std::exception& error);

 private:
  static std::atomic<CommandSink> sent_;
  static std::atomic<CommandSink> received_;
  static std::atomic<ErrorSink> error_;
};

}  // namespace Nuvero::Game
