/*
 * Holds the one SoundManager in a function-local slot that is filled on first use and can be
 * emptied.
 */
#include "app/SoundManager.h"

#include <memory>

namespace Nuvero::Game {

namespace {
std::unique_ptr<SoundManager>& Slot() {
  static std::unique_ptr<SoundManager> instance;
  return instance;
}
}  // namespace

SoundManager& SoundManager::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SoundManager>();
  return *slot;
}

// References taken from GetInstance earlier dangle after this; the next call builds a new manager.
void SoundManager::ResetForTests() { Slot().reset(); }

}  // namespace Nuvero::Game
