/*
 * Turns incoming chat, voice and mail messages into changes on screen. Register ties command
 * numbers to static handlers, which read their fields in the order they arrive, so two reads can't
 * be swapped. Chat text ends up in ChatLogView and, for some commands, also in the MainScreen
 * banner or in a bubble over the speaker. The plain channels share StoreLine, and the banner lines
 * share BannerText. Mail messages are passed on unread to the mail windows, which do their own
 * parsing.
 */
#include "features/social/SocialMessageHandlers.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/MarketListing.h"
#include "features/social/MailboxWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "ui/ChatLogView.h"
#include "ui/MainScreen.h"
#include "world/Character.h"
#include "world/ChatBubble.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t VoiceMessageSub = -33;
constexpr int8_t PartyLeaderValuesSub = -32;
// Has the same value as the family number given in the header, but the two don't clash:
// RegisterSub takes family and sub-command as separate arguments.
constexpr int8_t ReminderSub = -123;

// A line of a channel that is only stored: sender, then text.
void StoreLine(Message& msg, int32_t channel) {
  try {
    // Both strings are read before anything is stored, so a line that breaks off after the sender
    // leaves no half entry in the log.
    const std::u16string sender = msg.ReadUTF();
    const std::u16string text = msg.ReadUTF();
    ChatLogView::AddMessage(channel, sender, text);
  } catch (...) {
    // A faulty chat line is skipped.
  }
}

bool IsSystemSender(const std::u16string& sender) {
  // Both sides are lowered, so a sender that differs from the caption only in case still counts as
  // the system.
  return TextUtils::ToLower(sender) == TextUtils::ToLower(Caption::system);
}

// The world-chat banner entry of a line: the system's without a name, in yellow.
std::u16string BannerText(const std::u16string& sender, const std::u16string& text) {
  // The colour code has to stand directly before the text it colours. Sender "An" with "hi" gives
  // "An: c#whitehi"; the system's "hi" gives "c#yellowhi".
  return IsSystemSender(sender) ? u"c#yellow" + text : sender + u": " + u"c#white" + text;
}

}  // namespace

// The numbers are the keys by which messages find their handlers, so changing one here sends that
// command elsewhere. The last three are keyed by family and sub-command together.
void SocialMessageHandlers::Register(CommandTable& table) {
  table.Register(-93, OnArenaDuelInvitation);
  table.Register(-59, OnReceiveCrossServerChat);
  table.Register(-18, OnReceiveEnemyRemoved);
  table.Register(-17, OnReceiveEnemyAdded);
  table.Register(18, OnReceiveCuuSatCancel);
  table.Register(19, OnReceiveCuuSatStart);
  table.Register(21, OnReceiveNearbyChat);
  table.Register(22, OnWorldChatItemLink);
  table.Register(23, OnReceiveVillageChat);
  table.Register(24, OnReceiveClassChat);
  table.Register(25, OnReceiveClanChat);
  table.Register(26, OnReceivePartyChat);
  table.Register(27, OnReceiveSystemChat);
  table.Register(28, OnReceivePrivateChat);
  table.Register(29, OnReceiveDuelResult);
  table.Register(31, OnReceiveDuelStart);
  table.Register(32, OnDuelInvitation);
  table.Register(39, OnRequestJoinPlayerParty);
  table.Register(41, OnPartyInvitation);
  table.Register(43, OnReceivePartyInfo);
  table.Register(44, OnPartyLeftOrDissolved);
  table.Register(45, OnReceivePartySearchList);
  table.Register(75, OnReceiveEnemyOnlineStatus);
  table.Register(76, OnReceiveFriendRemoved);
  table.Register(77, OnReceiveFriendRequest);
  table.Register(78, OnReceiveFriendStatusUpdate);
  table.Register(79, OnReceiveFriendAdded);
  table.Register(87, OnReceiveMailSent);
  table.Register(89, OnReceiveMailAttachmentsClaimed);
  table.Register(97, OnReceiveMailList);
  table.RegisterSub(GeneralMessages::Family, VoiceMessageSub, OnReceiveVoiceMessage);
  table.RegisterSub(GeneralMessages::Family, PartyLeaderValuesSub, OnReceivePartyLeaderValues);
  table.RegisterSub(GeneralMessages::Family, ReminderSub, OnReceiveReminder);
}

void SocialMessageHandlers::OnArenaDuelInvitation(Message&) {}

void SocialMessageHandlers::OnReceiveCrossServerChat(Message& msg) {
  try {
    const std::u16string sender = msg.ReadUTF();
    // The animated loudspeaker first.
    const std::u16string shown = u":-loa" + msg.ReadUTF();
    // The badge is already part of the text here, so it lands behind the colour code: "hi" from
    // "An" shows as "An: c#white:-loahi". The log gets the sender and ":-loahi" as separate
    // values.
    MainScreen::ShowWorldChat(BannerText(sender, shown), MainScreen::WorldChatGreen);
    ChatLogView::AddMessage(ChatChannel::CrossServer, sender, shown);
  } catch (...) {
    // A faulty chat line is skipped.
  }
}

