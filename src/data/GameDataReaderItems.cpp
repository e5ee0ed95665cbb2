// The game data file: item options, status effects, item templates, the upgrade cost tables and
// the gift wheel. The first three are shared with the template update message.
#include <memory>
#include <utility>

#include "core/DataReader.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/GameDataCount.h"
#include "data/GameDataSections.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The beginner's token: older files carry it without texts or with a wrong kind.
constexpr size_t kBeginnerTokenId = 181;

// values is taken by value so that callers can move their table in; the built-in entries are
// copied behind it and keep their order.
template <typename T>
std::vector<T> Appended(std::vector<T> values, const std::vector<T>& builtIn) {
  values.insert(values.end(), builtIn.begin(), builtIn.end());
  return values;
}

}  // namespace

// Returns the table without touching the members, so the caller decides whether it replaces the
// current one. 4 is the least entry: two strings of 1 byte or more and two single bytes.
std::vector<std::shared_ptr<ItemOptionTemplate>> DataCenter::ReadItemOptionTemplates(DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 4, "itemOptionTemplates");
  std::vector<std::shared_ptr<ItemOptionTemplate>> options(n);
  for (size_t i = 0; i < n; ++i) {
    auto option = std::make_shared<ItemOptionTemplate>(static_cast<int32_t>(i));
    option->name = Caption::Check(reader.ReadUTF());
    option->type = in.ReadSByte();
    option->level = in.ReadSByte();
    option->strOption = reader.ReadUTF();
    options[i] = option;
  }
  return options;
}

std::vector<std::shared_ptr<EffectTemplate>> DataCenter::ReadEffectTemplates(DataReader& reader) {
  auto& in = *reader.dis;
  // The count is a signed byte, unlike the 2-byte counts of options and items. An entry takes at
  // least 7 bytes: two strings, one byte and two shorts.
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 7, "effectTemplates");
  std::vector<std::shared_ptr<EffectTemplate>> effects(n);
  for (size_t i = 0; i < n; ++i) {
    auto effect = std::make_shared<EffectTemplate>(static_cast<int32_t>(i));
    effect->name = reader.ReadUTF();
    effect->detail = reader.ReadUTF();
    effect->type = in.ReadByte();
    // Read in file order, before the exchange below. A pair 120 and 450 ends as idIcon 450 and
    // idMob 120, while a pair with both values below 300, or both from 300 up, stays as read.
    effect->idIcon = in.ReadInt16();
    effect->idMob = in.ReadInt16();
    // Some entries carry the icon and the visual the other way round.
    if (effect->idIcon < 300 && effect->idMob >= 300) std::swap(effect->idIcon, effect->idMob);
    effects[i] = effect;
  }
  return effects;
}

std::vector<std::shared_ptr<ItemTemplate>> DataCenter::ReadItemTemplates(DataReader& reader) {
  auto& in = *reader.dis;
  // 13 bytes of numbers and flags and two strings of at least 1 byte make 15.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 15, "itemTemplates");
  std::vector<std::shared_ptr<ItemTemplate>> items(n);
  for (size_t i = 0; i < n; ++i) {
    auto item = std::make_shared<ItemTemplate>(static_cast<int32_t>(i));
    item->name = Caption::Check(reader.ReadUTF());
    item->detail = reader.ReadUTF();
    item->isXepChong = in.ReadBoolean();
    item->gioiTinh = in.ReadSByte();
    item->type = in.ReadSByte();
    // The item is passed half filled: name, detail, gioiTinh and type are set, idClass and the
    // fields below it are not. The rule can only switch the flag on and never clears a true from
    // the file.
    if (ItemTemplate::ShouldForceXepChong(item.get())) item->isXepChong = true;
    item->idClass = in.ReadSByte();
    item->idIcon = in.ReadInt16();
    item->levelNeed = in.ReadByte();
    // Read unsigned, so values from 32768 to 65535 do not turn negative.
    item->taiPhuNeed = in.ReadUInt16();
    item->idMob = in.ReadInt16();
    item->idChar = in.ReadInt16();
    items[i] = item;
  }
  // Index 181 exists only from 182 items on; a shorter table is returned without the token. The
  // loop has filled all slots, so the pointer is not null.
  if (items.size() > kBeginnerTokenId) {
    ItemTemplate& token = *items[kBeginnerTokenId];
    // An empty name replaces both texts, even if the file had a detail. With a name present both
    // stay as read.
    if (token.name.empty()) {
      token.name = u"Lệnh bài tân thủ";
      token.detail =
          u"Sử dụng để mở menu tiện ích hỗ trợ: Khóa cấp, Nhập Giftcode, Xem thông tin nhân vật, Dọn hành "
          u"trang.";
    }
    // These three values hold whatever the file says, and the false also overrides a flag forced
    // on in the loop above.
    token.type = 100;
    token.levelNeed = 1;
    token.isXepChong = false;
    // The icon is a fallback: a positive one from the file is kept.
    if (token.idIcon <= 0) token.idIcon = 231;
  }
  return items;
}

