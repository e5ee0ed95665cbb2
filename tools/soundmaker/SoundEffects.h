#pragma once

#include <cstdint>

#include "soundmaker/ToneBuffer.h"

namespace Nuvero::Tools {

// The client's 38 sound effects, one recipe per sound id: interface clicks,
// potions, footsteps, skills, item drops and pickups, the level-up fanfare,
// the jump and a monster's death.
class SoundEffects {
 public:
  static constexpr int32_t Count = 38;
  // The sound of `id` (0 to Count - 1) at `sampleRate`.
  static ToneBuffer Make(int32_t id, int sampleRate);
};

}  // namespace Nuvero::Tools
