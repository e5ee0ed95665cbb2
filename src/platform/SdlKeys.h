#pragma once

#include <cstdint>

namespace Nuvero::Engine::Platform {

// The classic key number (platform/KeyCode.h) of an SDL2 keycode; 0 for keys
// without one.
int32_t ClassicKeyFromSdl(int32_t sdlKeycode);

}  // namespace Nuvero::Engine::Platform
