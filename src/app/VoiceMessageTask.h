#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

// The body of one "Nuvero voice message" thread: downloads a received voice
// message and plays it.
class VoiceMessageTask {
 public:
  explicit VoiceMessageTask(std::string voiceKey) : voiceKey(std::move(voiceKey)) {}
  void Run();
  // Starts the thread for a received message.
  static void Start(const std::string& voiceKey);
  // Sample i is the little-endian 16-bit value at bytes 2i and 2i+1; an odd last byte is ignored.
  static std::vector<int16_t> DecodeLittleEndianSamples(const std::vector<uint8_t>& pcmBytes);

 private:
  std::string voiceKey;
};

// Received samples and how they are played.
class VoicePlayer {
 public:
  // Received messages play at this rate (not the 8000 they are recorded at).
  static constexpr int32_t SampleRate = 2000;
  static constexpr int32_t MonoChannels = 1;
  static constexpr float PlaybackVolume = 1.0f;

  explicit VoicePlayer(std::vector<int16_t> samples) : samples(std::move(samples)) {}
  bool HasSamples() const { return !samples.empty(); }
  void Play();

 private:
  std::vector<int16_t> samples;
};

class VoicePlaybackTask {
 public:
  explicit VoicePlaybackTask(std::shared_ptr<VoicePlayer> player) : player(std::move(player)) {}
  void Run();

 private:
  std::shared_ptr<VoicePlayer> player;
};

}  // namespace Nuvero::Game
