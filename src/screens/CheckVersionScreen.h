#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/PreGameScreen.h"

namespace Nuvero::Game {

class GameImage;
class ResourceRequest;
class StartupLoadingBar;

// The first screen. It loads the game data, then checks the version published for this
// platform, starts the server-list load and downloads every pack whose size changed, all at
// once, under the start-up loading bar; the full bar hands over to the login screen.
//
// The version-check text: lines (CR LF, CR or LF), fields separated by ";".
//   line 1   the published version: one field for all platforms, else Android field 0, iOS
//            field 1, desktop field 2
//   others   id ; remote path ; cache key ; sizes...  The game data (path "arr_data_game")
//            takes field 3; a pack field 6 (the image set in use) when present, else its last
//            field from field 3 on, else 1. Desktop and runtime files are ignored; a line that
//            cannot be read is skipped.
class CheckVersionScreen : public PreGameScreen {
 public:
  // A log-out was asked for during the start-up flow; cleared when the cache is wiped.
  static inline bool logoutRequested = false;
  // The player had reached character selection in this run.
  static inline bool reachedCharSelect = false;
  // A download thread failed: the loading bar is frozen until the next check.
  static inline bool downloadFailed = false;

  static constexpr int32_t StartDownloadsActionId = 2111;
  static constexpr int32_t RetryActionId = 2112;
  // Connect time-outs grow by this much per retry while at most 119999 ms.
  static constexpr int32_t RetryTimeoutStep = 20000;

  // Making the first screen starts the game-data load.
  void Init() override;
  void Update() override;
  void Paint(Graphics& g) override;
  bool RunFrameLogic() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnExit() override;

  // Main thread. A null text applies the built-in one.
  static void ApplyVersionCheck(CheckVersionScreen& screen, const std::u16string* checkText);
  // The built-in text used when the check text cannot be fetched.
  static std::u16string BuiltInCheckText(int32_t version);
  void StartPendingDownloads();
  void ShowConnectionError();
  static void ReportConnectionError(CheckVersionScreen& screen);
  static void ReportDownloadFailure(CheckVersionScreen& screen);
  static void CheckDownloadsComplete(CheckVersionScreen& screen);
  void FinishDownloads();
  static std::string PlatformCheckUrl();
  // The start-up threads (the version check, the server list load, the downloads) read and write
  // what the client is made of: it waits for them when it shuts down. True when they all finished
  // within the limit.
  static bool WaitForStartupTasks(std::chrono::milliseconds limit);
  static std::vector<std::shared_ptr<ResourceRequest>>& GetDownloads(CheckVersionScreen& screen) {
    return screen.downloads;
  }

  // Read by the painting and the retained view.
  std::shared_ptr<GameImage> BackgroundImage() const { return backgroundImage; }
  bool HasLoadingBar() const;
  bool ShowsDownloadSize() const;
  std::u16string DownloadSizeText() const;
  std::u16string VersionText() const;

  std::shared_ptr<GameImage> backgroundImage;
  std::shared_ptr<StartupLoadingBar> loadingBar;
  std::vector<std::shared_ptr<ResourceRequest>> downloads;
  int64_t totalDownloadSize = 0;
  bool checkPending = true;
  bool downloadsFinished = false;

 protected:
  void PaintScenery(Graphics&) override {}

 private:
  // Builds the requests of the check text's pack lines; the published version comes first.
  void ReadPackLines(const std::vector<std::u16string>& lines, int32_t publishedVersion);
  void CreateLoadingBar();
};

}  // namespace Nuvero::Game
