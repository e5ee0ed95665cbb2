/*
 * Passes effect operations from any thread to the audio runtime as commands. Operations on the
 * whole sound capture a shared pointer, which keeps it alive for the command, while those on one
 * play carry just its handle. The disposed flag is the one piece of state changed here.
 */
#include "audio/GameSound.h"

#include "audio/AudioRuntime.h"
#include "audio/AudioService.h"

namespace Nuvero::Engine::Platform {

int64_t GameSound::Play(float volume) {
  if (disposed) return -1;
  // Drawn before the command is handed over, so the caller can name the play even if the command
  // has not run yet.
  const int64_t handle = AudioService::NextHandle();
  AudioService::Execute([self = shared_from_this(), handle, volume](AudioRuntime& runtime) {
    runtime.PlaySound(self, handle, volume);
  });
  return handle;
}

void GameSound::Stop() {
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.StopSound(self); });
}

void GameSound::Stop(int64_t handle) {
  AudioService::Execute([handle](AudioRuntime& runtime) { runtime.StopInstance(handle); });
}

void GameSound::Pause() {
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.PauseSound(self); });
}

void GameSound::Resume() {
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.ResumeSound(self); });
}

void GameSound::SetVolume(int64_t handle, float volume) {
  AudioService::Execute(
      [handle, volume](AudioRuntime& runtime) { runtime.SetInstanceVolume(handle, volume); });
}

void GameSound::Dispose() {
  if (disposed.exchange(true)) return;
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.DisposeSound(self); });
}

}  // namespace Nuvero::Engine::Platform
