/*
 * Touches the root's active flag only when visibility changes, so an element drawn every frame
 * costs no writes.
 */
#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

void UguiHudElement::EndFrame() {
  if (used || !active) return;
  active = false;
  root->SetActive(false);
}

bool UguiHudElement::Use() {
  used = true;
  if (active) return false;
  active = true;
  root->SetActive(true);
  return true;
}

}  // namespace Nuvero::Game
