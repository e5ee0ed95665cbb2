#include "automation/DebugBridge.h"

#include <charconv>
#include <cstdlib>

#include "core/Utils.h"

namespace Nuvero::Game {

bool DebugBridge::enabled = false;
int32_t DebugBridge::port = 0;
int64_t DebugBridge::renderedFrames = 0;
Canvas* DebugBridge::canvas = nullptr;

namespace {
std::optional<int32_t> ParsePort(const std::string& text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535)
    return std::nullopt;
  return value;
}
}  // namespace

std::vector<std::string>& DebugBridge::Args() {
  static std::vector<std::string> args;
  return args;
}

void DebugBridge::SetCommandLine(std::vector<std::string> args) {
  Args() = std::move(args);
}

std::optional<int32_t> DebugBridge::ConfiguredPort(const std::vector<std::string>& args,
                                                   const char* environmentValue) {
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "-debugPort") return ParsePort(args[i + 1]);
  }
  if (environmentValue != nullptr) return ParsePort(environmentValue);
  return std::nullopt;
}

void DebugBridge::Start() {
  auto configured = ConfiguredPort(Args(), std::getenv("NUVERO_DEBUG_PORT"));
  if (!configured) return;
  port = *configured;
  enabled = true;
  Utils::Println("[Nuvero-Debug] debug bridge on port " + std::to_string(port));
}

void DebugBridge::AfterRender(Canvas* c) {
  if (!enabled) return;
  canvas = c;
  ++renderedFrames;
}

}  // namespace Nuvero::Game
