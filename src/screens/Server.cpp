/*
 * Builds the label shown for a server and makes copies of a server that start out unmarked.
 */
#include "screens/Server.h"

#include "core/TextUtils.h"

namespace Nuvero::Game {

std::u16string Server::GetName() const {
  // A name of nothing but white space leaves begin equal to end, which gives an empty name.
  size_t begin = 0;
  size_t end = name.size();
  while (begin < end && TextUtils::IsWhiteSpace(name[begin])) ++begin;
  while (end > begin && TextUtils::IsWhiteSpace(name[end - 1])) --end;
  std::u16string shown = name.substr(begin, end - begin);
  if (!STR_STATUS.empty()) shown += u" (" + STR_STATUS + u")";
  return shown;
}

std::shared_ptr<Server> Server::CloneServer() const {
  auto copy = std::make_shared<Server>(*this);
  copy->SELECT = false;
  return copy;
}

}  // namespace Nuvero::Game
