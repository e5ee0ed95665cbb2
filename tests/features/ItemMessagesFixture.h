#pragma once

// The game world with the item, bag and money commands registered, and a Send that dispatches
// one server message through them. The currency notices go back to their defaults at the end.
#include "features/items/ItemMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"

namespace Nuvero::Game::Testing {

class ItemMessagesFixture : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    ItemMessageHandlers::Register(table);
  }
  void TearDown() override {
    Character::currencyNotices = Character::CurrencyNotices::Defaults();
    GameWorldFixture::TearDown();
  }

  void Send(int8_t cmd, const DataWriter& body) {
    Message msg(cmd, body.ToByteArray());
    table.Dispatch(msg);
  }

  CommandTable table;
};

}  // namespace Nuvero::Game::Testing
