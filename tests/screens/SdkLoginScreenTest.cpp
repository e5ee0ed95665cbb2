// The token login screen without a platform sign-in: what "Vào Game" does offline, online
// without a token, and the review-mode server caption.
#include "screens/SdkLoginScreen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "app/AppListener.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "support/TempDataFolder.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"
#include "ui/WidgetTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

class SdkLoginScreenTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    folder.emplace("nuvero-sdk-login");
    AppListener::ResetForTests();
    // Counts each attempt and reports failure, so no real connection is made. The lambda holds
    // this fixture's address, which is why TearDown has to remove it.
    Utils::SetConnectAttempt([this](const std::string&, int32_t, int32_t) {
      ++probes;
      return false;
    });
    login = std::make_shared<SdkLoginScreen>();
    login->Init();
    DataCenter::GetInstance().SetScreen(login);
  }
  void TearDown() override {
    login.reset();
    Utils::SetConnectAttempt({});
    Utils::SetPlatformReachability({});
    DataCenter::isReviewMode = false;
    SdkLoginScreen::instance = nullptr;
    AppListener::ResetForTests();
    WidgetTest::TearDown();
    folder.reset();
  }
  // Taps "Vào Game" and runs the main thread until the network check has answered.
  void Enter() {
    login->OnAction(SdkLoginScreen::EnterGameAction, {}, nullptr);
    // Up to 400 waits of 5 ms, about two seconds. If nothing arrives the loop just ends, and the
    // test's own checks fail.
    for (int i = 0; i < 400 && !mainThread.Drain(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  TestMainThread mainThread;
  std::optional<Tests::TempDataFolder> folder;
  std::shared_ptr<SdkLoginScreen> login;
  // Atomic, so a probe made on another thread is still counted correctly.
  std::atomic<int> probes{0};
};

TEST_F(SdkLoginScreenTest, OfflineTheEnterButtonShowsTheDialogWithoutProbing) {
  Utils::SetPlatformReachability([] { return false; });
  Enter();
  EXPECT_NE(dynamic_cast<MessageDialog*>(login->GetTopWindow()), nullptr);
  EXPECT_EQ(probes, 0);
  EXPECT_EQ(login->signInRequests, 0);
}

TEST_F(SdkLoginScreenTest, OnlineWithoutATokenOnlyThePlatformIsAskedToSignIn) {
  Utils::SetPlatformReachability([] { return true; });
  Enter();
  EXPECT_EQ(login->signInRequests, 1);
  // With no dialog open, the top window is the screen itself.
  EXPECT_EQ(login->GetTopWindow(), login.get());
  EXPECT_EQ(probes, 0);
}

TEST_F(SdkLoginScreenTest, InReviewModeTheServerCannotBeChanged) {
  EXPECT_EQ(login->ServerCaption(), u"CHỌN MÁY CHỦ");
  DataCenter::isReviewMode = true;
  login->Update();
  EXPECT_EQ(login->ServerCaption(), u"Máy chủ");
  EXPECT_FALSE(login->ShowsLogo());
  EXPECT_TRUE(login->serverArrowButton->isHidden);
  EXPECT_TRUE(login->serverButton->isDisabled);
  // Centred: the left edge is the screen's middle less half the button's width.
  EXPECT_EQ(login->serverButton->cx, login->CenterX() - login->serverButton->width / 2);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
