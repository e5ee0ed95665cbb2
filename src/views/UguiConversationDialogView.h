#pragma once

#include <string>

#include "ui/ConversationDialog.h"
#include "views/UguiDialogsPaintedView.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The retained view of the conversation dialog; it replays the window's own painting until its
// retained parts are written.
class UguiConversationDialogView
    : public UguiDialogsPaintedView<UguiWindowView<ConversationDialog>, ConversationDialog> {
 public:
  std::string ViewName() const override { return "Nuvero Conversation Dialog"; }
};

}  // namespace Nuvero::Game
