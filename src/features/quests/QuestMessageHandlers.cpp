/*
 * Turns the server's quest and menu commands into changes of the game screen's state, windows and
 * cues. Register binds the handlers to command numbers, and each handler reads its fields in the
 * order they were sent, since the payload has no field names. Texts are checked for running past
 * the end before a menu opens or a quest is stored. Side quests pass from a kind and a type
 * through a reader into one slot of the game screen, then the tracker is pointed at them and
 * refreshed. Main quest updates switch the tracker back and also rebuild an open quest window.
 */
#include "features/quests/QuestMessageHandlers.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Message.h"
#include "features/quests/MapWindow.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "data/SideQuest.h"
#include "data/Task.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/quests/OpenFuncHandler.h"
#include "features/quests/QuestWindow.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "net/CommandTable.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Localization::Caption;

void QuestMessageHandlers::Register(CommandTable& table) {
  table.Register(-8, OnServerOptionMenuSecondKind);
  table.Register(-6, OnReceiveZoneList);
  table.Register(-5, OnReceiveSideQuestProgress);
  table.Register(5, OnServerOptionMenu);
  table.Register(12, OnQuestConversation);
  table.Register(54, OnNPCMenuAutomaticNPCChoices);
  table.Register(103, OnReceiveMainQuestUpdate);
  table.Register(122, OnReceiveOpenFunc);
}

namespace {

// The NPCs of auto-play's automatic choices: food and selling, combining stones.
constexpr int32_t FoodShopNpc = 99;
constexpr int32_t StoneCombineNpc = 28;

// An empty text gives an empty list, whatever Split makes of it; "a;b" gives two options.
std::vector<std::u16string> MenuOptions(const std::u16string& joined) {
  if (joined.empty()) return {};
  return Utils::Split(joined, u";");
}

// A server menu: the prompt and the options, in place of a menu already on top.
void OpenServerMenu(Message& msg, int32_t ownerId, const char* handler) {
  // Both texts are read before the check, so a message cut in either one leaves a menu that is
  // already open untouched.
  const auto prompt = msg.ReadUTF();
  const auto options = msg.ReadUTF();
  if (msg.RanPastEnd()) {
    Utils::Println(std::string(handler) + ": a text runs past the end, no menu");
    return;
  }
  const auto game = GameScreen::GetInstance();
  // A menu lying beneath another window is not on top and therefore stays open.
  if (auto* open = dynamic_cast<NpcMenuWindow*>(game->GetTopWindow())) open->Close();
  game->OpenWindow(std::make_shared<NpcMenuWindow>(game.get(), prompt, MenuOptions(options), ownerId));
}

// The automatic NPC choice that auto-play asked for; a flag whose NPC is not this one is dropped.
void AnswerPendingAutoChoice(const GameScreen& game, int32_t npcId) {
  // npcId is a position in vNpc, while the wanted numbers are template ids. A negative or too
  // large position, or an empty slot, leaves the template at -1, which matches neither 99 nor 28,
  // so the pending flag is dropped.
  std::shared_ptr<Npc> npc;
  if (npcId >= 0 && static_cast<size_t>(npcId) < game.vNpc.size())
    npc = game.vNpc[static_cast<size_t>(npcId)];
  const int32_t templateId = npc ? npc->idd : -1;
  // A match sends the option and leaves the flag raised here; a mismatch clears it without
  // sending.
  const auto answer = [&](bool& flag, int32_t wantedTemplate, int32_t option) {
    if (templateId == wantedTemplate) {
      GameScreen::SendNpcMenuOption(npcId, option);
    } else {
      flag = false;
    }
  };
  // One menu answers one flag at most: with food and selling both pending, the food flag is
  // handled and the selling flag stays for a later menu.
  if (SettingsTab::pendingAutoBuyFood) {
    answer(SettingsTab::pendingAutoBuyFood, FoodShopNpc, 1);
  } else if (SettingsTab::pendingAutoSell) {
    answer(SettingsTab::pendingAutoSell, FoodShopNpc, 1);
  } else if (SettingsTab::pendingAutoCombineStones) {
    answer(SettingsTab::pendingAutoCombineStones, StoneCombineNpc, 0);
  }
}

}  // namespace

