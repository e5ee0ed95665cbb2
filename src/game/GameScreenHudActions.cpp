// GameScreen: the HUD's own actions (panel toggles, chat entry, the quest list popup) and the PK
// flag panel that every other tap and action collapses.
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Party.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/QuestTracker.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Settings of the HUD (bytes and booleans of the settings block).
constexpr int32_t MiniMapExpandedSetting = 3;
constexpr int32_t MiniMapModeSetting = 4;
// Read as a byte by OpenChatEntry: 0 and 2 show the text box on the screen, other values go
// straight to the text input.
constexpr int32_t ChatInputModeSetting = 9;

}  // namespace

void GameScreen::TogglePkFlagPanel() {
  // Counts a panel that is still opening as open, so a second tap during the movement closes it.
  if (pkFlagPanel) pkFlagPanel->SetExpanded(!pkFlagPanel->IsExpandedOrExpanding());
}

void GameScreen::CollapsePkFlagPanel() {
  if (pkFlagPanel) pkFlagPanel->SetExpanded(false);
}

// Each row carries the action id that HandleHudAction answers, so the offsets from QuestListMain
// here must match its cases.
std::vector<GameScreen::MenuRow> GameScreen::QuestListRows() const {
  std::vector<MenuRow> rows;
  const auto& tasks = DataCenter::GetInstance().tasks;
  std::u16string main = u"c#cyan" + Caption::mainQuestPrefix + u"c#white";
  // An id outside the table, on either side, and an empty entry all read as every quest done.
  if (taskId >= 0 && static_cast<size_t>(taskId) < tasks.size() && tasks[static_cast<size_t>(taskId)]) {
    main += tasks[static_cast<size_t>(taskId)]->name;
  } else {
    main += Caption::allQuestsDone;
  }
  rows.push_back({std::move(main), QuestListMain});
  const auto player = Character::GetInstance();
  const std::u16string side = u"c#yellow" + Caption::secondaryPrefix + u"c#white";
  const auto number = [](int32_t value) { return TextUtils::FromUtf8(std::to_string(value)); };
  if (player && player->repeatQuestsLeft > 0) {
    // Turns the number left into the number done: with 3 left the row ends in 7/10.
    rows.push_back({side + Caption::repeatableQuestPrefix + number(10 - player->repeatQuestsLeft) + u"/10",
                    QuestListMain + 1});
  }
  if (player && player->tameQuestsLeft > 0) {
    // Counts the same way, but against the player's own total: 2 left of 5 gives 3/5.
    rows.push_back({side + Caption::tamePrefix + number(player->tameQuestsTotal - player->tameQuestsLeft) +
                        u"/" + number(player->tameQuestsTotal),
                    QuestListMain + 2});
  }
  // The daily task carries no claimed mark yet: a player past level 19 with a class always sees it.
  if (player && player->Level() > 19 && player->idClass > 0) {
    rows.push_back({side + Caption::dailyQuests, QuestListMain + 3});
  }
  // Without a party the row is still listed, with a count of 0.
  const int32_t members = party ? static_cast<int32_t>(party->members.size()) : 0;
  rows.push_back({Utils::ReplaceAll(Caption::partyCountFormat, number(members)), QuestListParty});
  return rows;
}

void GameScreen::ShowQuestListPopup() {
  // The popup is placed beside this button, so without the button none opens.
  if (!questListButton) return;
  auto options = std::make_shared<OptionList>(0);
  for (auto& row : QuestListRows()) {
    // Labels and values are matched by position, so both must grow together. The texts can be
    // moved out because the rows are a temporary list.
    options->labels.push_back(std::move(row.text));
    options->values.push_back(row.actionId);
  }
  popup = SizedEntity::ShowPopupMenu(this, questListButton->cx + 16, questListButton->cy, std::move(options));
}

