/*
 * Works out the local, internal, temporary and external root folders and joins relative paths onto
 * them. Initialize computes the roots on the main thread from the platform, the overrides and the
 * environment, and stores them under a lock; the root getters call EnsureInitialized and return
 * copies. Platform and overrides must therefore be set before the first such getter, as later
 * changes do not reach stored roots. Joining goes through Combine, which unifies separators and
 * refuses parent segments.
 */
#include "core/GamePaths.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "core/Errors.h"
#include "core/MainThread.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = '/';

struct Roots {
  std::string local, temporary, internal, external;
};

std::mutex gInitializationLock;  // guards gRoots and the overrides
Roots gRoots;
std::atomic<bool> gInitialized{false};
std::atomic<GamePaths::Platform> gPlatform{GamePaths::Platform::Android};
std::string gAssetsOverride;

std::string& Override() {
  static std::string dir;
  return dir;
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return (value != nullptr && *value != '\0') ? std::string(value) : fallback;
}

std::string Home() {
  return EnvOr("HOME", "");
}

// An XDG base directory + "/nuvero"; without HOME, under the system's temporary folder.
std::string XdgFolder(const char* variable, const char* homeRelative) {
  // With HOME=/home/u and XDG_DATA_HOME unset, the data folder becomes
  // /home/u/.local/share/nuvero.
  const std::string home = Home();
  std::string base = EnvOr(variable, home.empty() ? std::string() : home + "/" + homeRelative);
  if (base.empty()) base = (fs::temp_directory_path() / "nuvero-home").string();
  return base + "/nuvero";
}

