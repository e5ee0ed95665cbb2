#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// Stand-in until the screen container is built: the base class of every screen.
class MainScreen {
 public:
  virtual ~MainScreen() = default;
  // Queues a short notice in the given ARGB colour.
  virtual void ShowMessage(const std::u16string& text, int32_t color) {
    (void)text;
    (void)color;
  }
};

}  // namespace Nuvero::Game
