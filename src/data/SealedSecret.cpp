/*
 * Seals and opens short texts with AES-256-GCM under one device key. Seal and Open both get the
 * key from Key, which keeps it in memory after reading it from the key file or creating it. The
 * same record name has to be given to both calls, since it is authenticated with the text but not
 * stored in it. Failures come back as nullopt, without saying which step failed.
 */
#include "data/SealedSecret.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

#include "core/AtomicFile.h"
#include "core/GamePaths.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "platform/Log.h"

namespace Nuvero::Game {

namespace {

std::mutex gKeyMutex;
// Guarded by gKeyMutex. Key hands out a pointer into this value that is used after the lock is
// released, so ResetForTests must not run during a Seal or Open.
std::optional<std::vector<uint8_t>> gKey;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every return path, including the early ones after a failed
// cipher call.
CipherContext NewContext() {
  return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

int Length(size_t size) {
  return static_cast<int>(size);
}

}  // namespace

std::string SealedSecret::KeyPath() {
  return Engine::Platform::GamePaths::Local("keys/device-secret.key");
}

void SealedSecret::ResetForTests() {
  std::lock_guard lock(gKeyMutex);
  gKey.reset();
}

const std::vector<uint8_t>* SealedSecret::Key() {
  std::lock_guard lock(gKeyMutex);
  if (gKey) return &*gKey;
  const std::string path = KeyPath();
  // The limit is one byte above KeySize, so a longer file cut at that limit still fails the exact
  // size test below.
  auto existing = AtomicFile::Read(path, KeySize + 1);
  if (existing && existing->size() == KeySize) {
    gKey = std::move(*existing);
    return &*gKey;
  }
  // Passwords sealed with the old key can no longer be opened.
  if (existing)
    Engine::Platform::Log::Warning("[Nuvero-IO] Khóa thiết bị hỏng (" + std::to_string(existing->size()) +
                                   " bytes): tạo khóa mới, mật khẩu đã lưu bị bỏ.");
  std::vector<uint8_t> fresh(KeySize);
  if (RAND_bytes(fresh.data(), Length(fresh.size())) != 1) {
    Engine::Platform::Log::Error("[Nuvero-IO] Không tạo được khóa thiết bị");
    return nullptr;
  }
  try {
    // The key is written before it is kept in memory. If the write fails, nothing gets sealed
    // under a key that would be gone after a restart.
    AtomicFile::Write(path, fresh, true);
  } catch (const std::exception& error) {
    Utils::Println(error, "device key");
    return nullptr;
  }
  gKey = std::move(fresh);
  return &*gKey;
}

std::optional<std::u16string> SealedSecret::Seal(std::u16string_view plain, std::string_view record) {
  const auto* key = Key();
  if (!key) return std::nullopt;
  const std::string text = TextUtils::ToUtf8(plain);
  // One buffer holds nonce, ciphertext and tag. GCM does not pad, so a 3-byte text needs 12 + 3 +
  // 16 = 31 bytes.
  std::vector<uint8_t> out(NonceSize + text.size() + TagSize);
  // Each call draws a new nonce, because GCM loses its protection when a nonce repeats under the
  // same key.
  if (RAND_bytes(out.data(), Length(NonceSize)) != 1) return std::nullopt;
  auto ctx = NewContext();
  int written = 0;
  // The order matters: the nonce length is set before key and nonce are loaded, the record goes in
  // with a null output as associated data, then the text, and the tag can be read only after the
  // final call.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, Length(NonceSize), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), out.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &written, reinterpret_cast<const uint8_t*>(record.data()),
                        Length(record.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data() + NonceSize, &written,
                        reinterpret_cast<const uint8_t*>(text.data()), Length(text.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + NonceSize + written, &written) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, Length(TagSize),
                          out.data() + NonceSize + text.size()) != 1) {
    return std::nullopt;
  }
  return std::u16string(Prefix) + TextUtils::FromUtf8(Utils::Base64Encode(out));
}

std::optional<std::u16string> SealedSecret::Open(std::u16string_view stored, std::string_view record) {
  if (!IsSealed(stored)) return std::nullopt;
  const auto bytes = Utils::Base64Decode(TextUtils::ToUtf8(stored.substr(Prefix.size())));
  // Exactly nonce plus tag, 28 bytes, is accepted: that is a sealed empty text.
  if (!bytes || bytes->size() < NonceSize + TagSize) return std::nullopt;
  const auto* key = Key();
  if (!key) return std::nullopt;
  const size_t cipherSize = bytes->size() - NonceSize - TagSize;
  // The tag is copied because the OpenSSL control call takes a non-const pointer while the decoded
  // bytes are const.
  std::vector<uint8_t> tag(bytes->end() - TagSize, bytes->end());
  std::string plain(cipherSize, '\0');
  auto ctx = NewContext();
  int written = 0;
  // The final call checks the tag, so the decrypted bytes are unverified until it succeeds and are
  // dropped if it fails.
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, Length(NonceSize), nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), bytes->data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &written, reinterpret_cast<const uint8_t*>(record.data()),
                        Length(record.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()), &written,
                        bytes->data() + NonceSize, Length(cipherSize)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, Length(TagSize), tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()) + written, &written) != 1) {
    return std::nullopt;
  }
  return TextUtils::FromUtf8(plain);
}

}  // namespace Nuvero::Game
