#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/DebugFeed.h"
#include "platform/Log.h"

namespace Nuvero::Game {

// Runs one piece of work that may fail on its own (a server message, one paint step, an optional
// section of a data file): an exception it throws is logged as "<label>: <what>" at `level` and
// goes no further, so the rest of the work carries on; errors also reach the debug feed. The label is either
// text or a callable giving it, built only when the piece failed.
template <typename Label, typename Step>
void Guarded(const Label& label, Step&& step,
             Engine::Platform::LogLevel level = Engine::Platform::LogLevel::Warning) {
  try {
    std::forward<Step>(step)();
  } catch (const std::exception& error) {
    std::string line;
    if constexpr (std::is_invocable_v<const Label&>) {
      line = label();
    } else {
      line = std::string_view(label);
    }
    line += ": ";
    line += error.what();
    if (level == Engine::Platform::LogLevel::Error) DebugFeed::Error(error);
    Engine::Platform::Log::Write(level, line);
  }
}

}  // namespace Nuvero::Game
