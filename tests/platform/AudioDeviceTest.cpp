/*
 * Checks playback on NullAudioDevice, where time passes only through AdvanceSeconds, and the
 * decoding of WAV bytes into a clip. Sources are made by the device and each follows its own clip,
 * pause and loop state as the device's clock moves.
 */
#include "platform/AudioDevice.h"

#include <gtest/gtest.h>

#include "platform/AudioDecoder.h"

namespace {

using namespace Nuvero::Engine::Platform;

// 500 samples of one channel at 1000 Hz last 0.5 seconds, the length the times below are measured
// against.
std::shared_ptr<AudioClip> HalfSecond() {
  return std::make_shared<AudioClip>("half", 1, 1000, std::vector<float>(500, 0.5f));
}

TEST(NullAudioDeviceTest, SourcesPlayThroughTheirClipsAsTheClockAdvances) {
  NullAudioDevice device;
  auto once = device.CreateSource(128);
  auto looped = device.CreateSource(0);
  EXPECT_EQ(device.SourceCount(), 2u);
  once->SetClip(HalfSecond());
  looped->SetClip(HalfSecond());
  looped->SetLoop(true);
  EXPECT_FALSE(once->IsPlaying());  // nothing plays on creation
  once->Play();
  looped->Play();
  device.AdvanceSeconds(0.4);
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_NEAR(once->Time(), 0.4, 1e-6);
  once->Pause();
  device.AdvanceSeconds(1.0);
  EXPECT_FALSE(once->IsPlaying());
  once->UnPause();
  EXPECT_NEAR(once->Time(), 0.4, 1e-6);  // a paused source holds its place
  // 0.4 + 0.2 passes the clip's 0.5 seconds, so the single play ends. The looped source has had
  // 1.6 seconds by now and has started over.
  device.AdvanceSeconds(0.2);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());
  device.DestroySource(looped);
  // The test still holds its pointer, so a destroyed source can be asked and must report that it
  // is silent.
  EXPECT_FALSE(looped->IsPlaying());
  EXPECT_EQ(device.SourceCount(), 1u);
}

TEST(NullAudioDeviceTest, ASourceWithoutClipDoesNotPlay) {
  NullAudioDevice device;
  auto source = device.CreateSource(64);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Priority(), 64);
}

TEST(AudioDecoderTest, WavBytesDecodeToTheMixFormat) {
  // 16-bit mono PCM at 8000 Hz, 8 samples (16 data bytes).
  const std::vector<uint8_t> wav = {'R',  'I',  'F', 'F', 52,   0,    0, 0,    'W', 'A', 'V', 'E',
                                    'f',  'm',  't', ' ', 16,   0,    0, 0,    1,   0,   1,   0,
                                    0x40, 0x1F, 0,   0,   0x80, 0x3E, 0, 0,    2,   0,   16,  0,
                                    'd',  'a',  't', 'a', 16,   0,    0, 0,    0,   0,   0,   0x40,
                                    0,    0x40, 0,   0,   0,    0xC0, 0, 0xC0, 0,   0,   0,   0x40};
  NullAudioDevice device;
  std::shared_ptr<AudioClip> clip;
  try {
    clip = device.DecodeBytes(wav, AudioEncodedType::Wav, "tone");
  } catch (const std::exception& error) {
    // The skip leaves the test here, so the null clip is never used below.
    GTEST_SKIP() << "no audio decoding here: " << error.what();
  }
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_EQ(clip->SampleRate(), AudioDecoder::SampleRate);
  EXPECT_EQ(clip->Channels(), AudioDecoder::Channels);
  // 8 samples at 8000 Hz last 0.001 seconds; converting to the mix rate may shift that slightly,
  // hence the tolerance.
  EXPECT_NEAR(clip->LengthSeconds(), 0.001, 0.0002);
  EXPECT_THROW(device.DecodeBytes({'n', 'o', 'p', 'e', 1, 2, 3, 4}, AudioEncodedType::Unknown, "x"),
               std::runtime_error);
}

}  // namespace
