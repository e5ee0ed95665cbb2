#pragma once

#include <functional>
#include <string_view>

namespace Nuvero::Engine::Platform {

enum class LogLevel { Info, Warning, Error };

// The host's log. Lines go to standard error; a test can install a sink to
// capture them. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }

  // Replaces the sink (nullptr restores standard error). Returns the old one.
  static Sink SetSink(Sink sink);
  // Lines written at error level since the process started.
  static long ErrorCount();
};

}  // namespace Nuvero::Engine::Platform
