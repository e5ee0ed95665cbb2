#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Nuvero::Game::Listeners {

// Told when the platform grants the recording permission.
class VoiceRecordPermissionCallback {
 public:
  virtual ~VoiceRecordPermissionCallback() = default;
  virtual void OnPermissionGranted() = 0;
};

// Receives a finished recording: signed 16-bit samples, 8000 per second.
class VoiceRecordCallback {
 public:
  virtual ~VoiceRecordCallback() = default;
  virtual void OnRecordFinished(std::optional<std::vector<int16_t>> samples) = 0;
};

}  // namespace Nuvero::Game::Listeners
