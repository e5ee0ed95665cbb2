// The chat logs as the player sees them, against committed pictures: the HUD strip with its
// greeting, then with two lines and the unread mark; a chat window's private tab with its lines
// and contact column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientFixture.h"
#include "render/Graphics.h"
#include "ui/ChatLogView.h"
#include "ui/ChatTabWindow.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "ui/UiWindow.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

// A dark window behind the HUD strip, as the world is behind it in the game.
class DarkWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void Paint(Game::Graphics& g) override {
    g.SetColor(0x203040);
    g.FillRect(0, 0, width, height);
  }
};

// A chat window's frame behind its log: the window's own chat controls are left out, so that
// only the log under test shows.
class FramedChatWindow : public Game::ChatTabWindow {
 public:
  explicit FramedChatWindow(Game::MainScreen* owner) : ChatTabWindow(owner) {
    for (auto& list : tabControls) {
      for (const auto& control : list) RemoveControl(control);
      list.clear();
    }
    for (const auto& view : channelLogViews) RemoveControl(view);
  }
  void Paint(Game::Graphics& g) override {
    PaintWindowFrame(g, cx, cy, width, height, u"Tin nhắn", 2, false);
  }
};

class ChatLogScreenshotTest : public PaintedClientTest {
 protected:
  ChatLogScreenshotTest() : PaintedClientTest(480, 270, "nuvero-chatlog") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::Character::GetInstance()->name = u"Hiro";
  }
};

TEST_F(ChatLogScreenshotTest, TheHudLogShowsTheGreetingThenItsLastTwoLinesAndTheUnreadMark) {
  auto window = std::make_shared<DarkWindow>(screen.get());
  window->SetWindowSize(300, 80);
  auto log = std::make_shared<Game::ChatLogView>(40, 30, 220, 24, window.get(), Game::ChatLogView::GeneralTab,
                                                 1048, 12);
  window->AddControl(log);
  screen->OpenWindow(window);
  log->RebuildLines();
  Frames(2);
  ExpectMatchesFixture("chat_hud_greeting.png");

  Game::ChatLogView::AddMessage(0, u"Lan", u"Ai đi săn sói không?");
  Game::ChatLogView::AddMessage(1, u"Minh", u"c#yellowĐi c#whitenào :)");
  Game::ChatLogView::AddMessage(7, u"Thông báo", u"Bạn nhận được 500 Bạc");
  // An unread private line: the HUD marks it.
  Game::ChatLogView::AddPrivateMessage(6, u"Tuấn", u"chào", u"Hiro");
  log->RebuildLines();
  log->ScrollToBottom();
  ASSERT_EQ(log->lines.size(), 3u);
  Frames(2);
  ExpectMatchesFixture("chat_hud_lines.png");
}

TEST_F(ChatLogScreenshotTest, APrivateTabWithItsContactColumn) {
  auto window = std::make_shared<FramedChatWindow>(screen.get());
  window->SetWindowSize(400, 200);
  auto tabs = std::make_shared<Game::OptionList>(5005, std::vector<std::u16string>(5, u"t"),
                                                 std::vector<int32_t>(5, 0));
  window->channelTabs = std::make_shared<Game::TabBar>(tabs, 0, 0, 300, 23, 50, window.get());
  auto log = std::make_shared<Game::ChatLogView>(4, 35, window->width - 8, 128, window.get(),
                                                 Game::ChatLogView::PrivateTab, 5006, 16);
  window->AddControl(log);
  screen->OpenWindow(window);
  Game::ChatLogView::AddPrivateMessage(6, u"Lan", u"Mai đi phó bản nhé", u"Hiro");
  Game::ChatLogView::AddPrivateMessage(6, u"Hiro", u"Được, mấy giờ?", u"Lan");
  Game::ChatLogView::AddPrivateMessage(6, u"Minh", u"Cho mình mượn kiếm", u"Hiro");
  Game::ChatLogView::AddPrivateMessage(6, u"Lan", u"c#item8 giờ tối", u"Hiro");
  log->SelectContact(u"Lan");
  ASSERT_EQ(log->contacts.size(), 2u);
  EXPECT_EQ(log->contacts[1].id, 1);  // Minh's line is still unread
  Frames(2);
  ExpectMatchesFixture("chat_window_private.png");
}

}  // namespace
}  // namespace Nuvero::Testing
