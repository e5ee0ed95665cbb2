/*
 * Passes network commands and errors to optional sinks held in three atomic function pointers.
 * Each report loads its slot, does nothing on null and otherwise calls the sink on the reporting
 * thread.
 */
#include "core/DebugFeed.h"

namespace Nuvero::Game {

std::atomic<DebugFeed::CommandSink> DebugFeed::sent_{nullptr};
std::atomic<DebugFeed::CommandSink> DebugFeed::received_{nullptr};
std::atomic<DebugFeed::ErrorSink> DebugFeed::error_{nullptr};

namespace {
template <typename Sink, typename Argument>
void Feed(const std::atomic<Sink>& slot, const Argument& argument) {
  // Loaded once, so an Uninstall between the check and the call cannot turn the pointer null.
  Sink sink = slot.load(std::memory_order_acquire);
  if (sink == nullptr) return;
  try {
    sink(argument);
  } catch (...) {
    // A log that cannot take a line never stops the caller.
  }
}
}  // namespace

void DebugFeed::Install(CommandSink sent, CommandSink received, ErrorSink error) {
  received_.store(received, std::memory_order_release);
  error_.store(error, std::memory_order_release);
  // Stored last because IsInstalled looks at this slot: a thread that sees it set also sees the
  // other two.
  sent_.store(sent, std::memory_order_release);
}

void DebugFeed::Uninstall() {
  sent_.store(nullptr, std::memory_order_release);
  received_.store(nullptr, std::memory_order_release);
  error_.store(nullptr, std::memory_order_release);
}

void DebugFeed::Sent(int32_t command) {
  Feed(sent_, command);
}

void DebugFeed::Received(int32_t command) {
  Feed(received_, command);
}

void DebugFeed::Error(const std::exception& error) {
  Feed(error_, error);
}

}  // namespace Nuvero::Game
