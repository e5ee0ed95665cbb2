// The executable: command line, settings, host choice, run.
#include <strings.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppListener.h"
#include "app/Main.h"
#include "automation/DebugBridge.h"
#include "core/GamePaths.h"
#include "platform/Config.h"
#include "platform/HeadlessHost.h"
#include "platform/Log.h"
#include "platform/SdlHost.h"

namespace {

using Nuvero::Engine::Platform::Config;
using Nuvero::Engine::Platform::Log;

constexpr const char* Usage =
    "usage: nuvero [--headless] [--ticks N] [--data-dir DIR] [--config FILE] [--screen WxH] [--screenshot "
    "FILE] "
    "[-debugPort N] [-debugShotDir DIR]\n";

// Zero ticks and empty strings mean "not given". ParseArgs refuses both as typed values, so main
// can test for them without a separate flag.
struct Options {
  bool headless = false;
  int64_t ticks = 0;
  std::string dataDir;
  std::string configFile;
  int32_t width = 1280;
  int32_t height = 720;
  std::string screenshot;
};

// Succeeds only when the number is the whole text: "12x" stops at the x and fails, as do an empty
// text, a leading plus or space, and a value too big for T. `out` may already be changed on
// failure.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// From the smallest layout the screens can draw to 8K.
constexpr int32_t MinWidth = 160, MinHeight = 120, MaxWidth = 7680, MaxHeight = 4320;

// Splits at the first lower-case x: "1280x720" gives 1280 and 720, while "1280X720" and "1x2x3"
// fail. A failure can leave w or h overwritten, which does no harm here because ParseArgs then
// drops the whole Options.
bool ParseSize(const std::string& text, int32_t& w, int32_t& h) {
  size_t x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
         w >= MinWidth && h >= MinHeight && w <= MaxWidth && h <= MaxHeight;
}

// Nothing on failure: the message is printed.
std::optional<Options> ParseArgs(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` onto the option's value, so the loop doesn't read it as an option next; call it
    // once per option. It takes whatever follows, even a word that starts with a dash.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "nuvero: %s needs a value\n%s", a.c_str(), Usage);
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--ticks") {
      const std::string* v = value();
      if (v == nullptr) return std::nullopt;
      if (!ParseNumber(*v, o.ticks) || o.ticks < 1) {
        std::fprintf(stderr, "nuvero: --ticks needs a positive number\n");
        return std::nullopt;
      }
    } else if (a == "--data-dir" || a == "--config" || a == "--screenshot") {
      const std::string* v = value();
      if (v == nullptr) return std::nullopt;
      if (v->empty()) {
        std::fprintf(stderr, "nuvero: %s needs a non-empty value\n", a.c_str());
        return std::nullopt;
      }
      (a == "--data-dir" ? o.dataDir : a == "--config" ? o.configFile : o.screenshot) = *v;
    } else if (a == "--screen") {
      const std::string* v = value();
      if (v == nullptr) return std::nullopt;
      if (!ParseSize(*v, o.width, o.height)) {
        std::fprintf(stderr, "nuvero: --screen needs WxH from %dx%d to %dx%d, for example 1280x720\n",
                     MinWidth, MinHeight, MaxWidth, MaxHeight);
        return std::nullopt;
      }
    } else if (EqualsIgnoringCase(a, "-debugPort") || EqualsIgnoringCase(a, "-debugShotDir")) {
      // Read by the debug bridge itself.
      if (value() == nullptr) return std::nullopt;
    } else if (a == "--help" || a == "-h") {
      // Help that was asked for goes to stdout and ends the process with 0, unlike the errors,
      // which go to stderr and make main return 2.
      std::fputs(Usage, stdout);
      std::exit(0);
    } else {
      std::fprintf(stderr, "nuvero: unknown option %s\n%s", a.c_str(), Usage);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

// Returns 2 for a bad command line or settings, 1 when the window host is not usable, a run
// reports failure or the headless screenshot can't be saved, and 0 otherwise.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto options = ParseArgs(args);
  if (!options) return 2;

  const std::string configPath = options->configFile.empty() ? Config::DefaultPath() : options->configFile;
  std::string configError;
  // The second argument is true only when no --config was given and the path is the default one.
  std::optional<Config> config = Config::LoadChecked(configPath, options->configFile.empty(), configError);
  if (!config) {
    std::fprintf(stderr, "nuvero: %s\n", configError.c_str());
    return 2;
  }
  // Read before the next statement moves the settings out of `config`; afterwards they must be
  // reached through Config.
  Nuvero::Game::AppListener::keyApp = config->Get("appKey");
  Config::SetCurrent(std::move(*config));
  // Passes on the complete argument list, because ParseArgs only checked that the debug options
  // have a value and stored neither.
  Nuvero::Game::Debugging::DebugBridge::SetCommandLine(args);
  if (!options->dataDir.empty()) Nuvero::Game::GamePaths::SetRootOverride(options->dataDir);

  if (options->headless) {
    Nuvero::Engine::Platform::HeadlessHost host(options->width, options->height);
    // Declared after the host it refers to, so it is destroyed first, while the host still exists.
    Main root(host);
    host.Start(root);
    if (options->ticks > 0) {
      host.RunTicks(options->ticks);
    } else {
      // Without a tick count a headless run goes on until the client quits (a
      // tool drives it, for example through the debug bridge), one frame per
      // fixed step of real time.
      const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(Main::TickSeconds));
      auto next = std::chrono::steady_clock::now();
      while (!host.QuitRequested()) {
        host.AdvanceFrame(Main::TickSeconds);
        next += step;
        const auto now = std::chrono::steady_clock::now();
        // Deadlines advance by a fixed step, so small sleep errors don't add up. When a frame ends
        // 50 ms past its deadline, the schedule restarts from now, and the lost time is dropped
        // instead of being made up in a burst of frames.
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
      }
    }
    // Taken before End, while the host is still running. With no screenshot asked for, the run
    // counts as a success.
    bool ok = options->screenshot.empty() || host.SaveScreenshot(options->screenshot);
    host.End();
    return ok ? 0 : 1;
  }

  Nuvero::Engine::Platform::SdlHost host(options->width, options->height);
  // Checked before Main is built, so the client is never started on a host that failed to open.
  if (!host.Ok()) return 1;
  Main root(host);
  bool ok = host.Run(root, options->ticks, options->screenshot);
  return ok ? 0 : 1;
}
