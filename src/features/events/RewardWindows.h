#pragma once

#include <vector>

#include "data/Caption.h"
#include "data/EventInfo.h"
#include "features/TitledFeatureWindow.h"
#include "features/events/FeatsRankingWindow.h"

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

  // Lists `rankEntries`, or says the race is not open. The window's pages, and with them its
  // list, are not built yet: until then it keeps the rows and the flag the rankings bring.
  void RebuildRankList() {}

  std::vector<RankingEntry> rankEntries;
  bool isRaceOpen = false;
};

class EventRankingWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

}  // namespace Nuvero::Game
