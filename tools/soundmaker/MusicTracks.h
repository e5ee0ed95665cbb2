#pragma once

#include <cstdint>
#include <vector>

#include "soundmaker/ToneBuffer.h"

namespace Nuvero::Tools {

// The client's music tracks: the background tunes and ambient loops of the
// maps, the tune of the screens before the game, and the rain of the particle
// showers. Each loops without a seam.
class MusicTracks {
 public:
  // Every track id the client plays, in increasing order.
  static const std::vector<int32_t>& Ids();
  // The track of `id` at `sampleRate`.
  static ToneBuffer Make(int32_t id, int sampleRate);
};

}  // namespace Nuvero::Tools
