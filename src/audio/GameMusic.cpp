/*
 * Turns track operations asked for on any thread into commands for the audio runtime. A method
 * first updates its atomic flag or value, which the getters read at once, and then hands
 * AudioService a command. The captured shared pointer keeps the track alive for as long as that
 * command exists.
 */
#include "audio/GameMusic.h"

#include "audio/AudioRuntime.h"
#include "audio/AudioService.h"

namespace Nuvero::Engine::Platform {

void GameMusic::Play() {
  if (disposed) return;
  playing = true;
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.PlayMusic(self); });
}

void GameMusic::Pause() {
  playing = false;
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.PauseMusic(self); });
}

void GameMusic::Stop() {
  playing = false;
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.StopMusic(self); });
}

void GameMusic::SetLooping(bool isLooping) {
  looping = isLooping;
  AudioService::Execute(
      [self = shared_from_this()](AudioRuntime& runtime) { runtime.ApplyMusicSettings(self); });
}

void GameMusic::SetVolume(float newVolume) {
  volume = newVolume;
  AudioService::Execute(
      [self = shared_from_this()](AudioRuntime& runtime) { runtime.ApplyMusicSettings(self); });
}

void GameMusic::Dispose() {
  // The exchange lets one caller through, so simultaneous calls hand over a single disposal.
  if (disposed.exchange(true)) return;
  playing = false;
  AudioService::Execute([self = shared_from_this()](AudioRuntime& runtime) { runtime.DisposeMusic(self); });
}

}  // namespace Nuvero::Engine::Platform
