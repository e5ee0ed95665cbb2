// The application listener's platform side: web pages, the touch keyboard and
// the launcher's answers.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/DesktopLauncher.h"
#include "app/Main.h"
#include "core/SoftKeyboardInput.h"
#include "core/TestMainThread.h"
#include "core/UrlOpener.h"
#include "platform/Log.h"

namespace Nuvero::Game {
namespace {

using Engine::Platform::SoftKeyboardInput;
using Engine::Platform::TouchScreenKeyboard;

// Swaps the browser for a recorder, so each address that UrlOpener lets through ends up in opened
// and no real page is shown.
class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UrlOpener::SetBrowserForTests([this](const std::string& url) { opened.push_back(url); });
  }
  // The hook holds this, so it must be gone before the fixture and its opened list are destroyed.
  void TearDown() override { UrlOpener::SetBrowserForTests(nullptr); }

  TestMainThread main;
  std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, OpensOnlyWebAddressesOnTheMainThread) {
  std::vector<std::string> warnings;
  // The sink writes into the local warnings list, so the previous one is put back before that list
  // goes out of scope.
  auto old =
      Engine::Platform::Log::SetSink([&warnings](Engine::Platform::LogLevel level, std::string_view line) {
        if (level == Engine::Platform::LogLevel::Warning) warnings.emplace_back(line);
      });
  // Eight addresses: an empty one, foreign schemes, text shaped like a command-line option, web
  // addresses with a space or line break inside, and a scheme without a host. Less the empty one,
  // that gives 7 warnings.
  for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://a b",
                              "https://x\n--new", "ftp://host/x", "http://"}) {
    EXPECT_FALSE(UrlOpener::Open(refused)) << refused;
  }
  Engine::Platform::Log::SetSink(std::move(old));
  EXPECT_EQ(warnings.size(), 7u);  // every refusal but the empty address is logged
  EXPECT_TRUE(opened.empty());

  // The scheme matches in any letter case, and the address is handed over unchanged, at once on
  // this thread.
  EXPECT_TRUE(UrlOpener::Open("HTTPS://example.org/a?b=1"));
  EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://example.org/a?b=1"});

  bool answer = false;
  std::thread worker([&answer] { answer = UrlOpener::Open("http://127.0.0.1/page"); });
  // Open must return without waiting for the main thread: that thread is blocked here and drains
  // only afterwards.
  worker.join();
  EXPECT_TRUE(answer);
  EXPECT_EQ(opened.size(), 1u);  // not before the next frame
  main.Drain();
  EXPECT_EQ(opened.back(), "http://127.0.0.1/page");
}

// Its public fields let a test play the user, setting the text and status that the next Poll
// reads.
class FakeKeyboard : public TouchScreenKeyboard {
 public:
  std::u16string Text() const override { return text; }
  Status GetStatus() const override { return status; }
  bool Active() const override { return active; }
  void Deactivate() override { active = false; }
  std::u16string text;
  Status status = Status::Visible;
  bool active = true;
};

class TouchKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Main::ResetForTests();
    SoftKeyboardInput::SetTouchKeyboardOpener([this] {
      auto keyboard = std::make_unique<FakeKeyboard>();
      // Ownership leaves with the return value; last only observes, and is usable only while the
      // receiver keeps the keyboard.
      last = keyboard.get();
      ++opened;
      return keyboard;
    });
  }
  void TearDown() override {
    SoftKeyboardInput::SetTouchKeyboardOpener(nullptr);
    Main::ResetForTests();
  }
  // Both callbacks write to one list, so their order can be compared; characters appear as decimal
  // codes, which makes a backspace visible as "8".
  void Poll() {
    input.Poll([this](char16_t c) { typed.push_back(std::to_string(static_cast<int>(c))); },
               [this] { typed.push_back("submit"); });
  }

  SoftKeyboardInput input;
  FakeKeyboard* last = nullptr;
  int opened = 0;
  std::vector<std::string> typed;
};

TEST_F(TouchKeyboardTest, EditsBecomeBackspacesAndRetypedTailThenDoneSubmits) {
  input.SetVisible(true);
  input.SetVisible(true);  // an open keyboard stays as it is
  ASSERT_EQ(opened, 1);
  last->text = u"abc";
  Poll();
  // The common start "ab" stays: one backspace (8) removes c, then d (100) is typed.
  last->text = u"abd";
  Poll();
  EXPECT_EQ(typed, (std::vector<std::string>{"97", "98", "99", "8", "100"}));

  typed.clear();
  last->text = u"abde";
  // New text and Done arrive in the same poll, so e (101) has to come out before the submit.
  last->status = TouchScreenKeyboard::Status::Done;
  Poll();
  EXPECT_EQ(typed, (std::vector<std::string>{"101", "submit"}));
  EXPECT_FALSE(input.IsOpen());
  EXPECT_TRUE(input.lastText.empty());
}

TEST_F(TouchKeyboardTest, NothingOpensOnDesktopsOrWithoutATouchKeyboard) {
  // The opener is still installed here, so a count of 0 shows that the platform flags alone
  // prevent the opening.
  Main::SetPlatformFlagsForTests(false, false);
  input.SetVisible(true);
  EXPECT_EQ(opened, 0);
  Main::SetPlatformFlagsForTests(true, false);
  SoftKeyboardInput::SetTouchKeyboardOpener(nullptr);
  input.SetVisible(true);
  EXPECT_FALSE(input.IsOpen());
}

// The grant arrives inside the request call itself, with no frame run in between.
TEST(DesktopLauncher, GrantsRecordingAtOnceButHasNoMicrophone) {
  struct Callback : Listeners::VoiceRecordPermissionCallback {
    void OnPermissionGranted() override { ++granted; }
    int granted = 0;
  };
  auto callback = std::make_shared<Callback>();
  Platform::Desktop::DesktopLauncher launcher;
  launcher.RequestRecordPermission(callback);
  EXPECT_EQ(callback->granted, 1);
  EXPECT_FALSE(launcher.IsMicrophoneSupported());
}

}  // namespace
}  // namespace Nuvero::Game
