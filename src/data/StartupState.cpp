/*
 * Holds the single start-up record, created on first use.
 */
#include "data/StartupState.h"

#include "core/BuildFlags.h"

namespace Nuvero::Game {

StartupState& StartupState::GetInstance() {
  static StartupState state;
  return state;
}

void StartupState::ResetForTests() {
  // Assigning in place keeps references from GetInstance valid.
  GetInstance() = StartupState{};
}

bool StartupState::IsDesktop() {
  return BuildFlags::IsPC() && GetInstance().desktopModeEnabled;
}

}  // namespace Nuvero::Game
