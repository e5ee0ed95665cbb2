/*
 * Reads the program's settings from a small "key = value" file and from environment variables.
 * LoadChecked opens and checks the file, then hands its text to Parse, which takes known keys line
 * by line and applies the environment after them. Load is the lenient form, which falls back to
 * the environment alone when the file cannot be read. A bad line is logged and skipped, while a
 * bad file yields an error text. The resulting Config can be installed as the process-wide one.
 */
#include "platform/Config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {
// The only keys Parse accepts; each also gets an environment variable through EnvironmentName.
constexpr std::array<std::string_view, 12> KeyList = {
    "dataUrl",   "serverListUrl",      "defaultHost", "reachabilityHost", "probeExemptHost",   "homePage",
    "appKey",    "hiddenServerDigest", "voiceHost",   "voiceUploadPort",  "voiceDownloadPort", "modUpdateUrl",
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool HasControlCharacter(std::string_view value) {
  // Compared as unsigned, so UTF-8 bytes from 0x80 up pass and are not mistaken for values below
  // 0x20. Parse trims first, so only a tab inside the value is refused.
  return std::any_of(value.begin(), value.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

bool IsKnown(std::string_view key) {
  return std::find(KeyList.begin(), KeyList.end(), key) != KeyList.end();
}

std::mutex& CurrentMutex() {
  static std::mutex m;
  return m;
}
Config& CurrentSlot() {
  static Config c;
  return c;
}
}  // namespace

std::span<const std::string_view> Config::Keys() {
  return KeyList;
}

// Each capital after the first character starts a new word: "voiceUploadPort" becomes
// NUVERO_VOICE_UPLOAD_PORT.
std::string Config::EnvironmentName(std::string_view key) {
  std::string out = "NUVERO_";
  for (size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0) out.push_back('_');
    out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return out;
}

std::string Config::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask. Without HOME the path starts at
  // the working directory.
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : ".") + "/.config";
  }
  return base + "/nuvero/nuvero.conf";
}

std::optional<std::string> Config::ProcessEnvironment(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

Config Config::Parse(std::string_view text, const Environment& env) {
  Config config;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first key.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNo = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and comments are skipped, so that warnings give the number an
    // editor shows.
    ++lineNo;
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    // Splits at the first '=', so "appKey = a=b" has the value "a=b".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      Log::Warning("Config line " + std::to_string(lineNo) + ": no '=', skipped");
      continue;
    }
    std::string_view key = Trim(line.substr(0, eq));
    std::string_view value = Trim(line.substr(eq + 1));
    if (!IsKnown(key)) {
      Log::Warning("Config line " + std::to_string(lineNo) + ": unknown key '" + std::string(key) +
                   "', skipped");
      continue;
    }
    if (HasControlCharacter(value)) {
      Log::Warning("Config line " + std::to_string(lineNo) + ": control character in the value of '" +
                   std::string(key) + "', skipped");
      continue;
    }
    config.Set(key, std::string(value));
  }
  if (env) {
    for (std::string_view key : KeyList) {
      if (auto v = env(EnvironmentName(key))) config.Set(key, *v);
    }
  }
  return config;
}

Config Config::Load(const std::string& path, bool* found, const Environment& env) {
  std::string error;
  // A missing file counts as a failure here, so `found` becomes false for it as for an unreadable
  // one. The error text is dropped.
  std::optional<Config> config = LoadChecked(path, false, error, env);
  if (found != nullptr) *found = config.has_value();
  return config ? std::move(*config) : Parse("", env);
}

// `error` must be empty on entry: text left in it would make a good read count as failed.
std::optional<Config> Config::LoadChecked(const std::string& path, bool missingIsFine, std::string& error,
                                          const Environment& env) {
  // Non-blocking, so that a FIFO given as the file cannot hold the start-up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT && missingIsFine) return Parse("", env);
    error = "cannot read config file " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  struct stat info {};
  // Checks the opened descriptor and not the path, so the file examined is the one that is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "config file " + path + " is not a regular file";
  } else if (static_cast<uint64_t>(info.st_size) > MaxFileSize) {
    error = "config file " + path + " is larger than " + std::to_string(MaxFileSize) + " bytes";
  } else {
    // One byte more than allowed: a file that grew after the size check fills it and is refused
    // below, not cut short.
    text.resize(MaxFileSize + 1);
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      // A signal interrupted the read before any data came, so it is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read config file " + path + ": " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    text.resize(done);
    if (error.empty() && done > MaxFileSize)
      error = "config file " + path + " is larger than " + std::to_string(MaxFileSize) + " bytes";
  }
  ::close(fd);
  if (!error.empty()) return std::nullopt;
  return Parse(text, env);
}

// An absent key and an empty value look the same to the caller.
std::string Config::Get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

const Config& Config::Current() {
  std::lock_guard lock(CurrentMutex());
  return CurrentSlot();
}

void Config::SetCurrent(Config config) {
  std::lock_guard lock(CurrentMutex());
  CurrentSlot() = std::move(config);
}

}  // namespace Nuvero::Engine::Platform
