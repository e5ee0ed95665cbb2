/*
 * Maps resource names to files below the packaged folder and reads them whole into memory. Both
 * ways in, Load and TryLoad, build a key and pass it to ReadEntry, which refuses parent segments
 * and answers nullopt for a missing file. Load turns that nullopt into an exception, while
 * TryReadBytes goes the other way and turns exceptions into nullopt. Nothing is cached, so
 * repeated calls read the file again.
 */
#include "core/BundledResources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/TextUtils.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {

// Since Folder already ends in a slash, "/fonts/a" is reduced to "fonts/a". A name made only of
// separators becomes empty.
std::string_view StripLeadingSeparators(std::string_view name) {
  const size_t first = name.find_first_not_of("/\\");
  return first == std::string_view::npos ? std::string_view() : name.substr(first);
}

// Names from data must not leave the packaged folder.
void RefuseParentSegments(const std::string& key) {
  if (!GamePaths::HasParentSegment(key)) return;
  const std::string message = "Bundled resource name refused (parent segment): " + key;
  Log::Error(message);
  throw Game::ArgumentException(message);
}

// The bytes of the packaged file for key, or nullopt when there is no such file.
std::optional<std::vector<uint8_t>> ReadEntry(const std::string& key) {
  RefuseParentSegments(key);
  const std::filesystem::path file = std::filesystem::path(GamePaths::AssetsRoot()) / key;
  std::error_code error;
  // With the error_code overload a file system error counts as a missing file instead of throwing.
  // A directory also gives nullopt.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Game::IOException("Cannot read bundled resource " + key);
  return bytes;
}

}  // namespace

std::vector<uint8_t> BundledResources::Load(std::string_view name) {
  const std::string key = std::string(Folder) + std::string(StripLeadingSeparators(name));
  std::optional<std::vector<uint8_t>> bytes = ReadEntry(key);
  if (!bytes) throw Game::FileNotFoundException("Missing bundled resource Resources/" + key);
  // Dereferencing the named optional gives an lvalue, so without the move the whole file would be
  // copied.
  return std::move(*bytes);
}

std::optional<std::vector<uint8_t>> BundledResources::TryLoad(std::string_view name) {
  std::string rest(StripLeadingSeparators(name));
  // On Android a backslash is an ordinary file name character, so separators inside the name are
  // converted before the lookup.
  for (char& c : rest)
    if (c == '\\') c = '/';
  return ReadEntry(std::string(Folder) + rest);
}

std::vector<uint8_t> BundledResources::ReadBytes(std::string_view name) {
  return Load(name);
}

std::u16string BundledResources::ReadText(std::string_view name) {
  const std::vector<uint8_t> bytes = ReadBytes(name);
  return Game::TextUtils::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> BundledResources::TryReadBytes(std::string_view name) {
  if (name.empty()) return std::nullopt;
  try {
    return TryLoad(name);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Nuvero::Engine::Platform
