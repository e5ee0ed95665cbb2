/*
 * Keeps the root override in one function-local string, created on first use and empty until it is
 * set.
 */
#include "app/GamePaths.h"

namespace Nuvero::Game {

namespace {
std::string& Override() {
  static std::string dir;
  return dir;
}
}  // namespace

void GamePaths::SetRootOverride(const std::string& dir) { Override() = dir; }
const std::string& GamePaths::RootOverride() { return Override(); }

void GamePaths::Initialize() {}

}  // namespace Nuvero::Game
