#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class LoginPCScreen;

// A pending automatic re-login, read from the re-login record.
class RestartLoginInfo {
 public:
  explicit RestartLoginInfo(LoginPCScreen* owner = nullptr) : screen(owner) {}

  std::u16string username;
  std::u16string password;
  std::u16string charName;
  int32_t autoTrainMapId = -1;
  int32_t autoTrainX = -1;
  int32_t autoTrainY = -1;
  std::string serverIp;
  // Kept as 16 bits in the record, read back as 0..65535.
  int32_t serverPort = 0;
  LoginPCScreen* screen = nullptr;
};

// The two account records of the cache.
//
// "arr_acc" (saved accounts, kept through a cache wipe):
//   s16 count, then count times: user name (scrambled), password (sealed)
// "arr_reset" (re-login record, left before an automatic restart):
//   user name (scrambled), password (sealed), character name (scrambled),
//   server host, s16 port, s32 auto-train map id, s32 x, s32 y,
//   s16 flag (0: ready; other: read again later),
//   optional: s16 name follows (> 0: a server display name string comes next)
// Strings are character-table strings. Passwords are sealed (SealedSecret);
// a record written in the older scrambled form is still read, and the caller
// rewrites it in the sealed form.
class AccountRecords {
 public:
  static constexpr const char* SavedAccountsKey = "arr_acc";
  static constexpr const char* ReloginKey = "arr_reset";
  using Account = std::array<std::u16string, 2>;

  struct SavedAccounts {
    std::vector<Account> accounts;
    // An entry still held its password in the older scrambled form.
    bool needsRewrite = false;
  };
  // The accounts read before any damage (logged).
  static SavedAccounts LoadSavedAccounts();
  // False when the record could not be written (logged).
  static bool WriteSavedAccounts(const std::vector<Account>& accounts);

  struct Relogin {
    RestartLoginInfo info;
    int16_t flag = 0;
    // Field 10 was present and above 0: the display name of the server to create.
    std::optional<std::u16string> serverName;
    bool needsRewrite = false;
  };
  // nullopt when there is no record or its head is damaged (logged).
  static std::optional<Relogin> ReadRelogin();
  static bool WriteRelogin(const RestartLoginInfo& info, int16_t flag = 0);

  // The stored forms of a password and back; the legacy scrambled form is read too.
  static std::u16string SealPassword(const std::u16string& password, const char* record);
  static std::u16string OpenPassword(const std::u16string& stored, const char* record, bool& legacy);
};

}  // namespace Nuvero::Game
