#include "mods/DiscipleMessageHandlers.h"

#include "core/Message.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

void DiscipleMessageHandlers::Register(CommandTable& table) {
  table.Register(-119, OnReceivePhanThan);
}

void DiscipleMessageHandlers::OnReceivePhanThan(Message&) {}

}  // namespace Nuvero::Game
