/*
 * Creates screen animations through an installed factory, so screens need not know the
 * implementing class; callers must accept null when none is installed.
 */
#include "screens/ScreenAnimation.h"

#include <utility>

namespace Nuvero::Game {

namespace {

ScreenAnimation::Factory& InstalledFactory() {
  // A local static is ready whenever the first caller arrives.
  static ScreenAnimation::Factory factory;
  return factory;
}

}  // namespace

void ScreenAnimation::InstallFactory(Factory factory) {
  InstalledFactory() = std::move(factory);
}

std::unique_ptr<ScreenAnimation> ScreenAnimation::Create(int32_t effectId, int32_t x, int32_t y,
                                                         int32_t loops) {
  const auto& factory = InstalledFactory();
  return factory ? factory(effectId, x, y, loops) : nullptr;
}

}  // namespace Nuvero::Game
