// The friend, enemy and party messages of the social handlers.
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Friend.h"
#include "data/Party.h"
#include "features/social/AddFriendWindow.h"
#include "features/social/PartyWindow.h"
#include "features/social/ReminderWindow.h"
#include "features/social/SocialMessageHandlers.h"
#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t Yellow = -2560;

// A handler's body: a failure is logged and ends it, keeping what it already changed.
template <typename Body>
void Logged(const char* where, Body body) {
  try {
    body();
  } catch (const std::exception& error) {
    Utils::Println(error, where);
  }
}

// A message that ran past its end keeps the zeros it read; one line says so.
void NoteIfCut(const Message& msg, const char* what) {
  if (msg.RanPastEnd()) Utils::Println(std::string("[Nuvero-Social] ") + what + " ran past its end");
}

// Gives null when there is no top window or it is of another type, so a party window lying under
// another one is not refreshed by these handlers.
PartyWindow* PartyOnTop(GameScreen& game) {
  return dynamic_cast<PartyWindow*>(game.GetTopWindow());
}

// Skips null entries and returns the first exact match, or null. The handlers that add friends and
// enemies call it before they append, which is what keeps names unique in those lists.
template <typename T>
std::shared_ptr<T> FindByName(const std::vector<std::shared_ptr<T>>& list, const std::u16string& name) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->name == name; });
  return found == list.end() ? nullptr : *found;
}

// An unknown name changes nothing. Removing one entry is enough as long as additions go through
// FindByName first.
template <typename T>
void RemoveFirstByName(std::vector<std::shared_ptr<T>>& list, const std::u16string& name) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->name == name; });
  if (found != list.end()) list.erase(found);
}

void RebuildEnemiesOnTop(GameScreen& game) {
  if (auto* window = PartyOnTop(game)) window->RebuildEnemyList();
}

// The server answered a friend request: an add-friend dialog on top closes and the window that
// opened it shows the friends again; a party window on top does so itself.
void AfterFriendAnswer(GameScreen& game) {
  UiContainer* top = game.GetTopWindow();
  if (auto* dialog = dynamic_cast<AddFriendWindow*>(top)) {
    // Fetched before Close, so the link does not depend on what closing does to the dialog.
    const auto linked = dialog->LinkedWindow();
    dialog->Close();
    if (linked) linked->RebuildFriendList();
  } else if (auto* window = dynamic_cast<PartyWindow*>(top)) {
    window->RebuildFriendList();
  }
}

// One member record: sbyte class, sbyte character, short level, name.
std::shared_ptr<MemberInfo> ReadMember(Message& msg) {
  // The reads must stay in the record's order; separate statements fix that order, which the
  // arguments of a single call would not.
  auto member = std::make_shared<MemberInfo>();
  member->idClass = msg.ReadByte();
  member->idChar = msg.ReadByte();
  member->level = msg.ReadShort();
  member->name = msg.ReadUTF();
  return member;
}

}  // namespace

void SocialMessageHandlers::OnReceiveEnemyAdded(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveEnemyAdded", [&] {
    // Every field is read before the list changes. A message cut short is noted and still applied,
    // with the missing flag as false.
    const std::u16string name = msg.ReadUTF();
    const bool online = msg.ReadBoolean();
    NoteIfCut(msg, "enemy added");
    // One entry per name: a second message updates the first.
    if (auto existing = FindByName(game->vEnemy, name)) {
      existing->isOnline = online;
    } else {
      auto enemy = std::make_shared<Enemy>();
      enemy->name = name;
      enemy->isOnline = online;
      game->vEnemy.push_back(std::move(enemy));
    }
    RebuildEnemiesOnTop(*game);
  });
}

void SocialMessageHandlers::OnReceiveEnemyRemoved(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveEnemyRemoved", [&] {
    RemoveFirstByName(game->vEnemy, msg.ReadUTF());
    RebuildEnemiesOnTop(*game);
  });
}

void SocialMessageHandlers::OnReceiveEnemyOnlineStatus(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveEnemyOnlineStatus", [&] {
    // An unknown name adds no entry, and the online flag after it is left unread; the list on top
    // is rebuilt all the same.
    if (auto enemy = FindByName(game->vEnemy, msg.ReadUTF())) {
      enemy->isOnline = msg.ReadBoolean();
      NoteIfCut(msg, "enemy online state");
    }
    RebuildEnemiesOnTop(*game);
  });
}

void SocialMessageHandlers::OnReceiveFriendAdded(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveFriendAdded", [&] {
    const std::u16string name = msg.ReadUTF();
    const int8_t status = msg.ReadByte();
    const bool online = msg.ReadBoolean();
    NoteIfCut(msg, "friend added");
    // One entry per name: an accepted request replaces the request.
    auto entry = FindByName(game->vFriend, name);
    if (!entry) {
      entry = std::make_shared<Friend>();
      entry->name = name;
      game->vFriend.push_back(entry);
    }
    // entry points to the object held in vFriend, whether found or just appended, so these writes
    // reach the list.
    entry->status = status;
    entry->isOnline = online;
    game->UpdateFriendRequestFlag();
    AfterFriendAnswer(*game);
  });
}

void SocialMessageHandlers::OnReceiveFriendStatusUpdate(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveFriendStatusUpdate", [&] {
    // Unlike OnReceiveFriendAdded, this creates no entry for an unknown name, yet an add-friend
    // dialog on top is closed either way.
    if (auto entry = FindByName(game->vFriend, msg.ReadUTF())) {
      entry->status = msg.ReadByte();
      entry->isOnline = msg.ReadBoolean();
      NoteIfCut(msg, "friend state");
    }
    AfterFriendAnswer(*game);
    game->UpdateFriendRequestFlag();
  });
}

