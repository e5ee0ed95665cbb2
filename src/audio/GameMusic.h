#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "audio/AudioClipSlot.h"

namespace Nuvero::Engine::Platform {

// A music track with its own player. Any thread may call the public
// operations; the play state below them belongs to the audio runtime (main
// thread). Made by AudioService (always held by std::shared_ptr).
class GameMusic : public std::enable_shared_from_this<GameMusic> {
 public:
  explicit GameMusic(std::shared_ptr<AudioClipSlot> slot) : slot(std::move(slot)) {}
  GameMusic(const GameMusic&) = delete;
  GameMusic& operator=(const GameMusic&) = delete;

  // The caller's last request: true from Play (even before the clip loads)
  // until a pause, a stop, the track's end or a failed load.
  bool IsPlaying() const { return playing.load() && !disposed.load(); }
  bool IsLooping() const { return looping.load(); }
  float Volume() const { return volume.load(); }
  bool IsDisposed() const { return disposed.load(); }
  bool IsLoaded() const { return slot->State() == ClipLoadState::Loaded; }
  const std::shared_ptr<AudioClipSlot>& Slot() const { return slot; }

  void Play();
  void Pause();
  void Stop();
  void SetLooping(bool isLooping);
  void SetVolume(float newVolume);
  void Dispose();
  void MarkCompleted() { playing = false; }

  // ---- Runtime state (main thread) ----
  std::shared_ptr<AudioSource> Player;
  bool PlayRequested = false;
  bool PlayerPaused = false;
  bool Suspended = false;
  int32_t StartedFrame = -1;

 private:
  friend class AudioRuntime;

  std::atomic<bool> playing{false};
  std::atomic<bool> looping{false};
  std::atomic<float> volume{1.0f};
  std::atomic<bool> disposed{false};
  std::shared_ptr<AudioClipSlot> slot;
};

}  // namespace Nuvero::Engine::Platform
