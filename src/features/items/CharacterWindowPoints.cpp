#include "features/items/CharacterWindow.h"

#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

void CharacterWindow::RefreshPotentialSubTab() {
  if (subTabBars[0]) subTabBars[0]->SelectTab(subTabBars[0]->tabs->selectedIndex);
}

void CharacterWindow::UpdateStatPointButtons() {
  if (subTabBars[0]) subTabBars[0]->Update();
}

bool CharacterWindow::IsStrengthClass() const {
  const int32_t id = character ? character->idClass : 0;
  return id == 0 || id == 1 || id == 5;
}

void CharacterWindow::PaintPotentialTab(Graphics&) {}

bool CharacterWindow::OnPotentialClick(const TouchRegion&, int32_t) {
  return false;
}

}  // namespace Nuvero::Game
