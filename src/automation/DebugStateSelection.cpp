// DebugState: the view, tab and selection of a window in the snapshot.
#include "automation/DebugState.h"
#include "automation/Json.h"
#include "features/events/ActivityWindow.h"
#include "features/events/BattlePassWindow.h"
#include "ui/ScrollView.h"
#include "ui/TabbedWindow.h"
#include "views/UguiView.h"
#include "views/UguiViews.h"

namespace Nuvero::Game::Debugging {

namespace {

// A missing list gives -1, so "cell" and "item" are numbers even when there is no list to ask.
int32_t SelectedIndexOf(const ScrollView* view) {
  return view != nullptr ? view->selectedIndex : -1;
}

}  // namespace

// Writes fields into an object the caller has already opened. ActivityWindow and BattlePassWindow
// are tested before TabbedWindow, because the first match ends the chain and the last branch
// writes no "selection".
void DebugState::WriteSelection(Json& json, const UiContainer& window) {
  if (UguiViews::IsActive()) {
    if (const auto view = UguiViews::BoundViewOf(&window)) json.Put("view", view->ViewName());
  }
  if (const auto* activity = dynamic_cast<const ActivityWindow*>(&window)) {
    json.Put("tab", activity->GetSelectedTab());
    // "entry" is -1 while the handbook detail is closed, whatever entry SelectedHandbookEntry
    // still reports.
    json.ObjectField("selection")
        .Put("day", activity->SelectedDay())
        .Put("cell", SelectedIndexOf(activity->ActivityGrid().get()))
        .Put("entry", activity->IsHandbookDetailOpen() ? activity->SelectedHandbookEntry() : -1)
        .CloseObject();
  } else if (const auto* pass = dynamic_cast<const BattlePassWindow*>(&window)) {
    json.Put("tab", pass->IsTicketTab() ? BattlePassWindow::TAB_TICKET : BattlePassWindow::TAB_TASK);
    // Chosen by the same test as "tab", so "item" is an index into the list of the tab just
    // written.
    const auto& list = pass->IsTicketTab() ? pass->TicketScroll() : pass->TaskScroll();
    json.ObjectField("selection").Put("item", SelectedIndexOf(list.get())).CloseObject();
  } else if (const auto* tabbed = dynamic_cast<const TabbedWindow*>(&window)) {
    json.Put("tab", tabbed->GetSelectedTab());
  }
}

}  // namespace Nuvero::Game::Debugging
