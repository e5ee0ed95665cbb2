// Chat lines and voice messages from the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "features/social/ChatWindow.h"
#include "features/social/SocialMessageHandlers.h"
#include "net/CommandTable.h"
#include "ui/ScreenNotices.h"
#include "world/ChatBubble.h"

namespace Nuvero::Game::Testing {
namespace {

// Feeds encoded server messages to the social handlers and checks where their effects land. Send
// and SendVoice write a body, wrap it in a Message and dispatch it through the table filled in
// SetUp. Chat lines then show up in ChatLogView::channelLogs, the world banner or a character's
// bubble, while voice keys reach the played list through a replaced callback. The banner, the
// private chat target and the callback are shared beyond one test, so they are reset on both sides
// of it.
class ChatReceiveTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    SocialMessageHandlers::Register(table);
    WorldChatBanner::GetInstance().Clear();
    GameScreen::privateChatTarget.clear();
    SocialMessageHandlers::playVoiceMessage = [this](const std::u16string& key) { played.push_back(key); };
  }
  void TearDown() override {
    // The callback captures this fixture, so it must not outlive it.
    SocialMessageHandlers::playVoiceMessage = nullptr;
    GameScreen::privateChatTarget.clear();
    WorldChatBanner::GetInstance().Clear();
    ChatTest::TearDown();
  }
  void Send(int8_t cmd, const std::vector<std::u16string>& texts) {
    DataWriter body;
    // The texts are written in order with no count before them, so a shorter list makes a message
    // that ends early.
    for (const auto& t : texts) body.WriteUTF(t);
    Message msg(cmd, body.ToByteArray());
    table.Dispatch(msg);
  }
  void SendVoice(int32_t entityId, bool toClan, const std::u16string& key) {
    DataWriter body;
    // The byte -33 comes first, then entity, clan flag and key; the handler reads the fields in
    // this same order.
    body.WriteByte(-33);
    body.WriteInt(entityId);
    body.WriteBoolean(toClan);
    body.WriteUTF(key);
    Message msg(-123, body.ToByteArray());
    table.Dispatch(msg);
  }
  // Needs a tab with at least one line, since back() on an empty log is undefined.
  static const ChatMessage& Last(size_t tab) { return ChatLogView::channelLogs[tab].messages.back(); }

  CommandTable table;
  std::vector<std::u16string> played;
};

TEST_F(ChatReceiveTest, EachChannelsLinesLandOnTheirTabWithTheirChannel) {
  struct Case {
    int8_t cmd;
    int32_t channel;
    size_t tab;
  };
  for (const auto& c :
       {Case{23, ChatChannel::Village, 0}, Case{24, ChatChannel::Class, 4}, Case{25, ChatChannel::Clan, 2},
        Case{26, ChatChannel::Party, 3}, Case{27, ChatChannel::System, 0}}) {
    // The last digit of the command ends the text, '3' for 23 and '7' for 27, so each case sends a
    // different line.
    Send(c.cmd, {u"Lan", u"dòng " + std::u16string(1, static_cast<char16_t>(u'0' + c.cmd % 10))});
    ASSERT_FALSE(ChatLogView::channelLogs[c.tab].messages.empty()) << int{c.cmd};
    EXPECT_EQ(Last(c.tab).channel, c.channel) << int{c.cmd};
    EXPECT_EQ(Last(c.tab).sender, u"Lan");
  }
}

TEST_F(ChatReceiveTest, NearbyChatBubblesOverTheSpeakerOnlyWhenOnTheMap) {
  auto other = std::make_shared<Character>();
  other->name = u"Minh";
  game->vChar.push_back(other);
  auto& own = *Character::GetInstance();
  // The player's character is a shared instance; a bubble left on it would make the checks below
  // meaningless.
  own.chatBubble.reset();
  // No character named Tuấn was added to the map, so the line is stored but raises no bubble.
  Send(21, {u"Tuấn", u"xa quá"});
  EXPECT_EQ(Stored(0), 1u);
  EXPECT_FALSE(other->chatBubble);
  EXPECT_FALSE(own.chatBubble);
  Send(21, {u"Minh", u"chào"});
  EXPECT_TRUE(other->chatBubble);
  // The player's own line, echoed back.
  Send(21, {u"Hiro", u"ừ"});
  EXPECT_TRUE(own.chatBubble);
  EXPECT_EQ(Stored(0), 3u);
  EXPECT_EQ(Last(0).channel, ChatChannel::Nearby);
}

