// QuestTracker: the tutorial hand during the first main-quest tasks. Each tick the rules of the
// current task and step either point the hand at the tracker (inviting the tap that starts
// auto-navigation) or hide it because the player already stands where the step wants.
#include <memory>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "ui/ScrollView.h"
#include "ui/TutorialPointer.h"
#include "ui/VirtualKeyboard.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t PointerDy = 15;

// The hand operations of one tick, offsets relative to the tracker.
struct PointerRules {
  QuestTracker& tracker;
  TutorialPointer& pointer;
  const std::shared_ptr<Step> step;
  const bool at;
  const bool requireStarted;
  const bool low;

  // Leaves visibility alone, unlike Show, so a hidden hand can be moved without appearing.
  void Move(int32_t dx, int32_t dy) { pointer.PointTo(tracker.cx + dx, tracker.cy + dy); }
  void Show(int32_t dx, int32_t dy) {
    Move(dx, dy);
    pointer.isVisible = true;
  }
  void Hide() { pointer.isVisible = false; }
  // Besides showing the hand this clears atStepTarget, so a rule that needs the flag must set it
  // after the call.
  void Tap(int32_t dx) { tracker.PointTutorialAt(dx); }
  // Progress on the step's requirement counts as much as standing on the spot.
  bool Satisfied() const { return at || requireStarted; }
  // Satisfied: the step is done here; otherwise the hand invites the tap.
  void SatisfiedOrTap(int32_t dx) {
    // Only the flag is set here; the hand itself is hidden at the end of UpdateTutorialPointer.
    if (Satisfied()) {
      tracker.atStepTarget = true;
    } else {
      Tap(dx);
    }
  }
  // Tasks 6 and 7, and the tail of task 5.
  void RuleOfTasks6And7(int32_t idStep) {
    // Before the task is received the hand stays as the caller left it, which is at the starting
    // position for step -1.
    if (idStep < 0) return;
    Move(40, PointerDy);
    if (low) {
      Hide();
    } else {
      SatisfiedOrTap(40);
    }
  }
};

}  // namespace

void QuestTracker::PointTutorialAt(int32_t offsetX) {
  atStepTarget = false;
  if (const auto& pointer = DataCenter::GetInstance().tutorialPointer) {
    pointer->PointTo(cx + offsetX, cy + PointerDy);
    pointer->isVisible = true;
  }
}

void QuestTracker::Update() {
  // Runs ahead of the tutorial checks so the lines keep scrolling when no hand is wanted.
  lineView->UpdateScroll();
  const auto screen = GameScreen::GetInstanceOrNull();
  if (!screen || !DataCenter::GetInstance().tutorialPointer) return;
  const auto& stack = screen->windowStack;
  // The rules run when the game screen is the top window with the main quest shown, or when
  // exactly two windows are open and the second is the keyboard. Otherwise the hand is left
  // untouched.
  const bool mainOnTop = !stack.empty() && header == Localization::Caption::mainQuestPrefix &&
                         stack.back().get() == screen.get();
  const bool keyboardOnly =
      stack.size() == 2 && dynamic_cast<const VirtualKeyboard*>(stack[1].get()) != nullptr;
  if (!mainOnTop && !keyboardOnly) return;
  // Tasks up to 12 and task 14 pass; 13 and those from 15 on stop here.
  if (screen->taskId >= FirstUnguidedTask && screen->taskId != 14) return;
  UpdateTutorialPointer(*screen);
}

