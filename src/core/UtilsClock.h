#pragma once

#include <cstdint>

namespace Nuvero::Game::ClockDetail {

// The installed clock source of Utils (internal to the Utils sources).
int64_t DeviceUtcMillis();
int64_t LocalOffsetMillis(int64_t utcMillis);

}  // namespace Nuvero::Game::ClockDetail
