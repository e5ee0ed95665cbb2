/*
 * Builds and runs the game screen's option menu, from raw option strings to the message or action
 * a pick leads to. Each constructor passes through InitMenu, which turns the raw strings into
 * labels and sub-menu prompts and derives size, position and list from them in that order. A tap
 * only starts a countdown; Update runs it down once per tick and then hands the selected row to
 * CarryOutPick. That method branches on the owner id, which decides whether the server is told, a
 * local action runs or a sub-menu opens. Update also keeps the tutorial hand on the row the
 * current quest wants.
 */
#include "features/quests/NpcMenuWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "render/TextRenderer.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"
#include "world/Npc.h"

namespace Nuvero::Game {

namespace {

// The literal does not fit a signed 32-bit value, so it is written as unsigned and cast
// explicitly.
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t InitialHeight = 200;
// Around the prompt: the wrap width is the window's less this much.
constexpr int32_t PromptMargin = 18;
// Spacing of the drawn prompt lines. Sizing counts each prompt line as a full 17-pixel row
// instead, so 3 pixels per line are left over.
constexpr int32_t PromptLineHeight = 14;
// Room beside an option's label when the window widens to it.
constexpr int32_t LabelMargin = 50;
// Added to the rows when the window is sized: 7 rows give 7 * 17 + 68 = 187, while 6 give 170 and
// are raised to MinHeight.
constexpr int32_t ExtraHeight = 68;
constexpr int32_t EdgeGap = 5;
constexpr int32_t FarewellButtonStyle = -8;
constexpr int32_t SelectionBarIcon = -7;
constexpr const char16_t* ChatIconTag = u":-chat";

// The tasks and steps of the first main quest whose NPC menus point the hand at row 1.
bool QuestWantsFirstRow(const GameScreen& game) {
  return (game.taskId == 3 && game.idStep == 0) || game.taskId == 9 ||
         (game.taskId == 10 && (game.idStep == 0 || game.idStep == 2));
}

}  // namespace

// Splits each raw option at "#". The comma list stays inside the label, because PickOwnersOption
// needs it later to build the sub-menu; rows cut it off when they are drawn.
MenuOptionText::Built MenuOptionText::Build(const std::vector<std::u16string>& rawOptions) {
  Built built;
  built.subMenuPrompts.assign(rawOptions.size(), u"");
  for (size_t i = 0; i < rawOptions.size(); ++i) {
    const auto& raw = rawOptions[i];
    if (raw.empty()) continue;
    const auto parts = Utils::Split(raw, u"#");
    std::u16string label = parts.empty() ? std::u16string() : parts[0];
    // Two parts carry no sub-menu prompt, so the second is dropped. Three or more use the middle
    // one as the prompt and join the first and third into the label; parts after the third are
    // ignored.
    if (parts.size() >= 3) {
      label += parts[2];
      built.subMenuPrompts[i] = parts[1];
    }
    // This runs after the parts are joined, so the test sees the final start of the label and an
    // option with its own icon does not get a second one.
    if (!TextRenderer::GetTagAt(label)) label = ChatIconTag + label;
    built.labels.push_back(std::move(label));
  }
  return built;
}

std::u16string MenuOptionText::ShownPart(const std::u16string& label) {
  // Without a comma, find returns npos and substr then yields the whole label.
  return label.substr(0, label.find(u','));
}

bool MenuOptionText::IsQuestChoice(const std::u16string& label) {
  return label.starts_with(u":-!") || label.starts_with(u":-?");
}

NpcMenuWindow::NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                             const std::vector<std::u16string>& rawOptions,
                             const std::vector<int32_t>& actionIds)
    : FeatureWindow(ownerScreen) {
  // InitMenu gives every label the action id 0, which is a real action, so the loop below must
  // overwrite each entry. The owner id keeps its default of LocalOwner, which routes picks to
  // RunAction.
  InitMenu(ownerScreen, promptText, rawOptions);
  // An option past the ids given does nothing when picked.
  for (size_t i = 0; i < optionActionIds.size(); ++i)
    optionActionIds[i] = i < actionIds.size() ? actionIds[i] : NoAction;
}

NpcMenuWindow::NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                             const std::vector<std::u16string>& rawOptions,
                             const std::vector<int32_t>& actionIds, std::shared_ptr<Entity> target)
    : NpcMenuWindow(ownerScreen, promptText, rawOptions, actionIds) {
  targetEntity = std::move(target);
}

NpcMenuWindow::NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                             const std::vector<std::u16string>& rawOptions, int32_t ownerId)
    : FeatureWindow(ownerScreen), menuOwnerId(ownerId) {
  InitMenu(ownerScreen, promptText, rawOptions);
}

NpcMenuWindow::NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                             const std::vector<std::u16string>& rawOptions, int32_t ownerId,
                             int32_t parentIndex)
    : FeatureWindow(ownerScreen), parentOptionIndex(parentIndex), menuOwnerId(ownerId) {
  InitMenu(ownerScreen, promptText, rawOptions);
}