void QuestMessageHandlers::OnServerOptionMenuSecondKind(Message& msg) {
  OpenServerMenu(msg, NpcMenuWindow::ServerOptionMenuOwner, "GameScreen.OnServerOptionMenuSecondKind");
}

void QuestMessageHandlers::OnReceiveZoneList(Message& msg) {
  MapWindow::OnReceiveZoneList(msg);
}

namespace {

// Side-quest kinds of command -5.
enum SideQuestKind : int32_t {
  // These are the numbers sent by the server, so they can't be renumbered. The range check in
  // OnReceiveSideQuestProgress also relies on them running from 0 to 6 without gaps.
  Repeatable = 0,
  Tame = 1,
  Daily = 2,
  NewYear = 3,
  LostChild = 4,
  Seal = 5,
  Wanted = 6,
};
// The New Year quest always takes place on this map.
constexpr int32_t NewYearQuestMap = 86;

// The tracker's choice between the main quest and the side quests, kept in the settings even
// before the HUD has its tracker.
void ShowSideQuests(GameScreen& game, bool show) {
  if (game.questTracker) {
    game.questTracker->SetShowSideQuests(show);
  } else {
    GameSettings::GetInstance().WriteBoolean(QuestTracker::SideQuestsSetting, show);
  }
}

// Logs and nothing more: the caller goes on to store the fields, zeros included.
void NoteCutShort(const Message& msg, const char* handler) {
  if (msg.RanPastEnd())
    Utils::Println(std::string(handler) + ": cut short, the missing fields read as zeros");
}

// A text of the message; a length that runs past the end drops the whole message, while a text
// missing altogether reads empty like the numbers before it.
std::u16string ReadText(Message& msg) {
  // Has to be asked before ReadUTF, which consumes the bytes that tell a missing text from a
  // broken one.
  const bool missing = msg.Available() <= 0;
  auto text = msg.ReadUTF();
  // Caught in OnReceiveSideQuestProgress. The quest is still a local object at this point, so the
  // one stored before survives.
  if (!missing && msg.RanPastEnd()) throw std::out_of_range("a text of the side quest runs past the end");
  return text;
}

// Hands out the address of the slot so that callers can test, fill or reset it. Daily and Wanted
// are kept in fields of other types and give null.
std::shared_ptr<SideQuest>* SideQuestField(GameScreen& game, int32_t kind) {
  switch (kind) {
    case Repeatable:
      return &game.repeatableQuest;
    case Tame:
      return &game.tameQuest;
    case NewYear:
      return &game.newYearQuest;
    case LostChild:
      return &game.lostChildQuest;
    case Seal:
      return &game.sealQuest;
    default:
      return nullptr;
  }
}

// A wanted target with an empty text counts as no quest, so it neither gains priority nor switches
// the tracker.
bool HasQuestOfKind(GameScreen& game, int32_t kind) {
  if (kind == Daily) return game.dailyTask != nullptr;
  if (kind == Wanted) return game.truyNaMucTieu && !game.truyNaMucTieu->empty();
  auto* field = SideQuestField(game, kind);
  return field && *field;
}

// The order and width of the reads are the wire format of each kind; progress, for example, is a
// short for Repeatable but a byte for Tame. The type is kept for these two kinds alone.
std::shared_ptr<SideQuest> ReadSideQuest(Message& msg, int32_t kind, int32_t type) {
  auto quest = std::make_shared<SideQuest>(kind);
  switch (kind) {
    case Repeatable:
      quest->taskType = type;
      quest->progress = msg.ReadShort();
      quest->itemId = msg.ReadShort();
      quest->npcId = msg.ReadShort();
      quest->mobId = msg.ReadShort();
      quest->mapId = msg.ReadShort();
      quest->targetX = msg.ReadShort();
      quest->targetY = msg.ReadShort();
      quest->requiredCount = msg.ReadShort();
      quest->extraText1 = ReadText(msg);
      quest->extraText2 = ReadText(msg);
      quest->description = ReadText(msg);
      break;
    case Tame:
      quest->taskType = type;
      quest->progress = msg.ReadByte();
      quest->mobId = msg.ReadShort();
      quest->mapId = msg.ReadShort();
      quest->targetX = msg.ReadShort();
      quest->targetY = msg.ReadShort();
      quest->description = ReadText(msg);
      // The message has no count for this kind, so one is enough to complete it; Seal does the
      // same.
      quest->requiredCount = 1;
      break;
    case NewYear:
    case LostChild:
      // Here the required count comes before the progress, the reverse of Repeatable.
      quest->requiredCount = msg.ReadByte();
      quest->progress = msg.ReadByte();
      quest->npcId = msg.ReadShort();
      if (kind == NewYear) quest->mapId = NewYearQuestMap;
      break;
    case Seal:
      quest->progress = msg.ReadByte();
      quest->mobId = msg.ReadShort();
      quest->requiredCount = 1;
      break;
    default:
      break;
  }
  return quest;
}

// Reads and stores the quest of a kind 0 to 6 with the cues of its kind.
void StoreSideQuest(GameScreen& game, Message& msg, int32_t kind, int32_t type) {
  // Must be taken before the new quest is stored, otherwise every quest would look like one
  // already held.
  const bool hadQuest = HasQuestOfKind(game, kind);
  if (kind == Daily) {
    auto daily = std::make_shared<DailyTaskProgress>();
    daily->taskId = type;
    daily->progress = msg.ReadShort();
    daily->isRewardClaimed = msg.ReadBoolean();
    NoteCutShort(msg, "GameScreen.OnReceiveSideQuestProgress");
    game.dailyTask = daily;
    if (!hadQuest) GameScreen::PlayQuestCue(GameScreen::QuestChangedEffect);
    // Independent of the cue above: a daily quest that arrives new and already complete asks for
    // both, and each later update repeats this one until the reward is claimed.
    if (daily->IsComplete() && !daily->isRewardClaimed)
      GameScreen::PlayQuestCue(GameScreen::QuestCompleteEffect);
    return;
  }
  if (kind == Wanted) {
    // Everything goes into locals first, because ReadText may throw; the four fields then change
    // together or not at all.
    auto target = ReadText(msg);
    const bool defeated = msg.ReadBoolean();
    const int32_t taken = msg.ReadByte();
    const int32_t most = msg.ReadByte();
    NoteCutShort(msg, "GameScreen.OnReceiveSideQuestProgress");
    game.truyNaMucTieu = std::move(target);
    game.truyNaDaHa = defeated;
    game.truyNaDaNhan = taken;
    game.truyNaToiDa = most;
    GameScreen::PlayQuestCue(defeated ? GameScreen::QuestCompleteEffect : GameScreen::QuestChangedEffect);
    return;
  }
  // Daily and Wanted have returned by now, so for the remaining kinds SideQuestField gives a real
  // slot to write through.
  auto quest = ReadSideQuest(msg, kind, type);
  NoteCutShort(msg, "GameScreen.OnReceiveSideQuestProgress");
  *SideQuestField(game, kind) = quest;
  if (kind == Repeatable || kind == Tame) {
    if (!hadQuest) GameScreen::PlayQuestCue(GameScreen::QuestChangedEffect);
    if (quest->IsComplete()) GameScreen::PlayQuestCue(GameScreen::QuestCompleteEffect);
    return;
  }
  // New Year, lost child and seal quests play exactly one cue per update, even when the quest was
  // already held.
  GameScreen::PlayQuestCue(quest->IsComplete() ? GameScreen::QuestCompleteEffect
                                               : GameScreen::QuestChangedEffect);
}

// The cue plays even if no quest of the kind was held.
void RemoveSideQuest(GameScreen& game, int32_t kind) {
  if (kind == Daily) {
    game.dailyTask.reset();
  } else if (kind == Wanted) {
    game.truyNaMucTieu.reset();
  } else if (auto* field = SideQuestField(game, kind)) {
    field->reset();
  }
  GameScreen::PlayQuestCue(GameScreen::QuestChangedEffect);
}

}  // namespace

