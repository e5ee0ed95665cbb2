#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class GameImage;

// The auto-play cycle (fighting, picking up, buying, travelling).
class AutoPlay {
 public:
  // Steps the cycle once, creating it on first use.
  static void Update() {}
  // Whether automation option i is on (the settings' auto-play block).
  static bool IsAuto(int32_t option);

  // The login background, loaded from the packaged "login_background.png" when
  // it is missing or has lost its content.
  static std::shared_ptr<GameImage> GetIconTool3();
  // Each a new blank 1 x 1 image.
  static std::shared_ptr<GameImage> GetIconTool();
  static std::shared_ptr<GameImage> GetIconTool2();

  static std::shared_ptr<GameImage> iconTool3;
  // The account last used to log in during this run.
  static inline std::u16string lastAccount;
  static inline std::u16string lastPassword;
};

}  // namespace Nuvero::Game
