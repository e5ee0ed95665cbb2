#pragma once

#include <vector>

#include "data/Caption.h"
#include "data/EventInfo.h"
#include "features/TitledFeatureWindow.h"
#include "features/events/FirstTopUpWindow.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/EventRankingWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/TopRaceWindow.h"

namespace Nuvero::Game {

class Message;

// The welfare window and the ranking windows whose reward items show remaining times in their
// item popups.

}  // namespace Nuvero::Game
