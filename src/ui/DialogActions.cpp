/*
 * Holds one program-wide DialogActions pointer, null until Install sets it and never deleted here.
 */
#include "ui/DialogActions.h"

namespace Nuvero::Game {

namespace {
DialogActions* gActions = nullptr;
}  // namespace

DialogActions* DialogActions::Installed() {
  return gActions;
}

void DialogActions::Install(DialogActions* actions) {
  gActions = actions;
}

}  // namespace Nuvero::Game