void QuestTracker::UpdateTutorialPointer(const GameScreen& screen) {
  // Relies on Update having checked that the pointer exists.
  auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  const int32_t idStep = screen.idStep;
  // Default for a task not yet received. The cases below may move it, as task 12 does to offset
  // 35, while tasks 6 and 7 depend on it.
  if (idStep == -1) {
    pointer.PointTo(cx + 60, cy + PointerDy);
    pointer.isVisible = true;
  }
  // Reset each tick, so the flag holds only while a rule sets it again.
  atStepTarget = false;
  const auto step = screen.GetCurrentStep();
  const auto task = screen.GetCurrentTask();
  const auto player = Character::GetInstance();
  // Both coordinates must match exactly; without a step or a player this is false.
  const bool at = step && player && player->cx == step->x && player->cy == step->y;
  const bool low = task && player && player->Level() < task->levelNeed;
  PointerRules r{*this, pointer, step, at, screen.idRequire > 0, low};

  switch (screen.taskId) {
    case 0:
      // Hiding first means steps 0 and 1, which have no branch, show no hand.
      r.Hide();
      if (idStep == 3) {
        r.Tap(60);
      } else if (idStep == 2) {
        // Shown first, then possibly overruled: with one item already collected the flag becomes
        // true and the last line of this method hides the hand.
        r.Show(60, PointerDy);
        atStepTarget = r.Satisfied();
      } else if (idStep == -1) {
        r.Show(60, PointerDy);
      }
      break;
    case 1:
      if (idStep == -1) {
        r.Show(60, PointerDy);
      } else if (idStep == 0) {
        if (r.Satisfied()) {
          atStepTarget = true;
        } else {
          r.Show(50, PointerDy);
        }
      } else if (idStep == 1) {
        // Tap clears the flag, so the assignment has to follow it.
        r.Tap(60);
        atStepTarget = r.Satisfied();
      } else if (idStep == 2) {
        atStepTarget = false;
      }
      break;
    case 2:
      if (idStep == 0) {
        if (low) {
          r.Hide();
        } else if (r.Satisfied()) {
          atStepTarget = true;
        } else {
          r.Show(40, PointerDy);
        }
      } else if (idStep == 1) {
        r.Tap(40);
      }
      break;
    case 3:
      if (idStep == 0) {
        if (low) {
          r.Hide();
        } else {
          r.SatisfiedOrTap(40);
        }
      } else if (idStep == 1) {
        r.Hide();
      } else if (idStep == 3) {
        r.Show(50, PointerDy);
        r.SatisfiedOrTap(40);
      } else {
        r.Tap(40);
      }
      break;
    case 4:
      if (idStep == 0) {
        r.Move(30, PointerDy);
        if (low) {
          r.Hide();
        } else if (r.Satisfied()) {
          atStepTarget = true;
        } else {
          r.Tap(25);
        }
      } else if (idStep == 1) {
        // Here having seen the named monster replaces the test of position and progress.
        if (screen.hasSeenNamedMob) {
          atStepTarget = true;
        } else {
          r.Tap(25);
        }
      } else {
        r.Tap(25);
      }
      break;
    case 5:
      if (idStep == 0) {
        if (low) r.Hide();
        r.SatisfiedOrTap(40);
      } else if (idStep == 3) {
        r.Hide();
      } else {
        r.Tap(40);
      }
      // For steps from 0 on this has the last word: a hand shown by the branch above is hidden
      // again if the level is too low.
      r.RuleOfTasks6And7(idStep);
      break;
    case 6:
    case 7:
      r.RuleOfTasks6And7(idStep);
      break;
    case 8:
      if (idStep == 0 || idStep == 1) {
        if (low) {
          r.Hide();
        } else {
          r.SatisfiedOrTap(40);
        }
      } else if (idStep == 9 || idStep == 10) {
        r.Hide();
      } else {
        r.Tap(40);
      }
      break;
    case 9:
      r.Show(50, PointerDy);
      if (idStep == 0 || idStep == 1 || idStep == 2 || idStep == 4) {
        if (low) {
          r.Hide();
        } else {
          r.SatisfiedOrTap(40);
        }
      } else {
        r.Tap(40);
      }
      break;
    case 10:
      // Position is ignored for these two steps; only progress on the requirement hides the hand.
      if ((idStep == 2 || idStep == 4) && r.requireStarted) {
        atStepTarget = true;
      } else {
        r.Show(40, 22);
      }
      break;
    case 11:
      if (idStep >= 0 && idStep <= 2 && r.Satisfied()) {
        atStepTarget = true;
        pointer.isVisible = true;
      } else {
        r.Show(40, PointerDy);
      }
      break;
    case 12:
      if (idStep == 1) {
        r.Hide();
      } else if (idStep == -1) {
        r.Show(35, PointerDy);
      } else {
        r.Show(40, PointerDy);
      }
      break;
    case 14:
      // Task 14 never sets the flag, so standing on the step's spot does not hide the hand.
      if (idStep == 0) {
        if (low) {
          r.Hide();
        } else {
          r.Show(50, PointerDy);
        }
      } else if (idStep == 1) {
        r.Show(25, PointerDy);
      } else if (idStep == 2) {
        r.Hide();
      } else {
        r.Show(40, PointerDy);
      }
      break;
    default:
      break;
  }
  // Comes last so that a met step overrides whatever a rule showed earlier in the tick.
  if (atStepTarget) pointer.isVisible = false;
}

}  // namespace Nuvero::Game
