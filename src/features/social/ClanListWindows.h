#pragma once

#include "data/Caption.h"
#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Message;

// The list of clans; its page comes with its feature, the server's page is left unread until then.
class ClanListWindow : public TitledFeatureWindow {
 public:
  ClanListWindow(MainScreen* screen, Message&)
      : TitledFeatureWindow(screen, Localization::Caption::clanTitle) {}
};

// The clan founding form; its fields come with its feature.
class CreateClanWindow : public TitledFeatureWindow {
 public:
  explicit CreateClanWindow(MainScreen* screen) : TitledFeatureWindow(screen, u"Thành lập gia tộc") {}
};

}  // namespace Nuvero::Game
