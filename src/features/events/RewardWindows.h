#pragma once

#include "data/Caption.h"
#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Message;

// The welfare, top-up and ranking windows whose reward items show remaining times in their
// item popups. Their pages come with their features; the server's page is left unread until then.
class FirstTopUpWindow : public TitledFeatureWindow {
 public:
  explicit FirstTopUpWindow(MainScreen* screen)
      : TitledFeatureWindow(screen, Localization::Caption::topUpGold) {}
  FirstTopUpWindow(MainScreen* screen, Message&) : FirstTopUpWindow(screen) {}
};

class PhucLoiWindow : public TitledFeatureWindow {
 public:
  explicit PhucLoiWindow(MainScreen* screen) : TitledFeatureWindow(screen, Localization::Caption::welfare) {}
  PhucLoiWindow(MainScreen* screen, Message&) : PhucLoiWindow(screen) {}
};

class TopRaceWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

class FeatsRankingWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

class EventRankingWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

}  // namespace Nuvero::Game
