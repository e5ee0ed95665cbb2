#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nuvero::Game {

class GameImage;

// What the start-up and login-road screens share with the application: the start-up pictures,
// the safe-area inset, the last login (in memory only, for the automatic re-login) and the
// log-out countdown.
class StartupState {
 public:
  static StartupState& GetInstance();
  // Every value back to its start (in place: the one record stays).
  static void ResetForTests();

  // The desktop layout: a desktop build with the desktop mode on.
  static bool IsDesktop();

  bool desktopModeEnabled = true;
  // Backgrounds of the login and character-selection screens.
  std::shared_ptr<GameImage> loginBackground;
  std::shared_ptr<GameImage> selectCharBackground;
  // The loading bar, set by the initial image loading.
  std::shared_ptr<GameImage> loadingBarFill;
  std::shared_ptr<GameImage> loadingBarFrame;
  bool imagesLoaded = false;
  std::u16string loginUsername;
  std::u16string loginPassword;
  // The account last used to log in during this run (the login screen offers it again).
  std::u16string lastAccount;
  std::u16string lastPassword;
  int32_t logoutCountdown = 0;
  int32_t safeAreaInsetX = 0;
  // The platform sign-in's token for the token login, once the platform has given one.
  std::optional<std::string> sdkToken;
};

}  // namespace Nuvero::Game
