#include "app/VoiceServerSettings.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "data/DataCenter.h"

namespace Nuvero::Game {

namespace {

std::string Setting(const char* environmentName) {
  const char* value = std::getenv(environmentName);
  return value == nullptr ? std::string() : std::string(value);
}

int32_t PortSetting(const char* environmentName) {
  std::string text = Setting(environmentName);
  int32_t port = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port > 0 && port < 65536 ? port : 0;
}

}  // namespace

void VoiceServerSettings::ApplyTo(DataCenter& data) {
  if (!data.voiceServerHost.empty()) return;
  data.voiceServerHost = Setting("NUVERO_VOICE_HOST");
  data.voiceUploadPort = PortSetting("NUVERO_VOICE_UPLOAD_PORT");
  data.voiceDownloadPort = PortSetting("NUVERO_VOICE_DOWNLOAD_PORT");
}

}  // namespace Nuvero::Game
