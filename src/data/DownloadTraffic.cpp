/*
 * Passes received byte counts to one process-wide counter, which Install replaces; while that
 * function is empty, Count drops the bytes.
 */
#include "data/DownloadTraffic.h"

#include <utility>

namespace Nuvero::Game {

namespace {
DownloadTraffic::Counter& InstalledCounter() {
  static DownloadTraffic::Counter counter;
  return counter;
}
}  // namespace

void DownloadTraffic::Count(int64_t bytes) {
  if (const auto& counter = InstalledCounter()) counter(bytes);
}

void DownloadTraffic::Install(Counter counter) {
  InstalledCounter() = std::move(counter);
}

}  // namespace Nuvero::Game
