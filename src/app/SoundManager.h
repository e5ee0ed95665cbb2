#pragma once

namespace Nuvero::Game {

// The game's sounds and music.
class SoundManager {
 public:
  static SoundManager& GetInstance();
  static void ResetForTests();

  bool isPaused = false;
  bool ambientPlaying = false;

  void PauseAll() {}
  void PlayBackgroundMusic() {}
  static void DisposeSounds() {}
  static void DisposeMusic() {}
};

}  // namespace Nuvero::Game
