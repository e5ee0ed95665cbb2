#pragma once

#include "game/ScreenNotice.h"

namespace Nuvero::Game {

// The banner of world chat messages.
class WorldChatBanner : public ScreenNotice<WorldChatBanner> {};

}  // namespace Nuvero::Game
