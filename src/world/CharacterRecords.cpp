// Character: the server's character records and the blocks they share.
//
// Every record is read into a copy of the character (and the screen's part into
// a plain state) and kept only when whole: a record that runs past its end, or
// carries a negative count or a count above the bytes left, changes nothing and
// is logged once. Items with an unknown template or a slot outside their array
// are dropped and the rest is kept.
#include <algorithm>
#include <stdexcept>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Friend.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/Thu.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/MovePoint.h"
#include "world/OwnCharacterScreenState.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// A record that cannot be applied.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Items = std::vector<std::shared_ptr<Item>>;

// A count read from the wire: never negative, and its entries (at least
// `minBytesEach` each) must fit in the bytes left before anything is sized by it.
int32_t CheckedCount(Message& msg, int32_t count, int32_t minBytesEach, const char* what) {
  if (count < 0) throw RecordError(std::string("negative ") + what + " count " + std::to_string(count));
  if (msg.RanPastEnd()) throw RecordError(std::string(what) + " count ran past the end");
  // The product is widened to 64 bits so it cannot overflow. Five mails at 37 bytes, for instance,
  // need 185 bytes left; with 184 the record is refused before any memory is reserved.
  if (static_cast<int64_t>(count) * minBytesEach > msg.Available())
    throw RecordError(std::string(what) + " count " + std::to_string(count) + " above the bytes left");
  return count;
}

// Readers take a group of fields first and call this once afterwards, before the values are used
// to size, index or store something.
void ThrowIfPastEnd(const Message& msg, const char* what) {
  if (msg.RanPastEnd()) throw RecordError(std::string(what) + " ran past its end");
}

void LogBadRecord(const Message& msg, const std::string& reason) {
  Utils::Println("[Nuvero-World] bad message " + std::to_string(msg.cmd) + ": " + reason);
}

// Empties the slots but keeps their number, since the item readers place items by index and never
// resize the array.
void ClearAll(Items& items) {
  std::fill(items.begin(), items.end(), nullptr);
}

// Gives -1 for an unknown template, which ReadItemBody uses to drop the item.
int32_t TemplateType(int32_t itemId) {
  const auto templ = GameTable::Find(DataCenter::GetInstance().itemTemplates, itemId);
  return templ ? templ->type : -1;
}

// Speeds are sent in hundredths.
int16_t SpeedFromWire(int16_t speed) {
  // Integer division drops the fraction, so 650 becomes 6.
  return static_cast<int16_t>(speed / 100);
}

int64_t UnsignedInt(Message& msg) {
  // Going through uint32_t stops sign extension: the bits 0xFFFFFFFF become 4294967295 rather than
  // -1. ReadMe uses this for hp and mp, whereas ReadMotionAndPoints keeps them signed.
  return static_cast<int64_t>(static_cast<uint32_t>(msg.ReadInt()));
}

// The stretch other players' and disciples' records share: short speed, signed
// int hp, max hp, mp, max mp, long exp, short x, short y.
void ReadMotionAndPoints(Message& msg, Character& c) {
  c.speedMove = SpeedFromWire(msg.ReadShort());
  c.hp = msg.ReadInt();
  c.hpFull = msg.ReadInt();
  c.mp = msg.ReadInt();
  c.mpFull = msg.ReadInt();
  c.exp = msg.ReadLong();
  // One short feeds both members; reading it a second time for the shadow would shift every field
  // after it.
  c.cx = c.shadowX = msg.ReadShort();
  c.cy = c.shadowY = msg.ReadShort();
  c.initialY = c.cy;
}

// The head of a worn or pet item: short id, bool locked, long expiry, sbyte element, sbyte level.
std::shared_ptr<Item> ReadWornItemHead(Message& msg) {
  // Fields must be read in the order sent. The head takes 13 bytes (2 + 1 + 8 + 1 + 1), which is
  // where part of the minimum in ReadItemPet comes from.
  auto item = std::make_shared<Item>(msg.ReadShort());
  item->isLock = msg.ReadBoolean();
  item->expiry = msg.ReadLong();
  item->he = msg.ReadByte();
  item->level = msg.ReadByte();
  return item;
}

std::shared_ptr<DanhHieu> CloakTitle() {
  auto title = std::make_shared<DanhHieu>();
  title->name = Caption::cloakBasedTitle;
  return title;
}

