// The chat log of the whole client against the local test server: world chat and the server's
// notices land in the HUD log as the player reads them, and the HUD's filter action opens the
// chat filter window.
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/TextUtils.h"
#include "features/social/ChatFilterWindow.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/ChatLogView.h"

namespace Nuvero::Testing {
namespace {

// The server notices and the chat line share tick 1, so one SendTick(1) sends them together, after
// the test has seen the log empty. Their order here is the order of the expected HUD lines.
const char* const Village =
    "map 0\nzone 0\nspawn 900 380\nsample village\n"
    "at 1 worldchat 1 Hinata Ai đi săn sói ở Làng Lá không?\n"
    "at 1 topnotice Máy chủ sẽ bảo trì lúc 23 giờ\n"
    "at 1 toast Bạn nhận được 1.500 Bạc\n";

class ChatLogClientTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    // The script world answers the client's frames through this responder, while its timed events
    // go out only through SendTick.
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  bool SendTick(int32_t tick) {
    // Connections are numbered from zero, so the newest is the count less one: with two
    // connections made so far, the events go to index 1.
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    return true;
  }
  // Returns a copy, and an empty list while the HUD has no log view, so it can be polled on frames
  // before the view is built.
  std::vector<std::u16string> HudLines() const {
    const auto& log = Screen()->chatLogView;
    return log ? log->lines : std::vector<std::u16string>{};
  }

  std::unique_ptr<Tools::MapWorld> world;
};

TEST_F(ChatLogClientTest, WorldChatAndNoticesShowInTheHudLog) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady() && Screen()->chatLogView != nullptr; }, 300));
  EXPECT_TRUE(HudLines().empty());
  ASSERT_TRUE(SendTick(1));
  // The events cross a real connection and are shown on later frames, hence the wait. On a timeout
  // the message gives the number of lines that did arrive.
  ASSERT_TRUE(FrameUntil([&] { return HudLines().size() >= 3; }, 300)) << HudLines().size();
  const std::vector<std::u16string> expected = {
      u":-tg c#TGHinata: c#white:-loaAi đi săn sói ở Làng Lá không?",
      u":-ht c#HTThông báo: c#whiteMáy chủ sẽ bảo trì lúc 23 giờ",
      u":-ht c#HTThông báo: c#whiteBạn nhận được 1.500 Bạc",
  };
  EXPECT_EQ(HudLines(), expected);
  EXPECT_EQ(Game::ChatLogView::lastMessageText, u"Bạn nhận được 1.500 Bạc");
  // The world line carries its listing for the item popup.
  const auto& general = Game::ChatLogView::channelLogs[Game::ChatLogView::GeneralTab].messages;
  ASSERT_EQ(general.size(), 3u);
  EXPECT_NE(general[0].itemLink, nullptr);

  Screen()->OnAction(1045, {}, nullptr);
  // The cast gives null both for no top window and for a window of another type, so the wait goes
  // on through either.
  ASSERT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::ChatFilterWindow*>(Screen()->topWindow) != nullptr; }));
  EXPECT_EQ(Get("/state")["activeWindow"], "ChatFilterWindow");
}

}  // namespace
}  // namespace Nuvero::Testing
