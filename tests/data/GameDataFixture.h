/*
 * Resets the shared DataCenter around each test and offers helpers that place templates and fix
 * the clock. The state lives in singletons and statics, so TearDown has to undo what a test
 * changed there, or the next test would start with it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

// A fresh game-data store with the captions loaded; helpers put templates at
// their ids.
class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataCenter::ResetForTests();
    Localization::Caption::LoadVN();
  }
  void TearDown() override {
    DataCenter::ResetForTests();
    Utils::SetClockSource({});
    Utils::timeAdd = 0;
    *Character::GetInstance() = Character();
  }

  static DataCenter& Data() { return DataCenter::GetInstance(); }

  static ItemTemplate& AddItemTemplate(int32_t id, int8_t type, int16_t levelNeed = 0,
                                       std::u16string name = u"") {
    auto& table = Data().itemTemplates;
    // Grows the table just enough: id 5 on an empty table gives six slots, with 0 to 4 null. A
    // negative id must not be passed, as the cast would turn it into a huge index.
    if (table.size() <= static_cast<size_t>(id)) table.resize(static_cast<size_t>(id) + 1);
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->name = std::move(name);
    table[static_cast<size_t>(id)] = templ;
    // The table owns the template, so the reference is good while the template stays in its slot.
    return *templ;
  }

  static ItemOptionTemplate& AddOptionTemplate(int32_t id, int8_t type, std::u16string name,
                                               std::u16string strOption = u"") {
    auto& table = Data().itemOptionTemplates;
    if (table.size() <= static_cast<size_t>(id)) table.resize(static_cast<size_t>(id) + 1);
    auto templ = std::make_shared<ItemOptionTemplate>(id);
    templ->type = type;
    templ->name = std::move(name);
    templ->strOption = std::move(strOption);
    table[static_cast<size_t>(id)] = templ;
    return *templ;
  }

  static void SetTime(int64_t utcMillis) {
    // The time is captured by value, so the clock stands still until the next call or TearDown.
    Utils::SetClockSource({[utcMillis] { return utcMillis; }, [](int64_t) { return int64_t{0}; }});
  }
};

}  // namespace Nuvero::Game::Testing