TEST_F(ChatReceiveTest, CrossServerLinesGoToTheBannerAndTheCrossServerChannel) {
  struct Case {
    std::u16string sender, banner;
  };
  // The system's name is matched without regard to case and gives a yellow banner with no name.
  // Another sender's name is put before the text. In both cases the log keeps the sender exactly
  // as it was sent.
  for (const auto& c :
       {Case{u"HỆ THỐNG", u"c#yellow:-loabảo trì"}, Case{u"hệ thống", u"c#yellow:-loabảo trì"},
        Case{u"Lan", u"Lan: c#white:-loabảo trì"}}) {
    WorldChatBanner::GetInstance().Clear();
    Send(-59, {c.sender, u"bảo trì"});
    const auto& banner = WorldChatBanner::GetInstance();
    ASSERT_FALSE(banner.queue.empty());
    EXPECT_EQ(banner.queue.back()->text, c.banner);
    EXPECT_EQ(Last(0).channel, ChatChannel::CrossServer);
    EXPECT_EQ(Last(0).sender, c.sender);
  }
}

TEST_F(ChatReceiveTest, APrivateEchoForThePartnerSelectsThatPartner) {
  struct Case {
    std::u16string target, sender, receiver, selected;
  };
  // The selection moves only when the chat target is the line's sender or receiver. With target
  // Lan, Hiro to Lan and Lan to Hiro both select Lan; Minh to Hiro leaves Tuấn selected, and so
  // does an empty target.
  for (const auto& c : {Case{u"Lan", u"Hiro", u"Lan", u"Lan"}, Case{u"Lan", u"Lan", u"Hiro", u"Lan"},
                        Case{u"Lan", u"Minh", u"Hiro", u"Tuấn"}, Case{u"", u"Lan", u"Hiro", u"Tuấn"}}) {
    // Set again for each case, so an unchanged selection can be told from one made by the previous
    // case.
    ChatLogView::selectedContact = u"Tuấn";
    GameScreen::privateChatTarget = c.target;
    Send(28, {c.sender, u"hẹn mai", c.receiver});
    EXPECT_EQ(ChatLogView::selectedContact, c.selected);
    EXPECT_EQ(Last(1).channel, ChatChannel::Private);
  }
  // A line that ends after its text keeps the selection and the partner.
  ChatLogView::selectedContact = u"Tuấn";
  GameScreen::privateChatTarget = u"Lan";
  // Two texts instead of three: the receiver is absent, so even a line from the partner changes
  // nothing.
  Send(28, {u"Lan", u"ơi"});
  EXPECT_EQ(ChatLogView::selectedContact, u"Tuấn");
  EXPECT_EQ(GameScreen::privateChatTarget, u"Lan");
}

TEST_F(ChatReceiveTest, ReceivedLinesRefreshTheOpenChatWindow) {
  auto window = std::make_shared<ChatWindow>(game.get(), 0);
  Send(25, {u"Lan", u"họp gia tộc"});
  // The window was created on tab 0, so the clan line counts as unread and its label gains "(1)".
  EXPECT_EQ(window->channelTabs->ShownLabel(ChatLogView::ClanTab), u"Gia tộc (1)");
}

TEST_F(ChatReceiveTest, VoiceMessagesPlayUnlessTheirKindIsMuted) {
  // Entity 7 becomes the player, which makes voice messages from 7 the player's own and those from
  // 9 someone else's.
  Character::GetInstance()->idEntity = 7;
  auto& settings = GameSettings::GetInstance();
  struct Case {
    bool muteOwn, muteWorld, muteClan;
    int32_t entity;
    bool toClan, plays;
  };
  // Each mute covers one kind only. Muting world voice silences 9 outside the clan but not 9 to
  // the clan, and muting the player's own voice silences 7 but not 9. With nothing muted, even the
  // player's own clan message plays.
  for (const auto& c : {Case{false, true, false, 9, false, false}, Case{false, true, false, 9, true, true},
                        Case{false, false, true, 9, true, false}, Case{false, false, false, 9, false, true},
                        Case{true, false, false, 7, false, false}, Case{true, false, false, 9, false, true},
                        Case{false, false, false, 7, true, true}}) {
    // All three switches are written for every case, so none carries over from the one before.
    settings.WriteBoolean(SocialMessageHandlers::MuteOwnVoiceSetting, c.muteOwn);
    settings.WriteBoolean(SocialMessageHandlers::MuteWorldVoiceSetting, c.muteWorld);
    settings.WriteBoolean(SocialMessageHandlers::MuteClanVoiceSetting, c.muteClan);
    played.clear();
    SendVoice(c.entity, c.toClan, u"k-1");
    EXPECT_EQ(played.size(), c.plays ? 1u : 0u)
        << c.muteOwn << c.muteWorld << c.muteClan << " " << c.entity << " " << c.toClan;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
