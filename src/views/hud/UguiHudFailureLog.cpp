/*
 * Joins step, exception type and message into one key and logs when that key is not stored yet.
 */
#include "views/hud/UguiHudFailureLog.h"

#include <algorithm>
#include <typeinfo>

#include "core/Utils.h"

namespace Nuvero::Game {

bool UguiHudFailureLog::Report(std::string_view step, const std::exception& error) {
  std::string kind(step);
  kind += '|';
  kind += typeid(error).name();
  kind += '|';
  kind += error.what();
  if (std::find(seen.begin(), seen.end(), kind) != seen.end()) return false;
  // Past the cap a kind stays unstored, so each repeat of it is logged.
  if (seen.size() < MaxKinds) seen.push_back(kind);
  Utils::Println(error, step);
  return true;
}

}  // namespace Nuvero::Game
