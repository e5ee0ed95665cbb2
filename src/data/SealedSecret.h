#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

// The stored form of the passwords kept on the device (saved accounts, the
// re-login record): AES-256-GCM under a random key that the client makes once
// and keeps owner-only outside the cache folder, so a cache wipe keeps it.
//
// Stored text: "gcm1:" + Base64(12-byte nonce | ciphertext of the UTF-8 text |
// 16-byte tag). The record name is the associated data, so a sealed text moved
// into another record does not open.
class SealedSecret {
 public:
  static constexpr std::u16string_view Prefix = u"gcm1:";
  static constexpr size_t KeySize = 32;
  static constexpr size_t NonceSize = 12;
  static constexpr size_t TagSize = 16;

  // The key file under the persistent root.
  static std::string KeyPath();

  // nullopt when the key cannot be made or kept (logged).
  static std::optional<std::u16string> Seal(std::u16string_view plain, std::string_view record);
  // nullopt for a text that is not sealed, was sealed under another key or record, or was changed.
  static std::optional<std::u16string> Open(std::u16string_view stored, std::string_view record);
  static bool IsSealed(std::u16string_view stored) { return stored.starts_with(Prefix); }

  // Forgets the key held in memory (tests; the file stays).
  static void ResetForTests();

 private:
  static const std::vector<uint8_t>* Key();
};

}  // namespace Nuvero::Game