void QuestMessageHandlers::OnReceiveSideQuestProgress(Message& msg) {
  try {
    const auto game = GameScreen::GetInstance();
    const int32_t kind = msg.ReadByte();
    const int32_t type = msg.ReadByte();
    if (kind >= Repeatable && kind <= Wanted) {
      // A negative type means the quest is gone and no further fields are read. Kind 1 with type
      // -1 clears the tame quest, while kind 1 with type 0 reads a new one.
      if (type < 0) {
        RemoveSideQuest(*game, kind);
      } else {
        StoreSideQuest(*game, msg, kind, type);
      }
      // Asked again after the change: a removed quest must not become the priority or turn the
      // tracker to the side quests.
      if (HasQuestOfKind(*game, kind)) {
        QuestTracker::prioritySideQuest = kind;
        ShowSideQuests(*game, true);
      }
    }
    // Reached for unknown kinds as well, which change nothing else.
    if (game->questTracker) game->questTracker->Refresh();
  } catch (const std::exception&) {
    // What was stored stays; the refresh waits for the next quest message.
  }
}

void QuestMessageHandlers::OnServerOptionMenu(Message& msg) {
  OpenServerMenu(msg, NpcMenuWindow::ServerMenuOwner, "GameScreen.OnServerOptionMenu");
}

