#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/ItemTemplate.h"
#include "data/PhanThan.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "mods/TabTroThu.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/DiscipleDesk.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

// The player (id 7, "Sasuke") with the disciple "Lee" (id -1001) on a captured connection.
class DiscipleFixture : public GameWorldFixture {
 protected:
  static constexpr int32_t MyId = 7;
  static constexpr int32_t DiscipleId = Tools::DiscipleDesk::SampleId;

  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 270;
    Player()->idEntity = MyId;
    Player()->name = u"Sasuke";
    Player()->arrItemBag.assign(12, nullptr);
    Player()->deTu = MakeDisciple();
    TabTroThu::InstallCharacterWindowHooks();
  }
  void TearDown() override {
    CharacterWindow::discipleHooks = {};
    CharacterWindow::ResetForTests();
    ItemMessageHandlers::viewedDisciple = nullptr;
    GameWorldFixture::TearDown();
  }
  static std::shared_ptr<Character> MakeDisciple(int8_t idClass = 1, int32_t book = 0) {
    auto disciple = std::make_shared<Character>();
    disciple->idEntity = DiscipleId;
    disciple->name = u"Lee";
    disciple->idClass = idClass;
    disciple->sachChienDau = book;
    disciple->arrItemBody.assign(TabTroThu::BodySlots, nullptr);
    return disciple;
  }
  // The own window, opened on the game screen, with nothing queued.
  std::shared_ptr<TabTroThu> OpenOwn() {
    TabTroThu::MoTuHud();
    auto window = std::dynamic_pointer_cast<TabTroThu>(screen->windowStack.back());
    TakeQueued();
    return window;
  }
  // Whether a request of the disciple's family was queued since the last look.
  bool SentDiscipleRequest() {
    bool sent = false;
    Bytes frame;
    while (connection->TryDequeueOutgoingFrame(frame)) sent |= !frame.empty() && frame[0] == 0x89;
    return sent;
  }
  // A -119 message: sub, character id, then what `body` writes.
  static Message Disciple(int sub, int32_t charId, const std::function<void(DataWriter&)>& body = {}) {
    DataWriter out;
    out.WriteByte(sub);
    out.WriteInt(charId);
    if (body) body(out);
    return Message(-119, out.ToByteArray());
  }
  static std::string Hex(const std::vector<uint8_t>& bytes) { return Tools::ToHex(bytes); }
};

}  // namespace Nuvero::Game::Testing
