#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Nuvero::Engine::Platform {

// The player's stored preferences: integers by key, kept in one small file under
// the persistent root ("preferences" in GamePaths::LocalRoot). The file is read on
// first use; changes stay in memory until Save, which replaces the file atomically.
// Main thread only.
//
// File format: one "key=value" line per entry, value a decimal 32-bit integer.
// Lines that do not parse are skipped with a log line; the rest are kept.
class StoredPreferences {
 public:
  static constexpr std::string_view FileName = "preferences";
  // The largest preferences file read; a larger one is ignored (logged).
  static constexpr uint64_t MaxFileSize = 64 * 1024;

  static StoredPreferences& GetInstance();
  // Tests: forgets what was read, so the next use reads the file again.
  static void ResetForTests();

  int32_t GetInt(std::string_view key, int32_t defaultValue);
  std::optional<int32_t> FindInt(std::string_view key);
  // A key holds no '=', line break or NUL; others are refused (ArgumentException).
  void SetInt(std::string_view key, int32_t value);
  void DeleteKey(std::string_view key);
  // Writes every entry; false (logged) when the file could not be written.
  bool Save();

  // The entries of a file's text, and the text of entries (sorted by key).
  static std::map<std::string, int32_t, std::less<>> Parse(std::string_view text);
  static std::string Format(const std::map<std::string, int32_t, std::less<>>& values);
  static bool IsValidKey(std::string_view key);

 private:
  void EnsureLoaded();
  static std::string FilePath();

  std::map<std::string, int32_t, std::less<>> values_;
  bool loaded_ = false;
};

}  // namespace Nuvero::Engine::Platform
