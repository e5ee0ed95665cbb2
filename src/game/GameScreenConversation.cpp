/*
 * Turns conversation markup, taken from a server message or from the texts of the current task,
 * into dialog pages and opens them in a window. Both ways in share BuildConversationPages, which
 * picks the speaker, fills the placeholders and wraps the words for each line of markup. They
 * differ in how the markup is split and in the step number given to the dialog. What the dialog
 * needs from the game in return, such as requests to the server, the tutorial hand and the
 * player's body, goes through one shared set of hooks.
 */
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/NpcTemplate.h"
#include "data/SpriteFrame.h"
#include "data/Task.h"
#include "game/ConversationMarkup.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "screens/StoryScreen.h"
#include "ui/Button.h"
#include "ui/ConversationDialog.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"
#include "world/Npc.h"

namespace Nuvero::Game {

namespace {

// A null template and one without frames both give null, which lets NpcPortrait go on to its next
// source.
std::shared_ptr<const SpriteFrame> FirstFrame(const std::shared_ptr<NpcTemplate>& templ) {
  if (!templ || templ->frames.empty()) return nullptr;
  return templ->frames.front();
}

// The portrait of an NPC template: the first frame of an NPC of it standing here, else of the
// template itself; none for an id outside the table or a template without frames.
std::shared_ptr<const SpriteFrame> NpcPortrait(const GameScreen& screen, int32_t templateId) {
  // Keeps a negative id out of both the search on the map and the cast to an unsigned index below.
  if (templateId < 0) return nullptr;
  if (const auto npc = screen.FindNpcByTemplateId(templateId)) {
    // An NPC standing here without a frame does not end the search; the template table is tried
    // next.
    if (auto frame = FirstFrame(npc->GetNpcTemplate())) return frame;
  }
  const auto& templates = DataCenter::GetInstance().npcTemplates;
  if (static_cast<size_t>(templateId) >= templates.size()) return nullptr;
  return FirstFrame(templates[static_cast<size_t>(templateId)]);
}

// Whether the current task has step `stepIndex` and that step wants the server told.
constexpr int32_t StepKindTellingTheServer = 5;

// The task is looked up when the talk closes, not when it opened, so the index is checked against
// the steps the task has now. An index outside them, a null step or a step of another kind sends
// nothing.
void TellServerStepTalkClosed(int32_t stepIndex) {
  const auto task = GameScreen::GetInstance()->GetCurrentTask();
  if (!task || stepIndex < 0 || static_cast<size_t>(stepIndex) >= task->vStep.size()) return;
  const auto& step = task->vStep[static_cast<size_t>(stepIndex)];
  if (step && step->id == StepKindTellingTheServer) GameService::CloseQuestDialog();
}

// Shows the hand but never hides it: when no rule matches, the pointer stays as it was.
void PointTutorial(ConversationDialog& dialog) {
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  if (!pointer) return;
  // On a story screen this branch returns in every case, so the quest rules below never apply
  // there. Page index 4 still gets the hand, index 5 does not.
  if (const auto* story = dynamic_cast<StoryScreen*>(dialog.screen)) {
    if (story->storyId == 0 && dialog.PageIndex() <= 4 && dialog.PageFullyShown()) {
      pointer->PointTo(dialog.width - 100, dialog.height - 30);
      pointer->isVisible = true;
    }
    return;
  }
  auto* game = dynamic_cast<GameScreen*>(dialog.screen);
  // A dialog covered by another window must not move the hand.
  if (game == nullptr || game->GetTopWindow() != &dialog) return;
  // Tasks up to 12 and task 14 pass; 13 and those from 15 on do not.
  if (game->taskId > 12 && game->taskId != 14) return;
  if (!dialog.completeButton->isHidden) {
    pointer->PointTo(dialog.width / 2, dialog.height - 15);
    pointer->isVisible = true;
  }
  // Tested last, so accept wins if both buttons show: in a dialog 200 wide the hand ends at x 70,
  // not at 100.
  if (!dialog.acceptButton->isHidden) {
    pointer->PointTo(dialog.width / 2 - 30, dialog.height - 15);
    pointer->isVisible = true;
  }
}

}  // namespace

// Gives one page for each line, in the same order. Without a player it still builds the pages,
// with an empty name and class name, gender 0 and class -1.
std::vector<ConversationPage> GameScreen::BuildConversationPages(const std::vector<std::u16string>& lines) {
  const auto player = Character::GetInstance();
  std::u16string name, className;
  int32_t gender = 0, idClass = -1;
  if (player) {
    name = player->name;
    gender = player->gioiTinh;
    idClass = player->idClass;
    const auto& classes = DataCenter::GetInstance().charClassNames;
    // The class name stays empty for an id outside the table or a null entry in it.
    if (idClass >= 0 && static_cast<size_t>(idClass) < classes.size() &&
        classes[static_cast<size_t>(idClass)])
      className = classes[static_cast<size_t>(idClass)]->name;
  }
  const int32_t wrapWidth = DataCenter::GetInstance().widthScreen - ConversationDialog::LineWrapMargin;
  // Lives outside the loop and is not reset for each line, so a value that one line leaves in it
  // carries over to the lines after it.
  int32_t teacherFlag = 0;
  std::vector<ConversationPage> pages;
  for (const auto& markup : lines) {
    ConversationMarkup::Line line = ConversationMarkup::ParseLine(markup);
    // Comes before the placeholders are replaced, because that call is given the same flag.
    if (line.byMaster) line.npcTemplateId = ConversationMarkup::MasterOfClass(idClass, teacherFlag);
    const std::u16string text =
        ConversationMarkup::ReplacePlaceholders(line.text, name, className, gender, teacherFlag);
    ConversationPage page =
        line.byPlayer ? ConversationPage(
                            player ? player->partLayers : std::vector<std::shared_ptr<PartLayer>>{}, text, 1)
                      : ConversationPage(NpcPortrait(*this, line.npcTemplateId), text);
    // Wraps the text after replacement, since the player's name and class change its length. The
    // width is that of the screen at this moment.
    page.lines = GameFont::WrapWords(GameFont::regular, text, wrapWidth);
    pages.push_back(std::move(page));
  }
  return pages;
}

void GameScreen::OnReceiveServerConversation(Message& msg) {
  try {
    const std::u16string markup = msg.ReadUTF();
    // Asked after the read, since it is the read that can run past the end.
    if (msg.RanPastEnd()) {
      Utils::Println("GameScreen.OnReceiveServerConversation: the text runs past the end, no conversation");
      return;
    }
    // The separator is two characters, a backslash and the letter n, not a line break. Quest texts
    // go through ConversationMarkup::SplitLines instead.
    auto pages = BuildConversationPages(Utils::Split(markup, u"\\n"));
    OpenWindow(
        std::make_shared<ConversationDialog>(this, std::move(pages), ConversationDialog::ServerConversation));
  } catch (const std::exception& error) {
    // A malformed conversation opens nothing.
    Utils::Println(error, "GameScreen.OnReceiveServerConversation");
  }
}

// The two named steps are compared first; other values are taken as an index into the task's
// steps.
void GameScreen::OpenQuestConversation(int32_t step) {
  const auto task = GetCurrentTask();
  // Points into the task instead of copying the text, so the task must stay in scope until the
  // pages are built.
  const std::u16string* markup = nullptr;
  if (task && step == ConversationDialog::QuestOffer) {
    markup = &task->STR1;
  } else if (task && step == ConversationDialog::QuestHandIn) {
    markup = &task->STR2;
  } else if (task && step >= 0 && static_cast<size_t>(step) < task->vStep.size() &&
             task->vStep[static_cast<size_t>(step)]) {
    markup = &task->vStep[static_cast<size_t>(step)]->STR;
  }
  // Null means that no text was found; an empty text is not null and still opens a dialog.
  if (markup == nullptr) {
    Utils::Println("GameScreen.OnQuestConversation: no talk for step " + std::to_string(step) + " of task " +
                   std::to_string(taskId));
    return;
  }
  OpenWindow(std::make_shared<ConversationDialog>(
      this, BuildConversationPages(ConversationMarkup::SplitLines(*markup)), step));
}

void GameScreen::InstallConversationHooks() {
  // The hooks belong to the class, not to one dialog. None of them captures this screen, so each
  // looks up the state it needs at the time of the call.
  auto& hooks = ConversationDialog::gameHooks;
  hooks.acceptQuest = [] { GameService::AcceptQuest(); };
  hooks.completeQuest = [] { GameService::CompleteQuest(); };
  hooks.closeQuestStep = TellServerStepTalkClosed;
  hooks.closeServerConversation = [] { GameService::CloseServerConversation(); };
  hooks.pointTutorial = PointTutorial;
  hooks.paintBody = [](Graphics& g, int32_t x, int32_t y, std::vector<std::shared_ptr<PartLayer>>& parts,
                       bool mirrored) {
    if (const auto player = Character::GetInstance()) player->PaintBody(g, x, y, parts, 0, 0, mirrored);
  };
}

}  // namespace Nuvero::Game
