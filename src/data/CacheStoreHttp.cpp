// The HTTP side of the cache store: text fetches, downloads with retries, image packs.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

#include "core/Errors.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/DownloadTraffic.h"
#include "platform/Log.h"
#include "platform/ZipArchive.h"

namespace Nuvero::Game {

using Engine::Platform::HttpClient;
using Engine::Platform::HttpError;
using Engine::Platform::HttpRequest;
using Engine::Platform::Log;
using Engine::Platform::MainThread;
using Engine::Platform::ZipArchive;

namespace {

// Works in 64 bits and caps the result, so a large timeout saturates instead of overflowing: 3000
// gives 6000, 1500000000 gives 2147483647.
int32_t Doubled(int32_t ms) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{ms} * 2, INT32_MAX));
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty match is found at every position and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Empty text is refused, so a key such as "tree_" with no number does not pass for an image key.
bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The loaded icon family a pack key replaces, or none.
RememberingMap<int16_t, std::shared_ptr<GameImage>>* IconFamily(const std::string& key) {
  // The hook may be unset; nullptr then tells the caller that there is no loaded icon to drop.
  const auto& family = DataCenterHooks::Get().iconFamily;
  return family ? family(key) : nullptr;
}

}  // namespace

HttpRequest CacheStore::CreateRequest(const std::string& url, int32_t connectTimeout, int32_t readTimeout) {
  HttpRequest request;
  request.url = url;
  request.connectTimeoutMs = connectTimeout;
  request.readTimeoutMs = readTimeout;
  request.userAgent = BrowserUserAgent;
  request.followRedirects = true;
  return request;
}

std::u16string CacheStore::ReadAllLines(const HttpRequest& request) {
  auto response = HttpClient::Current()->Send(request);
  std::string body;
  std::vector<uint8_t> chunk(64 * 1024);
  while (size_t n = response->Read(chunk.data(), chunk.size())) body.append(chunk.begin(), chunk.begin() + n);
  // Decoded only once the whole body is there, because a chunk may end in the middle of a
  // multi-byte character.
  std::u16string text = TextUtils::FromUtf8(body);
  if (!text.empty() && text.front() == u'\uFEFF') text.erase(0, 1);

  // Every line, whatever it ended with, followed by CR LF.
  std::u16string lines;
  lines.reserve(text.size() + text.size() / 16);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    // A last line without an ending still gets one: "a\nb" becomes "a\r\nb\r\n", while an empty
    // body stays empty.
    if (end == std::u16string::npos) end = text.size();
    lines.append(text, start, end - start).append(u"\r\n");
    // CR LF is stepped over as one ending; otherwise "a\r\nb" would yield an empty line between
    // "a" and "b".
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    start = end + 1;
  }
  return lines;
}

// One try with fixed 3-second timeouts and no log line. An empty body and a failure look the same
// to the caller.
std::u16string CacheStore::FetchText(const std::string& url) {
  try {
    return ReadAllLines(CreateRequest(url, 3000, 3000));
  } catch (const std::exception&) {
    return u"";
  }
}

