/*
 * Supplies the list exchange window with its pill slots, pill filter, notes and request, and
 * steers the tutorial hand while early quests run. Each Update lets the base class work first,
 * repacks the bag list if that tab is open, then works out afresh where the hand belongs. The hand
 * is one object shared through DataCenter, so PointTutorial moves it only while this window is on
 * top of the stack. IsPill decides both what the bag tab lists and what the slots accept.
 */
#include "features/crafting/PillTransferWindow.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
// The notes start at x 144 of the window.
constexpr int32_t NotesX = 140;

}  // namespace

// Each row is task, step, item, fallback item and rule. The fallback is read only under
// ItemElseFallback, so the other rows leave it 0. A task and step pair without a row leaves the
// hand as it is.
const std::array<PillTransferWindow::PointedStep, 7>& PillTransferWindow::PointedSteps() {
  static const std::array<PointedStep, 7> steps = {{
      {1, 1, 378, 0, PointerRule::Item},
      {2, 1, 194, 0, PointerRule::Item},
      {3, 4, 379, 0, PointerRule::Item},
      {6, 3, 201, 0, PointerRule::Item},
      {7, 3, 207, 208, PointerRule::ItemElseFallback},
      {10, 5, 381, 0, PointerRule::Item},
      {11, 5, 382, 0, PointerRule::FixedSpots},
  }};
  return steps;
}

PillTransferWindow::PillTransferWindow(MainScreen* screen)
    : ListExchangeWindow(screen, std::vector<std::u16string>{FirstTabLabel(Caption::pillsTabs)}) {}

// Both ranges include their ends: 355 and 363 pass, 364 does not.
bool PillTransferWindow::IsPill(const Item& item) {
  return (item.id >= 355 && item.id <= 363) || (item.id >= 171 && item.id <= 173);
}

void PillTransferWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return IsPill(item); });
}

void PillTransferWindow::SendRequest() {
  // No answer comes: each press sends the placed stacks again and the server decides.
  GameService::TransferPills(pillItems);
}

void PillTransferWindow::PaintInfo(Graphics& g) {
  DrawInfoLine(g, Caption::pillsLostAfterTransfer, NotesX, 20, White);
  DrawInfoLine(g, Caption::pillsWeeklyNoteLine1, NotesX, 36, White);
  DrawInfoLine(g, Caption::pillsWeeklyNoteLine2, NotesX, 52, White);
  DrawInfoLine(g, Caption::pillsWeeklyNoteLine3, NotesX, 68, White);
}

int32_t PillTransferWindow::CountPlacedAmount(int32_t itemId) const {
  int32_t total = 0;
  for (const auto& item : pillItems) {
    if (item && item->id == itemId) total += item->GetAmount();
  }
  return total;
}

void PillTransferWindow::Update() {
  try {
    // The base update comes first so that the tab test and the pointer see the state it leaves for
    // this tick.
    ListExchangeWindow::Update();
    if (IsBagTabSelected()) RefreshBagItems();
    PointTutorial();
  } catch (const std::exception& error) {
    Utils::Println(error, "PillTransferWindow.Update");
  }
}

void PillTransferWindow::PointAt(int32_t dx, int32_t dy) const {
  const auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // Without a pointer object the request to point is dropped, so callers need no check of their
  // own.
  if (!pointer) return;
  pointer->PointTo(cx + dx, cy + dy);
  pointer->isVisible = true;
}

void PillTransferWindow::ShowTutorialPointer(int32_t itemId) {
  if (!IsBagTabSelected()) {
    // Off the bag tab the choice rests on the placed amount: with none the hand goes near the top,
    // with one or more to the bottom centre of the window.
    if (CountPlacedAmount(itemId) < 1)
      PointAt(160, 10);
    else
      PointAt(width / 2, height - 20);
    return;
  }
  // An open popup freezes the hand where it last stood; this check applies to the bag tab only.
  if (popup) return;
  const auto& player = *Character::GetInstance();
  if (player.CountBagItem(itemId) == 0) {
    PointAt(70, 10);
  } else if (const auto offset = player.FindBagCellOffset(itemId)) {
    // The cell offset is shifted by 15 and 40 before it is taken from the window's corner: an
    // offset of 32, 64 points at 47, 104.
    PointAt((*offset)[0] + 15, (*offset)[1] + 40);
  } else if (const auto& pointer = DataCenter::GetInstance().tutorialPointer) {
    // The bag holds the item but no cell offset was found, so the hand is shown at its previous
    // position.
    pointer->isVisible = true;
  }
}

void PillTransferWindow::PointTutorial() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || game->taskId > LastPointedTask) return;
  if (!screen || screen->windowStack.empty() || screen->windowStack.back().get() != this) return;
  for (const auto& pointed : PointedSteps()) {
    if (pointed.taskId != game->taskId || pointed.stepId != game->idStep) continue;
    switch (pointed.rule) {
      case PointerRule::Item:
        ShowTutorialPointer(pointed.itemId);
        return;
      case PointerRule::ItemElseFallback: {
        // The swap happens on the bag tab alone. In task 7, step 3, a bag without item 207 makes
        // the hand look for 208, while on the other tab the placed amount of 207 still decides.
        const bool fallBack =
            IsBagTabSelected() && Character::GetInstance()->CountBagItem(pointed.itemId) == 0;
        ShowTutorialPointer(fallBack ? pointed.fallbackItemId : pointed.itemId);
        return;
      }
      // Unlike the other rules, this one neither looks for the item's bag cell nor waits for a
      // popup to close.
      case PointerRule::FixedSpots:
        if (IsBagTabSelected())
          PointAt(70, 10);
        else if (CountPlacedAmount(pointed.itemId) > 0)
          PointAt(width / 2, height - 20);
        else
          PointAt(40, height - 35);
        return;
    }
  }
}

}  // namespace Nuvero::Game
