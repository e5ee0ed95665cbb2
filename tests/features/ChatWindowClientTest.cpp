// The chat window in the whole client on the sample village: the HUD log's tap opens it, the
// server's lines count on their channel tabs, and a typed line reaches the server on the chosen
// channel.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SampleVillageFixture.h"
#include "features/social/ChatWindow.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"

namespace Nuvero::Testing {
namespace {

using Game::ChatTabWindow;
using Game::ChatWindow;

// The quiet village, with a clan line and a nearby line from Lan at tick 1.
const char* const ChattyVillage =
    "map 0\nzone 0\nspawn 640 380\nsample village\n"
    "npc 2 820 380\n"
    "at 1 chat clan Lan Tối nay gia tộc họp ở Làng Lá.\n"
    "at 1 chat nearby Lan Chào cả nhà!\n";

// Runs the client against a scripted server. Input goes in through HTTP-style requests such as
// /tap, and the script's events are sent only when a test calls SendTick, so the test decides when
// the chat lines arrive.
class ChatWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // Replaces the world after the base has set up, so that the village entered later follows this
    // script.
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(ChattyVillage, {})});
  }
  // Null both when no window is open and when the top one is of another type, which lets it serve
  // as a wait condition.
  ChatWindow* Top() const { return dynamic_cast<ChatWindow*>(Screen()->GetTopWindow()); }
  nlohmann::json TapAt(int32_t x, int32_t y) {
    return Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  }
  // Sends the events of this single tick to the newest connection, whose index is the count less
  // one. It stops at the first frame that fails; a tick without events still returns true.
  bool SendTick(int32_t tick) {
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    return true;
  }
  // Finds the button by its action id. The window's controls own it, so the pointer is good only
  // while the window lives.
  Game::Button* SendButton(ChatWindow& window) const {
    for (const auto& control : window.controls) {
      auto* button = dynamic_cast<Game::Button*>(control.get());
      if (button && button->actionId == ChatTabWindow::SendAction) return button;
    }
    return nullptr;
  }
};

TEST_F(ChatWindowClientTest, TheHudLogOpensTheChatWindowWhichCountsAndSendsLines) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  const auto& log = *Screen()->chatLogView;
  ASSERT_EQ(TapAt(log.cx + log.width / 2, log.cy + log.height / 2)["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Top() != nullptr; }, 60));
  EXPECT_EQ(Get("/state")["activeWindow"], "ChatWindow");
  ChatWindow& window = *Top();
  EXPECT_EQ(Screen()->openChatWindow, &window);

  ASSERT_TRUE(SendTick(1));
  // The line has to cross the connection and be handled in a later frame, hence the wait. The
  // picture is taken only once both the count and the general log have changed.
  ASSERT_TRUE(FrameUntil(
      [&] { return window.channelTabs->ShownLabel(Game::ChatLogView::ClanTab) == u"Gia tộc (1)"; }, 300));
  ASSERT_TRUE(FrameUntil([&] { return !window.channelLogViews[0]->lines.empty(); }, 60));
  Settle();
  ExpectMatchesFixture("chat_window.png");

  // "12" on the chosen channel: nearby, world, world with the loudspeaker, cross-server.
  auto* send = SendButton(window);
  ASSERT_NE(send, nullptr);
  struct Case {
    int32_t option;
    int8_t cmd;
    std::string bytes;
  };
  // Each request starts with its command byte: C5 is 197, or -59 as a signed byte. Options 1 and 8
  // share command 22 and differ only in the byte 00 or 01.
  for (const auto& c : {Case{0, 21, "15 00 03 02 02 03"}, Case{1, 22, "16 00 04 00 02 02 03"},
                        Case{8, 22, "16 00 04 01 02 02 03"}, Case{7, -59, "C5 00 03 02 02 03"}}) {
    // Takes the option index, not the channel id, in spite of its name.
    window.channelCombo->SetSelectedChannel(c.option);
    // Refilled on each pass, because a successful send empties the input.
    ASSERT_EQ(Get("/settext?index=0&value=12")["ok"], true);
    // The button's position is relative to the window, so the window's own is added to reach
    // screen coordinates.
    ASSERT_EQ(TapAt(window.cx + send->cx + send->width / 2, window.cy + send->cy + send->height / 2)["ok"],
              true);
    EXPECT_EQ(Requests({c.cmd}, 1), (std::vector<std::string>{c.bytes})) << c.option;
    EXPECT_EQ(window.chatInput->GetText(), u"");
  }
}

TEST_F(ChatWindowClientTest, ThePrivateChatOfANameMenuOpensANewWindowOnThePrivateTab) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  // The action finds its partner in this static, so it is set first and emptied at the end to keep
  // Lan out of later tests.
  Game::ChatLogView::menuTarget = Game::IdTextItem(0, u"Lan");
  Screen()->OnAction(Game::ChatLogView::PrivateChatAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Top() != nullptr; }, 60));
  EXPECT_EQ(Top()->channelTabs->tabs->selectedIndex, Game::ChatLogView::PrivateTab);
  EXPECT_EQ(Top()->channelCombo->GetChannelId(), 6);
  EXPECT_EQ(Top()->chatInput->GetText(), u"/Lan: ");
  EXPECT_EQ(Game::ChatLogView::selectedContact, u"Lan");
  Game::ChatLogView::menuTarget = Game::IdTextItem(0, u"");
}

}  // namespace
}  // namespace Nuvero::Testing
