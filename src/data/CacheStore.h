#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/Vector.h"

namespace Nuvero::Engine::Platform {
class ZipArchive;
}

namespace Nuvero::Game {

class DataReader;
class GameImage;

// The client's key/value store of byte arrays: one file per key in the cache folder under
// the persistent data root, with typed helpers, read fallbacks (internal copy, packaged
// resources, map download, local image folders), HTTP fetches and downloads, and the
// unpacking of image packs. Static; no operation throws to its caller.
class CacheStore {
 public:
  // The cache folder relative to the local root, with a trailing "/". Start-up sets
  // "quillorbe/1/" before the first access.
  static std::string cacheDir;
  // File-name prefixes that survive DeleteAll.
  static const std::vector<std::string> PreservedCachePrefixes;
  static constexpr int32_t DownloadChunkSize = 524288;
  // A download announced or grown past this is dropped (held in memory whole).
  static constexpr uint64_t MaxDownloadBytes = 64ull << 20;
  static constexpr const char* BrowserUserAgent =
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
      "Chrome/102.0.0.0 Safari/537.36";
  // Folders searched for "<family>/<id>.png" when an image key has no cached file.
  static std::vector<std::string> localImageFolders;

  // Largest entry and largest total a pack may unpack into the cache.
  static constexpr uint64_t MaxPackEntryBytes = 32ull << 20;
  static constexpr uint64_t MaxPackBytes = 512ull << 20;

  // A key names one file inside the cache folder: letters, digits, "_", "-" and "." only,
  // not empty, no "..".
  static bool IsValidKey(std::string_view key);

  // Store.
  static std::optional<std::vector<uint8_t>> Read(const std::string& key);
  // A big-endian reader over the key's bytes; nullptr when Read gives nothing.
  static std::unique_ptr<DataReader> CreateReader(const std::string& key);
  static void Write(const std::string& key, const std::vector<uint8_t>& data);
  // Write, telling whether the file was written (the failure is logged).
  static bool TryWrite(const std::string& key, const std::vector<uint8_t>& data);
  static void Write(const std::string& key, const std::vector<uint8_t>& data, const std::string& extension);

  // Typed accessors: UTF-8 text without length, decimal text, one byte 1 or 0.
  static void WriteUTF(const std::string& key, std::u16string_view text);
  static void WriteUTF(const std::string& key, std::string_view utf8);
  static std::optional<std::u16string> ReadUTF(const std::string& key);
  static void WriteInt(const std::string& key, int32_t value);
  // INT32_MIN when the key has no data or its text is not a number.
  static int32_t ReadInt(const std::string& key);
  static void WriteBoolean(const std::string& key, bool value);
  static bool ReadBoolean(const std::string& key);

  // Records: ten big-endian key codes under "arr_keys"; window width and height under
  // "arr_screen". Defaults when missing.
  // Skill slots 1 to 5, up, down, left, right, action.
  using KeyBindings = std::array<int16_t, 10>;
  static KeyBindings ReadKeyBindings();
  static Engine::Platform::Vector2Int ReadScreenSize();
  static constexpr KeyBindings DefaultKeyBindings = {8, 9, 10, 11, 12, 19, 20, 21, 22, 34};

  // Images: from a key's bytes (none when missing or undecodable), from bytes (none, logged,
  // when they are no picture), or a blank size-only image.
  static std::shared_ptr<GameImage> CreateImage(const std::string& key);
  static std::shared_ptr<GameImage> CreateImage(const std::vector<uint8_t>& data);
  static std::shared_ptr<GameImage> CreateImage(int32_t width, int32_t height);

  // Deletion. `fileName` is a file inside the cache folder, extension included.
  static void Delete(const std::string& fileName);
  static void TryDelete(const std::string& fullPath);
  static std::vector<std::string> ListCacheFiles();
  static void DeleteStartsWith(const std::string& prefix);
  // Clears the cache except the preserved records and restarts the pre-game flow.
  static void DeleteAll();

  // HTTP. All block the calling thread.
  static Engine::Platform::HttpRequest CreateRequest(const std::string& url, int32_t connectTimeout,
                                                     int32_t readTimeout);
  // The body as text, every line followed by CR LF. Throws on failure.
  static std::u16string ReadAllLines(const Engine::Platform::HttpRequest& request);
  // "" on any failure.
  static std::u16string FetchText(const std::string& url);
  // Up to max(1, attempt) tries; nullopt when every try failed or gave an empty text.
  static std::optional<std::u16string> FetchTextRetrying(const std::string& url, int32_t attempt);
  static std::optional<std::vector<uint8_t>> Download(const std::string& url);
  static std::optional<std::vector<uint8_t>> DownloadWithMoreRetries(const std::string& url);
  // One download whose state lives in the arguments across attempts: the received bytes,
  // the bytes to put in front of the result, the count received and the attempts made.
  static std::optional<std::vector<uint8_t>> DownloadWithResume(const std::string& url,
                                                                std::optional<std::vector<uint8_t>>& buffer,
                                                                const std::vector<uint8_t>* earlierChunk,
                                                                int32_t& bytesRead, int32_t& attempts,
                                                                int32_t maxAttempts);

  // Image packs (ZIP) held in memory: each image entry becomes one cache key.
  static void ExtractZipToCache(const std::vector<uint8_t>& zipData, bool replaceLoadedIcons);
  // Unpacks one entry; throws when it cannot. `packBytes` counts what the pack unpacked so far.
  static void ExtractZipEntry(const Engine::Platform::ZipArchive& archive, uint64_t index,
                              bool replaceLoadedIcons, uint64_t& packBytes);
  // The cache key of a pack entry path ("iconClient/123.png" gives "client_icon_123").
  static std::string ZipEntryKey(const std::string& entryPath);
  // Keys a pack may write: the image families client_icon_N, char_icon_N, tree_N, c_N,
  // mapmini_N, mapsmall_N, mapscale_N and font_N.
  static bool IsPackImageKey(std::string_view key);
  // One warning line for a stored record of the wrong length, before its reader
  // falls back to what it does with such a record.
  static void LogDamagedRecord(const std::string& key, size_t expectedLength, size_t foundLength);

 private:
  static std::string LocalPath(const std::string& key);
  static std::string InternalPath(const std::string& key);
  static std::optional<std::vector<uint8_t>> ReadFallbacks(const std::string& key);
  static std::optional<std::vector<uint8_t>> ReadImageFallback(const std::string& key);
  static std::optional<std::vector<uint8_t>> Unwrap(const std::string& key, std::vector<uint8_t> data);
  // The size and checksum test of a cached picture (as Unwrap gives it): not empty, and
  // whole when it is a PNG or a JPEG.
  static bool IsWholeCachedPicture(const std::vector<uint8_t>& picture);
  // `count` big-endian shorts; a short record reads its missing values as 0. nullopt when
  // the key has no data or reading failed (logged).
  static std::optional<std::vector<int16_t>> ReadShortRecord(const std::string& key, size_t count);
};

}  // namespace Nuvero::Game
