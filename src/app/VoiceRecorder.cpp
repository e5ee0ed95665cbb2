/*
 * Takes a hold of the voice button through token, permission and capture to the upload. The button
 * hooks keep the hold's start in GameScreen's voiceRecordStartTime, where 0 means no hold, and
 * each later step relies on it. The capture here always reports failure, so the upload thread
 * starts only when FinishRecording is called with success and a callback is set. Recorder and
 * singleton belong to the main thread; the upload thread posts its changes to them back there.
 */
#include "app/VoiceRecorder.h"

#include <algorithm>
#include <mutex>

#include "app/AppListener.h"
#include "core/BackgroundThread.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/ChatTabWindow.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game {

using Engine::Platform::BackgroundThread;
using Engine::Platform::MainThread;
using Localization::Caption;

namespace {

// Has no lock, so only the main thread may use it.
std::shared_ptr<VoiceRecorder> instance;
// 0 not asked yet, 1 the platform has a microphone, 2 it has none.
int32_t micSupportState = 0;

// Guards the token and its time, which the upload thread may read while the main thread changes
// them. The getters return copies.
std::mutex tokenLock;
std::u16string uploadToken;
int64_t tokenTime = 0;

void ShowNotice(const std::u16string& text, int32_t color) {
  GameScreen::GetInstance()->ShowMessage(text, color);
}

}  // namespace

std::shared_ptr<VoiceRecorder> VoiceRecorder::GetInstance() {
  if (!instance) instance = std::make_shared<VoiceRecorder>();
  return instance;
}

// A missing listener also counts as no microphone, and that answer stays, so the listener must be
// set before the first call.
bool VoiceRecorder::IsMicrophoneAvailable() {
  if (micSupportState == 0) {
    auto listener = AppListener::GetInstance().GetAppEventListener();
    micSupportState = listener && listener->IsMicrophoneSupported() ? 1 : 2;
  }
  return micSupportState == 1;
}

std::u16string VoiceRecorder::UploadToken() {
  std::lock_guard lock(tokenLock);
  return uploadToken;
}

int64_t VoiceRecorder::TokenTime() {
  std::lock_guard lock(tokenLock);
  return tokenTime;
}

void VoiceRecorder::SetUploadToken(const std::u16string& token, int64_t arrivedAt) {
  std::lock_guard lock(tokenLock);
  uploadToken = token;
  tokenTime = arrivedAt;
}

// The time stays as it is; an empty token is enough to rule out reuse.
void VoiceRecorder::ClearUploadToken() {
  std::lock_guard lock(tokenLock);
  uploadToken.clear();
}

void VoiceRecorder::ResetForTests() {
  instance = nullptr;
  micSupportState = 0;
  SetUploadToken(u"", 0);
}

// Stores the token first, so that it is there for the upload and for a next press.
void VoiceRecorder::StartWithToken(bool toClan, const std::u16string& token) {
  SetUploadToken(token, Utils::Time());
  StartRecording(toClan);
}

void VoiceRecorder::InstallButtonHooks() {
  auto& hooks = Button::gameHooks;
  hooks.voicePressBegan = OnButtonPressBegan;
  hooks.voicePressHeld = OnButtonHeld;
  hooks.voiceNotPressed = OnButtonNotPressed;
}

// Returns false only when a new token had to be requested.
bool VoiceRecorder::OnButtonPressBegan(int64_t now) {
  const auto screen = GameScreen::GetInstance();
  if (!IsMicrophoneAvailable()) {
    screen->ShowMessageDialog(Caption::microphoneNotReadyRestart);
    return true;
  }
  // Must come before StartRecording, which gives up when the start time is 0.
  screen->voiceRecordStartTime = now;
  // A token that arrived at 100000 is used again at 129999, but at 130000 a new one is requested.
  if (!UploadToken().empty() && now - TokenTime() < TokenReuseMillis) {
    StartRecording(false);
    return true;
  }
  // The recording starts when the server's new token arrives.
  ClearUploadToken();
  GameService::RequestVoiceUploadToken(false);
  return false;
}

