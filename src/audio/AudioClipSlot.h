#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace Nuvero::Engine::Platform {

enum class ClipLoadState : int32_t { NotStarted = 0, Loading = 1, Loaded = 2, Failed = 3, Released = 4 };

// Where one sound's or track's clip comes from and how far its load got.
// Exactly one of ResourcePath and TemporaryFile is set. Main thread only once
// made (the audio runtime reads and writes it).
class AudioClipSlot {
 public:
  AudioClipSlot(std::optional<std::string> resourcePath, std::optional<std::string> temporaryFile,
                AudioEncodedType encodedType, bool keepCompressed, std::string name);

  // A packaged clip, addressed by its path without extension.
  static std::shared_ptr<AudioClipSlot> FromResources(const std::string& resourcePath, bool keepCompressed);
  // Writes the bytes to a new file of the temporary audio folder. Empty bytes
  // raise ArgumentException "Audio data is empty."; an empty name takes the
  // file's name.
  static std::shared_ptr<AudioClipSlot> FromEncodedBytes(const std::vector<uint8_t>& encodedAudio,
                                                         bool keepCompressed, const std::string& name);
  // The encoding told by the first bytes, and the file extension that goes with it.
  static AudioEncodedType DetectType(const std::vector<uint8_t>& data, std::string& extension);

  const std::optional<std::string>& ResourcePath() const { return resourcePath; }
  const std::optional<std::string>& TemporaryFile() const { return temporaryFile; }
  AudioEncodedType EncodedType() const { return encodedType; }
  bool KeepCompressed() const { return keepCompressed; }
  const std::string& Name() const { return name; }

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  void Clip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
  ClipLoadState State() const { return state; }
  void State(ClipLoadState value) { state = value; }
  bool IsFromResources() const { return isFromResources; }
  void IsFromResources(bool value) { isFromResources = value; }

 private:
  std::optional<std::string> resourcePath;
  std::optional<std::string> temporaryFile;
  AudioEncodedType encodedType;
  bool keepCompressed;
  std::string name;
  std::shared_ptr<AudioClip> clip;
  ClipLoadState state = ClipLoadState::NotStarted;
  bool isFromResources = false;
};

}  // namespace Nuvero::Engine::Platform
