#pragma once

namespace Nuvero::Game {

// A map's particle shower (rain, snow...) with its looping sound.
class ParticleShowerEffect {
 public:
  virtual ~ParticleShowerEffect() = default;
  virtual void PlaySound() {}
  virtual void StopSound() {}
};

}  // namespace Nuvero::Game
