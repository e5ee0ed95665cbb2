#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Nuvero::Engine::Platform {
class GameMusic;
class GameSound;
}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {

// The game's owner of sound: a bank of 38 effects by slot, the current map's
// background and ambient tracks, the sound and music switches (settings
// booleans 0 and 1) and the application's paused state. Main thread only.
class SoundManager {
 public:
  static constexpr int32_t BankSize = 38;

  static SoundManager& GetInstance();
  // Disposes the bank and tracks and forgets the singleton (tests).
  static void ResetForTests();

  void SetSoundEnabled(bool enabled);
  void SetMusicEnabled(bool enabled);

  void PlayMapMusic(int32_t mapId);
  void PlayBackgroundMusic();
  void PlayAmbientMusic();
  void PauseBackgroundMusic();
  void PauseAmbientMusic();

  // Stops the bank's sounds and pauses both tracks.
  void PauseAll();
  void DisposeSounds();
  void DisposeMusic();

  void PlayClickSound();
  void PlaySelectSound();
  void PlayPotionSound();
  void PlayCloseSound();
  // A character stepping onto its place on the selection screen.
  void PlayAppearSound();
  void PlayMobDieSound();
  // A sound of the bank by its slot (nothing while paused or for an empty slot).
  void PlayBankSound(int32_t slot) { PlaySlot(slot, 1.0f); }
  // The argument is not used: both play at 0.7.
  void PlayFootstepSound(float volume);
  void PlayJumpSound(float volume);
  void StopJumpSound();
  void PlaySkillSound(int32_t classId, int32_t skillTemplateId, bool isMe);

  // Music ids of a map's two tracks (-1: none); false for a map without music.
  static bool TryGetMapTracks(int32_t mapId, int32_t& backgroundTrack, int32_t& ambientTrack);
  // The bank slot of a skill's sound.
  static int32_t SkillSoundSlot(int32_t skillTemplateId);

  bool isPaused = false;
  std::array<std::shared_ptr<Engine::Platform::GameSound>, BankSize> sounds;
  std::shared_ptr<Engine::Platform::GameMusic> backgroundMusic;
  std::shared_ptr<Engine::Platform::GameMusic> ambientMusic;
  int32_t currentMapId = -2;
  bool ambientPlaying = false;
  bool ambientPaused = false;

 private:
  SoundManager();
  void PlaySlot(int32_t slot, float volume);
};

}  // namespace Nuvero::Game
