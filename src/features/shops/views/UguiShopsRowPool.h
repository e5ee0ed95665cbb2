#pragma once

#include <cstdint>

#include "views/UguiKeyedRowPool.h"

namespace Nuvero::Game {

// The rows and cells of the shop, exchange, menu and map lists: the view layer's keyed row pool.
template <typename TRow>
using UguiShopsRowPool = UguiKeyedRowPool<TRow, int32_t>;

}  // namespace Nuvero::Game