std::string PersistentFolder() {
  // An override of /tmp/t gives /tmp/t/data here and /tmp/t/cache for the temporary folder,
  // bypassing the XDG variables.
  if (!Override().empty()) return (fs::path(Override()) / "data").string();
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string TemporaryFolder() {
  if (!Override().empty()) return (fs::path(Override()) / "cache").string();
  return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::string ExecutableFolder() {
  std::error_code error;
  // On Linux this link points to the running binary; if it cannot be read, the current directory
  // is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error).string() : exe.parent_path().string();
}

[[noreturn]] void Refuse(std::string_view path, const char* why) {
  const std::string message = "Path refused (" + std::string(why) + "): " + std::string(path);
  Log::Error(message);
  throw Game::ArgumentException(message);
}

}  // namespace

void GamePaths::SetPlatform(Platform platform) {
  gPlatform.store(platform);
}
GamePaths::Platform GamePaths::CurrentPlatform() {
  return gPlatform.load();
}

void GamePaths::SetRootOverride(const std::string& dir) {
  Override() = dir;
}
const std::string& GamePaths::RootOverride() {
  return Override();
}

void GamePaths::SetAssetsRootOverride(const std::string& dir) {
  std::lock_guard lock(gInitializationLock);
  gAssetsOverride = dir;
}

// The override wins over NUVERO_ASSETS, which wins over the assets folder beside the executable.
// This is evaluated afresh on each call, whereas InternalRoot keeps what Initialize stored.
std::string GamePaths::AssetsRoot() {
  {
    std::lock_guard lock(gInitializationLock);
    if (!gAssetsOverride.empty()) return gAssetsOverride;
  }
  const std::string fromEnvironment = EnvOr("NUVERO_ASSETS", "");
  if (!fromEnvironment.empty()) return fromEnvironment;
  return (fs::path(ExecutableFolder()) / "assets").string();
}

void GamePaths::Initialize() {
  if (!MainThread::IsMainThread())
    throw Game::InvalidOperationException("GamePaths.Initialize must be called on the Corvel main thread.");
  const std::string persistent = PersistentFolder();
  Roots roots;
  roots.local = fs::absolute(persistent).string();
  roots.temporary = TemporaryFolder();
  // Android keeps streaming data under the persistent folder; the other platforms find it under
  // the assets folder.
  if (CurrentPlatform() == Platform::Android)
    roots.internal = (fs::path(persistent) / DefaultStreamingDataFolder).string();
  else
    roots.internal = fs::absolute(fs::path(AssetsRoot()) / DefaultStreamingDataFolder).string();
  roots.external = WithTrailingSeparator(ResolveExternalStorage(persistent));
  // Locked only now because AssetsRoot takes the same non-recursive mutex; locking earlier would
  // deadlock.
  std::lock_guard lock(gInitializationLock);
  gRoots = std::move(roots);
  // Set after the roots are in place, so a thread that sees true finds them filled.
  gInitialized.store(true, std::memory_order_release);
}

bool GamePaths::IsInitialized() {
  return gInitialized.load(std::memory_order_acquire);
}

void GamePaths::EnsureInitialized() {
  if (IsInitialized()) return;
  if (MainThread::IsMainThread()) {
    Initialize();
    return;
  }
  // Another thread cannot initialize by itself, since Initialize insists on the main thread.
  throw Game::InvalidOperationException(
      "GamePaths is not initialized; call GamePaths.Initialize on the main thread first.");
}

std::string GamePaths::LocalRoot() {
  EnsureInitialized();
  std::lock_guard lock(gInitializationLock);
  // Returned by value, so the caller's string does not depend on the lock or a later Initialize.
  return gRoots.local;
}

std::string GamePaths::InternalRoot() {
  EnsureInitialized();
  std::lock_guard lock(gInitializationLock);
  return gRoots.internal;
}

std::string GamePaths::TemporaryRoot() {
  EnsureInitialized();
  std::lock_guard lock(gInitializationLock);
  return gRoots.temporary;
}

std::string GamePaths::ExternalStoragePath() {
  EnsureInitialized();
  std::lock_guard lock(gInitializationLock);
  return gRoots.external;
}

std::string GamePaths::Local(std::string_view relativePath) {
  return Combine(LocalRoot(), relativePath);
}

std::string GamePaths::Internal(std::string_view relativePath) {
  return Combine(InternalRoot(), relativePath);
}

std::string GamePaths::Resolve(std::string_view path) {
  // A rooted path is returned as given, without Combine's checks; ResolveInside refuses it
  // instead.
  if (IsPathRooted(path)) return std::string(path);
  return Combine(InternalRoot(), path);
}

std::string GamePaths::ResolveInside(std::string_view path) {
  const std::string normalized = NormalizeSeparators(path);
  // Checked after normalizing, so a leading backslash counts as rooted too. Combine would
  // otherwise strip it and accept the path.
  if (!normalized.empty() && normalized[0] == kSeparator) Refuse(path, "rooted");
  return Combine(InternalRoot(), normalized);
}

std::string GamePaths::Combine(std::string_view root, std::string_view relativePath) {
  if (relativePath.empty()) return std::string(root);
  std::string relative = NormalizeSeparators(relativePath);
  if (HasParentSegment(relative)) Refuse(relativePath, "parent segment");
  // Leading separators are dropped before joining: root /data with \a/b gives /data/a/b. A path of
  // separators alone leaves just the root and its separator.
  const size_t first = relative.find_first_not_of(kSeparator);
  relative.erase(0, first == std::string::npos ? relative.size() : first);
  if (root.empty()) return relative;
  std::string joined(root);
  if (joined.back() != kSeparator) joined.push_back(kSeparator);
  return joined + relative;
}

std::string GamePaths::NormalizeSeparators(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = kSeparator;
  return out;
}

// Compares whole segments: a/../b matches, while a..b does not.
bool GamePaths::HasParentSegment(std::string_view path) {
  const std::string normalized = NormalizeSeparators(path);
  size_t start = 0;
  // The bound includes size() so that a trailing segment, even an empty one, is visited; start
  // then becomes size() + 1 and the loop ends.
  while (start <= normalized.size()) {
    size_t end = normalized.find(kSeparator, start);
    if (end == std::string::npos) end = normalized.size();
    if (normalized.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

bool GamePaths::IsPathRooted(std::string_view path) {
  return !path.empty() && path[0] == kSeparator;
}

std::string GamePaths::ResolveExternalStorage(const std::string& persistent) {
  switch (CurrentPlatform()) {
    case Platform::Desktop: {
      const std::string profile = Home();
      return profile.empty() ? persistent : profile;
    }
    case Platform::OtherPhone:
      return persistent;
    case Platform::Android: {
      const std::string external = AndroidExternalStorageDirectory();
      return external.empty() ? persistent : external;
    }
  }
  return persistent;
}

std::string GamePaths::WithTrailingSeparator(std::string path) {
  if (path.empty() || path.back() == kSeparator) return path;
  path.push_back(kSeparator);
  return path;
}

// A Linux host has no external storage: the persistent folder stands in for it.
std::string GamePaths::AndroidExternalStorageDirectory() {
  return {};
}

// Leaves the root override in place; the assets override, the roots and the platform go back to
// their defaults.
void GamePaths::ResetForTests() {
  std::lock_guard lock(gInitializationLock);
  gInitialized.store(false, std::memory_order_release);
  gRoots = Roots{};
  gAssetsOverride.clear();
  gPlatform.store(Platform::Android);
}

}  // namespace Nuvero::Engine::Platform
