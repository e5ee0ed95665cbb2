/*
 * Routes server command -119 to the shared PhanThanMessageHandler and installs HopTheFx::Paint as
 * a paint hook of Character; neither is connected until Register has run.
 */
#include "mods/DiscipleMessageHandlers.h"

#include "mods/HopTheFx.h"
#include "mods/PhanThanMessageHandler.h"
#include "net/CommandTable.h"
#include "world/Character.h"

namespace Nuvero::Game {

void DiscipleMessageHandlers::Register(CommandTable& table) {
  table.Register(-119, OnReceivePhanThan);
  Character::paintHopTheFx = HopTheFx::Paint;
}

void DiscipleMessageHandlers::OnReceivePhanThan(Message& msg) {
  PhanThanMessageHandler::GetInstance().OnReceivePhanThan(msg);
}

}  // namespace Nuvero::Game