void VoiceRecorder::OnButtonHeld(int64_t now) {
  const auto screen = GameScreen::GetInstance();
  // StopRecording sets the time to 0, so further calls during the same press end here.
  if (screen->voiceRecordStartTime <= 0) return;
  const int64_t elapsed = now - screen->voiceRecordStartTime;
  // Exactly 10000 ms still goes on. Leaving the chat window ends the hold too, as does having no
  // top window, since the cast then gives null.
  if (elapsed > MaximumHoldMillis || !dynamic_cast<ChatTabWindow*>(screen->GetTopWindow())) {
    GetInstance()->StopRecording();
  } else if (elapsed > MinimumRecordingMilliseconds && GetInstance()->IsRecording()) {
    screen->ShowMessage(Caption::recordingVoiceMessage, RecordingToastColor);
  }
}

void VoiceRecorder::OnButtonNotPressed() {
  // May run when there is no game screen, unlike the other two hooks.
  const auto screen = GameScreen::GetInstanceOrNull();
  if (screen && screen->voiceRecordStartTime > 0) GetInstance()->StopRecording();
}

void VoiceRecorder::StartRecording(bool toClan) {
  // Drops the previous recorder from the singleton, so GetInstance below makes a fresh one. An
  // upload still running holds its own pointer to the old one.
  if (instance) instance->Dispose();
  GetInstance()->RequestPermissionAndRecord(toClan);
}

// The recorder must be owned by a shared pointer, as GetInstance's is, because the permission
// callback keeps it alive. A missing listener and a failing request end in the same notice and
// Dispose.
void VoiceRecorder::RequestPermissionAndRecord(bool toClan) {
  if (GameScreen::GetInstance()->voiceRecordStartTime == 0) return;  // the hold already ended
  try {
    auto listener = AppListener::GetInstance().GetAppEventListener();
    if (!listener) throw std::runtime_error("no platform listener");
    listener->RequestRecordPermission(
        std::make_shared<VoicePermissionGrantedCallback>(shared_from_this(), toClan));
  } catch (const std::exception&) {
    ShowNotice(Caption::microphoneNotReady, ErrorTextColor);
    Dispose();
  }
}

void VoicePermissionGrantedCallback::OnPermissionGranted() {
  auto recorder = VoiceRecorder::GetInstance();
  // A second grant during a recording is ignored.
  if (recorder->recording) return;
  // Set before the capture, since FinishRecording takes a missing callback as failure. This closes
  // a cycle of shared pointers that lasts until Dispose.
  recorder->callback = std::make_shared<VoiceRecordedCallback>(shared_from_this());
  recorder->recording = true;
  VoiceCaptureTask(recorder).Run();
}

void VoiceCaptureTask::Run() {
  voiceRecorder->recording = false;
  ShowNotice(Caption::microphoneNotReady, ErrorTextColor);
  VoiceRecorder::FinishRecording(voiceRecorder, std::nullopt, false);
}

// Turns the hold time into whole seconds plus padding: 3500 ms gives 3 + 2 = 5, while 999 ms gives
// 0, which makes the upload skip the recording.
void VoiceRecorder::StopRecording() {
  auto screen = GameScreen::GetInstance();
  bool durationSet = false;
  try {
    const int64_t start = screen->voiceRecordStartTime;
    const int64_t held = start >= 1 ? Utils::Time() - start : 0;
    if (start >= 1 && held >= MinimumRecordingMilliseconds) {
      durationSeconds = static_cast<int32_t>(held / 1000) + RecordingPaddingSeconds;
      durationSet = true;
      recording = false;
    } else {
      durationSeconds = 0;
      durationSet = true;
      recording = false;
      // The hint appears only when a token and a microphone were there, so that a longer hold
      // could have worked.
      if (start >= 1 && !UploadToken().empty() && IsMicrophoneAvailable())
        ShowNotice(Caption::holdMicrophoneToRecord, -1);
    }
    // Marks the hold as over; a token that arrives later then starts nothing.
    screen->voiceRecordStartTime = 0;
    ToastMessage::GetInstance().clearRequested = true;
  } catch (...) {
    // Keeps a length that was already chosen when a later step failed.
    if (!durationSet) durationSeconds = 0;
    recording = false;
  }
}

