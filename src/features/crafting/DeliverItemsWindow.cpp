/*
 * Moves bag items that the current quest asks for into the window's slots and sends those slots to
 * complete the quest. RequirementSteps is the single source for both the lines PaintInfo draws and
 * the ids AutoSelect gathers, so page and button agree. AddDeliverItem moves a stack by filling a
 * slot first and emptying its bag cell second. After the base update, each tick also runs
 * PointTutorial, which reads the quest ids, the selected tab and the held amounts to place the
 * hand.
 */
#include "features/crafting/DeliverItemsWindow.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t LabelY = 25;
constexpr int32_t FirstStepY = 40;
constexpr int32_t StepGap = 15;
constexpr int32_t ButtonStyle = -8;

// "- " + amount + " " + the name of the step's item.
std::u16string StepLine(const Step& step) {
  const auto templ = GameTable::Find(DataCenter::GetInstance().itemTemplates, step.GetRequiredItemId());
  // An id without a template still gives a line, with the name left empty: a requirement of 5
  // reads "- 5 ".
  return u"- " + DecimalParser::ToText(step.require) + u" " + (templ ? templ->name : std::u16string());
}

}  // namespace

const std::array<DeliverItemsWindow::PointedStep, 5>& DeliverItemsWindow::PointedSteps() {
  // Each row is task, step, item. Tasks 7 and 11 are not listed because PointTutorial gives them
  // points of their own.
  static const std::array<PointedStep, 5> steps = {{
      {1, 1, 378},
      {2, 1, 194},
      {3, 4, 379},
      {6, 3, 201},
      {10, 3, 381},
  }};
  return steps;
}

DeliverItemsWindow::DeliverItemsWindow(MainScreen* screen)
    : ListExchangeWindow(screen, std::vector<std::u16string>{FirstTabLabel(Caption::deliverItemTabs)}) {}

void DeliverItemsWindow::Init() {
  ListExchangeWindow::Init();
  autoSelectButton = AddButton(6, height - 50, Caption::customChoice, this, AutoSelectAction, ButtonStyle);
  AddTabControl(autoSelectButton, 0);
}

void DeliverItemsWindow::SendRequest() {
  // The whole slot vector goes out, empty slots as null, and the held stacks are not cleared here.
  GameService::CompleteQuest(deliverItems);
}

void DeliverItemsWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  ListExchangeWindow::OnClick(region, x, y);
  // The tab is read after the base handled the press, so a press that changes the tab is judged by
  // the new tab.
  if (GetSelectedTab() == 0 && region.actionId == AutoSelectAction) AutoSelect();
}

std::vector<int32_t> DeliverItemsWindow::WantedItemIds() {
  // What "Tự chọn" gathers is what the page lists.
  std::vector<int32_t> ids;
  for (const auto& step : RequirementSteps()) ids.push_back(step->GetRequiredItemId());
  return ids;
}

void DeliverItemsWindow::AutoSelect() {
  const auto wanted = WantedItemIds();
  if (wanted.empty()) return;
  // A copy: each added item leaves its bag cell.
  const auto bag = Character::GetInstance()->arrItemBag;
  for (const auto& item : bag) {
    // Whole stacks are taken whatever amount the step requires, so several stacks of one wanted id
    // all move while slots are free.
    if (item && std::find(wanted.begin(), wanted.end(), item->id) != wanted.end()) AddDeliverItem(item);
  }
}

void DeliverItemsWindow::AddDeliverItem(const std::shared_ptr<Item>& item) {
  try {
    if (!item) return;
    auto& bag = Character::GetInstance()->arrItemBag;
    const auto cell = static_cast<size_t>(item->index);
    // The item must still be the very object in the cell its index names. With an outdated index,
    // the clearing below would wipe a different item from the bag.
    if (item->index < 0 || cell >= bag.size() || bag[cell] != item) return;
    item->containerType = 0;
    if (!Place(item)) return;
    // Cleared only once Place has taken the item; with full slots the early return keeps it in the
    // bag.
    bag[cell] = nullptr;
  } catch (const std::exception& error) {
    Utils::Println(error, "DeliverItemsWindow.AddDeliverItem");
  }
}

