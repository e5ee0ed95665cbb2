#pragma once

#include <cstdint>

namespace Nuvero::Game {

class Graphics;

// Stand-in until the resource helpers are built: drawing a stretched client icon.
class ResourceUtils {
 public:
  static void DrawClientIconStretched(Graphics&, int32_t /*iconId*/, int32_t /*rotation*/, int32_t /*x*/,
                                      int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) {}
};

}  // namespace Nuvero::Game
