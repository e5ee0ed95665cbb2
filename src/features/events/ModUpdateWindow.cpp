/*
 * Shows a one-tab window whose notice and version check come from fetched text files. A fetch runs
 * on a worker thread and posts its result to the main thread, where the callbacks change the
 * window or show a toast. Opening starts both fetches; the check button repeats the version one.
 * The timetable and the fetch counter are static, so they outlive a single window.
 */
#include "features/events/ModUpdateWindow.h"

#include <exception>
#include <utility>

#include "core/BackgroundThread.h"
#include "core/BuildFlags.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "features/events/ActivityTimetable.h"
#include "game/GameScreen.h"
#include "platform/Config.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t DialogButtonStyle = -8;
constexpr int32_t NoticeViewHeight = 154;
const std::u16string TabLabel = u"Cập nhật mới";
const std::u16string CheckUpdateText = u"Check Update";
const std::u16string DownloadText = u"Tải bản mới";
const std::u16string UpToDateText = u"Hông có gì mới :D";
const std::u16string NewerVersionPrefix = u"Đã có phiên bản Mod mới ";
const std::u16string NewerVersionSuffix = u" hãy cập nhật bản mới nha.";
const std::u16string VisitDownloadPageText = u"Hãy truy cập đường dẫn và tải phiên bản mới.";

ActivityTimetable& GetTimetable() {
  // Built on first use and kept from then on, so the static methods and all windows work on the
  // same timetable.
  static ActivityTimetable timetable;
  return timetable;
}

void ShowToast(const std::u16string& text) {
  // Without a current screen the toast is dropped.
  if (const auto& screen = DataCenter::GetInstance().currentScreen)
    screen->ShowMessage(text, ModUpdateWindow::ToastColor);
}

}  // namespace

// ---- The activity list ----------------------------------------------------------------------

ActivityScheduleConfig::Schedule& ModUpdateWindow::Activities() {
  return GetTimetable().Activities();
}

void ModUpdateWindow::ResetForTests() {
  GetTimetable().Reset();
}

void ModUpdateWindow::UpdateSchedule(const std::u16string& data) {
  GetTimetable().Update(data, "[Nuvero-Mod]");
}

std::vector<std::shared_ptr<ActivityScheduleEntry>> ModUpdateWindow::GetActivitiesOfDay(int32_t day) {
  std::vector<std::shared_ptr<ActivityScheduleEntry>> result;
  GetTimetable().CollectOfDay(day, result);
  return result;
}

std::shared_ptr<ActivityScheduleEntry> ModUpdateWindow::FindActiveActivity() {
  return GetTimetable().FindActive();
}

// ---- Construction ---------------------------------------------------------------------------

ModUpdateWindow::ModUpdateWindow(MainScreen* screen, Message*) : TabbedWindow(screen) {}

// Init has to run after make_shared: StartFetches calls shared_from_this, which throws while no
// shared_ptr owns the window. With a null screen the window is initialised and returned but not
// opened.
std::shared_ptr<ModUpdateWindow> ModUpdateWindow::Open(MainScreen* screen) {
  auto window = std::make_shared<ModUpdateWindow>(screen, nullptr);
  window->Init();
  if (screen) screen->OpenWindow(window);
  return window;
}

void ModUpdateWindow::Init() {
  try {
    SetupTabs(std::make_shared<OptionList>(TabListId, std::vector<std::u16string>{TabLabel}), 170, 74, 4);
    hasFooterBar = false;
    SetWindowSize(Width, Height);
    // The slot for tab 0 exists before the fetches start, since ShowModNotice puts its view there.
    tabViews.assign(1, {});
    StartFetches();
    if (const auto game = GameScreen::GetInstanceOrNull())
      game->showActivityBadge = FindActiveActivity() == nullptr;
    checkUpdateButton =
        AddButton(width - 75, height - 37, CheckUpdateText, this, CheckUpdateAction, DialogButtonStyle);
    // Moves the button from the window's own controls to tab 0. The member pointer keeps it alive
    // between the two calls.
    RemoveControl(checkUpdateButton.get());
    AddTabControl(checkUpdateButton, 0);
    downloadButton =
        AddButton(width - 140, height - 37, DownloadText, this, DownloadAction, DialogButtonStyle);
    RemoveControl(downloadButton.get());
    AddTabControl(downloadButton, 0);
    // Clears the selection so that SelectTab(0) starts from no tab, whatever SetupTabs left
    // selected.
    tabs->selectedIndex = -1;
    SelectTab(0);
    // False keeps an opening quiet when the version is current; the check button passes true. The
    // callback captures nothing, so it works after the window is gone.
    FetchTextInBackground(FileUrl(VersionFile),
                          [](const FetchedText& text) { NotifyNewerModVersion(text, false); });
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-Mod] mod window built in part");
  }
}

