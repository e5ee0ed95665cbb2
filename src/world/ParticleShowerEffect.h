#pragma once

namespace Nuvero::Game {

// A map's particle shower (rain, snow...) with its looping sound.
class ParticleShowerEffect {
 public:
  virtual ~ParticleShowerEffect() = default;
  virtual void PlaySound() {}
  virtual void StopSound() {}
  // Its time is over; the game screen drops it.
  virtual bool IsExpired() const { return false; }
};

}  // namespace Nuvero::Game
