#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The screen geometry the views follow: the world (the legacy screen in surface
// pixels), where it lies on the screen and how it is scaled. The application
// installs the source; without one the world is 960 x 540 legacy pixels at
// zoom 4 shown at scale 1.
struct UguiLayout {
  int32_t worldWidth = 3840;
  int32_t worldHeight = 2160;
  int32_t viewOriginX = 0;
  int32_t viewOriginY = 0;
  float viewScaleX = 1;
  float viewScaleY = 1;
  int32_t layoutVersion = 0;

  using Source = UguiLayout (*)();
  inline static Source source = nullptr;
  static UguiLayout Current() { return source != nullptr ? source() : UguiLayout{}; }
  // The version alone, for elements that ask every frame whether to lay
  // themselves out again; without its own source it is the whole layout's.
  using VersionSource = int32_t (*)();
  inline static VersionSource versionSource = nullptr;
  static int32_t CurrentVersion() {
    return versionSource != nullptr ? versionSource() : Current().layoutVersion;
  }
};

}  // namespace Nuvero::Game