void ModUpdateWindow::StartFetches() {
  // A strong pointer in the callback would keep a closed window alive until the fetch ended. If
  // the lock fails, the answer is dropped.
  const std::weak_ptr<ModUpdateWindow> weak = std::static_pointer_cast<ModUpdateWindow>(shared_from_this());
  FetchTextInBackground(FileUrl(NoticeFile), [weak](const FetchedText& text) {
    if (const auto window = weak.lock()) window->ShowModNotice(text);
  });
}

// ---- Fetching -------------------------------------------------------------------------------

std::string ModUpdateWindow::FileUrl(std::string_view file) {
  const std::string base = Engine::Platform::Config::Current().Get("modUpdateUrl");
  // Returning early keeps a bare file name from passing as an address. The name is appended
  // without a separator, so the setting must end with its own slash.
  if (base.empty()) return {};
  return base + std::string(file);
}

std::string ModUpdateWindow::DownloadUrl() {
  if (BuildFlags::IsAndroid()) return FileUrl(PhonePackage);
  if (BuildFlags::IsPC()) return FileUrl(DesktopPackage);
  return {};
}

std::u16string ModUpdateWindow::DisplayText(const std::u16string& text) {
  std::u16string shown;
  shown.reserve(text.size());
  // Carriage returns and tabs go too: "a\r\nb" becomes "a\nb", which ShowModNotice can split on
  // the line feed alone.
  for (const char16_t c : text)
    if (c == u'\n' || (c >= 0x20 && c != 0x7F)) shown.push_back(c);
  return shown;
}

std::shared_ptr<Engine::Platform::ThreadHandle> ModUpdateWindow::FetchTextInBackground(
    const std::string& url, std::function<void(const FetchedText&)> onFetched) {
  if (!UrlOpener::IsWebAddress(url)) {
    // An empty address just means that none is set, so it is not logged as refused.
    if (!url.empty())
      Utils::Println("[Nuvero-Mod] refused the mod-update address " + url + ": not http or https");
    // The callback is still answered through the main-thread queue, so callers handle a refusal
    // like a failed fetch. The returned handle is null.
    Engine::Platform::MainThread::Post([onFetched = std::move(onFetched)] { onFetched(std::nullopt); });
    return nullptr;
  }
  // Counted before the thread starts, so a fetch already shows in FetchesInFlight while its worker
  // is still waiting to run.
  ++fetchesInFlight;
  // The closure owns the address and the callback because the worker can outlast this call. It is
  // mutable so that the callback can be moved on into the posted task.
  return Engine::Platform::BackgroundThread::Start(
      [url, onFetched = std::move(onFetched)]() mutable {
        FetchedText text;
        try {
          text = fetchText ? fetchText(url) : CacheStore::FetchTextRetrying(url, FetchAttempts);
          if (text) text = DisplayText(*text);
        } catch (const std::exception& error) {
          Utils::Println(error, "[Nuvero-Mod] fetch of " + url);
          // If DisplayText threw, the text would still hold its unfiltered characters; resetting
          // it reports a failed fetch instead.
          text.reset();
        }
        Engine::Platform::MainThread::Post(
            [onFetched = std::move(onFetched), text = std::move(text)] { onFetched(text); });
        // Lowered after the post, so a count of 0 means the answers are already queued.
        --fetchesInFlight;
      },
      std::string(ThreadName));
}

