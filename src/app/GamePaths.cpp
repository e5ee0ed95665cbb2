#include "app/GamePaths.h"

namespace Nuvero::Game {

void GamePaths::Initialize() {}

}  // namespace Nuvero::Game
