// Utils: file paths, whole-file reads and writes, digests, Base64 and the client restart.
#include <openssl/evp.h>

#include <array>
#include <mutex>
#include <unordered_map>

#include "core/AtomicFile.h"
#include "core/ClientFlow.h"
#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/StoryDialogPass.h"
#include "core/TextUtils.h"
#include "core/Utils.h"

namespace Nuvero::Game {

namespace {

std::mutex gPathsMutex;
std::unordered_map<std::string, std::string>& ResolvedFilePaths() {
  static std::unordered_map<std::string, std::string> paths;
  return paths;
}

// The memoised path of key, computing it outside the lock; the first stored value wins.
template <typename Compute>
std::string Memoised(const std::string& key, Compute compute) {
  {
    std::lock_guard lock(gPathsMutex);
    auto it = ResolvedFilePaths().find(key);
    if (it != ResolvedFilePaths().end()) return it->second;
  }
  std::string value = compute();
  std::lock_guard lock(gPathsMutex);
  return ResolvedFilePaths().emplace(key, std::move(value)).first->second;
}


}  // namespace

std::string Utils::GetInternalFile(const std::string& path) {
  return Memoised("internal" + path, [&path] {
    const bool mobile = GamePaths::IsMobilePlatform();
    std::string relative = path;
    if (path.find_first_of("/\\") != std::string::npos) {
      for (char& c : relative) {
        if (mobile && c == '\\') c = '/';
        if (!mobile && c == '/') c = '\\';
      }
    } else {
      relative = (mobile ? "resource/" : "resource\\") + path;
    }
    return GamePaths::Internal(relative);
  });
}

std::string Utils::GetLocalFile(const std::string& path) {
  return Memoised("local" + path, [&path] { return GamePaths::Local(path); });
}

void Utils::ResetForTests() {
  std::lock_guard lock(gPathsMutex);
  ResolvedFilePaths().clear();
}

std::optional<Utils::Bytes> Utils::Read(const std::string& path) {
  try {
    return AtomicFile::Read(GamePaths::ResolveInside(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int32_t Utils::ReadLength(const std::string& path) {
  const std::optional<Bytes> bytes = Read(path);
  return bytes ? static_cast<int32_t>(bytes->size()) : 0;
}

void Utils::Write(const std::string& path, const Bytes& data) {
  try {
    AtomicFile::Write(GamePaths::ResolveInside(path), data);
  } catch (const std::exception&) {
    // Best effort by design: callers have nothing to do about a failed write.
  }
}

void Utils::WriteOwnerOnly(const std::string& fullPath, const Bytes& data) {
  AtomicFile::Write(fullPath, data, true);
}

std::string Utils::Md5Hex(std::string_view utf8) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(utf8.data(), utf8.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
    throw InvalidOperationException("MD5 digest failed.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0F]);
  }
  return out;
}

std::string Utils::Md5Hex(std::u16string_view text) {
  return Md5Hex(TextUtils::ToUtf8(text));
}

namespace {
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Utils::Base64Encode(const Bytes& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (size_t i = 0; i < data.size(); i += 3) {
    const size_t n = std::min<size_t>(3, data.size() - i);
    uint32_t group = uint32_t{data[i]} << 16;
    if (n > 1) group |= uint32_t{data[i + 1]} << 8;
    if (n > 2) group |= data[i + 2];
    out.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
    out.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
    out.push_back(n > 1 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=');
    out.push_back(n > 2 ? kBase64Alphabet[group & 0x3F] : '=');
  }
  return out;
}

std::optional<Utils::Bytes> Utils::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int values[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<size_t>(k)];
      if (c == '=' && last && k >= 2) {
        values[k] = 0;
        ++padding;
        continue;
      }
      if (padding > 0) return std::nullopt;  // data after padding
      values[k] = Base64Value(c);
      if (values[k] < 0) return std::nullopt;
    }
    const uint32_t group = (uint32_t(values[0]) << 18) | (uint32_t(values[1]) << 12) |
                           (uint32_t(values[2]) << 6) | uint32_t(values[3]);
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(group));
  }
  return out;
}

void Utils::RestartClient() {
  try {
    if (auto* flow = ClientFlow::Installed()) flow->Restart();
  } catch (const std::exception& error) {
    // The restart screen stays current and the client keeps running.
    Println(error, "Client restart failed");
  }
}

namespace {

// The answer kept by the innermost story-dialog pass, when one lives.
bool storyPassActive = false;
bool storyPassShowing = false;

}  // namespace

bool Utils::IsStoryDialogShowing() {
  if (storyPassActive) return storyPassShowing;
  const auto* flow = ClientFlow::Installed();
  return flow != nullptr && flow->IsStoryDialogShowing();
}

StoryDialogPass::StoryDialogPass() : outerActive(storyPassActive), outerShowing(storyPassShowing) {
  storyPassShowing = Utils::IsStoryDialogShowing();
  storyPassActive = true;
}

StoryDialogPass::~StoryDialogPass() {
  storyPassActive = outerActive;
  storyPassShowing = outerShowing;
}

}  // namespace Nuvero::Game
