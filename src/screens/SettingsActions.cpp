/*
 * Keeps one process-wide, non-owning pointer; whoever installs the actions must keep them alive.
 */
#include "screens/SettingsActions.h"

namespace Nuvero::Game {

namespace {
SettingsActions* gActions = nullptr;
}  // namespace

SettingsActions* SettingsActions::Installed() {
  return gActions;
}

void SettingsActions::Install(SettingsActions* actions) {
  gActions = actions;
}

}  // namespace Nuvero::Game
