// The game data file: container, sections 1 to 10.
#include <memory>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/DataTaskDay.h"
#include "data/DataTemplateAchievement.h"
#include "data/GameDataCount.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/Task.h"
#include "core/DataReader.h"
#include "data/EffectTemplate.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The beginner's token: older files carry it without texts or with a wrong kind.
constexpr size_t kBeginnerTokenId = 181;

void ReadAvatarIcons(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 2, "avatarIcons");
  data.avatarIcons.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto icon = std::make_shared<DataIconChar>(static_cast<int8_t>(i));
    icon->idIcon = in.ReadInt16();
    data.avatarIcons[i] = icon;
  }
}

void ReadElementNames(DataCenter& data, DataReader& reader) {
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadSByte(), 1, "elementNames");
  data.elementNames.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto element = std::make_shared<DataNameClass>(static_cast<int8_t>(i));
    element->name = reader.ReadUTF();
    data.elementNames[i] = element;
  }
}

void ReadClassNames(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 4, "charClassNames");
  data.charClassNames.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto name = std::make_shared<DataNameChar>(static_cast<int8_t>(i));
    name->name = reader.ReadUTF();
    name->classId = in.ReadSByte();
    name->extraId = in.ReadInt16();
    data.charClassNames[i] = name;
  }
}

void ReadAchievements(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 23, "achievementTemplates");
  data.achievementTemplates.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto a = std::make_shared<DataTemplateAchievement>();
    a->id = in.ReadSByte();
    a->name = reader.ReadUTF();
    a->requiredCount = in.ReadInt32();
    a->amountExp = in.ReadInt32();
    a->amountVangKhoa = in.ReadInt32();
    a->amountBac = in.ReadInt32();
    a->amountBacKhoa = in.ReadInt32();
    a->strItem = reader.ReadUTF();
    data.achievementTemplates[i] = a;
  }
}

void ReadTasks(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 32, "tasks");
  data.tasks.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto task = std::make_shared<Task>();
    task->id = static_cast<int32_t>(i);
    task->name = reader.ReadUTF();
    task->levelNeed = in.ReadInt16();
    task->idNpc = in.ReadInt16();
    task->idMap = in.ReadInt16();
    task->x = in.ReadInt16();
    task->y = in.ReadInt16();
    task->STR1 = reader.ReadUTF();
    task->STR2 = reader.ReadUTF();
    task->STR3 = reader.ReadUTF();
    task->amountExp = in.ReadInt32();
    task->amountVangKhoa = in.ReadInt32();
    task->amountBac = in.ReadInt32();
    task->amountBacKhoa = in.ReadInt32();
    task->strItem = reader.ReadUTF();
    // A negative step count is an empty step list.
    const int8_t steps = in.ReadSByte();
    if (steps > 0) GameDataCount::Check(reader, steps, 18, "task steps");
    for (int8_t s = 0; s < steps; ++s) {
      auto step = std::make_shared<Step>();
      step->id = in.ReadSByte();
      step->name = reader.ReadUTF();
      step->idItem = in.ReadInt16();
      step->idNpc = in.ReadInt16();
      step->idMob = in.ReadInt16();
      step->idMap = in.ReadInt16();
      step->x = in.ReadInt16();
      step->y = in.ReadInt16();
      step->require = in.ReadInt16();
      step->STR = reader.ReadUTF();
      step->STR_ITEM = reader.ReadUTF();
      task->vStep.push_back(step);
    }
    data.tasks[i] = task;
  }
}

void ReadDailyTasks(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 4, "dailyTasks");
  data.dailyTasks.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto task = std::make_shared<DataTaskDay>();
    task->id = in.ReadSByte();
    task->name = reader.ReadUTF();
    task->requiredCount = in.ReadInt16();
    data.dailyTasks[i] = task;
  }
}

void ReadMapTemplates(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 3, "mapTemplates");
  std::vector<std::shared_ptr<MapTemplate>> maps(n);
  for (size_t i = 0; i < n; ++i) {
    auto map = std::make_shared<MapTemplate>(static_cast<int32_t>(i));
    map->name = reader.ReadUTF();
    map->typeBlockMap = in.ReadByte();
    map->type = in.ReadSByte();
    maps[i] = map;
  }
  data.mapTemplates = std::move(maps);
}

// Tables that an earlier template update message filled win over the file.
template <typename T>
void InstallWhenEmpty(std::vector<std::shared_ptr<T>>& table, std::vector<std::shared_ptr<T>> read) {
  if (table.empty()) table = std::move(read);
}

}  // namespace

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
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 7, "effectTemplates");
  std::vector<std::shared_ptr<EffectTemplate>> effects(n);
  for (size_t i = 0; i < n; ++i) {
    auto effect = std::make_shared<EffectTemplate>(static_cast<int32_t>(i));
    effect->name = reader.ReadUTF();
    effect->detail = reader.ReadUTF();
    effect->type = in.ReadByte();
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
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 15, "itemTemplates");
  std::vector<std::shared_ptr<ItemTemplate>> items(n);
  for (size_t i = 0; i < n; ++i) {
    auto item = std::make_shared<ItemTemplate>(static_cast<int32_t>(i));
    item->name = Caption::Check(reader.ReadUTF());
    item->detail = reader.ReadUTF();
    item->isXepChong = in.ReadBoolean();
    item->gioiTinh = in.ReadSByte();
    item->type = in.ReadSByte();
    if (ItemTemplate::ShouldForceXepChong(item.get())) item->isXepChong = true;
    item->idClass = in.ReadSByte();
    item->idIcon = in.ReadInt16();
    item->levelNeed = in.ReadByte();
    item->taiPhuNeed = in.ReadUInt16();
    item->idMob = in.ReadInt16();
    item->idChar = in.ReadInt16();
    items[i] = item;
  }
  if (items.size() > kBeginnerTokenId) {
    ItemTemplate& token = *items[kBeginnerTokenId];
    if (token.name.empty()) {
      token.name = u"Lệnh bài tân thủ";
      token.detail =
          u"Sử dụng để mở menu tiện ích hỗ trợ: Khóa cấp, Nhập Giftcode, Xem thông tin nhân vật, Dọn hành "
          u"trang.";
    }
    token.type = 100;
    token.levelNeed = 1;
    token.isXepChong = false;
    if (token.idIcon <= 0) token.idIcon = 231;
  }
  return items;
}

void DataCenter::ReadSections1To10(DataReader& reader) {
  ReadAvatarIcons(*this, reader);
  ReadElementNames(*this, reader);
  ReadClassNames(*this, reader);
  ReadAchievements(*this, reader);
  ReadTasks(*this, reader);
  ReadDailyTasks(*this, reader);
  ReadMapTemplates(*this, reader);
  InstallWhenEmpty(itemOptionTemplates, ReadItemOptionTemplates(reader));
  InstallWhenEmpty(effectTemplates, ReadEffectTemplates(reader));
  InstallWhenEmpty(itemTemplates, ReadItemTemplates(reader));
}

bool DataCenter::ReadArrDataGame(std::vector<uint8_t> gameData) {
  DataReader reader(std::move(gameData));
  bool parsed = true;
  try {
    ReadSections1To10(reader);
    ReadSections11To21(reader);
    ReadSections22To30(reader);
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-GameData] ReadArrDataGame failed");
    parsed = false;
  }
  reader.Close();
  EnsureSupplementalDataLoaded();
  return parsed;
}

}  // namespace Nuvero::Game
