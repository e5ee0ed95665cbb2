/*
 * Hands out icon glows through one process-wide factory and falls back to a plain, invisible
 * IconGlow when the factory is not set or returns null.
 */
#include "render/IconGlow.h"

#include <utility>

namespace Nuvero::Game {

namespace {
IconGlow::Factory& InstalledFactory() {
  static IconGlow::Factory factory;
  return factory;
}
}  // namespace

void IconGlow::PaintAt(Graphics&, int32_t, int32_t) {}

std::shared_ptr<IconGlow> IconGlow::Create() {
  if (const auto& factory = InstalledFactory()) {
    if (auto glow = factory()) return glow;
  }
  return std::make_shared<IconGlow>();
}

void IconGlow::Install(Factory factory) {
  InstalledFactory() = std::move(factory);
}

}  // namespace Nuvero::Game
