/*
 * Ties a sound to a timed particle burst: the constructor starts the track, and the first
 * IsExpired call after the duration stops and releases it.
 */
#include "world/ParticleShowerEffect.h"

#include <exception>

#include "audio/AudioService.h"
#include "audio/GameSound.h"
#include "core/Utils.h"
#include "data/GameSettings.h"
#include "world/AmbientEffect.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t SoundSetting = 0;
}  // namespace

ParticleShowerEffect::ParticleShowerEffect(int16_t x, int64_t startMillis,
                                           std::vector<std::shared_ptr<AmbientEffect>> particleList,
                                           int32_t type)
    : centerX(x), startTime(startMillis), particles(std::move(particleList)), particleType(type) {
  // A virtual call in a constructor runs this class's version, even when a derived class overrides
  // it.
  PlaySound();
}

void ParticleShowerEffect::PlaySound() {
  try {
    if (!GameSettings::GetInstance().ReadBoolean(SoundSetting)) return;
    // Ends an earlier track first, so a repeated call does not leave two playing.
    StopSound();
    sound = Engine::Platform::AudioService::LoadMusicAsSound(particleType == TypeSeven ? TypeSevenSoundTrack
                                                                                       : DefaultSoundTrack);
    if (sound) sound->Play();
  } catch (const std::exception& error) {
    Utils::Println(error, "ParticleShowerEffect.PlaySound");
  }
}

void ParticleShowerEffect::StopSound() {
  if (!sound) return;
  // The member is cleared before Stop and Dispose run, so a second call returns early.
  const auto stopping = std::move(sound);
  sound = nullptr;
  stopping->Stop();
  stopping->Dispose();
}

bool ParticleShowerEffect::IsExpired() {
  return IsExpired(Utils::Time());
}

bool ParticleShowerEffect::IsExpired(int64_t now) {
  // Exactly durationMs after the start already counts as over: at 4999 ms false, at 5000 ms true.
  if (now - startTime < durationMs) return false;
  StopSound();
  return true;
}

}  // namespace Nuvero::Game