// Runs one reader on a copy; the copy replaces the character only when whole.
template <typename Body>
bool ReadWhole(Character& target, Message& msg, const char* what, Body body) {
  // The body may change only this copy, or locals that the caller applies after success. Anything
  // it did to the world or to an object shared with the target would survive a failed record.
  Character fresh(target);
  try {
    body(fresh);
    ThrowIfPastEnd(msg, what);
  } catch (const std::exception& error) {
    LogBadRecord(msg, std::string(what) + ": " + error.what());
    return false;
  }
  // Reached only after the final length check, so the target goes from the old record to the new
  // one in a single step.
  target = std::move(fresh);
  return true;
}

}  // namespace

// ---- Shared blocks -------------------------------------------------------------

void Character::ReadItemBody(Message& msg, Items& arr) {
  // The owner is recognised by the address of the array: only the player's own second set also
  // fills the arrItemHoaQuang slots. Any other array is read with no owner, and its halo items are
  // dropped.
  const auto me = GetInstance();
  ReadItemBody(msg, arr, &arr == &me->arrItemBody2 ? me.get() : nullptr);
}

void Character::ReadItemBody(Message& msg, Items& arr, Character* ownerHoaQuang) {
  ClearAll(arr);
  // The owner's array must already have enough slots, since it is indexed below without another
  // size check.
  const bool acceptsHalo =
      ownerHoaQuang != nullptr && ownerHoaQuang->arrItemHoaQuang.size() >= HaoQuangSlotCount;
  if (acceptsHalo) ClearAll(ownerHoaQuang->arrItemHoaQuang);
  const int8_t count = msg.ReadByte();
  ThrowIfPastEnd(msg, "equipped items");
  for (int32_t i = 0; i < count; ++i) {
    auto item = ReadWornItemHead(msg);
    item->strOptions = msg.ReadUTF();
    ThrowIfPastEnd(msg, "equipped item");
    // The type is looked up after the whole item has been read, so a dropped item still uses up
    // its bytes and the next one starts in the right place.
    const int32_t type = TemplateType(item->id);
    if (type < 0) continue;
    if (static_cast<size_t>(type) < arr.size()) {
      // The template's type is the slot number, so a later item of the same type replaces an
      // earlier one.
      arr[static_cast<size_t>(type)] = item;
    } else if (acceptsHalo && type >= Item::TypeAura && type <= Item::TypeHonHoan) {
      // Halo types start at TypeAura, so that type lands in slot 0 and the next type in slot 1.
      item->index = type - Item::TypeAura;
      ownerHoaQuang->arrItemHoaQuang[static_cast<size_t>(item->index)] = item;
    }
  }
}

// The caller sets the bag size beforehand. An item whose index lies outside it is read in full and
// then left out.
void Character::ReadItemBag(Message& msg, Items& arr) {
  ClearAll(arr);
  const int32_t count = CheckedCount(msg, msg.ReadShort(), 2, "bag item");
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_shared<Item>();
    item->Read(msg);
    ThrowIfPastEnd(msg, "bag item");
    if (item->index >= 0 && static_cast<size_t>(item->index) < arr.size())
      arr[static_cast<size_t>(item->index)] = item;
  }
}

void Character::ReadItemPet(Message& msg, Items& arr) {
  ClearAll(arr);
  // The minimum of 14 is the 13-byte head plus the index byte; the option text comes on top.
  const int32_t count = CheckedCount(msg, msg.ReadByte(), 14, "pet item");
  for (int32_t i = 0; i < count; ++i) {
    auto item = ReadWornItemHead(msg);
    item->index = msg.ReadByte();
    item->strOptions = msg.ReadUTF();
    ThrowIfPastEnd(msg, "pet item");
    if (item->index >= 0 && static_cast<size_t>(item->index) < arr.size())
      arr[static_cast<size_t>(item->index)] = item;
  }
}

void Character::ReadEffects(Message& msg) {
  // One effect takes exactly 18 bytes: 2 for the id, 4 for the value, 8 for the start and 4 for
  // the duration.
  const int32_t count = CheckedCount(msg, msg.ReadByte(), 18, "status effect");
  for (int32_t i = 0; i < count; ++i) {
    const int16_t id = msg.ReadShort();
    const int32_t value = msg.ReadInt();
    const int64_t start = msg.ReadLong();
    const int32_t duration = msg.ReadInt();
    ThrowIfPastEnd(msg, "status effect");
    // Effects are added to what is there, which is why the record readers clear vEffect before
    // they get here.
    AddEffect(std::make_shared<Effect>(id, value, start, duration, *this));
  }
}

