#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Engine::Platform {

// The read-only files packaged with the client (fonts and their metrics, the
// login background, fallback copies of game-data files, the activity schedule):
// plain files under <assets>/NuveroData/, read directly on any thread.
class BundledResources {
 public:
  static constexpr std::string_view Folder = "NuveroData/";

  // Raises FileNotFoundException "Missing bundled resource Resources/NuveroData/..." when missing.
  static std::vector<uint8_t> ReadBytes(std::string_view name);
  // ReadBytes as UTF-8 text (a byte-order mark stays, as U+FEFF).
  static std::u16string ReadText(std::string_view name);
  // nullopt for an empty name, a missing resource or any error.
  static std::optional<std::vector<uint8_t>> TryReadBytes(std::string_view name);

 private:
  static std::vector<uint8_t> Load(std::string_view name);
  static std::optional<std::vector<uint8_t>> TryLoad(std::string_view name);
};

}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {
using Engine::Platform::BundledResources;
}  // namespace Nuvero::Game