void VoiceRecorder::FinishRecording(const std::shared_ptr<VoiceRecorder>& voiceRecorder,
                                    std::optional<std::vector<int16_t>> samples, bool success) {
  try {
    if (!success || !voiceRecorder->callback) {
      voiceRecorder->Dispose();
      return;
    }
    voiceRecorder->recording = false;
    // The length comes from StopRecording, not from the samples: 5 seconds make 40000 samples. A
    // shorter capture is filled up with silence and a longer one is cut; the max keeps a negative
    // length from becoming a huge size.
    std::vector<int16_t> buffer(static_cast<size_t>(std::max(0, voiceRecorder->DurationSeconds())) *
                                StoredSamplesPerSecond);
    if (samples) std::copy_n(samples->begin(), std::min(samples->size(), buffer.size()), buffer.begin());
    voiceRecorder->callback->OnRecordFinished(std::move(buffer));
  } catch (...) {
    // A failed hand-over only loses this recording.
  }
}

void VoiceRecorder::SendVoiceMessage(bool toClan) {
  GameService::SendVoiceMessage(toClan);
}

void VoiceRecorder::Dispose() {
  // The callback leads back to this recorder; dropping it ends the cycle.
  callback = nullptr;
  // Only this recorder: a newer recording must not lose its singleton.
  if (instance.get() == this) instance = nullptr;
}

void VoiceRecordedCallback::OnRecordFinished(std::optional<std::vector<int16_t>> samples) {
  if (!samples) return;
  // The task holds this callback, and through it the recorder, so both outlive a newer recording
  // that replaces them.
  auto task = std::make_shared<VoiceUploadTask>(shared_from_this(), std::move(*samples));
  BackgroundThread::Start([task] { task->Run(); }, "Nuvero voice upload");
}

// The reverse of VoiceMessageTask::DecodeLittleEndianSamples: -2 is 0xFFFE and becomes FE FF.
std::vector<uint8_t> VoiceUploadTask::EncodeLittleEndianSamples(const std::vector<int16_t>& values) {
  std::vector<uint8_t> bytes;
  bytes.reserve(values.size() * 2);
  for (int16_t value : values) {
    auto bits = static_cast<uint16_t>(value);
    bytes.push_back(static_cast<uint8_t>(bits & 0xFF));
    bytes.push_back(static_cast<uint8_t>(bits >> 8));
  }
  return bytes;
}

void VoiceUploadTask::Run() {
  // One copy for the whole run, so the retry uses the same key even if the stored token changes
  // meanwhile.
  const std::u16string token = VoiceRecorder::UploadToken();
  const auto& permission = recordedCallback->permissionCallback;
  const auto recorder = permission->voiceRecorder;
  try {
    // A length of 0 means the hold was too short; the token is then kept.
    if (!token.empty() && recorder->DurationSeconds() != 0) {
      const std::vector<uint8_t> bytes = EncodeLittleEndianSamples(samples);
      const std::string key = TextUtils::ToUtf8(token);
      bool stored = Utils::UploadVoice(bytes, key);
      // One retry after a pause, then the recording is given up.
      if (!stored) {
        Utils::Sleep(RetryDelayMilliseconds);
        stored = Utils::UploadVoice(bytes, key);
      }
      // Announced only once the voice server has the data, so receivers can fetch it.
      if (stored) VoiceRecorder::SendVoiceMessage(permission->toClan);
      // Cleared after a failed upload too, so the next press asks for a new token.
      MainThread::Post([] { VoiceRecorder::ClearUploadToken(); });
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  // Placed after the catch so that a failed upload also releases the recorder; the captured
  // pointer keeps it alive until the main thread gets there.
  MainThread::Post([recorder] { recorder->Dispose(); });
}

}  // namespace Nuvero::Game
