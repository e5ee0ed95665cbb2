/*
 * Gives audio tests a headless device, a throwaway assets tree and a clock they move by hand.
 * SetUp prepares the folders, paths and device; a test then calls MakeRuntime before NextFrame or
 * VoiceOf, because both dereference the runtime. Paths and service state are shared by the whole
 * process, so they are reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TestMainThread.h"
#include "audio/AudioRuntime.h"
#include "audio/AudioService.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "platform/AudioDevice.h"
#include "platform/Log.h"

namespace AudioTest {

using namespace Nuvero::Engine::Platform;

// A decode that the test finishes by hand.
class ManualDecodeRequest : public AudioDecodeRequest {
 public:
  bool IsDone() const override { return done; }
  // Setting done while clip is still null is how a test reports a failed decode.
  bool Succeeded() const override { return done && clip != nullptr; }
  std::string Error() const override { return error; }
  // The move leaves clip null, so Succeeded turns false afterwards and a second call returns null.
  std::shared_ptr<AudioClip> TakeClip() override { return std::move(clip); }
  void Abort() override { aborted = true; }

  bool done = false;
  bool aborted = false;
  std::shared_ptr<AudioClip> clip;
  std::string error;
  std::string path;
};

// A mono clip at 1000 samples per second.
inline std::shared_ptr<AudioClip> MakeClip(const std::string& name, double seconds) {
  // Ten seconds give 10000 samples of 0.25; the cast drops any fraction of a sample.
  return std::make_shared<AudioClip>(name, 1, 1000,
                                     std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

// The headless device, with packaged clips of a fixed length and decodes the
// test completes itself.
class FakeAudioDevice : public NullAudioDevice {
 public:
  // The bytes are ignored, so the four-byte stub files written by the fixture are enough to load a
  // clip.
  std::shared_ptr<AudioClip> DecodeBytes(const std::vector<uint8_t>&, AudioEncodedType,
                                         const std::string& name) override {
    return MakeClip(name, clipSeconds);
  }
  std::shared_ptr<AudioDecodeRequest> BeginDecodeFile(const std::string& path, AudioEncodedType,
                                                      bool) override {
    auto request = std::make_shared<ManualDecodeRequest>();
    request->path = path;
    // The device keeps its own reference, so a test can finish or inspect a request after the
    // caller has let go of it.
    requests.push_back(request);
    return request;
  }

  double clipSeconds = 10;
  std::vector<std::shared_ptr<ManualDecodeRequest>> requests;
};

// Packaged sounds 0..40 and tracks 0..27, a manual frame count and clock.
class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("nuvero-audio-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    for (const char* kind : {"sound", "music"}) {
      fs::create_directories(dir / "assets" / "NuveroAudio" / kind);
      for (int id = 0; id <= 40; ++id)
        std::ofstream(dir / "assets" / "NuveroAudio" / kind / (std::to_string(id) + ".wav")) << "RIFF";
    }
    GamePaths::ResetForTests();
    Nuvero::Game::Utils::ResetForTests();
    GamePaths::SetRootOverride(dir.string());
    GamePaths::SetAssetsRootOverride((dir / "assets").string());
    GamePaths::Initialize();
    MainThread::CaptureCurrentThread();
    AudioService::ResetForTests();
    device = std::make_shared<FakeAudioDevice>();
  }
  void TearDown() override {
    // The runtime goes first, while the frame and now fields its clock reads still exist.
    runtime.reset();
    AudioService::ResetForTests();
    GamePaths::SetRootOverride("");
    GamePaths::ResetForTests();
    Nuvero::Game::Utils::ResetForTests();
    std::filesystem::remove_all(dir);
  }

  AudioRuntime& MakeRuntime() {
    // The callbacks read the fields on each call, so a test moves time by assigning to frame or
    // now.
    runtime = std::make_unique<AudioRuntime>(
        device, AudioRuntime::Clock{[this] { return frame; }, [this] { return now; }});
    return *runtime;
  }
  // One rendered frame: the runtime's update, then the frame count moves on.
  void NextFrame() {
    runtime->Update();
    ++frame;
  }
  int VoiceOf(int64_t handle) const {
    // The handle counts only on a voice that has an owner; -1 means that no such voice holds it.
    for (int i = 0; i < AudioRuntime::VoiceCount; ++i)
      if (runtime->Voices()[i].Owner && runtime->Voices()[i].Handle == handle) return i;
    return -1;
  }

  TestMainThread mainThread;
  std::filesystem::path dir;
  std::shared_ptr<FakeAudioDevice> device;
  std::unique_ptr<AudioRuntime> runtime;
  int32_t frame = 0;
  float now = 0;
};

}  // namespace AudioTest
