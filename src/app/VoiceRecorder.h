#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/VoiceCallbacks.h"

namespace Nuvero::Game {

// The recording of one voice message, from the microphone button's hold to the
// upload. One recorder per recording: each StartRecording replaces the last.
// Main thread, except what the upload thread reads (token, duration).
class VoiceRecorder : public std::enable_shared_from_this<VoiceRecorder> {
 public:
  static constexpr int32_t StoredSamplesPerSecond = 8000;
  static constexpr int32_t MinimumRecordingMilliseconds = 1000;
  static constexpr int32_t RecordingPaddingSeconds = 2;
  static constexpr int32_t ErrorTextColor = -65536;

  static std::shared_ptr<VoiceRecorder> GetInstance();
  // Asks the platform once and remembers the answer.
  static bool IsMicrophoneAvailable();
  static void StartWithToken(bool toClan, const std::u16string& token);
  static void StartRecording(bool toClan);
  void RequestPermissionAndRecord(bool toClan);
  // The hold ended: sets the length of the recording to upload.
  void StopRecording();
  static void FinishRecording(const std::shared_ptr<VoiceRecorder>& voiceRecorder,
                              std::optional<std::vector<int16_t>> samples, bool success);
  static void SendVoiceMessage(bool toClan);
  void ReleaseRecorder() { recording = false; }
  // A capture in progress, as a platform with a microphone would report it (tests).
  void SetRecordingForTests(bool on) { recording = on; }
  int32_t DurationSeconds() const { return durationSeconds.load(); }
  bool IsRecording() const { return recording.load(); }
  // Drops the callback and forgets the singleton when it is this recorder.
  void Dispose();

  // The token for the next upload and when it arrived (Utils::Time).
  static std::u16string UploadToken();
  static int64_t TokenTime();
  static void SetUploadToken(const std::u16string& token, int64_t arrivedAt);
  static void ClearUploadToken();
  // A token younger than this is used again for the next recording.
  static constexpr int64_t TokenReuseMillis = 30000;
  // A hold longer than this ends the recording.
  static constexpr int64_t MaximumHoldMillis = 10000;
  static constexpr int32_t RecordingToastColor = static_cast<int32_t>(0xFFCC00FFu);
  // The voice-message button's press, hold and release (installed into the buttons at start-up).
  static void InstallButtonHooks();
  static bool OnButtonPressBegan(int64_t now);
  static void OnButtonHeld(int64_t now);
  static void OnButtonNotPressed();
  // Forgets the recorder, the token and the microphone answer (tests).
  static void ResetForTests();

  std::shared_ptr<Listeners::VoiceRecordCallback> callback;

 private:
  friend class VoicePermissionGrantedCallback;
  friend class VoiceCaptureTask;

  std::atomic<bool> recording{false};
  std::atomic<int32_t> durationSeconds{0};
};

class VoicePermissionGrantedCallback : public Listeners::VoiceRecordPermissionCallback,
                                       public std::enable_shared_from_this<VoicePermissionGrantedCallback> {
 public:
  VoicePermissionGrantedCallback(std::shared_ptr<VoiceRecorder> voiceRecorder, bool toClan)
      : toClan(toClan), voiceRecorder(std::move(voiceRecorder)) {}
  void OnPermissionGranted() override;

  const bool toClan;
  const std::shared_ptr<VoiceRecorder> voiceRecorder;
};

class VoiceRecordedCallback : public Listeners::VoiceRecordCallback,
                              public std::enable_shared_from_this<VoiceRecordedCallback> {
 public:
  explicit VoiceRecordedCallback(std::shared_ptr<VoicePermissionGrantedCallback> permissionCallback)
      : permissionCallback(std::move(permissionCallback)) {}
  // Starts the upload thread "Nuvero voice upload".
  void OnRecordFinished(std::optional<std::vector<int16_t>> samples) override;

  const std::shared_ptr<VoicePermissionGrantedCallback> permissionCallback;
};

// The capture: the client records nothing, so it reports the microphone as
// not ready and ends the recording as failed.
class VoiceCaptureTask {
 public:
  static constexpr int32_t ErrorTextColor = -65536;
  explicit VoiceCaptureTask(std::shared_ptr<VoiceRecorder> voiceRecorder)
      : voiceRecorder(std::move(voiceRecorder)) {}
  void Run();

 private:
  std::shared_ptr<VoiceRecorder> voiceRecorder;
};

// The body of the upload thread.
class VoiceUploadTask {
 public:
  static constexpr int32_t RetryDelayMilliseconds = 1000;
  VoiceUploadTask(std::shared_ptr<VoiceRecordedCallback> recordedCallback, std::vector<int16_t> samples)
      : samples(std::move(samples)), recordedCallback(std::move(recordedCallback)) {}
  void Run();
  // 2 bytes per sample, little-endian, in order.
  static std::vector<uint8_t> EncodeLittleEndianSamples(const std::vector<int16_t>& values);

 private:
  std::vector<int16_t> samples;
  std::shared_ptr<VoiceRecordedCallback> recordedCallback;
};

}  // namespace Nuvero::Game