std::optional<std::u16string> CacheStore::FetchTextRetrying(const std::string& url, int32_t attempt) {
  const int32_t tries = std::max(1, attempt);
  for (int32_t i = 0; i < tries; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::u16string text;
    try {
      const int32_t t = Utils::timeOut;
      text = ReadAllLines(CreateRequest(url, t, Doubled(t)));
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
    // After an exception the text is still empty, so a failed request and an empty answer both
    // lead to the next try.
    if (!text.empty()) return text;
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> CacheStore::Download(const std::string& url) {
  std::optional<std::vector<uint8_t>> buffer;
  int32_t bytesRead = 0;
  int32_t attempts = 0;
  // DownloadWithResume gives up once the attempts made exceed this limit, so 2 allows up to three
  // requests, and the 4 of DownloadWithMoreRetries up to five.
  return DownloadWithResume(url, buffer, nullptr, bytesRead, attempts, 2);
}

std::optional<std::vector<uint8_t>> CacheStore::DownloadWithMoreRetries(const std::string& url) {
  std::optional<std::vector<uint8_t>> buffer;
  int32_t bytesRead = 0;
  int32_t attempts = 0;
  return DownloadWithResume(url, buffer, nullptr, bytesRead, attempts, 4);
}

std::optional<std::vector<uint8_t>> CacheStore::DownloadWithResume(
    const std::string& url, std::optional<std::vector<uint8_t>>& buffer,
    const std::vector<uint8_t>* earlierChunk, int32_t& bytesRead, int32_t& attempts, int32_t maxAttempts) {
  // Without a data site the addresses are bare paths ("img/zoom4/..."): nothing to ask for.
  if (url.find("://") == std::string::npos) return std::nullopt;
  for (;;) {
    // Changes only the local copy of the limit; with 1, a request that fails before its body
    // starts is repeated once at most.
    if (DataCenter::isReviewMode) maxAttempts = 1;
    const std::string target = Utils::NormalizeImageUrl(url);
    attempts += 1;
    bool receiving = false;
    try {
      const int32_t t = Utils::timeOut;
      HttpRequest request = CreateRequest(target, t, Doubled(t));
      if (bytesRead >= 1) request.rangeFrom = bytesRead;
      auto response = HttpClient::Current()->Send(request);
      // Marks the point after which a failure ends the call. `buffer` and `bytesRead` keep what
      // arrived, so a caller passing the same arguments again continues from there.
      receiving = true;
      if (!buffer) buffer.emplace();
      // 206 is the HTTP status for partial content; only then do the new bytes continue those in
      // `buffer`.
      if (request.rangeFrom > 0 && response->Status() != 206) {
        // The server sent the whole file instead of the rest: start over rather than
        // append it to the part already received.
        buffer->clear();
        bytesRead = 0;
      }
      const int64_t announced = response->ContentLength();
      // Compares with the room left rather than adding the two sizes, which could not overflow
      // this way. With 60 MiB already held, an announced rest of 5 MiB is dropped, as only 4 MiB
      // remain.
      if (announced > 0 && static_cast<uint64_t>(announced) >
                               MaxDownloadBytes - std::min<uint64_t>(bytesRead, MaxDownloadBytes))
        throw IOException("Download too large (" + std::to_string(announced) +
                          " bytes announced): " + target);
      std::vector<uint8_t> chunk(DownloadChunkSize);
      while (size_t n = response->Read(chunk.data(), chunk.size())) {
        // Tested again per chunk, before appending, because the length may be unannounced or
        // differ from what really arrives.
        if (n > MaxDownloadBytes - std::min<uint64_t>(bytesRead, MaxDownloadBytes))
          throw IOException("Download too large (over " + std::to_string(MaxDownloadBytes) +
                            " bytes): " + target);
        DownloadTraffic::Count(static_cast<int32_t>(n));
        buffer->insert(buffer->end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
        // Must grow in step with `buffer`, since it is the offset the next range request starts
        // from.
        bytesRead += static_cast<int32_t>(n);
      }
      // The bytes are moved out while `bytesRead` keeps its count, so both need resetting before
      // the same variables serve another download.
      if (!earlierChunk) return std::move(*buffer);
      std::vector<uint8_t> result;
      result.reserve(earlierChunk->size() + buffer->size());
      result.insert(result.end(), earlierChunk->begin(), earlierChunk->end());
      result.insert(result.end(), buffer->begin(), buffer->end());
      return result;
    } catch (const HttpError& e) {
      if (e.Status() != 404) Utils::Println(e);
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
    // A body that broke off is not fetched again; a failure before it is, while allowed.
    if (receiving || attempts > maxAttempts || !Utils::HaveNetwork()) return std::nullopt;
  }
}

// The replacements apply anywhere in the path: "iconTree/7.png" turns into "tree/7.png",
// "tree_7.png" and then "tree_7". A deeper path such as "a/iconTree/7.png" gives "a_tree_7", which
// IsPackImageKey refuses.
std::string CacheStore::ZipEntryKey(const std::string& entryPath) {
  std::string key = entryPath;
  ReplaceAll(key, "bitmapC", "c");
  ReplaceAll(key, "iconTree", "tree");
  ReplaceAll(key, "iconChar", "char_icon");
  ReplaceAll(key, "iconClient", "client_icon");
  ReplaceAll(key, "/", "_");
  ReplaceAll(key, ".png", "");
  ReplaceAll(key, ".qorvex", "");
  return key;
}

bool CacheStore::IsPackImageKey(std::string_view key) {
  for (std::string_view family :
       {"client_icon_", "char_icon_", "tree_", "c_", "mapmini_", "mapsmall_", "mapscale_", "font_"}) {
    if (key.starts_with(family) && IsDigits(key.substr(family.size()))) return true;
  }
  return false;
}

void CacheStore::ExtractZipToCache(const std::vector<uint8_t>& zipData, bool replaceLoadedIcons) {
  try {
    ZipArchive archive(zipData);
    // Runs across all entries, so the total limit holds for the pack as a whole.
    uint64_t packBytes = 0;
    const uint64_t count = archive.EntryCount();
    for (uint64_t i = 0; i < count; ++i) {
      try {
        ExtractZipEntry(archive, i, replaceLoadedIcons, packBytes);
      } catch (const std::exception&) {
        // A bad entry is skipped; the others still go in.
      }
    }
  } catch (const std::exception&) {
    // Not a readable archive: what was unpacked stays.
  }
}

void CacheStore::ExtractZipEntry(const ZipArchive& archive, uint64_t index, bool replaceLoadedIcons,
                                 uint64_t& packBytes) {
  const ZipArchive::Entry entry = archive.EntryAt(index);
  if (entry.isDirectory) return;
  const std::string key = ZipEntryKey(entry.name);
  if (!IsPackImageKey(key)) {
    Log::Warning("[Nuvero-IO] Bỏ qua tệp trong gói: \"" + entry.name + "\"");
    return;
  }
  // The smaller of the entry limit and what the pack has left: after 500 MiB an entry may take 12
  // MiB, not 32. The inner min keeps the unsigned subtraction from wrapping.
  const uint64_t budget = std::min(MaxPackEntryBytes, MaxPackBytes - std::min(packBytes, MaxPackBytes));
  if (entry.size > budget) {
    Log::Warning("[Nuvero-IO] Tệp trong gói quá lớn: \"" + entry.name + "\"");
    throw IOException("Pack entry too large: " + entry.name);
  }
  std::vector<uint8_t> content = archive.Read(index, DownloadChunkSize, budget);
  // An empty entry writes nothing, so a file already cached under that key is kept.
  if (content.empty()) return;
  packBytes += content.size();
  // Written before the loaded icon is dropped below, so that a redraw finds the new bytes.
  Write(key, content);

  if (!replaceLoadedIcons) return;
  auto* family = IconFamily(key);
  if (!family) return;
  const std::string idText = key.substr(key.rfind('_') + 1);
  int16_t id = 0;
  auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
  // A number beyond 32767, such as "40000", ends here. The file is already written by then; only
  // the refresh of the loaded icon is left out.
  if (ec != std::errc() || ptr != idText.data() + idText.size())
    throw InvalidDataException("No icon id: " + key);
  // The icon maps belong to the main thread; the next drawing loads the new file.
  MainThread::Post([family, id] {
    // Looked up when the task runs, as the map may have changed since posting. `family` is a raw
    // pointer, so the map has to outlive the task.
    auto it = family->find(id);
    if (it != family->end() && it->second) family->erase(it);
  });
}

}  // namespace Nuvero::Game