void Character::ReadDanhHieu(Message& msg) {
  const int32_t count = CheckedCount(msg, msg.ReadByte(), 6, "title");
  std::vector<std::shared_ptr<DanhHieu>> titles;
  titles.reserve(static_cast<size_t>(count) + 1);
  // The cloak title always holds index 0, so titles from the server start at 1. The record readers
  // add 1 to the selection byte to match: -1 selects the cloak title and 0 the first server title.
  titles.push_back(CloakTitle());
  for (int32_t i = 0; i < count; ++i) {
    auto title = std::make_shared<DanhHieu>();
    title->name = msg.ReadUTF();
    title->expireTime = msg.ReadInt();
    title->isNew = msg.ReadBoolean();
    if (title->isNew) ReadNewDanhHieu(msg, *title);
    ThrowIfPastEnd(msg, "title");
    title->LoadColor();
    titles.push_back(std::move(title));
  }
  // The list is replaced only after each title was read, so an error above leaves the old titles
  // in place.
  danhHieuList = std::move(titles);
}

void Character::ReadNewDanhHieu(Message& msg, DanhHieu& title) {
  try {
    const int32_t x = msg.ReadInt();
    const int32_t y = msg.ReadInt();
    const int32_t frameTime = msg.ReadInt();
    const int32_t size = msg.ReadInt();
    const int32_t count = CheckedCount(msg, msg.ReadByte(), 2, "title frame");
    std::vector<int32_t> iconIds;
    iconIds.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) iconIds.push_back(msg.ReadShort());
    // Checked before the picture is built, so a cut-off block never leaves a half-filled one in
    // the title.
    ThrowIfPastEnd(msg, "animated title");
    auto picture = std::make_shared<DanhHieuByQorvex>(std::move(iconIds));
    picture->x = x;
    picture->y = y;
    picture->timeMS = frameTime;
    picture->size = size;
    title.data = std::move(picture);
  } catch (const std::exception&) {
    // The title stays without picture.
  }
}

// The list reaches the world only if ReadSkillInto returns; when it throws, neither the selected
// skill nor the screen has changed.
void Character::ReadSkill(Message& msg) {
  SkillListState state;
  ReadSkillInto(msg, state);
  WorldState::Current().ApplySkillList(*this, state);
}

void Character::ReadSkillInto(Message& msg, SkillListState& state) {
  const auto& table = DataCenter::GetInstance().skills;
  // The clone of table entry 1 is the fallback selection, kept when no skill in the list carries
  // the sent id. It stays null if the table has no such entry.
  std::shared_ptr<Skill> selected = table.size() > 1 && table[1] ? table[1]->CloneSkill() : nullptr;
  state.selectedSkillId = msg.ReadShort();
  const int32_t count = CheckedCount(msg, msg.ReadShort(), 2, "skill");
  state.skills.clear();
  state.skills.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int16_t index = msg.ReadShort();
    ThrowIfPastEnd(msg, "skill list");
    // Unlike an item with an unknown template, a bad skill index rejects the whole list.
    if (index < 0 || static_cast<size_t>(index) >= table.size() || !table[static_cast<size_t>(index)])
      throw RecordError("skill index " + std::to_string(index) + " outside the table");
    auto copy = table[static_cast<size_t>(index)]->CloneSkill();
    // The selection is matched by the skill's own id, not by its table index, and then shares one
    // object with the list entry.
    if (copy->id == state.selectedSkillId) selected = copy;
    state.skills.push_back(std::move(copy));
  }
  // A stable sort keeps skills that compare equal in the order the server sent them.
  std::stable_sort(state.skills.begin(), state.skills.end(), Skill::levelComparator);
  selectedSkill = std::move(selected);
}

void Character::ReadSkillClan(Message& msg) {
  // The callback runs only after a successful read. ReadMe uses ReadSkillClanInto instead, because
  // it works on a copy, and calls back once the copy has been taken over.
  if (!ReadSkillClanInto(msg, clanSkills)) return;
  if (onClanSkillsRead) onClanSkillsRead(*this);
}

