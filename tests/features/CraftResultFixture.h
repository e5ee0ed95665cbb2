#pragma once

// The player's containers sized for crafting results, a few item templates, and writers of the
// records the results carry.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "game/GameWorldFixture.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

class CraftResultFixture : public GameWorldFixture {
 protected:
  using ItemPtr = std::shared_ptr<Item>;
  static constexpr int16_t Headband = 20;  // type 0, level need 10
  static constexpr int16_t Sword = 21;     // type 1, level need 30
  static constexpr int16_t Gloves = 23;    // type 4, level need 50
  static constexpr int16_t Stone = 30;     // stacks
  static constexpr int16_t Talisman = 31;  // stacks

  void SetUp() override {
    GameWorldFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    if (data.itemTemplates.size() < 200) data.itemTemplates.resize(200);
    Template(Headband, 0, 10, false);
    Template(Sword, 1, 30, false);
    Template(Gloves, 4, 50, false);
    Template(Stone, 26, 0, true);
    Template(Talisman, 25, 0, true);
    Fresh();
  }

  // Empty containers and no log lines: the start of each case of a table.
  void Fresh() {
    auto& player = *Player();
    player.arrItemBag.assign(20, nullptr);
    player.arrItemBox.assign(10, nullptr);
    player.arrItemBody.assign(32, nullptr);
    player.arrItemBody2.assign(32, nullptr);
    std::lock_guard lock(logMutex);
    logLines.clear();
  }

  static void Template(int16_t id, int8_t type, int16_t levelNeed, bool stacks) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->isXepChong = stacks;
    templ->name = u"Vật " + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
  }

  // An item in a cell of one of the player's arrays.
  ItemPtr Put(int32_t container, int32_t cell, int16_t id, int32_t amount = 1) {
    auto item = std::make_shared<Item>(id);
    item->amount = amount;
    item->index = cell;
    item->containerType = container;
    Player()->GetItemArray(container)->at(static_cast<size_t>(cell)) = item;
    return item;
  }

  // The item record of a piece of equipment.
  static void WriteEquipment(DataWriter& w, int16_t id, int8_t level, int16_t index,
                             const std::u16string& options = u"") {
    w.WriteShort(id);
    w.WriteBoolean(false);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(level);
    w.WriteUTF(options);
    w.WriteShort(index);
  }
  // The item record of a stack.
  static void WriteStack(DataWriter& w, int16_t id, int32_t amount, int16_t index) {
    w.WriteShort(id);
    w.WriteBoolean(false);
    w.WriteLong(-1);
    w.WriteInt(amount);
    w.WriteShort(index);
  }

  // The payload cut to its first `keep` bytes.
  static std::vector<uint8_t> Cut(const DataWriter& w, size_t keep) {
    auto bytes = w.ToByteArray();
    bytes.resize(std::min(bytes.size(), keep));
    return bytes;
  }

  // The log lines of crafting messages the client refused.
  int32_t BadCraftLines() {
    std::lock_guard lock(logMutex);
    int32_t count = 0;
    for (const auto& line : logLines)
      count += line.find("[Nuvero-Craft] bad message") != std::string::npos ? 1 : 0;
    return count;
  }
};

}  // namespace Nuvero::Game::Testing
