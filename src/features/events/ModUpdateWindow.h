#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActivityScheduleConfig.h"
#include "features/events/NoticeTextList.h"
#include "ui/TabbedWindow.h"

namespace Nuvero::Engine::Platform {
class ThreadHandle;
}

namespace Nuvero::Game {

class Message;

// The client mod's window: one tab, "Cập nhật mới", with what is new in the mod (a heading naming
// the running mod version, then a notice text fetched from the mod-update address), "Check Update"
// and "Tải bản mới". Each opening fetches the notice and the latest published mod version on
// background threads; a version other than the running one is told with a toast.
//
// The mod-update address is the `modUpdateUrl` setting; only an http or https address is used and
// nothing is fetched while it is empty. Fetched texts are display text: their control characters
// other than line feed are removed. A fetch answer holds the window weakly.
//
// The window keeps its own weekly activity list (shared by all instances), which decides when it
// opens whether the game screen's activity badge stays on.
class ModUpdateWindow : public TabbedWindow {
 public:
  static constexpr int32_t Width = 348;
  static constexpr int32_t Height = 216;
  static constexpr int32_t TabListId = 5000;
  static constexpr int32_t NoticeAction = 1030;
  static constexpr int32_t CheckUpdateAction = 1011;
  static constexpr int32_t DownloadAction = 2907;
  static constexpr int32_t ToastColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr std::string_view ThreadName = "Nuvero mod update check";
  static constexpr std::string_view NoticeFile = "text_mod.txt";
  static constexpr std::string_view VersionFile = "checkmod.txt";
  static constexpr std::string_view PhonePackage = "NuveroClient.apk";
  static constexpr std::string_view DesktopPackage = "NuveroClient.zip";
  static constexpr int32_t FetchAttempts = 2;

  using FetchedText = std::optional<std::u16string>;

  // `msg` may be null and is not read. Init starts the fetches.
  ModUpdateWindow(MainScreen* screen, Message* msg);
  void Init();
  // Made, initialised and opened on `screen`.
  static std::shared_ptr<ModUpdateWindow> Open(MainScreen* screen);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // Rebuilds the notice tab: the heading, then each line of the text word-wrapped.
  void ShowModNotice(const FetchedText& noticeText);
  // Tells the player with a toast when the fetched version differs from the running one, or when
  // it is the same and `reportUpToDate`; a failed fetch is logged and shows nothing.
  static void NotifyNewerModVersion(const FetchedText& latestVersion, bool reportUpToDate);
  // Fetches the text on a new thread and hands it to `onFetched` on the main thread; an address
  // that is not http or https is refused (logged) and answers none without a thread.
  static std::shared_ptr<Engine::Platform::ThreadHandle> FetchTextInBackground(
      const std::string& url, std::function<void(const FetchedText&)> onFetched);
  // Fetches started and not yet handed to the main thread.
  static int32_t FetchesInFlight() { return fetchesInFlight.load(); }
  // The address of one of the mod-update files; empty while no address is set.
  static std::string FileUrl(std::string_view file);
  // The download page of this platform; empty where there is none or no address is set.
  static std::string DownloadUrl();
  // Control characters other than line feed removed.
  static std::u16string DisplayText(const std::u16string& text);

  // The window's weekly activity list.
  static ActivityScheduleConfig::Schedule& Activities();
  // The server's schedule text; a text that does not parse leaves the list as it was.
  static void UpdateSchedule(const std::u16string& data);
  static std::vector<std::shared_ptr<ActivityScheduleEntry>> GetActivitiesOfDay(int32_t day);
  static std::shared_ptr<ActivityScheduleEntry> FindActiveActivity();
  // Tests: the list is loaded again on its next use.
  static void ResetForTests();

  // The first scroll view of the selected tab, if any.
  std::shared_ptr<ScrollView> NoticeView() const;
  const std::vector<std::u16string>& NoticeLines() const { return notice.lines; }

  // The running mod version; the client installs it.
  static inline std::function<std::u16string()> modVersion;
  // The fetch of one text (at most `FetchAttempts` tries); tests replace it.
  static inline std::function<FetchedText(const std::string&)> fetchText;

  std::vector<std::vector<std::shared_ptr<ScrollView>>> tabViews;
  NoticeTextList notice;
  std::shared_ptr<Button> checkUpdateButton;
  std::shared_ptr<Button> downloadButton;

 private:
  void StartFetches();
  static inline std::atomic<int32_t> fetchesInFlight{0};
  static std::u16string RunningVersion();
};

}  // namespace Nuvero::Game
