#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/AudioClipSlot.h"

namespace Nuvero::Engine::Platform {

// A short effect that can play many times at once; each play is named by a
// handle. Any thread may call it: every operation becomes an audio command.
// Made by AudioService (always held by std::shared_ptr).
class GameSound : public std::enable_shared_from_this<GameSound> {
 public:
  // A play asked for before the clip was loaded.
  struct PendingPlay {
    int64_t Handle;
    float Volume;
    // Real time since start-up, in seconds, when the play reached the runtime.
    float RequestedAt;
  };

  explicit GameSound(std::shared_ptr<AudioClipSlot> slot) : slot(std::move(slot)) {}
  ~GameSound() = default;
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;

  bool IsDisposed() const { return disposed.load(); }
  bool IsLoaded() const { return slot->State() == ClipLoadState::Loaded; }
  const std::shared_ptr<AudioClipSlot>& Slot() const { return slot; }
  std::vector<PendingPlay>& PendingPlays() { return pendingPlays; }

  int64_t Play() { return Play(1.0f); }
  // The new play's handle at once (the play may start later, or be dropped);
  // -1 when disposed.
  int64_t Play(float volume);
  void Stop();
  void Stop(int64_t handle);
  void Pause();
  void Resume();
  void SetVolume(int64_t handle, float volume);
  void Dispose();

 private:
  std::atomic<bool> disposed{false};
  std::shared_ptr<AudioClipSlot> slot;
  std::vector<PendingPlay> pendingPlays;
};

}  // namespace Nuvero::Engine::Platform
