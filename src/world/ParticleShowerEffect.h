#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Engine::Platform {
class GameSound;
}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {

class AmbientEffect;

// A short burst of scenery particles around a map point, with its sound,
// shown for DurationMillis from its start.
class ParticleShowerEffect {
 public:
  static constexpr int32_t DefaultSoundTrack = 26;
  static constexpr int32_t TypeSevenSoundTrack = 28;
  static constexpr int32_t TypeSeven = 7;
  static constexpr int64_t DurationMillis = 5000;

  // Starts the sound at once.
  ParticleShowerEffect(int16_t x, int64_t startMillis,
                       std::vector<std::shared_ptr<AmbientEffect>> particleList, int32_t type);
  virtual ~ParticleShowerEffect() = default;

  // With sound on: loads and plays the shower's track (failures logged).
  virtual void PlaySound();
  virtual void StopSound();
  // Its time is over; the sound is stopped then.
  bool IsExpired();
  bool IsExpired(int64_t now);
  int32_t GetCenterX() const { return centerX; }

  int16_t centerX = 0;
  int64_t startTime = 0;
  std::vector<std::shared_ptr<AmbientEffect>> particles;
  int64_t durationMs = DurationMillis;
  std::shared_ptr<Engine::Platform::GameSound> sound;
  int32_t particleType = 0;
};

}  // namespace Nuvero::Game
