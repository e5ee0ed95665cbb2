/*
 * Answers a game client's login, character and bag requests from accounts held in memory. Answer
 * finds the connection's Session, which holds the indexes of its account and chosen character, and
 * returns the reply frames. A connection has to log in, then select or create a character; a
 * request that comes too early gets an empty reply. CharacterList, EnterCharacter and BagInfo
 * build the replies and take no lock themselves, relying on the one Answer holds on mutex_. The
 * setters change what later answers contain and send nothing by themselves.
 */
#include "testserver/AccountWorld.h"

#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

namespace {

using Game::DataReader;
using Game::DataWriter;

std::vector<uint8_t> Frame(int8_t cmd, DataWriter& body) {
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

// Answer uses this to refuse a request with a message; the session's account and character stay as
// they were.
std::vector<uint8_t> Dialog(std::u16string_view text) {
  DataWriter body;
  body.WriteUTF(text);
  return Frame(-110, body);
}

// Strips plain spaces only, not tabs or other white space. Text made of spaces alone gives an
// empty string.
std::u16string Trimmed(const std::u16string& text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return u"";
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace

AccountWorld::AccountWorld() {
  Account demo{u"demo", u"demo", {}};
  demo.characters.push_back({nextId_++, u"Naruto", 0, 1, 1, true});
  accounts_.push_back(std::move(demo));
}

// Returns a copy, so the caller can read it after the lock is released.
std::vector<AccountWorld::Account> AccountWorld::Accounts() const {
  std::lock_guard lock(mutex_);
  return accounts_;
}

void AccountWorld::AddAccount(Account account) {
  std::lock_guard lock(mutex_);
  // Id 0 stands for a character without a number yet, which takes the next one from nextId_; other
  // ids are kept.
  for (auto& character : account.characters) {
    if (character.id == 0) character.id = nextId_++;
  }
  accounts_.push_back(std::move(account));
}

// Adds a session on a connection's first request, with -1 for "no account" and "no character". The
// caller must hold mutex_.
AccountWorld::Session& AccountWorld::SessionOf(int connection) {
  for (auto& session : sessions_) {
    if (session.connection == connection) return session;
  }
  sessions_.push_back({connection, -1, -1});
  return sessions_.back();
}

// Unlike SessionOf, this adds no session for an unknown connection. The pointer leads into
// accounts_, so callers must hold mutex_ and copy what they need before letting go of it.
const AccountWorld::Character* AccountWorld::ChosenCharacter(int connection) const {
  for (const auto& session : sessions_) {
    if (session.connection != connection || session.account < 0 || session.character < 0) continue;
    const auto& characters = accounts_[static_cast<size_t>(session.account)].characters;
    if (static_cast<size_t>(session.character) < characters.size())
      return &characters[static_cast<size_t>(session.character)];
  }
  return nullptr;
}

std::optional<int32_t> AccountWorld::CharacterIdOf(int connection) const {
  std::lock_guard lock(mutex_);
  const Character* chosen = ChosenCharacter(connection);
  return chosen ? std::optional<int32_t>(chosen->id) : std::nullopt;
}

std::u16string AccountWorld::CharacterNameOf(int connection) const {
  std::lock_guard lock(mutex_);
  const Character* chosen = ChosenCharacter(connection);
  return chosen ? chosen->name : u"";
}


// The order matters: a character's position in this list is the slot number that the select
// request is checked against.
std::vector<uint8_t> AccountWorld::CharacterList(const Account& account) const {
  DataWriter body;
  body.WriteByte(-128);
  body.WriteByte(static_cast<int>(account.characters.size()));
  for (const auto& character : account.characters) {
    body.WriteInt(character.id);
    ServerRecords::WriteCharacterInfo(body,
                                      {character.name, character.look, character.gender, character.classId});
  }
  return Frame(-122, body);
}

// Returns two frames, the character's own record and then its story. The record's fields carry no
// labels, so their order and widths are the format: a write added, dropped or resized shifts
// everything after it. The caller must hold mutex_.
std::vector<std::vector<uint8_t>> AccountWorld::EnterCharacter(const Account& account,
                                                               const Character& character) const {
  DataWriter own;
  own.WriteByte(-127);
  own.WriteUTF(account.username);
  own.WriteInt(character.id);
  own.WriteUTF(character.name);
  own.WriteByte(character.gender);
  own.WriteByte(character.look);
  own.WriteByte(0);
  own.WriteByte(character.classId);
  // The rest of the own-character record: PK, wealth, speed, combat book, hp/mp,
  // experience and the four currencies (the sample bag's money or none), quest position, activity and top-up
  // points, the bag size and the extension-bag items, no worn items in either set,
  // the bag items, then empty effect, mail, friend and enemy lists,
  // the three learned skills (SampleSkillIds, the last one selected), no titles,
  // the title, rank and hide bytes, and the time until which chat colours may be used.
  own.WriteByte(0);
  own.WriteByte(0);
  own.WriteInt(0);
  own.WriteShort(400);
  own.WriteByte(0);
  for (int i = 0; i < 4; ++i) own.WriteInt(100);
  own.WriteLong(0);
  // Without the sample bag the same number of longs is written as zeros, which keeps the later
  // fields in place.
  for (const int64_t amount : SampleMoney) own.WriteLong(sampleBag_ ? amount : 0);
  own.WriteShort(character.taskId);
  own.WriteByte(character.idStep);
  own.WriteShort(character.idRequire);
  own.WriteInt(0);
  own.WriteInt(0);
  own.WriteShort(sampleBag_ ? SampleBagSize : OwnBagSize);
  // The count comes first; at 0 no item fields follow.
  own.WriteByte(sampleBag_ ? static_cast<int>(SampleExtensionItems.size()) : 0);
  if (sampleBag_) {
    for (const auto& item : SampleExtensionItems) {
      own.WriteShort(item.templateId);
      own.WriteBoolean(item.locked);
      own.WriteByte(item.slot);
    }
  }
  own.WriteByte(0);
  own.WriteByte(0);
  const auto bag = sampleBag_ ? SampleBagItems() : std::vector<ServerRecords::BagItem>{};
  own.WriteShort(static_cast<int>(bag.size()));
  for (const auto& item : bag) ServerRecords::WriteBagItem(own, item);
  own.WriteByte(0);
  own.WriteShort(0);
  own.WriteShort(0);
  own.WriteShort(0);
  // The selected skill goes before the list, and back() needs SampleSkillIds to hold at least one
  // id.
  own.WriteShort(SampleSkillIds.back());
  own.WriteShort(static_cast<int>(SampleSkillIds.size()));
  for (const int16_t id : SampleSkillIds) own.WriteShort(id);
  own.WriteByte(0);
  own.WriteByte(-1);
  own.WriteByte(0);
  own.WriteShort(0);
  own.WriteInt(ChatColorUntil);
  DataWriter story;
  // introDone picks the flag, the title and the text together. Answer tests the same field to
  // decide whether the map frames follow at once.
  story.WriteByte(character.introDone ? 1 : 0);
  story.WriteUTF(character.introDone ? ReturnTitle : IntroTitle);
  story.WriteUTF(character.introDone ? ReturnText : IntroText);
  return {Frame(-122, own), Frame(-97, story)};
}

// Takes its items from the same source as EnterCharacter, so a refreshed bag matches the one sent
// on entry. Of the sample money, just the first amount is sent.
std::vector<uint8_t> AccountWorld::BagInfo() const {
  DataWriter bag;
  bag.WriteLong(sampleBag_ ? SampleMoney[0] : 0);
  const auto items = sampleBag_ ? SampleBagItems() : std::vector<ServerRecords::BagItem>{};
  bag.WriteShort(static_cast<int>(items.size()));
  for (const auto& item : items) ServerRecords::WriteBagItem(bag, item);
  bag.WriteByte(0);
  bag.WriteByte(0);
  bag.WriteInt(0);
  return Frame(BagInfoCommand, bag);
}

std::vector<ServerRecords::BagItem> AccountWorld::SampleBagItems() {
  // Templates 0 (a wooden sword, worn) and 1 (a healing potion, in stacks), in slots 0-11. The
  // swords are not upgraded: an upgraded item's glow plays its effect's frames, each at its own
  // offset, so a picture of the bag would show it wherever the frame count left it.
  std::vector<ServerRecords::BagItem> items;
  for (int16_t slot = 0; slot < 12; ++slot) {
    // Slots 0, 3, 6 and 9 get a sword each. The others get potions in stacks of 5 * (slot + 1): 10
    // in slot 1, 60 in slot 11.
    const bool sword = slot % 3 == 0;
    items.push_back({sword ? int16_t{0} : int16_t{1}, sword, sword ? 1 : 5 * (slot + 1), slot, slot == 6});
  }
  return items;
}

void AccountWorld::SetSampleBag(bool on) {
  std::lock_guard lock(mutex_);
  sampleBag_ = on;
}

// Answer sends these when a client reports the end of its story, and also on selection of a
// character with introDone set if no world entry callback is there.
void AccountWorld::SetFramesAfterStory(std::vector<std::vector<uint8_t>> frames) {
  std::lock_guard lock(mutex_);
  afterStory_ = std::move(frames);
}

// Changes every character with exactly this name, and does nothing if there is none. A client
// already in the game is not told; the new position goes out the next time EnterCharacter runs.
void AccountWorld::SetQuestPosition(const std::u16string& characterName, int16_t taskId, int8_t idStep,
                                    uint16_t idRequire) {
  std::lock_guard lock(mutex_);
  for (auto& account : accounts_) {
    for (auto& character : account.characters) {
      if (character.name != characterName) continue;
      character.taskId = taskId;
      character.idStep = idStep;
      character.idRequire = idRequire;
    }
  }
}

// Answer calls this function while holding mutex_, so it must not call back into a method here
// that takes the lock, such as CharacterNameOf. An empty one brings back the frames of
// SetFramesAfterStory.
void AccountWorld::SetWorldEntry(WorldEntry enter) {
  std::lock_guard lock(mutex_);
  enterWorld_ = std::move(enter);
}

std::vector<std::vector<uint8_t>> AccountWorld::Answer(const ClientFrame& frame) {
  // The bag request is recognised by its command alone, so it is handled before a sub-command is
  // asked for.
  if (frame.cmd == BagInfoCommand && frame.kind != ClientFrameKind::Movement) {
    std::lock_guard lock(mutex_);
    if (SessionOf(frame.connection).character < 0) return {};
    return {BagInfo()};
  }
  const auto sub = frame.Sub();
  if (!sub || frame.kind == ClientFrameKind::Movement) return {};
  // The first payload byte is skipped, so the branches below read just their own fields.
  DataReader reader(std::vector<uint8_t>(frame.payload.begin() + 1, frame.payload.end()));
  std::lock_guard lock(mutex_);
  Session& session = SessionOf(frame.connection);
  if (frame.cmd == -123 && *sub == -127) {
    // Login: user name, password, int version 1, int version 2, bool re-login.
    const std::u16string username = reader.ReadUTF();
    const std::u16string password = reader.ReadUTF();
    // The versions and the re-login flag that follow in the request are not read.
    if (username.empty() || password.empty()) return {Dialog(u"Vui lòng nhập tài khoản và mật khẩu.")};
    int found = -1;
    for (size_t i = 0; i < accounts_.size(); ++i) {
      if (accounts_[i].username == username) found = static_cast<int>(i);
    }
    // An unknown name is registered on the spot with the given password and no characters, so a
    // first login gets an empty character list.
    if (found < 0) {
      accounts_.push_back({username, password, {}});
      found = static_cast<int>(accounts_.size()) - 1;
    } else if (accounts_[static_cast<size_t>(found)].password != password) {
      return {Dialog(u"Sai tài khoản hoặc mật khẩu.")};
    }
    // An index stays right when accounts_ grows, since accounts are added at the end; a pointer
    // could be left dangling.
    session.account = found;
    return {CharacterList(accounts_[static_cast<size_t>(found)])};
  }
  if (session.account < 0) return {};
  Account& account = accounts_[static_cast<size_t>(session.account)];
  if (frame.cmd == -122 && *sub == -127) {
    // Select: sbyte slot.
    const int slot = reader.dis->ReadSByte();
    // The slot is read as a signed byte, so negative values have to be refused as well.
    if (slot < 0 || slot >= static_cast<int>(account.characters.size()))
      return {Dialog(u"Nhân vật không tồn tại.")};
    session.character = slot;
    const Character& chosen = account.characters[static_cast<size_t>(slot)];
    auto replies = EnterCharacter(account, chosen);
    if (chosen.introDone) {
      // Its story ends without a word to the server: the map comes with the selection.
      auto entry = enterWorld_ ? enterWorld_(frame.connection) : afterStory_;
      // `entry` is a copy even when it comes from afterStory_, so moving its frames out leaves the
      // stored ones for the next selection.
      for (auto& map : entry) replies.push_back(std::move(map));
    }
    return replies;
  }
  if (frame.cmd == -124 && *sub == -128) {
    // Create: sbyte look, name.
    const int8_t look = reader.dis->ReadSByte();
    const std::u16string name = Trimmed(reader.ReadUTF());
    // The length is counted in UTF-16 units after trimming, so "An" with spaces around it counts 2
    // and is refused.
    if (name.size() < 3 || name.size() > 12) return {Dialog(u"Tên nhân vật phải từ 3 đến 12 ký tự.")};
    // Names are unique across all accounts, not just this one, and the comparison is exact: a
    // different letter case makes a different name.
    for (const auto& other : accounts_) {
      for (const auto& character : other.characters) {
        if (character.name == name) return {Dialog(u"Tên nhân vật đã có người dùng.")};
      }
    }
    if (account.characters.size() >= 4) return {Dialog(u"Mỗi tài khoản chỉ được tạo tối đa 4 nhân vật.")};
    // Gender and class follow from the look: look 3 gives gender 1 and class 3, look 7 gives
    // gender 1 and class 2.
    Character created{
        nextId_++, name, look, static_cast<int8_t>(look % 2), static_cast<int8_t>(look < 5 ? look : look - 5),
        false};
    account.characters.push_back(created);
    session.character = static_cast<int>(account.characters.size()) - 1;
    DataWriter report;
    report.WriteByte(-128);
    report.WriteByte(1);
    report.WriteInt(created.id);
    report.WriteUTF(name);
    report.WriteInt(1);
    auto replies = EnterCharacter(account, created);
    // The creation report goes ahead of the entry frames. No map frames are added, because the new
    // character's introDone is false and they wait for the end of its story.
    replies.insert(replies.begin(), Frame(-124, report));
    return replies;
  }
  if (frame.cmd == -123 && *sub == -126) {
    // The account stays logged in, so another character can be selected without a new login. Until
    // then CharacterIdOf finds none for this connection.
    session.character = -1;
    DataWriter back;
    back.WriteByte(-126);
    return {Frame(-123, back)};
  }
  if (frame.cmd == -123 && *sub == -123 && session.character >= 0) {
    // From now on, selecting this character brings the return story and the map frames together.
    account.characters[static_cast<size_t>(session.character)].introDone = true;
    return afterStory_;
  }
  return {};
}

}  // namespace Nuvero::Tools
