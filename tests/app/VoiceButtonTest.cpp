// The voice-message button of the chat: the dialog without a microphone, the upload token used
// again while it is young, the recording toast, and the stop at 10 s, off the chat window and on
// release, with a platform that only records what it is asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppListener.h"
#include "app/VoiceRecorder.h"
#include "core/Listeners.h"
#include "data/Caption.h"
#include "game/GameWorldFixture.h"
#include "ui/Button.h"
#include "ui/ChatTabWindow.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game::Testing {
namespace {

// A platform with or without a microphone that grants nothing: it counts the permission asks.
class FakePlatform : public Listeners::AppEventListener {
 public:
  explicit FakePlatform(bool microphone) : microphone(microphone) {}
  void RestartApp() override {}
  void RequestRecordPermission(std::shared_ptr<Listeners::VoiceRecordPermissionCallback> callback) override {
    asked.push_back(std::move(callback));
  }
  bool IsMicrophoneSupported() override { return microphone; }
  bool IsAppInBackground() override { return false; }

  bool microphone;
  std::vector<std::shared_ptr<Listeners::VoiceRecordPermissionCallback>> asked;
};

class VoiceButtonTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    // The chat window lays out its controls with the fonts.
    chat = std::make_shared<ChatTabWindow>(nullptr);
    VoiceRecorder::ResetForTests();
    VoiceRecorder::InstallButtonHooks();
    oldPlatform = AppListener::GetInstance().GetAppEventListener();
    button = std::make_shared<Button>(0, 0, 16, 16, u"", chat.get(), 0, Button::VoiceMessageStyle);
  }
  void TearDown() override {
    screen->voiceRecordStartTime = 0;
    AppListener::GetInstance().SetAppEventListener(oldPlatform);
    VoiceRecorder::ResetForTests();
    Button::gameHooks.voicePressBegan = nullptr;
    Button::gameHooks.voicePressHeld = nullptr;
    Button::gameHooks.voiceNotPressed = nullptr;
    GameWorldFixture::TearDown();
  }
  std::shared_ptr<FakePlatform> UsePlatform(bool microphone) {
    auto platform = std::make_shared<FakePlatform>(microphone);
    AppListener::GetInstance().SetAppEventListener(platform);
    return platform;
  }
  // One tick of the button, held or not.
  void Tick(bool held) {
    button->forcePressed = held;
    button->UpdateKey();
  }
  // The voice-token requests the client queued (command -123, sub-command -34, toClan false).
  size_t TokenRequests() {
    const Bytes all = TakeQueued();
    const Bytes request{0x85, 0x00, 0x02, 0xDE, 0x00};
    size_t n = 0;
    for (size_t i = 0; i + request.size() <= all.size(); ++i)
      n += std::equal(request.begin(), request.end(), all.begin() + static_cast<std::ptrdiff_t>(i)) ? 1 : 0;
    return n;
  }

  std::shared_ptr<Listeners::AppEventListener> oldPlatform;
  std::shared_ptr<ChatTabWindow> chat;
  std::shared_ptr<Button> button;
};

TEST_F(VoiceButtonTest, WithoutAMicrophoneThePressShowsTheDialogAndRecordsNothing) {
  UsePlatform(false);
  Tick(true);
  const auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(screen->voiceRecordStartTime, 0);
  EXPECT_EQ(TokenRequests(), 0u);
  Tick(true);
  Tick(false);
  EXPECT_EQ(screen->voiceRecordStartTime, 0);
}

TEST_F(VoiceButtonTest, AYoungTokenRecordsAtOnceAndAnOldOneAsksForANewToken) {
  const auto platform = UsePlatform(true);
  VoiceRecorder::SetUploadToken(u"token", now - 29'000);
  Tick(true);
  EXPECT_EQ(screen->voiceRecordStartTime, now);
  EXPECT_EQ(platform->asked.size(), 1u);
  EXPECT_EQ(TokenRequests(), 0u);
  Tick(false);
  EXPECT_EQ(screen->voiceRecordStartTime, 0);

  VoiceRecorder::SetUploadToken(u"token", now - 30'000);
  Tick(true);
  EXPECT_EQ(VoiceRecorder::UploadToken(), u"");
  EXPECT_EQ(TokenRequests(), 1u);
  EXPECT_EQ(platform->asked.size(), 1u);
  EXPECT_EQ(screen->voiceRecordStartTime, now);
}

TEST_F(VoiceButtonTest, TheHoldShowsTheToastAndStopsAtTenSecondsOrOffTheChatWindow) {
  UsePlatform(true);
  VoiceRecorder::SetUploadToken(u"token", now);
  screen->OpenWindow(chat);
  Tick(true);
  const int64_t start = screen->voiceRecordStartTime;
  ASSERT_EQ(start, now);
  // This build has no capture: a fake one is recording from here on.
  VoiceRecorder::GetInstance()->SetRecordingForTests(true);
  ToastMessage::GetInstance().Clear();
  Advance(900);
  Tick(true);
  EXPECT_TRUE(ToastMessage::GetInstance().queue.empty());  // not past 1 s yet
  Advance(600);
  Tick(true);
  ASSERT_FALSE(ToastMessage::GetInstance().queue.empty());
  EXPECT_EQ(ToastMessage::GetInstance().queue.back()->text, Localization::Caption::recordingVoiceMessage);
  EXPECT_EQ(ToastMessage::GetInstance().queue.back()->color, VoiceRecorder::RecordingToastColor);
  Advance(8400);  // 9.9 s
  Tick(true);
  EXPECT_EQ(screen->voiceRecordStartTime, start);
  Advance(200);  // 10.1 s
  Tick(true);
  EXPECT_EQ(screen->voiceRecordStartTime, 0);

  // Off the chat window the recording stops at once.
  Tick(false);
  VoiceRecorder::SetUploadToken(u"token", now);
  Tick(true);
  ASSERT_GT(screen->voiceRecordStartTime, 0);
  screen->CloseWindow(chat.get());
  Advance(100);
  Tick(true);
  EXPECT_EQ(screen->voiceRecordStartTime, 0);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
