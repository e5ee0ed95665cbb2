/*
 * Builds the display name of a server list entry and copies entries.
 */
#include "data/Server.h"

#include "core/TextUtils.h"

namespace Nuvero::Game {

std::u16string Server::GetName() const {
  std::u16string shown = TextUtils::Trim(name);
  if (!STR_STATUS.empty()) shown += u" (" + STR_STATUS + u")";
  return shown;
}

std::shared_ptr<Server> Server::CloneServer() const {
  auto copy = std::make_shared<Server>(*this);
  // The selection belongs to the original entry; the array pointer still refers to the same group.
  copy->SELECT = false;
  return copy;
}

}  // namespace Nuvero::Game