int32_t DeliverItemsWindow::CountPlacedAmount(int32_t itemId) const {
  int32_t total = 0;
  for (const auto& item : deliverItems) {
    // Stacks of one id add up: 5 and 3 count as 8.
    if (item && item->id == itemId) total += item->GetAmount();
  }
  return total;
}

void DeliverItemsWindow::PaintInfo(Graphics& g) {
  DrawInfoLine(g, Caption::itemsToDeliverLabel, InfoX(), LabelY, White);
  const int32_t x = InfoX() - InfoGap + RequirementGap;
  int32_t y = FirstStepY;
  for (const auto& step : RequirementSteps()) {
    DrawInfoLine(g, StepLine(*step), x, y, White);
    y += StepGap;
  }
}

std::vector<std::shared_ptr<Step>> DeliverItemsWindow::RequirementSteps() {
  std::vector<std::shared_ptr<Step>> steps;
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return steps;
  const auto task = game->GetCurrentTask();
  if (!task) return steps;
  if (!task->IsAllStepsDone()) {
    // The current step is added without the RequiresItem test used for a finished task, so callers
    // get it whether or not it needs an item.
    if (auto step = game->GetCurrentStep()) steps.push_back(std::move(step));
    return steps;
  }
  for (const auto& step : task->vStep) {
    if (step && step->RequiresItem()) steps.push_back(step);
  }
  return steps;
}

void DeliverItemsWindow::Update() {
  try {
    ListExchangeWindow::Update();
    PointTutorial();
  } catch (const std::exception& error) {
    Utils::Println(error, "DeliverItemsWindow.Update");
  }
}

void DeliverItemsWindow::PointAt(int32_t dx, int32_t dy) const {
  const auto& pointer = DataCenter::GetInstance().tutorialPointer;
  if (!pointer) return;
  pointer->PointTo(cx + dx, cy + dy);
  pointer->isVisible = true;
}

// Three stages: the bag tab points at a fixed spot near the top, an empty list at the auto-select
// button, whose corner Init puts at (6, height - 50), and a filled one at the bottom middle. One
// held unit is enough for the last stage; the required amount is not compared.
void DeliverItemsWindow::ShowTutorialPointer(int32_t itemId) {
  if (IsBagTabSelected()) {
    PointAt(70, 10);
  } else if (CountPlacedAmount(itemId) == 0) {
    PointAt(35, height - 40);
  } else {
    PointAt(width / 2, height - 20);
  }
}

void DeliverItemsWindow::PointTutorial() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || game->taskId > LastPointedTask) return;
  // Another window on top stops the pointing, so this one does not pull the hand away from it.
  if (!screen || screen->GetTopWindow() != this) return;
  const int32_t task = game->taskId;
  const int32_t step = game->idStep;
  for (const auto& pointed : PointedSteps()) {
    if (pointed.taskId == task && pointed.stepId == step) {
      ShowTutorialPointer(pointed.itemId);
      return;
    }
  }
  if (task == 7 && step == 3) {
    if (IsBagTabSelected()) {
      if (popup) return;
      const auto& player = *Character::GetInstance();
      // Item 207 goes first and 208 is used only when the bag has no 207. With neither in the bag
      // the hand goes to (70, 10).
      const int32_t wanted = player.CountBagItem(207) > 0 ? 207 : 208;
      if (player.CountBagItem(wanted) == 0) {
        PointAt(70, 10);
      } else if (const auto offset = player.FindBagCellOffset(wanted)) {
        PointAt((*offset)[0] + 15, (*offset)[1] + 40);
      } else if (const auto& pointer = DataCenter::GetInstance().tutorialPointer) {
        // The bag holds the item but no cell offset was found, so the hand is shown where it last
        // stood.
        pointer->isVisible = true;
      }
    } else if (CountPlacedAmount(207) == 0) {
      PointAt(160, 10);
    } else {
      PointAt(width / 2, height - 20);
    }
  } else if (task == 11 && step == 5) {
    // Same stages as ShowTutorialPointer, but once item 382 is held the hand goes to the lower
    // left instead of the bottom middle.
    if (IsBagTabSelected()) {
      PointAt(70, 10);
    } else if (CountPlacedAmount(382) == 0) {
      PointAt(40, height - 35);
    } else {
      PointAt(35, height - 40);
    }
  }
}

}  // namespace Nuvero::Game
