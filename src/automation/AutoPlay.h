#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class GameImage;
class PhucLoiWindow;

// The auto-play cycle (fighting, picking up, buying, travelling).
class AutoPlay {
 public:
  // Steps the cycle once, creating it on first use.
  static void Update() {}
  // Whether automation option i is on (the settings' auto-play block).
  static bool IsAuto(int32_t option);

  // The login background (LoginBackground in render/, which the pre-game screens read).
  static std::shared_ptr<GameImage> GetIconTool3();
  // Each a new blank 1 x 1 image.
  static std::shared_ptr<GameImage> GetIconTool();
  static std::shared_ptr<GameImage> GetIconTool2();

  // The welfare window the server sent while the welfare step waited for it, not opened.
  static inline std::shared_ptr<PhucLoiWindow> srcPL;
};

}  // namespace Nuvero::Game
