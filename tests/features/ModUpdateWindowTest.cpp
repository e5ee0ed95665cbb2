// The client mod window: the fetched notice, the version toasts, the download page, the address
// rules, its own activity list and a fetch answer that comes after the window is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/BuildFlags.h"
#include "core/TestMainThread.h"
#include "core/UrlOpener.h"
#include "features/events/ModUpdateWindow.h"
#include "game/GameWorldFixture.h"
#include "platform/Config.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Config;

// Runs the mod window against a pretend site: a map from address to text answers the fetches, and
// a list records the pages that would open in a browser. Fetches run on their own threads and hand
// their answers to the main thread, where they wait until the test drains them. A test therefore
// opens or taps, calls Settle, and only then looks at the toasts, notice lines or recorded
// addresses. The hooks, address and activity list are static, so SetUp installs them and TearDown
// takes them away again.
class ModUpdateWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    DataCenter::GetInstance().SetScreen(screen);
    ModUpdateWindow::ResetForTests();
    ModUpdateWindow::modVersion = [] { return std::u16string(u"0.4"); };
    ModUpdateWindow::fetchText = [this](const std::string& url) -> ModUpdateWindow::FetchedText {
      // The two fetches of an opening run at once, in either order.
      std::lock_guard lock(fetchedMutex);
      // Sorting after each insertion hides which thread came first, so a test can compare the
      // whole list: checkmod.txt comes before text_mod.txt.
      fetched.push_back(url);
      std::sort(fetched.begin(), fetched.end());
      const auto it = site.find(url);
      // An address that is not in the map acts as a failed fetch, so an empty map is a site that
      // is down.
      if (it == site.end()) return std::nullopt;
      return it->second;
    };
    UrlOpener::SetBrowserForTests([this](const std::string& url) { opened.push_back(url); });
    SetAddress("http://mods.test/");
  }
  void TearDown() override {
    // This hook and the browser hook capture the fixture, so they must not outlive it.
    ModUpdateWindow::fetchText = nullptr;
    ModUpdateWindow::modVersion = nullptr;
    ModUpdateWindow::ResetForTests();
    UrlOpener::SetBrowserForTests(nullptr);
    Config::SetCurrent(Config());
    // Undoes the platform chosen by the download test.
    BuildFlags::Reset();
    screen->windowStack.clear();
    screen->RefreshTopWindow();
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  static void SetAddress(const std::string& address) {
    Config::SetCurrent(Config::Parse("modUpdateUrl = " + address + "\n",
                                     [](const std::string&) { return std::optional<std::string>(); }));
  }
  // Waits for the fetch threads to return their work (no clock involved) and runs their answers.
  void Settle() {
    while (ModUpdateWindow::FetchesInFlight() > 0) std::this_thread::yield();
    // Drain comes after the count has reached zero; the other way round, an answer handed over
    // late would stay queued and the test would miss it.
    main.Drain();
  }
  std::shared_ptr<ModUpdateWindow> OpenSettled() {
    auto window = ModUpdateWindow::Open(screen.get());
    Settle();
    return window;
  }
  // Also empties the queue, so each call returns only the toasts since the last one; a bare call
  // throws away what opening produced.
  static std::vector<std::u16string> Toasts() {
    std::vector<std::u16string> texts;
    for (const auto& entry : ToastMessage::GetInstance().queue) {
      EXPECT_EQ(entry->color, ModUpdateWindow::ToastColor);
      texts.push_back(entry->text);
    }
    ToastMessage::GetInstance().Clear();
    return texts;
  }
  // Goes straight to OnClick with the action, so neither the position of the button nor the hit
  // test is covered.
  static void Tap(ModUpdateWindow& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  TestMainThread main;
  // Read by the fetch threads; change it only when no fetch is in flight, as after Settle.
  std::map<std::string, std::u16string> site;
  std::mutex fetchedMutex;
  std::vector<std::string> fetched;
  std::vector<std::string> opened;
};

TEST_F(ModUpdateWindowTest, WithTheSiteDownOnlyTheHeadingAndNoToast) {
  auto window = OpenSettled();
  EXPECT_EQ(fetched,
            (std::vector<std::string>{"http://mods.test/checkmod.txt", "http://mods.test/text_mod.txt"}));
  // The heading needs no fetch: its 0.4 comes from the modVersion hook.
  EXPECT_EQ(window->NoticeLines(), (std::vector<std::u16string>{u"Phiên bản Mod 0.4 có gì mới?"}));
  ASSERT_NE(window->NoticeView(), nullptr);
  EXPECT_EQ(window->NoticeView()->cy, window->GetContentTop() + 14);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(window->width, 348);
  EXPECT_EQ(window->height, 216);
}

TEST_F(ModUpdateWindowTest, TheNoticeAndTheVersionToasts) {
  // Has Windows line ends and a control character inside the second line; the notice must split at
  // the first and drop the second.
  site["http://mods.test/text_mod.txt"] = u"Sửa lỗi\r\nThêm\u0007 nút\r\n";
  struct Case {
    std::u16string latest;
    std::vector<std::u16string> onOpen, onCheck;
  };
  const std::u16string newer = u"Đã có phiên bản Mod mới 0.5 hãy cập nhật bản mới nha.";
  // The versions are compared for difference, not order: 0.3 is announced to a 0.4 client just as
  // 0.5 is. Surrounding blanks do not count in the comparison, so " 0.4\n" is the same version,
  // silent on opening and answered only when the player asks. The toast still keeps the line feed
  // of "0.3\r\n" and loses just the carriage return.
  for (const Case& c : {Case{u" 0.4\n", {}, {u"Hông có gì mới :D"}}, Case{u"0.5", {newer}, {newer}},
                        Case{u"0.3\r\n",
                             {u"Đã có phiên bản Mod mới 0.3\n hãy cập nhật bản mới nha."},
                             {u"Đã có phiên bản Mod mới 0.3\n hãy cập nhật bản mới nha."}}}) {
    site["http://mods.test/checkmod.txt"] = c.latest;
    auto window = OpenSettled();
    EXPECT_EQ(Toasts(), c.onOpen);
    // The check must add exactly one toast of its own, as those from opening were taken above.
    Tap(*window, ModUpdateWindow::CheckUpdateAction);
    Settle();
    EXPECT_EQ(Toasts(), c.onCheck);
    screen->windowStack.clear();
    screen->RefreshTopWindow();
  }
  auto window = OpenSettled();
  // Only the first three lines are compared, which leaves open whether the final line break adds
  // another. Fewer than three would make this range invalid.
  const std::vector<std::u16string> lines(window->NoticeLines().begin(), window->NoticeLines().begin() + 3);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"Phiên bản Mod 0.4 có gì mới?", u"Sửa lỗi", u"Thêm nút"}));
}

