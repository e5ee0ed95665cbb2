// Stand-in until the server reachability operations are built.
#include "core/Utils.h"

namespace Nuvero::Game {

bool Utils::HaveNetwork() {
  return true;
}

}  // namespace Nuvero::Game