// The message carries no online flag: a known entry keeps its own, and a new one keeps the default
// of Friend.
void SocialMessageHandlers::OnReceiveFriendRequest(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveFriendRequest", [&] {
    const std::u16string name = msg.ReadUTF();
    const int8_t status = msg.ReadByte();
    NoteIfCut(msg, "friend request");
    if (auto existing = FindByName(game->vFriend, name)) {
      existing->status = status;
    } else {
      auto entry = std::make_shared<Friend>();
      entry->name = name;
      entry->status = status;
      game->vFriend.push_back(std::move(entry));
    }
    game->UpdateFriendRequestFlag();
    if (const auto& screen = DataCenter::GetInstance().currentScreen)
      screen->ShowMessage(name + Caption::friendRequestSentSuffix, Yellow);
    // AfterFriendAnswer is not used here, so an add-friend dialog on top stays open when a request
    // arrives.
    if (auto* window = PartyOnTop(*game)) window->RebuildFriendList();
  });
}

void SocialMessageHandlers::OnReceiveFriendRemoved(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceiveFriendRemoved", [&] {
    RemoveFirstByName(game->vFriend, msg.ReadUTF());
    // Runs after the removal, so the rebuilt list no longer holds the name.
    if (auto* window = PartyOnTop(*game)) window->RebuildFriendList();
    game->UpdateFriendRequestFlag();
  });
}

void SocialMessageHandlers::OnReceivePartyInfo(Message& msg) {
  auto game = GameScreen::GetInstance();
  Logged("GameScreen.OnReceivePartyInfo", [&] {
    const bool locked = msg.ReadBoolean();
    // Taken as unsigned so that counts above 127 survive: a byte read as -56 means 200 members.
    const int32_t count = static_cast<uint8_t>(msg.ReadByte());
    // Checked before anything is changed, so a message without its header leaves the current party
    // as it was.
    if (msg.RanPastEnd()) {
      Utils::Println("[Nuvero-Social] party info without its member count, dropped");
      return;
    }
    // An existing Party object is refilled rather than replaced, so other holders of the pointer
    // see the new members.
    if (!game->party) game->party = std::make_shared<Party>();
    Party& party = *game->party;
    // Each message carries the whole party; without this, a second one would append its members to
    // those of the first.
    party.members.clear();
    party.isLocked = locked;
    for (int32_t i = 0; i < count; ++i) {
      auto member = ReadMember(msg);
      // A record cut short ends the message: the members before it stay, nothing is refreshed.
      if (msg.RanPastEnd()) throw std::runtime_error("party member " + std::to_string(i) + " cut short");
      party.members.push_back(std::move(member));
    }
    if (auto* window = PartyOnTop(*game)) window->RefreshPartyState();
    // A count of 0 is valid and hides the button, as leaving the party does.
    if (game->partyButton) game->partyButton->SetHidden(party.IsEmpty());
  });
}

// Empties the Party object but keeps it, so code testing for a party must also ask IsEmpty. The
// button is hidden and the window refreshed even if there was no party object.
void SocialMessageHandlers::OnPartyLeftOrDissolved(Message&) {
  auto game = GameScreen::GetInstance();
  if (game->party) {
    game->party->members.clear();
    game->party->isLocked = false;
  }
  if (game->partyButton) game->partyButton->SetHidden(true);
  if (auto* window = PartyOnTop(*game)) window->RefreshPartyState();
}

void SocialMessageHandlers::OnReceivePartySearchList(Message& msg) {
  auto game = GameScreen::GetInstance();
  auto* window = PartyOnTop(*game);
  // The results live in the window itself, so without a party window on top the message is dropped
  // unread.
  if (!window) return;
  const int32_t count = msg.ReadByte();
  if (msg.RanPastEnd()) return;
  // Cleared only once the count has been read, so a message without one keeps the earlier results.
  window->foundParties.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto found = std::make_shared<Party>();
    found->isLocked = msg.ReadBoolean();
    // The size is sent as a number of its own, because only one member record follows for each
    // party; members.size() stays 1 here.
    found->memberCount = msg.ReadByte();
    found->members.push_back(ReadMember(msg));
    // A record cut short ends the list without a refresh.
    if (msg.RanPastEnd()) return;
    window->foundParties.push_back(std::move(found));
  }
  window->RefreshPartyState();
}

void SocialMessageHandlers::OnReceivePartyLeaderValues(Message& msg) {
  auto game = GameScreen::GetInstance();
  // The values belong to the first member, so they are ignored when there is no party, it is empty
  // or its first entry is null.
  if (!game->party || game->party->IsEmpty() || !game->party->members.front()) return;
  MemberInfo& leader = *game->party->members.front();
  // Written straight into the member: if the message ends after two values, the other two become 0
  // rather than keeping their old contents. No window is refreshed here.
  leader.extraShort1 = msg.ReadShort();
  leader.extraShort2 = msg.ReadShort();
  leader.extraShort3 = msg.ReadShort();
  leader.extraShort4 = msg.ReadShort();
  NoteIfCut(msg, "party leader values");
}

void SocialMessageHandlers::OnReceiveReminder(Message& msg) {
  // ReminderWindow::OnReceiveReminder catches nothing itself, so its exceptions are logged here.
  Logged("ReminderWindow", [&] { ReminderWindow::OnReceiveReminder(msg); });
}

}  // namespace Nuvero::Game