TEST_F(ModUpdateWindowTest, TheDownloadPageAndTheAddressRules) {
  struct Case {
    bool android;
    std::string address;
    std::vector<std::string> opened;
  };
  // The platform picks the file, apk for Android and zip otherwise, and its name is appended to
  // the address. An empty address and one with the ftp scheme must neither open a page nor fetch
  // anything.
  for (const Case& c : {Case{true, "http://mods.test/", {"http://mods.test/NuveroClient.apk"}},
                        Case{false, "https://mods.test/d/", {"https://mods.test/d/NuveroClient.zip"}},
                        Case{true, "", {}}, Case{true, "ftp://mods.test/", {}}}) {
    BuildFlags::SetPlatform(c.android, false);
    SetAddress(c.address);
    // The earlier round was settled, so no fetch thread is writing to this list now.
    fetched.clear();
    opened.clear();
    auto window = OpenSettled();
    Toasts();
    Tap(*window, ModUpdateWindow::DownloadAction);
    // Runs what the tap left for the main thread before the recorded addresses are read.
    main.Drain();
    EXPECT_EQ(opened, c.opened) << c.address;
    // The toast is the same in each case, even when no page was opened.
    EXPECT_EQ(Toasts(), (std::vector<std::u16string>{u"Hãy truy cập đường dẫn và tải phiên bản mới."}));
    if (c.opened.empty()) {
      EXPECT_TRUE(fetched.empty()) << "nothing is fetched from " << c.address;
    }
    screen->windowStack.clear();
    screen->RefreshTopWindow();
  }
  EXPECT_TRUE(Logged("refused the mod-update address ftp://mods.test/text_mod.txt"));
}

TEST_F(ModUpdateWindowTest, AnAnswerForAWindowAlreadyGoneChangesNothing) {
  site["http://mods.test/text_mod.txt"] = u"Tin mới";
  site["http://mods.test/checkmod.txt"] = u"0.6";
  std::atomic<bool> release{false};
  // Holds both fetches back until the window has been destroyed, so the order under test does not
  // depend on thread timing.
  ModUpdateWindow::fetchText = [this, &release](const std::string& url) -> ModUpdateWindow::FetchedText {
    while (!release) std::this_thread::yield();
    return site.at(url);
  };
  // Only a weak pointer is kept, so the screen is left as the owner. That it expires below shows
  // the waiting fetches do not keep the window alive.
  std::weak_ptr<ModUpdateWindow> weak = ModUpdateWindow::Open(screen.get());
  screen->windowStack.clear();
  screen->RefreshTopWindow();
  EXPECT_TRUE(weak.expired());
  // Must come before Settle, which would otherwise wait forever. Settle in turn sees the threads
  // finish before this local flag goes out of scope.
  release = true;
  Settle();
  // The version toast belongs to the screen, not the window, so it still appears; the notice text
  // has nowhere left to go.
  EXPECT_EQ(Toasts(),
            (std::vector<std::u16string>{u"Đã có phiên bản Mod mới 0.6 hãy cập nhật bản mới nha."}));
}

TEST_F(ModUpdateWindowTest, ItsOwnActivityListAndTheBadge) {
  const auto before = ModUpdateWindow::Activities().size();
  // Text that cannot be read as a schedule leaves the present list as it was.
  ModUpdateWindow::UpdateSchedule(u"not a schedule");
  EXPECT_EQ(ModUpdateWindow::Activities().size(), before);
  // All day, every day of the week: running now whatever the day.
  std::u16string week;
  for (int32_t day = 0; day < 7; ++day)
    week += std::u16string(day ? u"\n" : u"") + char16_t(u'0' + day) + u";Đua;00:00;23:59:59;-1;-1";
  ModUpdateWindow::UpdateSchedule(week);
  ASSERT_EQ(ModUpdateWindow::Activities().size(), 7u);
  EXPECT_EQ(ModUpdateWindow::GetActivitiesOfDay(3).size(), 1u);
  ASSERT_NE(ModUpdateWindow::FindActiveActivity(), nullptr);
  // Starts at the opposite of the expected value, so the check proves that opening the window
  // cleared it while an activity is running.
  screen->showActivityBadge = true;
  OpenSettled();
  EXPECT_FALSE(screen->showActivityBadge);
  ModUpdateWindow::ResetForTests();
  // Active for a single second on one day of the week, so at nearly any moment nothing is running.
  ModUpdateWindow::UpdateSchedule(u"0;Đua;00:00;00:00:01;-1;-1");
  screen->showActivityBadge = false;
  // Skips the check if the test happens to run within that second, when the badge would rightly
  // stay off.
  if (!ModUpdateWindow::FindActiveActivity()) {
    OpenSettled();
    EXPECT_TRUE(screen->showActivityBadge);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
