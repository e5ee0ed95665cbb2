#pragma once

namespace Nuvero::Game {

class DataCenter;

// Where the voice server endpoint comes from: the settings voiceHost,
// voiceUploadPort and voiceDownloadPort (each also the environment variable
// NUVERO_VOICE_HOST, NUVERO_VOICE_UPLOAD_PORT, NUVERO_VOICE_DOWNLOAD_PORT).
class VoiceServerSettings {
 public:
  // Fills the endpoint of `data` from the settings unless it already has a host.
  static void ApplyTo(DataCenter& data);
};

}  // namespace Nuvero::Game
