#pragma once

#include "features/items/views/UguiCharacterPool.h"

namespace Nuvero::Game {

// The per-frame element pool of the welfare, event and quest views: the same pool as the character
// pages' (Begin, any number of Next, End; elements are created on demand, never destroyed, and the
// i-th Next of a frame hands out the same element).
template <typename T>
using UguiWelfarePool = UguiCharacterPool<T>;

}  // namespace Nuvero::Game
