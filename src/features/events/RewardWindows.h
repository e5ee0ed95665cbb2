#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The welfare, top-up and ranking windows whose reward items show remaining times in their
// item popups. Their pages come with their features.
class FirstTopUpWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

class PhucLoiWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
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
