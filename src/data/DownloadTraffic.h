#pragma once

#include <cstdint>
#include <functional>

namespace Nuvero::Game {

// The bytes that the cache store's downloads receive, counted with the session's traffic. The
// client installs the counter at load and at the process-wide reset; without it nothing counts.
// Counted from the download threads: install it only while no download runs.
class DownloadTraffic {
 public:
  using Counter = std::function<void(int64_t bytes)>;

  static void Count(int64_t bytes);
  static void Install(Counter counter);
};

}  // namespace Nuvero::Game