bool Character::ReadSkillClanInto(Message& msg, std::vector<std::shared_ptr<SkillClan>>& target) {
  try {
    std::vector<std::shared_ptr<SkillClan>> skills;
    const int32_t count = CheckedCount(msg, msg.ReadByte(), 2, "clan skill");
    const auto& table = DataCenter::GetInstance().vSkillClan;
    for (int32_t i = 0; i < count; ++i) {
      const int8_t id = msg.ReadByte();
      const int8_t level = msg.ReadByte();
      ThrowIfPastEnd(msg, "clan skill");
      const auto found =
          std::find_if(table.begin(), table.end(), [id](const auto& s) { return s && s->id == id; });
      // An id missing from the table is skipped after both its bytes were read, so the following
      // entries stay aligned.
      if (found == table.end()) continue;
      // The level is applied to a clone, so the shared table entry keeps its own state.
      auto copy = (*found)->CloneSkillClan();
      copy->ApplyLevel(level);
      skills.push_back(std::move(copy));
    }
    target = std::move(skills);
    return true;
  } catch (const std::exception&) {
    // The clan skills stay as they were.
    return false;
  }
}

void Character::ReadNoiTai(Message& msg) {
  // This count is an unsigned byte: 200 arrives as -56 and would be refused as negative without
  // the cast.
  const int32_t count = CheckedCount(msg, static_cast<uint8_t>(msg.ReadByte()), 5, "talent");
  std::vector<std::shared_ptr<NoiTai>> talents;
  talents.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int8_t id = msg.ReadByte();
    const int16_t icon = msg.ReadShort();
    std::u16string talentName = msg.ReadUTF();
    std::u16string description = msg.ReadUTF();
    ThrowIfPastEnd(msg, "talent");
    talents.push_back(std::make_shared<NoiTai>(id, icon, std::move(talentName), std::move(description)));
  }
  arrNoiTai = std::move(talents);
}

// ---- Character records -----------------------------------------------------------

bool Character::Read(Message& msg) {
  return ReadWhole(*this, msg, "character record", [&msg](Character& c) {
    c.vEffect.clear();
    c.arrItemBag.clear();
    c.arrItemBox.clear();
    // The arrays get their size here because ReadItemBody fills only slots that exist.
    c.arrItemBody.assign(BodySlotCount, nullptr);
    c.arrItemBody2.assign(BodySlotCount, nullptr);
    c.arrItemExtend.assign(ExtendSlotCount, nullptr);
    // Held in a local so that the check for death further down depends on the record alone, not on
    // what other steps do to c.status.
    const int8_t recordStatus = msg.ReadByte();
    c.status = recordStatus;
    c.name = msg.ReadUTF();
    c.idChar = msg.ReadByte();
    c.gioiTinh = msg.ReadByte();
    c.idClass = msg.ReadByte();
    c.typePK = msg.ReadByte();
    c.lvPk = msg.ReadByte();
    ReadMotionAndPoints(msg, c);
    c.statusGD = msg.ReadByte();
    ReadItemBody(msg, c.arrItemBody, nullptr);
    if (recordStatus == StatusDead) c.Die();
    c.ReadEffects(msg);
    c.CapNhatEffect100();
    c.ReadDanhHieu(msg);
    c.selectDanhHieu = static_cast<int8_t>(msg.ReadByte() + 1);
    c.rank = msg.ReadByte();
    // The byte is sign-extended when widened, so the mask also removes the extra high bits: -1
    // becomes exactly HideMaskBits.
    c.selectCaiTrang = static_cast<int32_t>(msg.ReadByte()) & HideMaskBits;
    ThrowIfPastEnd(msg, "character record");
    // PaintInfo places an icon by nameWidth, so the width must follow the new name.
    c.UpdateNameWidth();
  });
}

