#pragma once

#include <stop_token>

namespace Nuvero::Game {

// What this build runs on and the process-wide shutdown signal, readable from every layer.
// The root object answers the same questions by the game's names (Main::IsAndroid, ...).
class BuildFlags {
 public:
  // The build is the phone build (Android) unless tests switch it.
  static bool IsAndroid();
  static bool IsIOS();
  static bool IsMobile() { return IsAndroid() || IsIOS(); }
  static bool IsPC() { return !IsMobile(); }

  // Stopped once when the game shuts down; background work polls it.
  static std::stop_token ShutdownToken();
  static void RequestShutdown();

  // Tests: the other platform branches.
  static void SetPlatform(bool android, bool ios);
  // The phone build and a fresh shutdown signal.
  static void Reset();
};

}  // namespace Nuvero::Game
