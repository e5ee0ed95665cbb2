/*
 * Keeps game data under string keys as files in a cache folder, with typed readers and writers on
 * top. Reads go through Read, which tries the local cache, then the internal data folder, then the
 * fallback sources, and undoes the key's packing in Unwrap. Writes under a plain key end in
 * TryWrite, and a key that fails IsValidKey is refused with a warning. File errors are mostly
 * logged and turned into nullopt, false or a default value. DeleteAll also resets the DataCenter's
 * data versions, so that they do not outlive the files.
 */
#include "data/CacheStore.h"

#include <charconv>
#include <filesystem>

#include "core/BuildFlags.h"
#include "core/BundledResources.h"
#include "core/DataReader.h"
#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/ImageHeader.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheFile.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "platform/Log.h"
#include "render/GameImage.h"

namespace Nuvero::Game {

namespace fs = std::filesystem;
using Engine::Platform::Log;

// Joined to file names by plain concatenation, so the trailing slash is needed.
std::string CacheStore::cacheDir = "NuveroZ/";
// Compared with the start of the file name in DeleteAll. Only that method honours the list; Delete
// and DeleteStartsWith remove these files too.
const std::vector<std::string> CacheStore::PreservedCachePrefixes = {"arr_acc", "arr_config", "arr_screen",
                                                                     "arr_server", "arr_binary"};
// Extra roots for loose pictures, searched in order after the packaged zoom folders.
std::vector<std::string> CacheStore::localImageFolders;

namespace {

constexpr const char* kDataExtension = ".qorvex";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool IsImageFallbackKey(std::string_view key) {
  return Contains(key, "char_") || Contains(key, "client_") || Contains(key, "tree_") ||
         key.starts_with("mapsmall_") || key.starts_with("mapscale_") || key.starts_with("mapmini_");
}

// Wider than IsImageFallbackKey: font_ keys are descrambled too but have no fallback folder, and
// the map names may stand anywhere in the key.
bool IsScrambledImageKey(std::string_view key) {
  for (std::string_view part : {"mapmini", "mapsmall", "mapscale", "char_", "client_", "tree_", "font_"}) {
    if (Contains(key, part)) return true;
  }
  return false;
}

// Strict: the whole text must be one 32-bit number, so "12a", "12 " and an empty text give
// nullopt. from_chars does not accept a leading plus, hence the skip.
std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

void RefuseKey(std::string_view what, std::string_view key) {
  Log::Warning("[Nuvero-IO] " + std::string(what) + ": khóa không hợp lệ \"" + std::string(key) + "\"");
}

// Saved accounts: readable by their owner only.
bool HoldsSecret(std::string_view key) {
  return key.starts_with("arr_acc") || key.starts_with("arr_reset") || key.starts_with("aupro");
}

// Pictures, cached from the packaged art, the image packs and the image site: fetched
// again when their cache file is found damaged, so written without flushes to disk.
bool IsReplaceablePicture(std::string_view key) {
  return IsImageFallbackKey(key) || CacheStore::IsPackImageKey(key);
}

// Treats an empty source as a missing one, so the caller goes on to its next source.
std::optional<std::vector<uint8_t>> NonEmpty(std::optional<std::vector<uint8_t>> data) {
  if (data && data->empty()) return std::nullopt;
  return data;
}

}  // namespace

// Keys become file names. With slashes and ".." refused, a key names a file directly in its
// folder: "arr_map_5" passes, "a/b" and "a..b" do not. The dot is allowed because Delete and the
// extension overload of Write check whole file names here.
bool CacheStore::IsValidKey(std::string_view key) {
  if (key.empty() || Contains(key, "..")) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string CacheStore::LocalPath(const std::string& key) {
  return cacheDir + key + kDataExtension;
}

// On mobile the layout equals the local one. Elsewhere "client_12" gives "data/4/client_12.qorvex"
// and "tree_3" gives "data/2/tree_3.qorvex", while the two named records lie directly in "data/".
std::string CacheStore::InternalPath(const std::string& key) {
  if (BuildFlags::IsMobile()) return cacheDir + key + kDataExtension;
  if (key == "arr_data_game" || key == "arr_check_0") return "data/" + key + kDataExtension;
  // The wide-view base zoom is 4; trees only come in zoom 2.
  const char* zoom = Contains(key, "tree") ? "2" : "4";
  return std::string("data/") + zoom + "/" + key + kDataExtension;
}

std::optional<std::vector<uint8_t>> CacheStore::Read(const std::string& key) {
  if (!IsValidKey(key)) {
    RefuseKey("Read", key);
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> found;
  try {
    auto local = CacheFile::OpenLocal(LocalPath(key), false);
    if (local) found = local->GetRecord(1);
    // Only pictures are checked for damage, since they can be fetched again. The check needs the
    // unwrapped bytes, and a good picture is returned at once because the return at the end would
    // unwrap it a second time.
    if (found && IsReplaceablePicture(key)) {
      auto picture = Unwrap(key, std::move(*found));
      if (picture && IsWholeCachedPicture(*picture)) return picture;
      Log::Warning("[Nuvero-IO] Tệp cache hỏng, lấy lại: " + key);
      // A moved-from optional still counts as filled. Without the reset the sources below would be
      // skipped and the emptied bytes returned.
      found.reset();
    }
    if (!found) {
      auto internal = CacheFile::OpenInternal(InternalPath(key), false);
      if (internal) found = internal->GetRecord(1);
      if (!found) found = ReadFallbacks(key);
      if (!found) return std::nullopt;
      // Reached only when the local cache has no such record. Storing the number locally lets
      // later reads stop at the local copy, so the load is not started again each time.
      if (key == "arr_check_0") {
        const std::string text(found->begin(), found->end());
        if (auto value = ParseInt(text)) {
          WriteInt(key, *value);
          DataCenter::GetInstance().LoadGameDataAsync();
        }
      }
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
    return std::nullopt;
  }
  // ReadFallbacks caches the same bytes it returns, so a first read and a later cached read both
  // get their unwrapping here.
  return Unwrap(key, std::move(*found));
}

bool CacheStore::IsWholeCachedPicture(const std::vector<uint8_t>& picture) {
  if (picture.empty()) return false;
  const auto shared = std::make_shared<const std::vector<uint8_t>>(picture);
  // A null result means there is no unlocked copy to use, and the bytes are judged as they are.
  const ImageBytes plain = ImageHeader::UnlockIfNeeded(shared);
  return ImageHeader::IsWholePicture(plain ? *plain : *shared);
}

std::optional<std::vector<uint8_t>> CacheStore::ReadFallbacks(const std::string& key) {
  if (key == "arr_data_game") {
    auto bundled = NonEmpty(BundledResources::TryReadBytes(key));
    if (bundled) {
      const auto original = std::make_shared<const std::vector<uint8_t>>(std::move(*bundled));
      const ImageBytes unlocked = ImageHeader::UnlockIfNeeded(original);
      std::vector<uint8_t> plain = unlocked ? *unlocked : *original;
      Write(key, plain);
      return plain;
    }
  }
  // The packaged copy comes first, then two places under the data URL. Each later source is tried
  // only when the one before gave nothing or an empty result.
  if (key.starts_with("arr_map_")) {
    auto data = NonEmpty(BundledResources::TryReadBytes("ArrMap/" + key));
    if (!data) {
      const std::string& base = DataCenter::GetInstance().dataUrl;
      data = NonEmpty(Download(base + "data/ArrMap/" + key + ".bin"));
      if (!data) data = NonEmpty(Download(base + "ArrMap/" + key + ".bin"));
    }
    if (data) {
      auto unwrapped = Utils::UnlockAndInflateIfNeeded(std::move(*data));
      // An empty result is not cached, so the next read tries the sources again.
      if (!unwrapped.empty()) {
        Write(key, unwrapped);
        return unwrapped;
      }
    }
  }
  if (IsImageFallbackKey(key)) return ReadImageFallback(key);
  return std::nullopt;
}

// Builds the picture's file name from the key: "mapmini_7" becomes "mapmini/7.png". The zoom 4
// asset is tried first, then zoom 2, then the local folders. The last branch stands for tree_
// keys, the only kind left once IsImageFallbackKey has let the key through.
std::optional<std::vector<uint8_t>> CacheStore::ReadImageFallback(const std::string& key) {
  std::string folder;
  if (key.starts_with("mapsmall_")) {
    folder = "map";
  } else if (key.starts_with("mapscale_")) {
    folder = "mapscale";
  } else if (key.starts_with("mapmini_")) {
    folder = "mapmini";
  } else if (Contains(key, "char_")) {
    folder = "iconChar";
  } else if (Contains(key, "client_")) {
    folder = "iconClient";
  } else {
    folder = "iconTree";
  }
  const std::string id = key.substr(key.rfind('_') + 1);
  const std::string file = folder + "/" + id + ".png";
  const fs::path assets = GamePaths::AssetsRoot();
  std::vector<fs::path> candidates = {assets / "GameData/img/zoom4" / file,
                                      assets / "GameData/img/zoom2" / file};
  for (const auto& dir : localImageFolders) candidates.push_back(fs::path(dir) / file);

  std::optional<std::vector<uint8_t>> found;
  for (const auto& candidate : candidates) {
    // The candidates are full paths already, so the handle is filled directly instead of through
    // OpenLocal, which would resolve them against a root.
    CacheFile handle;
    handle.fileHandle = candidate.string();
    auto data = handle.GetRecord(1);
    if (!data) continue;
    if (!data->empty()) {
      Write(key, *data);
      return data;
    }
    // An empty file does not end the search. It is returned, uncached, only when no candidate has
    // content.
    found = std::move(data);
  }
  return found;
}

std::optional<std::vector<uint8_t>> CacheStore::Unwrap(const std::string& key, std::vector<uint8_t> data) {
  try {
    if (key == "arr_data_game") return Utils::UnlockAndInflateIfNeeded(data);
    // Must come before the scramble test: a key such as "char_size" matches both and has to be
    // returned as stored.
    if (Contains(key, "size")) return data;
    if (IsScrambledImageKey(key)) return Utils::DescrambleResource(data);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  // Also reached after a failed unlock or descramble, so the caller then gets the stored bytes,
  // not nullopt.
  return data;
}

// Drops the result; call TryWrite where a failed write matters.
void CacheStore::Write(const std::string& key, const std::vector<uint8_t>& data) {
  TryWrite(key, data);
}

bool CacheStore::TryWrite(const std::string& key, const std::vector<uint8_t>& data) {
  if (!IsValidKey(key)) {
    RefuseKey("Write", key);
    return false;
  }
  try {
    auto file = CacheFile::OpenLocal(LocalPath(key), true);
    if (!file) throw IOException("Cannot open the cache file of " + key);
    // The first non-empty write wins. Later ones change nothing yet still report true, until the
    // file is deleted.
    if (key == "arr_iconimage" && file->GetSize() > 0) return true;
    file->WriteAll(
        data, HoldsSecret(key),
        IsReplaceablePicture(key) ? AtomicFile::Durability::Replaceable : AtomicFile::Durability::Synced);
    return true;
  } catch (const std::exception& e) {
    Utils::Println(e);
    return false;
  }
}

// Stores under the given extension in place of the usual one: "pic" with "png" becomes "pic.png".
// Read appends its own extension and so does not find such a file. The key is checked apart from
// the full name because an empty key would still give the valid name ".png".
void CacheStore::Write(const std::string& key, const std::vector<uint8_t>& data,
                       const std::string& extension) {
  const std::string name = key + "." + extension;
  if (!IsValidKey(key) || !IsValidKey(name)) {
    RefuseKey("Write", name);
    return;
  }
  try {
    auto file = CacheFile::OpenLocal(cacheDir + name, true);
    if (!file) throw IOException("Cannot open the cache file " + name);
    file->WriteAll(data);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void CacheStore::WriteUTF(const std::string& key, std::u16string_view text) {
  WriteUTF(key, TextUtils::ToUtf8(text));
}

// Stores the bare bytes, with no length prefix or terminator; the file length is the text length.
void CacheStore::WriteUTF(const std::string& key, std::string_view utf8) {
  Write(key, std::vector<uint8_t>(utf8.begin(), utf8.end()));
}

std::optional<std::u16string> CacheStore::ReadUTF(const std::string& key) {
  auto data = Read(key);
  if (!data) return std::nullopt;
  return TextUtils::FromUtf8(std::string(data->begin(), data->end()));
}

void CacheStore::WriteInt(const std::string& key, int32_t value) {
  WriteUTF(key, std::to_string(value));
}

// INT32_MIN stands for a missing record and for one that is not a number, so that value cannot be
// told apart when stored.
int32_t CacheStore::ReadInt(const std::string& key) {
  auto data = Read(key);
  if (!data) return INT32_MIN;
  return ParseInt(std::string(data->begin(), data->end())).value_or(INT32_MIN);
}

void CacheStore::WriteBoolean(const std::string& key, bool value) {
  Write(key, std::vector<uint8_t>{static_cast<uint8_t>(value ? 1 : 0)});
}

// A missing or empty record reads as false, and a first byte other than zero as true.
bool CacheStore::ReadBoolean(const std::string& key) {
  auto data = Read(key);
  return data && !data->empty() && (*data)[0] != 0;
}

std::unique_ptr<DataReader> CacheStore::CreateReader(const std::string& key) {
  auto data = Read(key);
  if (!data) return nullptr;
  return std::make_unique<DataReader>(std::move(*data));
}

void CacheStore::LogDamagedRecord(const std::string& key, size_t expectedLength, size_t foundLength) {
  Log::Warning("[Nuvero-IO] Bản ghi hỏng \"" + key + "\": cần " + std::to_string(expectedLength) +
               " bytes, có " + std::to_string(foundLength) + " bytes");
}

// Reads count 16-bit values, so a count of 2 expects 4 bytes. A different length is logged but
// does not stop the read, and surplus bytes are ignored. An exception on the way gives nullopt,
// not a partly filled list.
std::optional<std::vector<int16_t>> CacheStore::ReadShortRecord(const std::string& key, size_t count) {
  try {
    auto data = Read(key);
    if (!data) return std::nullopt;
    if (data->size() != count * 2) LogDamagedRecord(key, count * 2, data->size());
    auto reader = std::make_unique<DataReader>(std::move(*data));
    std::vector<int16_t> values(count);
    for (auto& value : values) value = reader->dis->ReadInt16();
    return values;
  } catch (const std::exception& e) {
    Utils::Println(e);
    return std::nullopt;
  }
}

CacheStore::KeyBindings CacheStore::ReadKeyBindings() {
  KeyBindings bindings = DefaultKeyBindings;
  // The stored list has exactly bindings.size() values, so the copy fits; without it the defaults
  // stay.
  if (auto stored = ReadShortRecord("arr_keys", bindings.size())) {
    std::copy(stored->begin(), stored->end(), bindings.begin());
  }
  return bindings;
}

Engine::Platform::Vector2Int CacheStore::ReadScreenSize() {
  auto stored = ReadShortRecord("arr_screen", 2);
  if (!stored) return {1280, 720};
  return {(*stored)[0], (*stored)[1]};
}

// A missing or empty record gives null without a log line, unlike the overload that takes bytes.
std::shared_ptr<GameImage> CacheStore::CreateImage(const std::string& key) {
  auto data = Read(key);
  if (!data || data->empty()) return nullptr;
  return GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(std::move(*data)));
}

std::shared_ptr<GameImage> CacheStore::CreateImage(const std::vector<uint8_t>& data) {
  auto image = GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(data));
  if (!image) Log::Error("[Nuvero-IO] Not a picture (" + std::to_string(data.size()) + " bytes)");
  return image;
}

std::shared_ptr<GameImage> CacheStore::CreateImage(int32_t width, int32_t height) {
  try {
    return GameImage::CreateImage(width, height);
  } catch (const std::exception& e) {
    Utils::Println(e);
    return nullptr;
  }
}

// Takes a file name with its extension, not a key: "arr_map_5.qorvex" rather than "arr_map_5". A
// file that is already gone is no error, since fs::remove then leaves ec clear.
void CacheStore::Delete(const std::string& fileName) {
  if (!IsValidKey(fileName)) {
    RefuseKey("Delete", fileName);
    return;
  }
  try {
    auto file = CacheFile::OpenLocal(cacheDir + fileName, false);
    if (!file) return;
    CacheFile::DeleteMemoryRecord(file->fileHandle);
    std::error_code ec;
    fs::remove(file->fileHandle, ec);
    if (ec) throw IOException("Cannot delete " + file->fileHandle + ": " + ec.message());
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

// Takes a full path and ignores errors, so one file that cannot be removed does not stop the loops
// that call it.
void CacheStore::TryDelete(const std::string& fullPath) {
  CacheFile::DeleteMemoryRecord(fullPath);
  std::error_code ec;
  fs::remove(fullPath, ec);
}

// Gathers the whole list first, so callers do not delete files while the folder is being walked.
// Subfolders are not entered. Stepping the iterator may throw despite ec, which both callers here
// catch.
std::vector<std::string> CacheStore::ListCacheFiles() {
  std::vector<std::string> files;
  auto dir = CacheFile::OpenLocal(cacheDir, false);
  if (!dir) return files;
  std::error_code ec;
  if (!fs::is_directory(dir->fileHandle, ec)) return files;
  for (const auto& entry : fs::directory_iterator(dir->fileHandle, ec)) {
    std::error_code typeError;
    if (entry.is_regular_file(typeError)) files.push_back(entry.path().string());
  }
  return files;
}

// Compares file names, not full paths; an empty prefix matches every cache file.
void CacheStore::DeleteStartsWith(const std::string& prefix) {
  try {
    for (const auto& path : ListCacheFiles()) {
      if (fs::path(path).filename().string().starts_with(prefix)) TryDelete(path);
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void CacheStore::DeleteAll() {
  auto& dataCenter = DataCenter::GetInstance();
  try {
    // Asked before the resets below change the DataCenter's state.
    if (DataCenter::HasFullData()) dataCenter.reloadAfterCacheClear = true;
    for (const auto& path : ListCacheFiles()) {
      const std::string name = fs::path(path).filename().string();
      bool keep = false;
      // "arr_keys" is not among the kept prefixes, so ReadKeyBindings gives the defaults after a
      // clear.
      for (const auto& prefix : PreservedCachePrefixes) keep = keep || name.starts_with(prefix);
      if (!keep) TryDelete(path);
    }
    DataCenter::connectAttempts = 0;
    dataCenter.typeArr = 0;
    dataCenter.dataVersion1 = 0;
    dataCenter.dataVersion2 = 0;
    dataCenter.dataVersion3 = 0;
    dataCenter.dataVersion4 = 0;
    if (const auto& clear = DataCenterHooks::Get().clearLogoutRequest) clear();
    DataCenter::fullDataState = 0;
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  // Stands outside the try block, so the restart screen is set even when clearing failed partway.
  if (const auto& create = DataCenterHooks::Get().createRestartScreen) dataCenter.SetScreen(create());
}

}  // namespace Nuvero::Game
