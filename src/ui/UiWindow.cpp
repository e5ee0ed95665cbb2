#include "ui/UiWindow.h"

#include "data/DataCenter.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

void UiWindow::Close() {
  if (auto screen = DataCenter::GetInstance().currentScreen) screen->CloseWindow(this);
}

}  // namespace Nuvero::Game