std::u16string ModUpdateWindow::RunningVersion() {
  // Calling an empty std::function throws, so an uninstalled version source gives an empty text.
  return modVersion ? modVersion() : std::u16string();
}

void ModUpdateWindow::NotifyNewerModVersion(const FetchedText& latestVersion, bool reportUpToDate) {
  if (!latestVersion) {
    Utils::Println("[Nuvero-Mod] the latest mod version could not be fetched");
    return;
  }
  // The fetched file may end in a line feed, which DisplayText keeps, hence the trim. The test is
  // plain equality with no ordering: a published "1.2" differs from a running "1.3" and brings the
  // toast as well.
  if (TextUtils::Trim(*latestVersion) == RunningVersion()) {
    if (reportUpToDate) ShowToast(UpToDateText);
    return;
  }
  ShowToast(NewerVersionPrefix + *latestVersion + NewerVersionSuffix);
}

// ---- The notice -----------------------------------------------------------------------------

void ModUpdateWindow::ShowModNotice(const FetchedText& noticeText) {
  try {
    // Lines are only appended below, so without this a second notice would follow the first.
    notice.lines.clear();
    const int32_t wrapWidth = width - 54;
    for (auto& line : GameFont::WrapWords(GameFont::regular,
                                          u"Phiên bản Mod " + RunningVersion() + u" có gì mới?", wrapWidth))
      notice.lines.push_back(std::move(line));
    // After a failed fetch the heading stands alone.
    if (noticeText) {
      for (const auto& piece : Utils::Split(*noticeText, u"\n"))
        for (auto& line : GameFont::WrapWords(GameFont::regular, piece, wrapWidth))
          notice.lines.push_back(std::move(line));
    }
    // Comes after the last line is added, because CreateView takes its item count from the lines.
    // At a width of 348 the text wraps at 294 inside a view 320 wide.
    notice.CreateView(14, GetContentTop() + 14, width - 28, NoticeViewHeight);
    if (tabViews.empty()) tabViews.assign(1, {});
    tabViews[0] = {notice.view};
  } catch (const std::exception&) {
    // A notice that cannot be shown leaves the tab as it is.
  }
}

std::shared_ptr<ScrollView> ModUpdateWindow::NoticeView() const {
  // An index of -1 must be caught before the cast, which would turn it into a huge size_t.
  if (!tabs || tabs->selectedIndex < 0) return nullptr;
  const auto tab = static_cast<size_t>(tabs->selectedIndex);
  if (tab >= tabViews.size() || tabViews[tab].empty()) return nullptr;
  return tabViews[tab][0];
}

// ---- Painting, tick and input ---------------------------------------------------------------

void ModUpdateWindow::Paint(Graphics& g) {
  TabbedWindow::Paint(g);
  // The frame starts 5 pixels left of the view and 9 above it. It is drawn even before the notice
  // has arrived.
  if (GetSelectedTab() == 0)
    notice.Paint(g, *this, 9, GetContentTop() + 5, width - 18, GetContentHeight() - 10);
}

void ModUpdateWindow::Update() {
  TabbedWindow::Update();
  for (const auto& views : tabViews)
    for (const auto& view : views)
      if (view) view->UpdateScroll();
}

void ModUpdateWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  TabbedWindow::CreateTouchRegions(regions);
  const int32_t tab = GetSelectedTab();
  // No selected tab, or one without a view list, adds no scroll region.
  if (tab < 0 || static_cast<size_t>(tab) >= tabViews.size()) return;
  for (const auto& view : tabViews[static_cast<size_t>(tab)])
    if (view) regions.push_back(view->CreateRegion(NoticeAction, this));
}

void ModUpdateWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  TabbedWindow::OnClick(region, x, y);
  switch (region.actionId) {
    case CheckUpdateAction:
      FetchTextInBackground(FileUrl(VersionFile),
                            [](const FetchedText& text) { NotifyNewerModVersion(text, true); });
      break;
    case DownloadAction: {
      const std::string address = DownloadUrl();
      if (!address.empty()) UrlOpener::Open(address);
      ShowToast(VisitDownloadPageText);
      break;
    }
    default:
      break;
  }
}

}  // namespace Nuvero::Game
