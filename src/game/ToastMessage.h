#pragma once

#include "game/ScreenNotice.h"

namespace Nuvero::Game {

// Short notices that pop up and fade.
class ToastMessage : public ScreenNotice<ToastMessage> {};

}  // namespace Nuvero::Game