void NpcMenuWindow::InitMenu(MainScreen* ownerScreen, const std::u16string& promptText,
                             const std::vector<std::u16string>& rawOptions) {
  screen = ownerScreen;
  hasFooterBar = false;
  auto built = MenuOptionText::Build(rawOptions);
  optionTexts = std::move(built.labels);
  subMenuPrompts = std::move(built.subMenuPrompts);
  optionActionIds.assign(optionTexts.size(), 0);

  // The width must be settled first, because the prompt wraps to it and the wrapped line count
  // decides the height. A label 140 wide gives 190; one 100 wide gives 150 and leaves the minimum
  // of 160.
  int32_t w = MinWidth;
  for (const auto& raw : rawOptions) {
    const auto shown = MenuOptionText::ShownPart(raw);
    // Options with a "#" in the shown part are not measured, so they never widen the window.
    if (shown.find(u'#') != std::u16string::npos) continue;
    w = std::max(w, GameFont::MeasureWidth(GameFont::regular, shown) + LabelMargin);
  }
  width = static_cast<int16_t>(w);
  height = InitialHeight;

  promptLines.clear();
  // An empty prompt leaves no lines at all, so the list moves up and the height counts options
  // alone.
  if (!promptText.empty()) promptLines = GameFont::WrapWords(GameFont::regular, promptText, w - PromptMargin);

  const int32_t lineCount = static_cast<int32_t>(promptLines.size());
  const int32_t rows = lineCount + static_cast<int32_t>(rawOptions.size());
  // From 11 rows on, the height stops growing at 10 * 17 + 68 = 238 and the list scrolls instead.
  // Paint and the tutorial pointer use the same flag for their vertical offsets, so these have to
  // change together.
  isCompactLayout = rows >= CompactRows;
  const int32_t shownRows = isCompactLayout ? CompactRows - 1 : rows;
  height = static_cast<int16_t>(std::max(shownRows * RowHeight + ExtraHeight, MinHeight));

  cx = static_cast<int16_t>(StartupState::GetInstance().safeAreaInsetX + EdgeGap);
  // Anchored to the bottom edge, so it has to follow the final height.
  cy = static_cast<int16_t>(DataCenter::GetInstance().heightScreen - height - EdgeGap);

  const int32_t listY = GetContentTop() + PromptLineHeight * lineCount + (isCompactLayout ? -8 : 8);
  // A prompt longer than the compact window leaves no room for the list.
  const int32_t listHeight = std::max(0, (std::min(rows, CompactRows) - lineCount) * RowHeight);
  optionListView = std::make_shared<ScrollView>(1, 15, listY, w - 20, listHeight, RowHeight,
                                                static_cast<int32_t>(rawOptions.size()));
  controls.clear();
  controls.push_back(std::make_shared<Button>(w - 67, height - 30, 0, 0, Localization::Caption::farewell,
                                              this, FarewellAction, FarewellButtonStyle));
}

void NpcMenuWindow::Paint(Graphics& g) {
  // The frame is drawn at screen coordinates; after the translation below, everything else is
  // relative to the window's corner.
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, u"", 2, hasFooterBar);
  TranslateTo(g, GetScreenX(), GetScreenY());
  for (size_t i = 0; i < promptLines.size(); ++i) {
    const int32_t line = static_cast<int32_t>(i);
    const int32_t y = isCompactLayout ? GetContentTop() - 16 + PromptLineHeight * line
                                      : GetContentTop() + 10 + PromptLineHeight * line;
    GameFont::DrawString(GameFont::regular, g, promptLines[i], 10, y, 0, -1, Black);
  }
  if (!optionListView) return;
  auto& list = *optionListView;
  BeginScrollView(g, list);
  for (size_t i = 0; i < optionTexts.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    // Rows scrolled out of view are skipped, but the index still advances, so the y of a row
    // always follows from its position in the full list.
    if (!list.IsItemVisible(row)) continue;
    if (row == list.selectedIndex)
      ResourceUtils::DrawClientIconStretched(g, SelectionBarIcon, 0, 20, row * RowHeight, list.width - 25,
                                             RowHeight);
    // A held row's text moves one pixel right and down.
    const int32_t pressed = row == list.pressedIndex ? 1 : 0;
    // Rich text: the label's tag is drawn as its icon.
    GameFont::DrawRichString(GameFont::regular, g, MenuOptionText::ShownPart(optionTexts[i]), pressed,
                             row * RowHeight + 7 + pressed, 0, -1, Black);
  }
  EndScrollView(g);
}

void NpcMenuWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  // The region names this window as its listener, so a tap on a row comes back to OnClick as
  // OptionListAction.
  if (optionListView) regions.push_back(optionListView->CreateRegion(OptionListAction, this));
}

void NpcMenuWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  switch (region.actionId) {
    case OptionListAction:
      // Only the countdown is stored, not the row. Another tap restarts it at 3, and the row
      // selected when it ends is the one carried out.
      if (optionListView && optionListView->selectedIndex >= 0) selectCountdown = PickDelayTicks;
      return;
    case FarewellAction:
      Close();
      return;
    default:
      return;
  }
}

