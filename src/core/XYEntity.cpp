#include "core/XYEntity.h"

namespace Nuvero::Game {

std::u16string XYEntity::XySTR() const {
  const std::string text = std::to_string(cx) + ", " + std::to_string(cy);
  return std::u16string(text.begin(), text.end());
}

}  // namespace Nuvero::Game
