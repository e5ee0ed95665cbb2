#pragma once

#include <memory>
#include <vector>

#include "ui/MainScreen.h"

namespace Nuvero::Game {

class ParticleShowerEffect;

// The in-game screen: the hub of the world state while a map is played.
class GameScreen : public MainScreen {
 public:
  // The singleton, created on first use.
  static std::shared_ptr<GameScreen> GetInstance();
  static void ResetForTests();

  // False while a map is awaited or loading.
  bool IsMapReady() const { return mapReady; }
  // Resizes to the screen size and rebuilds the HUD when needed.
  void EnsureHudInitialized() {}

  bool mapReady = false;
  bool isHudHidden = false;
  std::vector<std::shared_ptr<ParticleShowerEffect>> particleShowers;
};

}  // namespace Nuvero::Game
