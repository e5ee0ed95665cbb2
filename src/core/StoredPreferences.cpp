/*
 * Holds integers by key in one lazily built instance and carries them between memory and a text
 * file. Lookups, changes and saves pass through EnsureLoaded first, so the file's entries are in
 * the map before it is used or rewritten. Parse and Format are the two directions of the same text
 * form, and IsValidKey guards both the reading and SetInt, so that what Format writes can be read
 * back. A std::exception thrown while reading or writing is logged here rather than passed on.
 */
#include "core/StoredPreferences.h"

#include <charconv>
#include <exception>
#include <memory>
#include <span>

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/Utils.h"

namespace Nuvero::Engine::Platform {

using Game::AtomicFile;
using Game::Utils;

namespace {

std::unique_ptr<StoredPreferences>& InstanceSlot() {
  static std::unique_ptr<StoredPreferences> instance;
  return instance;
}

// The whole text has to be the number: std::from_chars takes neither leading blanks nor a plus
// sign, ptr != end refuses a tail as in "12x", and 2147483648 fails as out of range instead of
// wrapping.
std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

StoredPreferences& StoredPreferences::GetInstance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<StoredPreferences>();
  return *slot;
}

void StoredPreferences::ResetForTests() {
  InstanceSlot().reset();
}

bool StoredPreferences::IsValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    if (c == '=' || c == '\n' || c == '\r' || c == '\0') return false;
  }
  return true;
}

std::map<std::string, int32_t, std::less<>> StoredPreferences::Parse(std::string_view text) {
  std::map<std::string, int32_t, std::less<>> values;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // A last line without a line break ends at text.size(), so start passes the size and the loop
    // stops.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? line : line.substr(0, eq);
    const auto value = eq == std::string_view::npos ? std::nullopt : ParseInt(line.substr(eq + 1));
    if (!value || !IsValidKey(key)) {
      Utils::Println("StoredPreferences: skipped a malformed line");
      continue;
    }
    // A key that occurs twice keeps its last value.
    values[std::string(key)] = *value;
  }
  return values;
}

std::string StoredPreferences::Format(const std::map<std::string, int32_t, std::less<>>& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += key;
    text += '=';
    text += std::to_string(value);
    text += '\n';
  }
  return text;
}

std::string StoredPreferences::FilePath() {
  return GamePaths::Local(FileName);
}

void StoredPreferences::EnsureLoaded() {
  if (loaded_) return;
  // Set before the read, so a missing or failing file leaves the map empty and is not tried again
  // at the next call.
  loaded_ = true;
  try {
    const auto bytes = AtomicFile::Read(FilePath(), MaxFileSize);
    if (!bytes) return;
    values_ = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const std::exception& error) {
    Utils::Println(error, "StoredPreferences.Load");
  }
}

std::optional<int32_t> StoredPreferences::FindInt(std::string_view key) {
  EnsureLoaded();
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int32_t StoredPreferences::GetInt(std::string_view key, int32_t defaultValue) {
  return FindInt(key).value_or(defaultValue);
}

void StoredPreferences::SetInt(std::string_view key, int32_t value) {
  if (!IsValidKey(key)) throw Game::ArgumentException("StoredPreferences: invalid key");
  EnsureLoaded();
  values_.insert_or_assign(std::string(key), value);
}

void StoredPreferences::DeleteKey(std::string_view key) {
  EnsureLoaded();
  // The transparent std::less<> lets find take the string_view without building a std::string; an
  // absent key changes nothing.
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

bool StoredPreferences::Save() {
  EnsureLoaded();
  try {
    const std::string text = Format(values_);
    AtomicFile::Write(FilePath(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return true;
  } catch (const std::exception& error) {
    Utils::Println(error, "StoredPreferences.Save");
    return false;
  }
}

}  // namespace Nuvero::Engine::Platform
