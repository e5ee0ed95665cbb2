#include "features/items/CharacterWindow.h"

namespace Nuvero::Game {

int32_t CharacterWindow::HideServerValueToMask(int32_t value2) {
  return value2 & 0x7FF;
}

int32_t CharacterWindow::ApplyHideServerValue(int32_t value2) {
  return value2 & 0x7FF;
}

void CharacterWindow::RememberHideSelection(int32_t, int32_t) {}

int32_t CharacterWindow::HideMaskToSelectIndex(int32_t) {
  return 0;
}

int32_t CharacterWindow::FirstHideSelectIndex(int32_t) {
  return 0;
}

int32_t CharacterWindow::HideSelectIndexToMask(int32_t) {
  return 0;
}

int32_t CharacterWindow::DisplayOptionMask(int32_t) {
  return 0;
}

int32_t CharacterWindow::ToggleHideMask(int32_t currentMask, int32_t) {
  return currentMask & 0x7FF;
}

void CharacterWindow::PaintDisplayTab(Graphics&) {}

bool CharacterWindow::OnDisplayOptionClick(const TouchRegion&, int32_t) {
  return false;
}

}  // namespace Nuvero::Game
