// The duel and vendetta messages of the social handlers: they set the fighting state of the
// characters concerned, lock the player's target on the opponent and tell the player.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/social/SocialMessageHandlers.h"
#include "game/GameScreen.h"
#include "ui/ChatLogView.h"
#include "ui/ChatMessage.h"
#include "ui/MainScreen.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t DuelAgreeId = 2993;
constexpr int32_t DuelDeclineId = 2992;
// How long a duel's result stays above the two characters.
constexpr int32_t DuelResultSeconds = 5;

// Goes to whichever screen is current; without one the text is dropped.
void Toast(const std::u16string& text) {
  if (MainScreen* screen = DataCenter::GetInstance().currentScreen.get()) screen->ShowMessage(text, Yellow);
}

// A line in the system channel from "Thông báo" and the same text as a toast.
void Notice(const std::u16string& text) {
  // The chat line does not depend on a current screen, so the text is logged even when the toast
  // has nowhere to go.
  ChatLogView::AddMessage(ChatChannel::System, Caption::notification, text);
  Toast(text);
}

bool IsPlayer(const std::shared_ptr<Character>& c) {
  // The null check comes first because both sides could be null: without it, an unknown character
  // would pass for the player while there is no own character.
  return c && c == Character::GetInstance();
}

template <typename Body>
void Logged(const char* where, Body body) {
  // An exception ends the handler at that point, and what it has already changed stays changed.
  try {
    body();
  } catch (const std::exception& error) {
    Utils::Println(error, where);
  }
}

// The duel is over for one of its two characters.
void EndDuel(Character& c) {
  c.typePK = 0;
  // An absolute time in seconds: a duel that ends at 1000 shows its result until 1005.
  c.duelResultEndTime = Utils::CurrentTimeSeconds() + DuelResultSeconds;
  // -1 stands for no opponent, the same value a cancelled vendetta writes.
  c.idCharPk = -1;
}

}  // namespace

void SocialMessageHandlers::OnDuelInvitation(Message& msg) {
  Logged("GameScreen.OnDuelInvitation", [&] {
    auto game = GameScreen::GetInstance();
    // Kept in a static field, so the name is still there after this handler has returned. It is
    // set first because the question below is built from it.
    GameScreen::requesterName = msg.ReadUTF();
    game->AskForRequester(GameScreen::requesterName, GameScreen::requesterName + Caption::duelRequestSuffix,
                          DuelAgreeId, DuelDeclineId);
  });
}

// Reads id and fighting type for one character, then for the other. If the first is not found, the
// rest of the message stays unread and the second is not changed; if the second is not found, the
// first keeps its new type.
void SocialMessageHandlers::OnReceiveDuelStart(Message& msg) {
  Logged("GameScreen.OnReceiveDuelStart", [&] {
    auto game = GameScreen::GetInstance();
    const auto first = game->GetCharById(msg.ReadInt());
    if (!first) return;
    first->typePK = msg.ReadByte();
    const auto second = game->GetCharById(msg.ReadInt());
    if (!second) return;
    second->typePK = msg.ReadByte();
    // Both types are set by now, so a duel between two others still marks them; the rest concerns
    // a duel of the player's own.
    std::shared_ptr<Character> opponent;
    if (IsPlayer(first))
      opponent = second;
    else if (IsPlayer(second))
      opponent = first;
    else
      return;
    // Stored on the player alone; the opponent's idCharPk is not touched here.
    Character::GetInstance()->idCharPk = opponent->idEntity;
    Toast(opponent->name + Caption::duelStartedSuffix);
    game->selectedTarget = opponent;
    game->isTargetLocked = true;
  });
}