void GameScreen::ToggleMiniMapPanel() {
  // A missing panel takes this way too; ExpandMiniMapPanel then stores the setting and stops.
  if (!miniMapPanel || !miniMapPanel->IsExpandedOrExpanding()) {
    ExpandMiniMapPanel();
    return;
  }
  GameSettings::GetInstance().WriteBoolean(MiniMapExpandedSetting, false);
  miniMapPanel->MoveAnchorTo(width - 16, 0, false);
  miniMapPanel->Collapse();
  // Half a turn from the 270 that ExpandMiniMapPanel sets, so the toggle points the other way.
  if (auto anchor = std::dynamic_pointer_cast<Button>(miniMapPanel->GetAnchorControl()))
    anchor->imageTransform = 90;
}

void GameScreen::OpenChatEntry() {
  if (!chatTextBox) return;
  const auto& data = DataCenter::GetInstance();
  const int8_t mode = GameSettings::GetInstance().ReadByte(ChatInputModeSetting);
  if (mode == 0 || mode == 2) {
    chatTextBox->SetText(u"");
    chatTextBox->SetHidden(false);
    // Centred across the screen: a box 100 wide on a screen of 480 by 320 goes to x 190, at y 198
    // in mode 0 and y 235 in mode 2.
    chatTextBox->SetXY((data.widthScreen - chatTextBox->width) / 2,
                       data.heightScreen - (mode == 0 ? 122 : 85));
    // The box may still be on the screen from an earlier entry; removing it first keeps it from
    // being added twice.
    RemoveControl(chatTextBox);
    AddControl(chatTextBox);
    FocusControl(chatTextBox);
  }
  // Runs in every mode. Modes 0 and 2 start from the text emptied above, the others from whatever
  // the box still holds.
  ResourceUtils::OpenTextInput(chatTextBox, chatTextBox->text, Caption::enterContent, chatTextBox->maxLength,
                               chatTextBox->inputType, false);
}

// True means that the id belongs to the HUD, even if the control it needs is missing and nothing
// happened. False leaves the id to the caller. The plain numbers must match the ids given to the
// buttons when the HUD is built.
bool GameScreen::HandleHudAction(int32_t actionId) {
  switch (actionId) {
    case 1040:
      ToggleMiniMapPanel();
      return true;
    case 1047:
      if (chatTextBox) FocusControl(chatTextBox);
      return true;
    case 1050:
      SetMiniMapMode(miniMapMode);
      if (miniMapMode == 2 && questTracker) questTracker->Refresh();
      // Written after SetMiniMapMode, which sets the mode itself, so the byte stored is the mode
      // in force.
      GameSettings::GetInstance().WriteByte(MiniMapModeSetting, miniMapMode);
      return true;
    case 1083:
      OpenChatEntry();
      return true;
    case 1100:
      // A panel still opening counts as open, so the tap turns it back.
      if (featureIconPanel) SetFeatureIconPanelExpanded(!featureIconPanel->IsExpandedOrExpanding());
      return true;
    case 1101:
      // The list button is shown whichever way the panel is about to go.
      if (questListButton) questListButton->SetHidden(false);
      if (questPartyPanel) SetQuestPartyPanelExpanded(!questPartyPanel->IsExpandedOrExpanding());
      DataCenter::GetInstance().isHudCached = false;
      return true;
    case 1102:
      ShowQuestListPopup();
      return true;
    case QuestListMain:
      SetQuestPanelMode(0);
      return true;
    case QuestListMain + 1:
    case QuestListMain + 2:
    case QuestListMain + 3:
      // Turns the row into an index from 0: repeatable quests 0, taming 1, daily quests 2. It must
      // be set before the mode, because SetQuestPanelMode refreshes the tracker.
      QuestTracker::prioritySideQuest = actionId - QuestListMain - 1;
      SetQuestPanelMode(1);
      return true;
    case QuestListParty:
      SetQuestPanelMode(2);
      return true;
    default:
      return false;
  }
}

}  // namespace Nuvero::Game
