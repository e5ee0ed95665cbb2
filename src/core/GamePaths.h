#pragma once

#include <string>
#include <string_view>

namespace Nuvero::Engine::Platform {

// The storage roots of the client and every file path built from them:
// persistent data (LocalRoot), temporary files, the game's internal data folder
// and the external storage root. Nothing else asks the system for a folder.
//
// On Linux the roots follow the XDG base directories ($XDG_DATA_HOME/nuvero,
// $XDG_CACHE_HOME/nuvero); --data-dir puts all of them under one folder.
// Packaged read-only files live under assets/, next to the executable or in
// $NUVERO_ASSETS.
class GamePaths {
 public:
  static constexpr std::string_view DefaultStreamingDataFolder = "GameData";

  // Which kind of device the roots are laid out for. This build is the phone
  // build (Android); the desktop layout is kept and tested.
  enum class Platform { Android, Desktop, OtherPhone };
  static void SetPlatform(Platform platform);
  static Platform CurrentPlatform();
  static bool IsMobilePlatform() { return CurrentPlatform() != Platform::Desktop; }

  // Called by the executable before start-up: --data-dir puts every root under
  // this folder (tests run in a temporary one). Empty: the XDG base directories.
  static void SetRootOverride(const std::string& dir);
  static const std::string& RootOverride();

  // The folder of packaged files: $NUVERO_ASSETS, else assets/ next to the
  // executable. A non-empty override (tests) wins over both.
  static void SetAssetsRootOverride(const std::string& dir);
  static std::string AssetsRoot();

  // Main thread only; computes the four roots (again on every call).
  static void Initialize();
  static bool IsInitialized();

  static std::string LocalRoot();
  static std::string InternalRoot();
  static std::string TemporaryRoot();
  // Always ends with a separator.
  static std::string ExternalStoragePath();

  static std::string Local(std::string_view relativePath);
  static std::string Internal(std::string_view relativePath);
  // A rooted path as it is (paths the client itself names); anything else under InternalRoot.
  static std::string Resolve(std::string_view path);
  // For paths built from data (folder and file names from the server or files):
  // a rooted path or a ".." segment is refused (logged, ArgumentException);
  // anything else goes under InternalRoot.
  static std::string ResolveInside(std::string_view path);

  // root joined with relativePath, whose separators are normalised and leading
  // separators dropped (so the result stays under root). A ".." segment is
  // refused: logged and thrown as ArgumentException.
  static std::string Combine(std::string_view root, std::string_view relativePath);
  static std::string NormalizeSeparators(std::string_view path);
  static bool IsPathRooted(std::string_view path);
  // True when a segment of the path (either separator) is "..".
  static bool HasParentSegment(std::string_view path);

  // Back to not initialised, Android layout, no assets override (tests).
  static void ResetForTests();

 private:
  static void EnsureInitialized();
  static std::string ResolveExternalStorage(const std::string& persistent);
  static std::string WithTrailingSeparator(std::string path);
  static std::string AndroidExternalStorageDirectory();
};

}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {
using Engine::Platform::GamePaths;
}  // namespace Nuvero::Game