void QuestMessageHandlers::OnQuestConversation(Message& msg) {
  const int32_t step = msg.ReadByte();
  // A missing byte reads as zero, which would pass for a real step 0 without this check.
  if (msg.RanPastEnd()) {
    Utils::Println("GameScreen.OnQuestConversation: no step, no talk");
    return;
  }
  GameScreen::GetInstance()->OpenQuestConversation(step);
}

void QuestMessageHandlers::OnNPCMenuAutomaticNPCChoices(Message& msg) {
  const int32_t npcId = msg.ReadShort();
  const auto options = msg.ReadUTF();
  if (msg.RanPastEnd()) {
    Utils::Println("GameScreen.OnNPCMenuAutomaticNPCChoices: cut short, no menu");
    return;
  }
  const auto game = GameScreen::GetInstance();
  const auto player = Character::GetInstance();
  // The message brings options but no prompt, so the greeting is made here; without a character it
  // ends after the space.
  const auto prompt = Caption::hello + u" " + (player ? player->name : std::u16string());
  game->OpenWindow(std::make_shared<NpcMenuWindow>(game.get(), prompt, MenuOptions(options), npcId));
  // The menu opens whether or not auto-play has a choice to send.
  AnswerPendingAutoChoice(*game, npcId);
}

void QuestMessageHandlers::OnReceiveMainQuestUpdate(Message& msg) {
  try {
    const auto game = GameScreen::GetInstance();
    ShowSideQuests(*game, false);
    // Saved before idStep is overwritten, to tell a new step from mere progress within one.
    const int32_t previousStep = game->idStep;
    game->taskId = msg.ReadShort();
    game->idStep = msg.ReadByte();
    game->idRequire = msg.ReadUnsignedShort();
    NoteCutShort(msg, "GameScreen.OnReceiveMainQuestUpdate");
    game->LoadAfterNextMap();
    // An update that raises just idRequire, say from 2 to 3 kills, stays silent.
    if (game->idStep != previousStep) {
      const auto task = game->GetCurrentTask();
      // With three steps, idStep 2 is the last one in progress and 3 means all are done. The sign
      // is tested first because -1 cast to size_t would be huge and count as done.
      const bool allDone =
          task && game->idStep >= 0 && static_cast<size_t>(game->idStep) >= task->vStep.size();
      GameScreen::PlayQuestCue(allDone ? GameScreen::QuestCompleteEffect : GameScreen::QuestChangedEffect);
    }
    // Achievements are left alone, since this message says nothing about them.
    if (auto* questWindow = dynamic_cast<QuestWindow*>(game->GetTopWindow())) {
      questWindow->RefreshMainQuests();
      questWindow->RefreshSideQuests();
    }
    if (game->questTracker) game->questTracker->Refresh();
  } catch (const std::exception&) {
    // What was stored stays; the refresh waits for the next quest message.
  }
}

void QuestMessageHandlers::OnReceiveOpenFunc(Message& msg) {
  OpenFuncHandler::OnReceiveOpenFunc(msg);
}

}  // namespace Nuvero::Game
