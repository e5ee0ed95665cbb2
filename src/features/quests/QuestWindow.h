#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Message;

// The quest window; item popups opened from its rewards show remaining times.
class QuestWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  // Opened by the server with the quest page; the page comes with the quest window's feature.
  QuestWindow(MainScreen* screen, Message&) : FeatureWindow(screen) {}
  // Rebuild the main-quest and side-quest lists from the game screen's quest state; the lists
  // come with the window's page.
  virtual void RefreshMainQuests() {}
  virtual void RefreshSideQuests() {}
};

}  // namespace Nuvero::Game
