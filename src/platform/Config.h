#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Nuvero::Engine::Platform {

// The settings that stand for deployment values (server addresses, the
// application key). They come from a config file of `key = value` lines with `#`
// comments; the environment variable NUVERO_ + the key in upper snake case wins
// over the file. Nothing has a built-in value: an unset key reads empty.
class Config {
 public:
  // The keys the client knows, in the order the README lists them.
  static std::span<const std::string_view> Keys();
  // "dataUrl" -> "NUVERO_DATA_URL".
  static std::string EnvironmentName(std::string_view key);
  // $XDG_CONFIG_HOME/nuvero/nuvero.conf, else ~/.config/nuvero/nuvero.conf.
  static std::string DefaultPath();

  using Environment = std::function<std::optional<std::string>(const std::string& name)>;
  static std::optional<std::string> ProcessEnvironment(const std::string& name);

  // The largest config file read.
  static constexpr size_t MaxFileSize = 1024 * 1024;

  // Reads `text` (a leading UTF-8 byte-order mark is skipped); malformed lines, unknown
  // keys and values holding a NUL or another control character are logged and skipped.
  static Config Parse(std::string_view text, const Environment& env = ProcessEnvironment);
  // Reads the file; a missing file gives only the environment's values, and is
  // an error (false in `found`) only for the caller to judge.
  static Config Load(const std::string& path, bool* found = nullptr,
                     const Environment& env = ProcessEnvironment);
  // Reads the file at `path`, which must be a regular file of at most MaxFileSize
  // bytes. nullopt, with a one-line reason in `error`, when it is not; a missing file
  // is fine (the environment's values only) when missingIsFine.
  static std::optional<Config> LoadChecked(const std::string& path, bool missingIsFine, std::string& error,
                                           const Environment& env = ProcessEnvironment);

  // The value, or the empty string.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

  // The settings the process runs with (set by the executable at start).
  static const Config& Current();
  static void SetCurrent(Config config);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace Nuvero::Engine::Platform
