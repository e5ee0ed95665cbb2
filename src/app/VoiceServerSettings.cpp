/*
 * Fills a missing voice endpoint from the configuration, taking the host as text and passing both
 * ports through one strict parser.
 */
#include "app/VoiceServerSettings.h"

#include <charconv>
#include <string>

#include "data/DataCenter.h"
#include "platform/Config.h"

namespace Nuvero::Game {

namespace {

std::string Setting(std::string_view key) {
  return Engine::Platform::Config::Current().Get(key);
}

int32_t PortSetting(std::string_view key) {
  std::string text = Setting(key);
  int32_t port = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must parse and lie in 1 to 65535, so "7000x", "", "0" and "70000" all give 0.
  return error == std::errc() && end == text.data() + text.size() && port > 0 && port < 65536 ? port : 0;
}

}  // namespace

void VoiceServerSettings::ApplyTo(DataCenter& data) {
  // A host already present keeps its ports as well.
  if (!data.voiceServerHost.empty()) return;
  data.voiceServerHost = Setting("voiceHost");
  data.voiceUploadPort = PortSetting("voiceUploadPort");
  data.voiceDownloadPort = PortSetting("voiceDownloadPort");
}

}  // namespace Nuvero::Game
