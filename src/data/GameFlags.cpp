/*
 * Fetches the settings instance, loading it if needed, then answers false.
 */
#include "data/GameFlags.h"

#include "data/GameSettings.h"

namespace Nuvero::Game {

bool GameFlags::IsRenderingDisabled() {
  GameSettings::GetInstance();
  return false;
}

}  // namespace Nuvero::Game
