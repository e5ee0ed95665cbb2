// The server's dialog (-109) laid out by its kind, and what a lost connection
// clears, on the whole client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientFixture.h"
#include "app/ClientMessageHandlers.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/Party.h"
#include "net/CommandTable.h"
#include "net/ServerMessageHandler.h"
#include "screens/AccountMessages.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Testing {
namespace {

using Game::DataCenter;
using Game::MessageDialog;
using Game::Localization::Caption;
using Buttons = std::vector<std::pair<std::u16string, int32_t>>;

// Each test starts with the client running on root and one frame drawn, so Show has a current
// screen to look for the dialog on.
class ServerDialogClientTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    host.Start(*root);
    Frame();
  }
  // Writes the text and then the kind byte, hands the message straight to the handler without a
  // connection, and returns the top window of the current screen. The result is null when that
  // window is not a MessageDialog.
  std::shared_ptr<MessageDialog> Show(const std::u16string& text, int8_t kind) {
    Game::DataWriter body;
    body.WriteUTF(text);
    body.WriteByte(kind);
    Game::Message msg(-109, body.ToByteArray());
    Game::AccountMessages::ShowServerDialog(msg);
    auto* top = DataCenter::GetInstance().currentScreen->GetTopWindow();
    auto* dialog = dynamic_cast<MessageDialog*>(top);
    // The shared pointer keeps the dialog readable for the test even after its window is closed.
    return dialog ? std::static_pointer_cast<MessageDialog>(dialog->shared_from_this()) : nullptr;
  }
  // Picks the Button controls out of the dialog in the order of its controls and skips the rest,
  // so a comparison also checks the buttons' order.
  static Buttons ButtonsOf(const MessageDialog& dialog) {
    Buttons out;
    for (const auto& control : dialog.controls)
      if (auto* button = dynamic_cast<Game::Button*>(control.get()))
        out.push_back({button->text, button->actionId});
    return out;
  }
};

TEST_F(ServerDialogClientTest, TheKindChoosesTheButtonsAndTheCommandSentBack) {
  // Kind -123 has no buttons at all. Kind 7 ends up with the same single confirm button as -116
  // and -99.
  const struct {
    int8_t kind;
    Buttons buttons;
  } cases[] = {
      {-125, {{Caption::agree, 10002}, {Caption::cancel, 10006}}},
      {-123, {}},
      {-118, {{Caption::retry, 10007}, {Caption::cancel, 10008}}},
      {-112, {{Caption::agree, 10009}, {Caption::cancel, 10001}}},
      {-116, {{Caption::confirm, 10002}}},
      {-99, {{Caption::confirm, 10002}}},
      {7, {{Caption::confirm, 10002}}},
  };
  for (const auto& c : cases) {
    auto dialog = Show(u"Nội dung", c.kind);
    ASSERT_NE(dialog, nullptr) << int(c.kind);
    EXPECT_EQ(ButtonsOf(*dialog), c.buttons) << int(c.kind);
    EXPECT_EQ(dialog->confirmCommand, c.kind);
    EXPECT_EQ(dialog->closeButton, nullptr) << int(c.kind);
    // Without the close, a kind that opened nothing would get the previous case's dialog back from
    // Show and be compared with the wrong window.
    DataCenter::GetInstance().currentScreen->CloseWindow(dialog.get());
  }
}

TEST_F(ServerDialogClientTest, CountdownListAndWideKindsHaveTheirOwnLayout) {
  const auto& data = DataCenter::GetInstance();
  auto countdown = Show(u"Còn # giây", -123);
  EXPECT_EQ(countdown->style, 3);
  EXPECT_EQ(countdown->countdownSeconds, 5);
  EXPECT_EQ(countdown->width, 200);
  // The lines are read after a frame; the seconds left, still 5, must by then appear in the first
  // line, where the text had #.
  Frame();
  ASSERT_FALSE(countdown->lines.empty());
  EXPECT_NE(countdown->lines[0].find(u"5"), std::u16string::npos);

  // Semicolons part the text into lines for this kind: two of them give three lines, without the
  // semicolons themselves.
  auto list = Show(u"Dòng một;Dòng hai;Dòng ba", -99);
  EXPECT_EQ(list->width, 270);
  EXPECT_EQ(list->height, 180);
  EXPECT_EQ(list->title, Caption::notification);
  EXPECT_EQ(list->lines, (std::vector<std::u16string>{u"Dòng một", u"Dòng hai", u"Dòng ba"}));

  // As wide as the screen, never wider: the text's ends stay on the screen.
  auto wide = Show(std::u16string(400, u'a'), -116);
  EXPECT_EQ(wide->width, data.widthScreen);
  EXPECT_EQ(wide->height, data.heightScreen);
  EXPECT_EQ(wide->cx, 0);
  EXPECT_EQ(wide->cy, 0);
  EXPECT_EQ(Show(u"x", 1)->width, 200);
}

TEST_F(ServerDialogClientTest, ALostConnectionAfterALogoutClearsTheNoticesAndTheParty) {
  auto& notices = Game::TopNotice::GetInstance();
  notices.AddMessage(u"Thông báo cũ", nullptr, -1);
  Game::ToastMessage::GetInstance().AddMessage(u"Toast", nullptr, -1);
  // After this frame the notice may have moved from the queue to current, so both are checked at
  // the end.
  Frame();
  auto party = std::make_shared<Game::Party>();
  party->members.push_back(std::make_shared<Game::MemberInfo>());
  // The test keeps its own pointer to the party, so the member list can be checked even if the
  // game screen lets go of it.
  Game::GameScreen::GetInstance()->party = party;
  DataCenter::ignoreDisconnect = false;
  // The flag is set by hand to act out a logout in progress. The handler is then called directly,
  // with no real connection closed, and has to reset the flag.
  DataCenter::GetInstance().isLoggingOut = true;
  Game::ServerMessageHandler::instance->OnDisconnected();
  EXPECT_TRUE(notices.queue.empty());
  EXPECT_EQ(notices.current, nullptr);
  EXPECT_TRUE(Game::ToastMessage::GetInstance().queue.empty());
  EXPECT_TRUE(party->members.empty());
  EXPECT_FALSE(DataCenter::GetInstance().isLoggingOut);
}

}  // namespace
}  // namespace Nuvero::Testing
