#pragma once

#include <string>

#include "data/Caption.h"
#include "features/events/ActivityWindow.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/LuckyDrawWindow.h"
#include "features/events/ModUpdateWindow.h"
#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Message;

// The event windows that the server opens with their pages. The pages come with their features;
// until then each shows its frame and leaves the server's page unread.
class ArenaListWindow : public TitledFeatureWindow {
 public:
  ArenaListWindow(MainScreen* screen, Message&) : TitledFeatureWindow(screen, u"") {}
};

}  // namespace Nuvero::Game