// All arrays are read first, in file order, and the built-in entries are added afterwards. An
// array that is missing at the end of the data comes back empty, so a table with an addition then
// holds the built-in entries alone.
void GameDataSections::ReadUpgradeCosts(DataCenter& data, DataReader& reader) {
  data.bacKhoaGhepDa = DataCenter::ReadArrayInt(&reader);
  data.bacKhoaUpgradeVuKhi = DataCenter::ReadArrayInt(&reader);
  data.bacKhoaUpgradeTrangBi = DataCenter::ReadArrayInt(&reader);
  data.bacKhoaUpgradePhuKien = DataCenter::ReadArrayInt(&reader);
  data.pointGhepDa = DataCenter::ReadArrayLong(&reader);
  data.pointUpgradeVuKhi = DataCenter::ReadArrayLong(&reader);
  data.pointUpgradeTrangBi = DataCenter::ReadArrayLong(&reader);
  data.pointUpgradePhuKien = DataCenter::ReadArrayLong(&reader);
  data.ngocKhamUpgrade = DataCenter::ReadArrayInt(&reader);
  // Both slots must exist before they are indexed; each is then overwritten.
  data.dataTreoCho.resize(2);
  data.dataTreoCho[0] = DataCenter::ReadArrayString(&reader);
  data.dataTreoCho[1] = DataCenter::ReadArrayString(&reader);
  data.exps = DataCenter::ReadArrayLong(&reader);
  // The built-in entries continue the file's numbering: behind 14 values from the file the first
  // one sits at index 14. The tables were replaced by the reads above, so another load does not
  // add them twice. ngocKhamUpgrade, dataTreoCho and exps stay as read.
  data.bacKhoaUpgradeVuKhi = Appended(std::move(data.bacKhoaUpgradeVuKhi), data.newBacKhoaUpgradeVuKhi);
  data.bacKhoaUpgradeTrangBi = Appended(std::move(data.bacKhoaUpgradeTrangBi), data.newBacKhoaUpgradeTrangBi);
  data.bacKhoaUpgradePhuKien = Appended(std::move(data.bacKhoaUpgradePhuKien), data.newBacKhoaUpgradePhuKien);
  data.pointUpgradeVuKhi = Appended(std::move(data.pointUpgradeVuKhi), data.newPointUpgradeVuKhi);
  data.pointUpgradeTrangBi = Appended(std::move(data.pointUpgradeTrangBi), data.newPointUpgradeTrangBi);
  data.pointUpgradePhuKien = Appended(std::move(data.pointUpgradePhuKien), data.newPointUpgradePhuKien);
  data.pointGhepDa = Appended(std::move(data.pointGhepDa), data.newPointGhepDa);
  data.bacKhoaGhepDa = Appended(std::move(data.bacKhoaGhepDa), data.newBacKhoaGhepDa);
}

// With no byte left, or a count of zero or less, dataGiftQuaySo keeps its earlier content.
void GameDataSections::ReadGiftWheel(DataCenter& data, DataReader& reader) {
  if (BytesLeft(reader) < 1) return;
  const int8_t lists = reader.dis->ReadSByte();
  if (lists <= 0) return;
  // From here the old lists are gone. Lists that the data no longer reaches stay empty, but still
  // count in the size.
  data.dataGiftQuaySo.assign(static_cast<size_t>(lists), {});
  for (auto& list : data.dataGiftQuaySo) {
    if (BytesLeft(reader) < 4) break;
    list = DataCenter::ReadArrayInt(&reader);
  }
}

}  // namespace Nuvero::Game
