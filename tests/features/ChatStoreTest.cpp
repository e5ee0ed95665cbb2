// The chat store: where each line is kept, the caps, the repeat rule, read marks and contacts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/MarketListing.h"
#include "game/GameMessageHandlers.h"
#include "ui/ChatMessage.h"

namespace Nuvero::Game::Testing {
namespace {

class ChatStoreTest : public ChatTest {};

TEST_F(ChatStoreTest, ALogKeepsAtMost101LinesWhateverEntryPointFillsIt) {
  // The capped append: a log of 101 takes one more and still holds 101, the oldest gone.
  ChatChannelLog log;
  for (int i = 0; i < 101; ++i) log.AddMessage(ChatMessage(0, u"A", TextUtils::FromUtf8(std::to_string(i))));
  ASSERT_EQ(log.messages.size(), 101u);
  log.AddMessage(ChatMessage(0, u"A", u"new"));
  EXPECT_EQ(log.messages.size(), 101u);
  EXPECT_EQ(log.messages.front().text, u"1");
  EXPECT_EQ(log.messages.back().text, u"new");

  // Private lines keep the cap too, in the general log (which collects them here) and their own.
  ChatLogView::generalTabChannels[ChatChannel::Private] = ChatChannel::Private;
  for (int i = 0; i < 300; ++i)
    ChatLogView::AddPrivateMessage(6, u"Lan", TextUtils::FromUtf8(std::to_string(i)), u"Hiro");
  EXPECT_EQ(Stored(ChatLogView::GeneralTab), 101u);
  EXPECT_EQ(Stored(ChatLogView::PrivateTab), 101u);
  EXPECT_EQ(ChatLogView::channelLogs[ChatLogView::PrivateTab].messages.front().text, u"199");
}

TEST_F(ChatStoreTest, TheSameTextTwiceIsStoredTwiceAndShownOnce) {
  ChatLogView::AddMessage(0, u"Lan", u"chào");
  ASSERT_EQ(hud->lines.size(), 1u);
  // Any channel repeating the last text: stored, but the views are not rebuilt.
  ChatLogView::AddMessage(1, u"Minh", u"chào");
  EXPECT_EQ(Stored(ChatLogView::GeneralTab), 2u);
  EXPECT_EQ(hud->lines.size(), 1u);
  EXPECT_EQ(ChatLogView::lastMessageText, u"chào");
  ChatLogView::AddMessage(0, u"Lan", u"khác");
  EXPECT_EQ(hud->lines.size(), 3u);
}

TEST_F(ChatStoreTest, AChannelHiddenFromTheGeneralTabIsStoredNowhereYetBecomesTheLastText) {
  for (const int32_t channel : {0, 1, 2, 7, 8}) {
    ChatLogView::ResetStoreForTests();
    ChatFilterWindow::LoadChannelFilter();
    ChatLogView::generalTabChannels[static_cast<size_t>(channel)] = ChatLogView::ChannelHidden;
    const std::u16string text = u"ẩn " + TextUtils::FromUtf8(std::to_string(channel));
    if (channel == 1) {
      ChatLogView::AddWorldItemMessage(1, u"Lan", text, std::make_shared<MarketListing>());
    } else {
      ChatLogView::AddMessage(channel, u"Lan", text);
    }
    for (size_t tab = 0; tab < ChatLogView::TabCount; ++tab) EXPECT_EQ(Stored(tab), 0u) << channel;
    EXPECT_EQ(ChatLogView::lastMessageText, text);
    // The refresh still ran: the HUD shows the (empty) general log.
    EXPECT_TRUE(hud->lines.empty());
  }
}

TEST_F(ChatStoreTest, ClanPartyAndClassLinesReachTheirOwnLogsWhateverTheFilter) {
  struct Case {
    int32_t channel;
    size_t tab;
  };
  for (const auto& c :
       {Case{4, ChatLogView::ClanTab}, Case{5, ChatLogView::PartyTab}, Case{3, ChatLogView::ClassTab}}) {
    ChatLogView::ResetStoreForTests();
    ChatFilterWindow::LoadChannelFilter();
    ChatLogView::AddMessage(c.channel, u"Lan", u"x");
    // The default filter leaves them out of the general tab.
    EXPECT_EQ(Stored(ChatLogView::GeneralTab), 0u) << c.channel;
    ASSERT_EQ(Stored(c.tab), 1u) << c.channel;
    EXPECT_EQ(ChatLogView::channelLogs[c.tab].messages[0].channel, c.channel);
    // Collected, the line is in both.
    ChatLogView::generalTabChannels[static_cast<size_t>(c.channel)] = static_cast<uint8_t>(c.channel);
    ChatLogView::AddMessage(c.channel, u"Lan", u"y");
    EXPECT_EQ(Stored(ChatLogView::GeneralTab), 1u) << c.channel;
    EXPECT_EQ(Stored(c.tab), 2u) << c.channel;
  }
  // A channel outside the table is stored nowhere and breaks nothing.
  ChatLogView::ResetStoreForTests();
  ChatFilterWindow::LoadChannelFilter();
  for (const int32_t channel : {-1, 9, 200}) ChatLogView::AddMessage(channel, u"Lan", u"z");
  for (size_t tab = 0; tab < ChatLogView::TabCount; ++tab) EXPECT_EQ(Stored(tab), 0u);
}

TEST_F(ChatStoreTest, ReadMarksAtArrival) {
  struct Case {
    int32_t channel;
    std::u16string sender, receiver;
    bool read;
  };
  const std::vector<Case> cases = {
      {0, u"Lan", u"", true},       // nearby chat
      {1, u"Lan", u"", false},      // world chat from another
      {1, u"Hiro", u"", true},      // the player's own
      {6, u"Lan", u"Hiro", false},  // private to the player
      {6, u"Lan", u"", true},       // a private line without receiver
  };
  for (const auto& c : cases) {
    const ChatMessage m = c.receiver.empty() && c.channel != 6
                              ? ChatMessage(c.channel, c.sender, u"t")
                              : ChatMessage(c.channel, c.sender, u"t", c.receiver);
    EXPECT_EQ(m.isRead, c.read) << c.channel << " " << TextUtils::ToUtf8(c.sender);
  }
}

TEST_F(ChatStoreTest, PrivateLinesMakeTheirPartnersContactsWithUnreadCounts) {
  auto view = WindowLog(ChatLogView::PrivateTab);
  ChatLogView::AddPrivateMessage(6, u"Hiro", u"đi không", u"Lan");
  ChatLogView::AddPrivateMessage(6, u"Lan", u"đi", u"Hiro");
  ChatLogView::AddPrivateMessage(6, u"Lan", u"nhanh", u"Hiro");
  // A private line whose receiver is empty is read at once and makes no contact.
  ChatLogView::AddPrivateMessage(6, u"Minh", u"?", u"");
  view->RebuildLines();
  ASSERT_EQ(view->contacts.size(), 1u);
  EXPECT_EQ(view->contacts[0].text, u"Lan");
  // With no partner selected every line shows and none is marked read.
  EXPECT_EQ(view->lines.size(), 4u);
  EXPECT_EQ(view->contacts[0].id, 2);
  EXPECT_EQ(view->CountUnread(), 2);
  view->RebuildLines();
  EXPECT_EQ(view->CountUnread(), 2);
  // Selecting the partner shows only their lines and reads them; the tab's count follows.
  chatWindow->channelTabs->tabs->selectedIndex = ChatLogView::PrivateTab;
  view->SelectContactAt(0);
  EXPECT_EQ(ChatLogView::selectedContact, u"Lan");
  EXPECT_EQ(view->lines.size(), 3u);
  EXPECT_EQ(view->CountUnread(), 0);
  EXPECT_EQ(view->contacts[0].id, 0);
  EXPECT_EQ(chatWindow->channelTabs->tabs->values[ChatLogView::PrivateTab], 0);
  // An index outside the list selects no partner.
  view->SelectContactAt(5);
  EXPECT_EQ(ChatLogView::selectedContact, u"");
}

TEST_F(ChatStoreTest, DeletingAPartnerSelectsTheEntryBeforeItInTheListAsItWas) {
  auto view = WindowLog(ChatLogView::PrivateTab);
  for (const auto* name : {u"Lan", u"Minh", u"Tuấn"}) ChatLogView::AddPrivateMessage(6, name, u"a", u"Hiro");
  struct Case {
    int32_t deleted;
    std::u16string selected;
  };
  // The first partner gives entry 0 of the old list (the deleted one's own name, now gone).
  for (const auto& c : {Case{2, u"Minh"}, Case{0, u"Lan"}}) {
    view->RebuildLines();
    const std::u16string name = view->contacts[static_cast<size_t>(c.deleted)].text;
    view->SelectContact(name);
    view->OnClick(TouchRegion(ChatLogView::DeleteContactYes, 0, 0, 0, 0, nullptr, view.get()), 0, 0);
    EXPECT_EQ(ChatLogView::selectedContact, c.selected) << c.deleted;
    for (const auto& m : ChatLogView::channelLogs[ChatLogView::PrivateTab].messages)
      EXPECT_NE(m.sender, name);
  }
  // Only the view's own log loses them.
  EXPECT_EQ(Stored(ChatLogView::PrivateTab), 1u);
}

TEST_F(ChatStoreTest, TheServersTextsAlsoGoToTheChatLogAsNotices) {
  using Handler = void (*)(Message&);
  struct Case {
    Handler handler;
    int8_t cmd;
    int flag;  // -1: none sent
    bool logged;
  };
  const std::vector<Case> cases = {
      {&GameMessageHandlers::OnSystemTextChatTopNotice, -108, -1, true},
      {&GameMessageHandlers::OnInformationTextScreenMessageChat, -107, -1, true},
      {&GameMessageHandlers::OnInformationTextScreenMessageChat, -107, 0, true},
      // The flag keeps the text out of the chat log.
      {&GameMessageHandlers::OnInformationTextScreenMessageChat, -107, 1, false},
      {&GameMessageHandlers::OnSystemTextChatYellowScreenMessage, -106, -1, true},
      {&GameMessageHandlers::OnSystemTextChatRedScreenMessage, -105, -1, true},
  };
  for (const auto& c : cases) {
    ChatLogView::channelLogs[ChatLogView::GeneralTab].messages.clear();
    DataWriter body;
    const std::u16string text =
        u"Tin " + TextUtils::FromUtf8(std::to_string(c.cmd)) + TextUtils::FromUtf8(std::to_string(c.flag));
    body.WriteUTF(text);
    if (c.flag >= 0) body.WriteBoolean(c.flag == 1);
    Message msg(c.cmd, body.ToByteArray());
    c.handler(msg);
    const auto& general = ChatLogView::channelLogs[ChatLogView::GeneralTab].messages;
    ASSERT_EQ(general.size(), c.logged ? 1u : 0u) << int{c.cmd} << " " << c.flag;
    if (!c.logged) continue;
    EXPECT_EQ(general[0].channel, ChatChannel::System);
    EXPECT_EQ(general[0].sender, u"Thông báo");
    EXPECT_EQ(general[0].text, text);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
