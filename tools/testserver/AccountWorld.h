#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

// The test server's accounts and characters: answers a login with the
// character list, a selection with the own character and a story, a creation
// with the same, and notes the end of the introduction. Messages are written
// from their layouts:
//   character list  -122/-128: sbyte count, then per character int id and the
//                   character record (sbyte status, name, sbyte look, sbyte
//                   gender, sbyte class, sbyte PK type, sbyte PK level, short
//                   speed, int hp, int max hp, int mp, int max mp, long exp,
//                   short x, short y, sbyte trade state, sbyte worn-item count
//                   0, sbyte effect count 0, sbyte title count 0, sbyte title
//                   -1, sbyte rank 0, sbyte hide value 0)
//   own character   -122/-127: account, int id, name, sbyte gender, sbyte look,
//                   sbyte element, sbyte class
//   story           -97: sbyte id, title, text (pages split by backslash-n)
//   message dialog  -110: text
//   back to login   -123/-126 (no payload), the answer to the log-out request -123/-126; the
//                   account stays signed in on the connection, without a chosen character
//   bag info        -95 (asked by -95 with nothing after it, once a character is chosen): long
//                   silver, short item count, the bag items, sbyte clone-skill level 0, sbyte its
//                   maximum 0, int its experience 0
// An unknown user name makes a new account with the password it came with.
class AccountWorld {
 public:
  struct Character {
    int32_t id = 0;
    std::u16string name;
    int8_t look = 0;
    int8_t gender = 0;
    int8_t classId = 0;
    bool introDone = false;
    // Where the character stands in the main quest: task, step (-1: not taken yet), step counter.
    int16_t taskId = 0;
    int8_t idStep = 0;
    uint16_t idRequire = 0;
  };
  struct Account {
    std::u16string username;
    std::u16string password;
    std::vector<Character> characters;
  };

  // The sample accounts: "demo" / "demo" with one character.
  AccountWorld();

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

  static constexpr int8_t BagInfoCommand = -95;

  // The bag size the own-character record gives every character without the sample bag.
  static constexpr int16_t OwnBagSize = 30;
  // Unix seconds until which every character may write in colour (in 2033): the chat window's
  // colour button opens its picker.
  static constexpr int32_t ChatColorUntil = 2000000000;
  // The sample bag: 45 slots, 12 of them filled (SampleBagItems), the first two of the six
  // extension-bag slots filled, and an amount in each of the four currencies.
  static constexpr int16_t SampleBagSize = 45;
  static std::vector<ServerRecords::BagItem> SampleBagItems();
  // The extension-bag items: short template id, bool locked, sbyte slot.
  struct ExtensionItem {
    int16_t templateId = 0;
    bool locked = false;
    int8_t slot = 0;
  };
  static constexpr std::array<ExtensionItem, 2> SampleExtensionItems{{{1, false, 0}, {0, true, 1}}};
  // Silver, locked silver, gold, locked gold, in the record's order.
  static constexpr std::array<int64_t, 4> SampleMoney{1250000, 32500, 4800, 150};
  // Every character's record carries the sample bag (its items need the game data's item
  // templates: clients without them set this off and get an empty bag of OwnBagSize).
  void SetSampleBag(bool on);
  // The skills (game-data skill ids) every character has learned: templates 3, 5 and 7.
  static constexpr std::array<int16_t, 3> SampleSkillIds{2, 3, 4};
  static constexpr std::u16string_view IntroTitle = u"Làng Lá";
  static constexpr std::u16string_view IntroText =
      u"Ngày xửa ngày xưa, làng Lá yên bình dưới chân núi.\\n-1@Ta là #, một $ mới.\\n"
      u"0@Chào *, hãy bắt đầu hành trình của &!";
  static constexpr std::u16string_view ReturnTitle = u"Trở lại";
  static constexpr std::u16string_view ReturnText = u"Chào mừng # trở lại làng Lá.";

  std::vector<Account> Accounts() const;
  // The id of the character a connection chose; none before a choice.
  std::optional<int32_t> CharacterIdOf(int connection) const;
  // The name of the character a connection chose; "" before a choice.
  std::u16string CharacterNameOf(int connection) const;
  void AddAccount(Account account);
  // The frames that put a character on its first map (e.g. a map script's
  // frames), none by default: sent when the introduction ends, and right after
  // the selection's answer for a character whose introduction is done (the
  // welcome back sends nothing when it ends).
  void SetFramesAfterStory(std::vector<std::vector<uint8_t>> frames);
  // Where a character whose introduction is done enters the world instead: the
  // frames `enter` gives for the selection's connection (a map world's Enter).
  using WorldEntry = std::function<std::vector<std::vector<uint8_t>>(int connection)>;
  void SetWorldEntry(WorldEntry enter);
  // The quest position every character of that name enters the world with.
  void SetQuestPosition(const std::u16string& characterName, int16_t taskId, int8_t idStep,
                        uint16_t idRequire);

 private:
  struct Session {
    int connection = -1;
    int account = -1;
    int character = -1;
  };
  Session& SessionOf(int connection);
  // The chosen character of a connection (the lock held); null before a choice.
  const Character* ChosenCharacter(int connection) const;
  std::vector<uint8_t> CharacterList(const Account& account) const;
  std::vector<uint8_t> BagInfo() const;
  std::vector<std::vector<uint8_t>> EnterCharacter(const Account& account, const Character& character) const;

  mutable std::mutex mutex_;
  std::vector<Account> accounts_;
  std::vector<Session> sessions_;
  int32_t nextId_ = 1001;
  std::vector<std::vector<uint8_t>> afterStory_;
  WorldEntry enterWorld_;
  bool sampleBag_ = true;
};

}  // namespace Nuvero::Tools