bool Character::ReadMe(Message& msg) {
  // Both states live outside the character copy. They are filled while reading and reach the world
  // only after ReadWhole succeeded, so a bad record leaves the screen alone.
  OwnCharacterScreenState screen;
  SkillListState skills;
  const bool whole = ReadWhole(*this, msg, "own character record", [&msg, &screen, &skills](Character& c) {
    c.vEffect.clear();
    c.username = msg.ReadUTF();
    c.idEntity = msg.ReadInt();
    c.name = msg.ReadUTF();
    // Here gioiTinh comes before idChar, the reverse of Read and ReadPhanThan. Each reader follows
    // its own record's order, so these lines cannot be shared or swapped.
    c.gioiTinh = msg.ReadByte();
    c.idChar = msg.ReadByte();
    c.idhe = msg.ReadByte();
    c.idClass = msg.ReadByte();
    c.typePK = msg.ReadByte();
    c.lvPk = msg.ReadByte();
    c.taiPhu = msg.ReadInt();
    c.speedMove = SpeedFromWire(msg.ReadShort());
    c.sachChienDau = msg.ReadByte();
    c.hp = UnsignedInt(msg);
    c.hpFull = UnsignedInt(msg);
    c.mp = UnsignedInt(msg);
    c.mpFull = UnsignedInt(msg);
    c.exp = msg.ReadLong();
    c.bac = msg.ReadLong();
    c.bacKhoa = msg.ReadLong();
    c.vang = msg.ReadLong();
    c.vangKhoa = msg.ReadLong();
    screen.taskId = msg.ReadShort();
    screen.idStep = msg.ReadByte();
    screen.idRequire = msg.ReadUnsignedShort();
    c.hoatLuc = msg.ReadInt();
    screen.pointNAP = msg.ReadInt();

    const int16_t bagSize = msg.ReadShort();
    // A size of 0 is accepted and gives a bag without slots. The size is not compared with the
    // bytes left, because it counts slots rather than entries sent.
    if (bagSize < 0) throw RecordError("negative bag size " + std::to_string(bagSize));
    ThrowIfPastEnd(msg, "bag size");
    c.arrItemBag.assign(static_cast<size_t>(bagSize), nullptr);

    c.arrItemExtend.assign(ExtendSlotCount, nullptr);
    // An extension item takes exactly 4 bytes: 2 for the id, 1 for the lock and 1 for the index.
    const int32_t extensions = CheckedCount(msg, msg.ReadByte(), 4, "extension item");
    for (int32_t i = 0; i < extensions; ++i) {
      auto item = std::make_shared<Item>(msg.ReadShort());
      item->isLock = msg.ReadBoolean();
      item->index = msg.ReadByte();
      if (item->index >= 0 && item->index < ExtendSlotCount)
        c.arrItemExtend[static_cast<size_t>(item->index)] = item;
    }

    ReadItemBody(msg, c.arrItemBody, nullptr);
    // The owner is passed explicitly because c is a copy: its array is not the one the shorter
    // overload compares addresses with, and the halo items would be lost.
    ReadItemBody(msg, c.arrItemBody2, &c);
    // Must come after arrItemBag received its size above, or every item would fall outside the
    // array.
    ReadItemBag(msg, c.arrItemBag);
    if (c.arrItemBody[SlotPet]) c.beastMoveCounter = 50;

    c.ReadEffects(msg);
    c.CapNhatEffect100();

    const int32_t mails = CheckedCount(msg, msg.ReadShort(), 37, "mail");
    for (int32_t i = 0; i < mails; ++i) {
      auto mail = std::make_shared<Thu>();
      mail->Read(msg);
      ThrowIfPastEnd(msg, "mail");
      screen.mails.push_back(std::move(mail));
    }
    const int32_t friends = CheckedCount(msg, msg.ReadShort(), 3, "friend");
    for (int32_t i = 0; i < friends; ++i) {
      auto entry = std::make_shared<Friend>();
      entry->name = msg.ReadUTF();
      entry->status = msg.ReadByte();
      entry->isOnline = msg.ReadBoolean();
      screen.friends.push_back(std::move(entry));
    }
    const int32_t enemies = CheckedCount(msg, msg.ReadShort(), 2, "enemy");
    for (int32_t i = 0; i < enemies; ++i) {
      auto entry = std::make_shared<Enemy>();
      entry->name = msg.ReadUTF();
      entry->isOnline = msg.ReadBoolean();
      screen.enemies.push_back(std::move(entry));
    }

    // The skill list goes to the screen only with the whole record.
    c.ReadSkillInto(msg, skills);
    c.ReadDanhHieu(msg);
    c.selectDanhHieu = static_cast<int8_t>(msg.ReadByte() + 1);
    c.rank = msg.ReadByte();
    c.selectCaiTrang = static_cast<int32_t>(msg.ReadShort()) & HideMaskBits;
    ThrowIfPastEnd(msg, "own character record");

    // The optional tail, part by part while the bytes cover it; a part that runs
    // past the end is left out and the record kept.
    if (msg.Available() > 3) screen.timeChatColor = msg.ReadInt();
    if (msg.Available() >= 1) screen.numTaskDoneKTNG = msg.ReadByte();
    if (msg.Available() >= 1) screen.doneTaskKTNG = msg.ReadBoolean();
    if (msg.Available() >= 1) {
      // Read into a local first, so the character's clan skills change only when this part is
      // complete.
      std::vector<std::shared_ptr<SkillClan>> clan;
      if (ReadSkillClanInto(msg, clan) && !msg.RanPastEnd()) c.clanSkills = std::move(clan);
    }
    if (msg.Available() >= 1) {
      try {
        // ReadNoiTai writes into the character it is called on, so a throwaway one takes the
        // result and only its talents are moved over.
        Character tail;
        tail.ReadNoiTai(msg);
        if (!msg.RanPastEnd()) c.arrNoiTai = std::move(tail.arrNoiTai);
      } catch (const std::exception&) {
        // The talents stay as they were.
      }
    }

    // These lists belong to the character's earlier state on screen, including queued moves that
    // would otherwise continue from the old position.
    c.attachedEffects.clear();
    c.afterimageSnapshots.clear();
    c.queuedMoves.clear();
    c.vPointMove.clear();
    c.partLayers.clear();
    c.UpdateNameWidth();
    c.phanThanClone.reset();
  });
  if (!whole) return false;
  WorldState& world = WorldState::Current();
  world.ApplyOwnCharacterScreenState(screen);
  // By now *this holds the new record, so the world and the callback below see the updated
  // character.
  world.ApplySkillList(*this, skills);
  if (onClanSkillsRead) onClanSkillsRead(*this);
  return true;
}

