#include "features/social/SocialMessageHandlers.h"

#include <memory>
#include <string>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/MarketListing.h"
#include "features/social/MailboxWindow.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "ui/ChatLogView.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

using Localization::Caption;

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
}

void SocialMessageHandlers::OnArenaDuelInvitation(Message&) {}

void SocialMessageHandlers::OnReceiveCrossServerChat(Message&) {}

void SocialMessageHandlers::OnReceiveEnemyRemoved(Message&) {}

void SocialMessageHandlers::OnReceiveEnemyAdded(Message&) {}

void SocialMessageHandlers::OnReceiveCuuSatCancel(Message&) {}

void SocialMessageHandlers::OnReceiveCuuSatStart(Message&) {}

void SocialMessageHandlers::OnReceiveNearbyChat(Message&) {}

void SocialMessageHandlers::OnWorldChatItemLink(Message& msg) {
  const int8_t kind = msg.ReadByte();
  const std::u16string sender = msg.ReadUTF();
  std::u16string text = msg.ReadUTF();
  auto listing = std::make_shared<MarketListing>();
  listing->listingId = msg.ReadLong();
  listing->price = msg.ReadInt();
  listing->item = std::make_shared<Item>();
  listing->item->Read(msg);
  GameScreen::GetInstance()->chatItemLinks.push_back(listing);
  // The loudspeaker badge.
  if (kind == 1) text = u":-loa" + text;
  if (kind >= 1) {
    const bool fromSystem = TextUtils::ToLower(sender) == TextUtils::ToLower(Caption::system);
    MainScreen::ShowWorldChat(fromSystem ? u"c#yellow" + text : sender + u": " + u"c#white" + text,
                              MainScreen::WorldChatGreen);
  }
  ChatLogView::AddWorldItemMessage(ChatChannel::World, sender, text, listing);
}

void SocialMessageHandlers::OnReceiveVillageChat(Message&) {}

void SocialMessageHandlers::OnReceiveClassChat(Message&) {}

void SocialMessageHandlers::OnReceiveClanChat(Message&) {}

void SocialMessageHandlers::OnReceivePartyChat(Message&) {}

void SocialMessageHandlers::OnReceiveSystemChat(Message&) {}

void SocialMessageHandlers::OnReceivePrivateChat(Message&) {}

void SocialMessageHandlers::OnReceiveDuelResult(Message&) {}

void SocialMessageHandlers::OnReceiveDuelStart(Message&) {}

void SocialMessageHandlers::OnDuelInvitation(Message&) {}

void SocialMessageHandlers::OnRequestJoinPlayerParty(Message&) {}

void SocialMessageHandlers::OnPartyInvitation(Message&) {}

void SocialMessageHandlers::OnReceivePartyInfo(Message&) {}

void SocialMessageHandlers::OnPartyLeftOrDissolved(Message&) {}

void SocialMessageHandlers::OnReceivePartySearchList(Message&) {}

void SocialMessageHandlers::OnReceiveEnemyOnlineStatus(Message&) {}

void SocialMessageHandlers::OnReceiveFriendRemoved(Message&) {}

void SocialMessageHandlers::OnReceiveFriendRequest(Message&) {}

void SocialMessageHandlers::OnReceiveFriendStatusUpdate(Message&) {}

void SocialMessageHandlers::OnReceiveFriendAdded(Message&) {}

void SocialMessageHandlers::OnReceiveMailSent(Message& msg) {
  SendMailWindow::OnReceiveMailSent(msg);
}

void SocialMessageHandlers::OnReceiveMailAttachmentsClaimed(Message& msg) {
  MailboxWindow::OnReceiveMailAttachmentsClaimed(msg);
}

void SocialMessageHandlers::OnReceiveMailList(Message& msg) {
  MailboxWindow::OnReceiveMailList(msg);
}

}  // namespace Nuvero::Game
