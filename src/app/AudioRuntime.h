#pragma once

namespace Nuvero::Game {

// The pool of audio voices and the command list worker threads fill. Silent
// until the audio service is built.
class AudioRuntime {
 public:
  static constexpr int VoiceCount = 16;
  // Once per frame: runs the queued audio commands.
  void Update() {}
  void StopAll() {}
  void Dispose() {}
  // At application load: drops commands queued before.
  static void ResetOnLoad() {}
};

}  // namespace Nuvero::Game