void NpcMenuWindow::Update() {
  try {
    if (optionListView) optionListView->UpdateScroll();
    UpdateTutorialPointer();
    if (selectCountdown <= 0) return;
    // The values after each tick are 2, 1 and 0, so the pick runs on the third. The counter is
    // already 0 before CarryOutPick starts, so a pick that throws is logged once and not repeated
    // on the next tick.
    if (--selectCountdown > 0) return;
    const int32_t option = optionListView ? optionListView->selectedIndex : -1;
    if (option < 0 || static_cast<size_t>(option) >= optionTexts.size()) return;
    CarryOutPick(option);
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcMenuWindow.Update");
  }
}

// A label marked as a quest choice wins over the fixed task rule. Rows count from 0, so the rule's
// row 1 is the second option.
int32_t NpcMenuWindow::TutorialRow() const {
  for (size_t i = 0; i < optionTexts.size(); ++i) {
    if (MenuOptionText::IsQuestChoice(MenuOptionText::ShownPart(optionTexts[i])))
      return static_cast<int32_t>(i);
  }
  const auto game = GameScreen::GetInstanceOrNull();
  return game && QuestWantsFirstRow(*game) ? 1 : -1;
}

void NpcMenuWindow::UpdateTutorialPointer() {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto& pointer = DataCenter::GetInstance().tutorialPointer;
  const auto player = Character::GetInstance();
  if (!game || !pointer || !player) return;
  const int32_t row = TutorialRow();
  // Only the top window may move the shared pointer; a menu covered by another window leaves it
  // alone.
  if (row < 0 || !Screen() || Screen()->GetTopWindow() != this) return;
  int32_t npcTemplate = -1;
  // The NPC of the current step comes before the one of the whole task, which is used when the
  // step names none.
  if (const auto step = game->GetCurrentStep(); step && step->idNpc != -1) {
    npcTemplate = step->idNpc;
  } else if (const auto task = game->GetCurrentTask()) {
    npcTemplate = task->idNpc;
  }
  const auto npc = game->FindNpcByTemplateId(npcTemplate);
  if (!npc || Utils::GetRange2(player->cx, player->cy, npc->cx, npc->cy) > TutorialRange) return;
  pointer->PointTo(GetScreenX() + 60,
                   GetScreenY() + GetContentTop() + PromptLineHeight * row + (isCompactLayout ? 10 : 26));
  pointer->isVisible = true;
}

void NpcMenuWindow::CarryOutPick(int32_t option) {
  // Closing drops the stack's reference to this menu; the pick still needs it.
  const auto keepAlive = weak_from_this().lock();
  // ItemUseOwner is 30000 and so takes this branch too; PickOwnersOption tells it apart from NPC
  // ids.
  if (menuOwnerId >= 0) {
    PickOwnersOption(option);
  } else if (menuOwnerId == ServerOptionOwner || menuOwnerId == ServerOptionMenuOwner) {
    Close();
    GameService::SelectNpcMenuOption(menuOwnerId, option);
  } else if (menuOwnerId == ServerMenuOwner) {
    // The server's next menu takes this one's place.
    GameService::SelectServerMenuOption(option);
  } else {
    Close();
    // The index is in range because Update checked it against optionTexts and both vectors have
    // the same length.
    RunAction(optionActionIds[static_cast<size_t>(option)]);
  }
}

// Sends the pick for a server-side owner, or opens the sub-menu it leads to. It goes on reading
// members after Close, so it relies on the reference CarryOutPick holds.
void NpcMenuWindow::PickOwnersOption(int32_t option) {
  Close();
  const auto game = GameScreen::GetInstance();
  const bool itemUse = menuOwnerId == ItemUseOwner;
  // This is already a sub-menu, so both indices go out: row 1 under option 2 is sent as 2, 1.
  // Returning before the comma split keeps menus at two levels.
  if (parentOptionIndex >= 0) {
    if (itemUse) {
      GameService::SelectItemUseOption(game->GetShortcutItemIndex(), parentOptionIndex, option);
    } else {
      GameService::SelectNpcMenuOption(menuOwnerId, parentOptionIndex, option);
    }
    return;
  }
  const auto parts = Utils::Split(optionTexts[static_cast<size_t>(option)], u",");
  if (parts.size() <= 1) {
    if (itemUse) {
      GameService::SelectItemUseOption(game->GetShortcutItemIndex(), option);
    } else {
      GameService::SelectNpcMenuOption(menuOwnerId, option);
    }
    return;
  }
  // For "A,x,y" the sub-menu lists "x" and "y", and the index of "A" goes along as the parent for
  // the later pick.
  const std::vector<std::u16string> subOptions(parts.begin() + 1, parts.end());
  game->OpenWindow(std::make_shared<NpcMenuWindow>(game.get(), subMenuPrompts[static_cast<size_t>(option)],
                                                   subOptions, menuOwnerId, option));
}

}  // namespace Nuvero::Game
