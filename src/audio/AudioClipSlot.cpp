/*
 * Makes the slots that tell the audio runtime where a clip comes from. A packaged clip needs only
 * its path, while encoded bytes are recognised by their first bytes, written to a randomly named
 * temporary file and afterwards known only by that file's path. No audio is decoded here: a new
 * slot starts as NotStarted, and its state and clip are set from outside.
 */
#include "audio/AudioClipSlot.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "audio/AudioService.h"
#include "core/Errors.h"

namespace Nuvero::Engine::Platform {

namespace {

bool StartsWith(const std::vector<uint8_t>& data, size_t offset, const char* text) {
  size_t length = std::strlen(text);
  // The length test comes first, so data shorter than the mark is a mismatch and nothing past its
  // end is read.
  return data.size() >= offset + length && std::memcmp(data.data() + offset, text, length) == 0;
}

// A fresh random 128-bit name: 32 lowercase hexadecimal digits.
std::string RandomFileStem() {
  static constexpr char digits[] = "0123456789abcdef";
  std::random_device random;
  std::string stem;
  for (int i = 0; i < 4; ++i) {
    uint32_t word = random();
    // Digits come out lowest four bits first: the word 0x1A2B3C4D gives "d4c3b2a1".
    for (int j = 0; j < 8; ++j, word >>= 4) stem += digits[word & 15];
  }
  return stem;
}

}  // namespace

AudioClipSlot::AudioClipSlot(std::optional<std::string> resourcePath,
                             std::optional<std::string> temporaryFile, AudioEncodedType encodedType,
                             bool keepCompressed, std::string name)
    : resourcePath(std::move(resourcePath)),
      temporaryFile(std::move(temporaryFile)),
      encodedType(encodedType),
      keepCompressed(keepCompressed),
      name(std::move(name)) {}

std::shared_ptr<AudioClipSlot> AudioClipSlot::FromResources(const std::string& resourcePath,
                                                            bool keepCompressed) {
  return std::make_shared<AudioClipSlot>(resourcePath, std::nullopt, AudioEncodedType::Unknown,
                                         keepCompressed, resourcePath);
}

std::shared_ptr<AudioClipSlot> AudioClipSlot::FromEncodedBytes(const std::vector<uint8_t>& encodedAudio,
                                                               bool keepCompressed, const std::string& name) {
  if (encodedAudio.empty()) throw Game::ArgumentException("Audio data is empty.");
  std::string extension;
  AudioEncodedType type = DetectType(encodedAudio, extension);
  std::filesystem::path folder = AudioService::TemporaryAudioDirectory();
  std::error_code error;
  // The error is not looked at, because a folder that could not be made shows up as a failed write
  // below.
  std::filesystem::create_directories(folder, error);
  std::filesystem::path file = folder / (RandomFileStem() + extension);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encodedAudio.data()),
              static_cast<std::streamsize>(encodedAudio.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!out) throw Game::IOException("Audio data could not be written to " + file.string());
  }
  return std::make_shared<AudioClipSlot>(std::nullopt, file.string(), type, keepCompressed,
                                         name.empty() ? file.filename().string() : name);
}

AudioEncodedType AudioClipSlot::DetectType(const std::vector<uint8_t>& data, std::string& extension) {
  if (StartsWith(data, 0, "OggS")) {
    extension = ".ogg";
    return AudioEncodedType::OggVorbis;
  }
  // Bytes 4 to 7 hold the RIFF size, which varies, so only the marks on either side are compared.
  if (data.size() >= 12 && StartsWith(data, 0, "RIFF") && StartsWith(data, 8, "WAVE")) {
    extension = ".wav";
    return AudioEncodedType::Wav;
  }
  // Without an ID3 tag an MP3 starts with eleven set bits: FF FB matches, FF D8 does not.
  if (StartsWith(data, 0, "ID3") || (data.size() >= 2 && data[0] == 0xFF && data[1] >= 0xE0)) {
    extension = ".mp3";
    return AudioEncodedType::Mpeg;
  }
  extension = ".bin";
  return AudioEncodedType::Unknown;
}

}  // namespace Nuvero::Engine::Platform
