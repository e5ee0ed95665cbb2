#pragma once

// The character sheet fixture with the item and character commands registered, a Send that
// dispatches one server message through them, and the player as character 7.
#include "data/DataCenter.h"
#include "features/CharacterSheetFixture.h"
#include "features/items/ItemMessageHandlers.h"
#include "net/CommandTable.h"

namespace Nuvero::Game::Testing {

class CharacterMessagesFixture : public CharacterSheetFixture {
 protected:
  static constexpr int32_t PlayerId = 7;
  void SetUp() override {
    CharacterSheetFixture::SetUp();
    ItemMessageHandlers::Register(table);
    DataCenter::GetInstance().exps.assign(100, 1);
    Player()->idEntity = PlayerId;
  }
  void Send(int8_t cmd, const DataWriter& body) {
    Message msg(cmd, body.ToByteArray());
    table.Dispatch(msg);
  }

  CommandTable table;
};

}  // namespace Nuvero::Game::Testing