void SocialMessageHandlers::OnReceiveCuuSatStart(Message& msg) {
  Logged("GameScreen.OnReceiveCuuSatStart", [&] {
    auto game = GameScreen::GetInstance();
    // Both ids are read before any lookup, so the message is consumed fully even if a character is
    // missing.
    const int32_t attackerId = msg.ReadInt();
    const int32_t victimId = msg.ReadInt();
    const auto attacker = game->GetCharById(attackerId);
    const auto victim = game->GetCharById(victimId);
    if (!attacker || !victim) return;
    // The two sides are recorded differently: as attacker the player keeps the victim's id, as
    // victim the attacker gets a flag. Between two others nothing changes.
    if (IsPlayer(attacker)) {
      attacker->idCharPk = victim->idEntity;
      Notice(Caption::vendettaEnabledPrefix + victim->name + u".");
      game->selectedTarget = victim;
    } else if (IsPlayer(victim)) {
      attacker->isCuuSat = true;
      Notice(attacker->name + Caption::startedVendettaSuffix);
      game->selectedTarget = attacker;
    } else {
      return;
    }
    // Reached when the player is one of the two, with the other one just selected as target.
    game->isTargetLocked = true;
  });
}

void SocialMessageHandlers::OnReceiveCuuSatCancel(Message& msg) {
  Logged("GameScreen.OnReceiveCuuSatCancel", [&] {
    auto game = GameScreen::GetInstance();
    const int32_t charId = msg.ReadInt();
    const bool notify = msg.ReadBoolean();
    const auto c = game->GetCharById(charId);
    // Thrown rather than returned, so that Logged writes the id to the log.
    if (!c)
      throw std::runtime_error("vendetta cancel of a character not on the map: " + std::to_string(charId));
    // Undoes what the start handler set: the player's stored opponent, or the other character's
    // flag. Target and target lock stay as they are, and without `notify` it happens silently.
    if (IsPlayer(c)) {
      c->idCharPk = -1;
      if (notify) Notice(Caption::vendettaCancelled);
    } else {
      c->isCuuSat = false;
      if (notify) Notice(c->name + Caption::cancelledVendettaSuffix);
    }
  });
}

void SocialMessageHandlers::OnReceiveDuelResult(Message& msg) {
  Logged("GameScreen.OnReceiveDuelResult", [&] {
    auto game = GameScreen::GetInstance();
    const int32_t result = msg.ReadByte();
    const int32_t firstId = msg.ReadInt();
    const int32_t secondId = msg.ReadInt();
    const auto first = game->GetCharById(firstId);
    const auto second = game->GetCharById(secondId);
    // Builds the error and leaves the throwing to the cases that cannot do without the first
    // character. A missing second one is tolerated, with an empty name.
    const auto missingFirst = [&] {
      return std::runtime_error("duel result of a character not on the map: " + std::to_string(firstId));
    };
    std::u16string text;
    // In duelResult 1 is a draw, 2 a win and 3 a loss. The message's code is seen from the first
    // character: code 2 gives the first 2 and the second 3, code 3 the reverse, and the winner's
    // name opens the text.
    switch (result) {
      case 1:
        if (second) second->duelResult = 1;
        if (!first) throw missingFirst();
        first->duelResult = 1;
        text = first->name + Caption::andInfix + (second ? second->name : u"") + Caption::duelDrawSuffix;
        break;
      case 2:
        if (!first) throw missingFirst();
        first->duelResult = 2;
        if (second) second->duelResult = 3;
        text = first->name + Caption::duelWonInfix + (second ? second->name : u"") + u".";
        break;
      case 3:
        if (!first) throw missingFirst();
        first->duelResult = 3;
        if (second) second->duelResult = 2;
        text = (second ? second->name : u"") + Caption::duelWonInfix + first->name + u".";
        break;
      // An unknown code sets no result and leaves the text empty, yet the duel is still ended
      // below.
      default:
        break;
    }
    if (first) EndDuel(*first);
    // With the second character missing, the first one's duel has ended but no chat line is
    // written.
    if (!second) return;
    EndDuel(*second);
    if (first) ChatLogView::AddMessage(ChatChannel::Nearby, Caption::notification, text);
  });
}

}  // namespace Nuvero::Game