void SocialMessageHandlers::OnReceiveNearbyChat(Message& msg) {
  try {
    const std::u16string sender = msg.ReadUTF();
    const std::u16string text = msg.ReadUTF();
    // Logged before the speaker is looked up, so the line is kept even when nobody on the map
    // matches the name.
    ChatLogView::AddMessage(ChatChannel::Nearby, sender, text);
    std::shared_ptr<Character> speaker = Character::GetInstance();
    if (!speaker || speaker->name != sender) {
      // Without this reset, a line from a sender who isn't found below would put its bubble over
      // the player's own character.
      speaker = nullptr;
      if (const auto game = GameScreen::GetInstanceOrNull()) {
        for (const auto& other : game->vChar) {
          if (other && other->name == sender) {
            speaker = other;
            break;
          }
        }
      }
    }
    // A new bubble replaces the one the speaker may still be showing.
    if (speaker) speaker->chatBubble = std::make_shared<ChatBubble>(text);
  } catch (...) {
    // A faulty chat line is skipped.
  }
}

// The fields arrive as kind, sender, text, listing id, price and item; the item reads its own part
// from the same message, so it has to come last.
void SocialMessageHandlers::OnWorldChatItemLink(Message& msg) {
  const int8_t kind = msg.ReadByte();
  const std::u16string sender = msg.ReadUTF();
  std::u16string text = msg.ReadUTF();
  auto listing = std::make_shared<MarketListing>();
  listing->listingId = msg.ReadLong();
  listing->price = msg.ReadInt();
  listing->item = std::make_shared<Item>();
  listing->item->Read(msg);
  // The same listing object is shared by this list and the chat line added below. It is added only
  // after the item has been read, so a throwing read leaves the list unchanged.
  GameScreen::GetInstance()->chatItemLinks.push_back(listing);
  // The loudspeaker badge.
  if (kind == 1) text = u":-loa" + text;
  // Kind 1 gets badge and banner, kind 2 and above the banner without the badge, and kind 0 or a
  // negative one goes to the log only.
  if (kind >= 1) MainScreen::ShowWorldChat(BannerText(sender, text), MainScreen::WorldChatGreen);
  ChatLogView::AddWorldItemMessage(ChatChannel::World, sender, text, listing);
}

void SocialMessageHandlers::OnReceiveVillageChat(Message& msg) {
  StoreLine(msg, ChatChannel::Village);
}

void SocialMessageHandlers::OnReceiveClassChat(Message& msg) {
  StoreLine(msg, ChatChannel::Class);
}

void SocialMessageHandlers::OnReceiveClanChat(Message& msg) {
  StoreLine(msg, ChatChannel::Clan);
}

void SocialMessageHandlers::OnReceivePartyChat(Message& msg) {
  StoreLine(msg, ChatChannel::Party);
}

void SocialMessageHandlers::OnReceiveSystemChat(Message& msg) {
  StoreLine(msg, ChatChannel::System);
}

void SocialMessageHandlers::OnReceivePrivateChat(Message& msg) {
  try {
    const std::u16string sender = msg.ReadUTF();
    const std::u16string text = msg.ReadUTF();
    std::u16string receiver;
    // The receiver may be absent. Its own try keeps the line in that case: the outer catch would
    // drop it, while here it is still stored with an empty receiver.
    try {
      receiver = msg.ReadUTF();
    } catch (...) {
      // Clearing the target also makes partner below empty, so the contact cleared next stays
      // cleared.
      GameScreen::privateChatTarget.clear();
      ChatLogView::selectedContact.clear();
    }
    // With partner "An", a line from "An" or to "An" selects "An"; a line between two others
    // leaves the selection alone.
    const std::u16string& partner = GameScreen::privateChatTarget;
    // The private tab follows the conversation the player is having.
    if (!receiver.empty() && !partner.empty() && (receiver == partner || sender == partner))
      ChatLogView::selectedContact = partner;
    ChatLogView::AddPrivateMessage(ChatChannel::Private, sender, text, receiver);
  } catch (...) {
    // A faulty chat line is skipped.
  }
}

void SocialMessageHandlers::OnReceiveVoiceMessage(Message& msg) {
  try {
    const int32_t entityId = msg.ReadInt();
    const bool toClan = msg.ReadBoolean();
    auto& settings = GameSettings::GetInstance();
    const auto own = Character::GetInstance();
    // The clan flag picks which of the two channel settings counts. The own-voice setting can mute
    // on top of it, but only when the entity id is the player's; without a character it plays no
    // part.
    const bool muted = settings.ReadBoolean(toClan ? MuteClanVoiceSetting : MuteWorldVoiceSetting) ||
                       (own && own->idEntity == entityId && settings.ReadBoolean(MuteOwnVoiceSetting));
    if (muted) return;
    const std::u16string key = msg.ReadUTF();
    // Calling an empty std::function would throw, so a voice message is dropped quietly while no
    // player function is installed.
    if (playVoiceMessage) playVoiceMessage(key);
  } catch (...) {
    // A faulty voice message is skipped.
  }
}

void SocialMessageHandlers::OnRequestJoinPlayerParty(Message&) {}

void SocialMessageHandlers::OnPartyInvitation(Message&) {}

void SocialMessageHandlers::OnReceiveMailSent(Message& msg) {
  // Nothing is read here, so the window starts at the first field. There is no catch either: an
  // exception from its parsing reaches the caller of this handler.
  SendMailWindow::OnReceiveMailSent(msg);
}

void SocialMessageHandlers::OnReceiveMailAttachmentsClaimed(Message& msg) {
  MailboxWindow::OnReceiveMailAttachmentsClaimed(msg);
}

void SocialMessageHandlers::OnReceiveMailList(Message& msg) {
  MailboxWindow::OnReceiveMailList(msg);
}

}  // namespace Nuvero::Game
