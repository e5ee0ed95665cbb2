#include "core/DebugFeed.h"

namespace Nuvero::Game {

std::atomic<DebugFeed::CommandSink> DebugFeed::sent_{nullptr};
std::atomic<DebugFeed::CommandSink> DebugFeed::received_{nullptr};
std::atomic<DebugFeed::ErrorSink> DebugFeed::error_{nullptr};

void DebugFeed::Install(CommandSink sent, CommandSink received, ErrorSink error) {
  received_.store(received, std::memory_order_release);
  error_.store(error, std::memory_order_release);
  sent_.store(sent, std::memory_order_release);
}

void DebugFeed::Uninstall() {
  sent_.store(nullptr, std::memory_order_release);
  received_.store(nullptr, std::memory_order_release);
  error_.store(nullptr, std::memory_order_release);
}

void DebugFeed::Sent(int32_t command) {
  auto sink = sent_.load(std::memory_order_acquire);
  if (sink == nullptr) return;
  try {
    sink(command);
  } catch (...) {
    // A log that cannot take a line never stops the caller.
  }
}

void DebugFeed::Received(int32_t command) {
  auto sink = received_.load(std::memory_order_acquire);
  if (sink == nullptr) return;
  try {
    sink(command);
  } catch (...) {
    // A log that cannot take a line never stops the caller.
  }
}

void DebugFeed::Error(const std::exception& error) {
  auto sink = error_.load(std::memory_order_acquire);
  if (sink == nullptr) return;
  try {
    sink(error);
  } catch (...) {
    // A log that cannot take a line never stops the caller.
  }
}

}  // namespace Nuvero::Game
