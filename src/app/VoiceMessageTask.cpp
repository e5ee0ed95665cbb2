/*
 * Downloads a voice message by its key, decodes the bytes into 16-bit samples and hands them to
 * the audio service. Run does this on the calling thread, Start on a new one.
 */
#include "app/VoiceMessageTask.h"

#include "audio/AudioService.h"
#include "core/BackgroundThread.h"
#include "core/Utils.h"

namespace Nuvero::Game {

void VoiceMessageTask::Start(const std::string& voiceKey) {
  auto task = std::make_shared<VoiceMessageTask>(voiceKey);
  // The lambda's shared pointer keeps the task alive until the thread is done.
  Engine::Platform::BackgroundThread::Start([task] { task->Run(); }, "Nuvero voice message");
}

void VoiceMessageTask::Run() {
  try {
    auto bytes = Utils::DownloadVoice(voiceKey);
    // DownloadVoice has already logged the reason.
    if (!bytes) return;
    VoicePlaybackTask(std::make_shared<VoicePlayer>(DecodeLittleEndianSamples(*bytes))).Run();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// Bytes 34 12 give 0x1234, and FF FF gives -1; five bytes give two samples.
std::vector<int16_t> VoiceMessageTask::DecodeLittleEndianSamples(const std::vector<uint8_t>& pcmBytes) {
  std::vector<int16_t> samples(pcmBytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(static_cast<uint16_t>(pcmBytes[2 * i] | (pcmBytes[2 * i + 1] << 8)));
  return samples;
}

void VoicePlayer::Play() {
  // An empty message is a valid download, so it can get here.
  if (!HasSamples()) return;
  Engine::Platform::AudioService::PlayPcm(samples, SampleRate, MonoChannels, PlaybackVolume);
}

void VoicePlaybackTask::Run() {
  try {
    player->Play();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

}  // namespace Nuvero::Game
