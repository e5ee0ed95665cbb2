#include "core/XYEntity.h"

#include <algorithm>
#include <cstdlib>

namespace Nuvero::Game {

namespace {
XYEntity::PlayerPositionProvider& PlayerPosition() {
  static XYEntity::PlayerPositionProvider provider;
  return provider;
}
}  // namespace

void XYEntity::SetPlayerPositionProvider(PlayerPositionProvider provider) {
  PlayerPosition() = std::move(provider);
}

int32_t XYEntity::GetRangeToPlayer() const {
  const auto& provider = PlayerPosition();
  const XYEntity player = provider ? provider() : XYEntity();
  return std::max(std::abs(cx - player.cx), std::abs(cy - player.cy));
}

std::u16string XYEntity::XySTR() const {
  const std::string text = std::to_string(cx) + ", " + std::to_string(cy);
  return std::u16string(text.begin(), text.end());
}

}  // namespace Nuvero::Game
