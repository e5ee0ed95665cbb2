/*
 * Turns the saved-account list and the pending re-login into cache records and back. Both writers
 * pass through one helper that fills a DataWriter and stores its bytes; both readers take the
 * fields in exactly the order the writers put them, because nothing in a record names a field.
 * User names are scrambled, and passwords are sealed with the key of the record that holds them. A
 * password found in the older form is still read, but only flagged through needsRewrite.
 */
#include "screens/AccountRecords.h"

#include <exception>

#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/SealedSecret.h"
#include "platform/Log.h"

namespace Nuvero::Game {

namespace {

std::u16string Scramble(const std::u16string& text) {
  return Utils::EncodeString(text).value_or(u"");
}

std::u16string Unscramble(const std::u16string& text) {
  return Utils::DecodeString(text).value_or(u"");
}

// Writes a record through `fill` and stores it under `key`; false when that failed (logged).
template <typename Fill>
bool SaveRecord(const char* key, Fill fill) {
  // Declared outside the try so that Close runs on the failure path too.
  DataWriter writer;
  bool saved = false;
  try {
    fill(writer);
    // An exception from fill skips TryWrite, so a half-filled buffer is not stored.
    saved = CacheStore::TryWrite(key, writer.ToByteArray());
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  writer.Close();
  return saved;
}

// What is left of a damaged saved-accounts record is kept; the rest is lost, and said so once.
void DropSavedAccounts(const std::string& reason) {
  Engine::Platform::Log::Warning(std::string("[Nuvero-IO] Bản ghi ") + AccountRecords::SavedAccountsKey +
                                 " hỏng, bỏ các tài khoản còn lại: " + reason);
}

}  // namespace

// The record argument must be the key of the record being written, since OpenPassword hands the
// same key back to SealedSecret.
std::u16string AccountRecords::SealPassword(const std::u16string& password, const char* record) {
  if (auto sealed = SealedSecret::Seal(password, record)) return *sealed;
  // Without a device key nothing is stored rather than the password in the clear.
  return u"";
}

// Sets legacy to true but does not clear it, so one flag can collect the answer over a whole list
// of accounts. A sealed password that does not open becomes empty text and leaves the flag alone.
std::u16string AccountRecords::OpenPassword(const std::u16string& stored, const char* record, bool& legacy) {
  if (SealedSecret::IsSealed(stored)) {
    if (auto opened = SealedSecret::Open(stored, record)) return *opened;
    Engine::Platform::Log::Warning(std::string("[Nuvero-IO] Bỏ mật khẩu đã lưu trong ") + record +
                                   ": không mở được (dữ liệu hỏng hoặc khóa thiết bị đã đổi).");
    return u"";
  }
  // Empty text is what SealPassword leaves when it cannot seal. Treating it as legacy would ask
  // for a rewrite on each load.
  if (stored.empty()) return u"";
  legacy = true;
  return Unscramble(stored);
}

AccountRecords::SavedAccounts AccountRecords::LoadSavedAccounts() {
  SavedAccounts result;
  auto reader = CacheStore::CreateReader(SavedAccountsKey);
  if (!reader) return result;
  try {
    const int16_t count = reader->dis->ReadInt16();
    for (int i = 0; i < count; ++i) {
      // With a count of 3 but data for 2, this stops at i = 2 and keeps the two accounts already
      // read.
      if (reader->dis->Available() <= 0) {
        DropSavedAccounts("báo " + std::to_string(count) + " tài khoản nhưng hết dữ liệu sau " +
                          std::to_string(i));
        break;
      }
      Account account;
      account[0] = Unscramble(reader->ReadUTF());
      account[1] = OpenPassword(reader->ReadUTF(), SavedAccountsKey, result.needsRewrite);
      // Added only after both strings were read, so an exception between them loses this account
      // but not the earlier ones.
      result.accounts.push_back(std::move(account));
    }
  } catch (const std::exception& error) {
    DropSavedAccounts(error.what());
  }
  reader->Close();
  return result;
}

bool AccountRecords::WriteSavedAccounts(const std::vector<Account>& accounts) {
  return SaveRecord(SavedAccountsKey, [&](DataWriter& writer) {
    writer.WriteShort(static_cast<int>(accounts.size()));
    for (const auto& account : accounts) {
      writer.WriteUTF(Scramble(account[0]));
      writer.WriteUTF(SealPassword(account[1], SavedAccountsKey));
    }
  });
}

std::optional<AccountRecords::Relogin> AccountRecords::ReadRelogin() {
  auto reader = CacheStore::CreateReader(ReloginKey);
  if (!reader) return std::nullopt;
  Relogin result;
  try {
    auto& info = result.info;
    info.username = Unscramble(reader->ReadUTF());
    info.password = OpenPassword(reader->ReadUTF(), ReloginKey, result.needsRewrite);
    info.charName = Unscramble(reader->ReadUTF());
    info.serverIp = TextUtils::ToUtf8(reader->ReadUTF());
    // The port comes back as a signed 16-bit number: 40000 is stored as -25536, and the cast makes
    // it 40000 again.
    info.serverPort = static_cast<uint16_t>(reader->dis->ReadInt16());
    info.autoTrainMapId = reader->dis->ReadInt32();
    info.autoTrainX = reader->dis->ReadInt32();
    info.autoTrainY = reader->dis->ReadInt32();
    result.flag = reader->dis->ReadInt16();
    // WriteRelogin ends its record at the flag, so its records leave serverName empty. The length
    // test keeps that shorter form from counting as damage.
    if (reader->dis->Available() >= 2 && reader->dis->ReadInt16() > 0) result.serverName = reader->ReadUTF();
  } catch (const std::exception& error) {
    Engine::Platform::Log::Warning(std::string("[Nuvero-IO] Bản ghi ") + ReloginKey +
                                   " hỏng, bỏ lần đăng nhập lại: " + error.what());
    reader->Close();
    // Unlike the account list, a partly read re-login is dropped whole.
    return std::nullopt;
  }
  reader->Close();
  return result;
}

// The order and widths of these writes must match ReadRelogin field by field.
bool AccountRecords::WriteRelogin(const RestartLoginInfo& info, int16_t flag) {
  return SaveRecord(ReloginKey, [&](DataWriter& writer) {
    writer.WriteUTF(Scramble(info.username));
    writer.WriteUTF(SealPassword(info.password, ReloginKey));
    writer.WriteUTF(Scramble(info.charName));
    writer.WriteUTF(TextUtils::FromUtf8(info.serverIp));
    writer.WriteShort(static_cast<int16_t>(info.serverPort));
    writer.WriteInt(info.autoTrainMapId);
    writer.WriteInt(info.autoTrainX);
    writer.WriteInt(info.autoTrainY);
    writer.WriteShort(flag);
  });
}

}  // namespace Nuvero::Game