bool Character::ReadPhanThan(Message& msg) {
  return ReadWhole(*this, msg, "disciple record", [&msg](Character& c) {
    c.vEffect.clear();
    c.isDeTu = true;
    c.arrItemBody.assign(BodySlotCount, nullptr);
    c.idEntity = msg.ReadInt();
    c.name = msg.ReadUTF();
    c.idChar = msg.ReadByte();
    c.gioiTinh = msg.ReadByte();
    c.idClass = msg.ReadByte();
    c.idhe = msg.ReadByte();
    c.typePK = msg.ReadByte();
    const int8_t recordStatus = msg.ReadByte();
    c.status = recordStatus;
    ReadMotionAndPoints(msg, c);
    c.taiPhu = msg.ReadInt();
    ReadItemBody(msg, c.arrItemBody, nullptr);
    c.ReadEffects(msg);
    c.ReadDanhHieu(msg);
    c.sachChienDau = msg.ReadByte();
    c.selectDanhHieu = static_cast<int8_t>(msg.ReadByte() + 1);
    c.selectCaiTrang = static_cast<int32_t>(msg.ReadByte()) & HideMaskBits;
    // A new object starts from the old values and is changed instead of the old one, which the
    // original character may still hold if this record fails.
    auto info = std::make_shared<PhanThan>(c.infoPhanThan ? *c.infoPhanThan : PhanThan());
    // One int is read per element, so the size of pointRen is part of the record's layout;
    // changing it would shift every later field.
    for (auto& point : info->pointRen) point = msg.ReadInt();
    info->type = msg.ReadByte();
    const int64_t trainingEnd = msg.ReadLong();
    // The clock is read once so that the test and the subtraction agree. An end 5000 ahead gives
    // 5000 remaining, and an end already past gives 0.
    const int64_t now = Utils::Time();
    info->timeRenLuyen =
        trainingEnd > now ? static_cast<int32_t>(static_cast<uint32_t>(trainingEnd - now)) : 0;
    info->perBonusExp = msg.ReadInt();
    ThrowIfPastEnd(msg, "disciple record");
    c.infoPhanThan = std::move(info);
    // Applied from the record's own status once every field has been read and the length checked.
    if (recordStatus == StatusDead) c.Die();
    c.CapNhatEffect100();
    c.UpdateNameWidth();
  });
}

}  // namespace Nuvero::Game
