// The whole client in the sample village with the test server's mailbox: the HUD's mail button
// opens the mailbox, whose list the server sends; a mail opens in its detail popup, and a mail
// written in the composer reaches the server, whose answer reports it sent. The mailbox with its
// tab strip hidden, a detail popup and the composer are compared with committed pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/Thu.h"
#include "features/SampleVillageFixture.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailboxWindow.h"
#include "game/GameScreen.h"
#include "testserver/AccountWorld.h"
#include "testserver/MailboxScript.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"

namespace Nuvero::Testing {
namespace {

class MailboxClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // The mails expire a week after the client's clock less a second, so the pictures keep their
    // remaining time ("6 ngày 23 giờ") whether or not a second turns before they are taken.
    mailbox.SetClock([] { return Game::Utils::Time() / 1000 - 1; });
    server.AddResponder([this](const ClientFrame& frame) { return mailbox.Answer(frame); });
  }
  Game::MailboxWindow* Mailbox() const { return dynamic_cast<Game::MailboxWindow*>(Screen()->topWindow); }
  bool ToastShows(const std::u16string& text) const {
    for (const auto& entry : Game::ToastMessage::GetInstance().queue) {
      if (entry->text == text) return true;
    }
    return false;
  }

  Tools::MailboxScript mailbox{Tools::AccountWorld::SampleMoney[0], Tools::AccountWorld::SampleMoney[1]};
};

TEST_F(MailboxClientTest, TheHudOpensTheMailboxTheServerFillsAndAMailIsSent) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();
  Screen()->OnAction(1032, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Mailbox() != nullptr && Mailbox()->MailCheckBoxes().size() == 3; }));
  EXPECT_FALSE(Mailbox()->IsTabHeaderVisible());
  Settle();
  ExpectMatchesFixture("mailbox_list.png");

  // The unread welcome mail opens and is marked read on the server.
  seen = server.Frames().size();
  Mailbox()->MailListView()->selectedIndex = 0;
  Mailbox()->OnClick(Game::TouchRegion(Game::MailboxWindow::MailRowAction, 0, 0, 0, 0, nullptr, Mailbox()), 0,
                     0);
  EXPECT_EQ(Requests({96}, 1), (std::vector<std::string>{"60 00 02 00 01"}));
  ASSERT_NE(std::dynamic_pointer_cast<Game::MailDetailPopup>(Mailbox()->popup), nullptr);
  Settle();
  ExpectMatchesFixture("mailbox_detail.png");
  Mailbox()->RemoveControl(Mailbox()->popup.get());

  // A name menu's "send mail" opens a new mailbox on the composer: it sends the mail and the
  // server's answer reports it sent.
  const auto* first = Mailbox();
  Game::GameScreen::OpenSendMailWindow(u"Minh");
  ASSERT_TRUE(FrameUntil([&] { return Mailbox() != nullptr && Mailbox() != first; }));
  EXPECT_TRUE(Mailbox()->IsTabHeaderVisible());
  EXPECT_EQ(Mailbox()->GetSelectedTab(), 1);
  EXPECT_EQ(Mailbox()->recipientInput->text, u"Minh");
  Mailbox()->subjectInput->SetText(u"Chào");
  Mailbox()->contentInput->SetText(u"Hẹn gặp ở cổng làng.");
  Settle();
  ExpectMatchesFixture("mailbox_compose.png");
  seen = server.Frames().size();
  Mailbox()->OnClick(Game::TouchRegion(Game::SendMailWindow::SendAction, 0, 0, 0, 0, nullptr, Mailbox()), 0,
                     0);
  EXPECT_EQ(Requests({87}, 1).size(), 1u);
  ASSERT_TRUE(FrameUntil([&] { return ToastShows(u"Đã gởi thư thành công."); }));
  EXPECT_EQ(Mailbox()->recipientInput->text, u"");
  EXPECT_EQ(*Mailbox()->recentRecipients, std::vector<std::u16string>{u"Minh"});
  EXPECT_EQ(Player()->bac, Tools::AccountWorld::SampleMoney[0] - 10);
}

}  // namespace
}  // namespace Nuvero::Testing
