/*
 * Adds the four map pages to the tabbed window and refreshes them when picture loading was due.
 */
#include "features/quests/views/UguiMapView.h"

#include <memory>

#include "features/quests/views/UguiMapCurrentPage.h"
#include "features/quests/views/UguiMapQuickFindPage.h"
#include "features/quests/views/UguiMapTerritoryPage.h"
#include "features/quests/views/UguiMapWorldPage.h"

namespace Nuvero::Game {

// The pending load is read before the window's frame logic, because that call may use it up and a
// later read would then miss it.
void UguiMapView::RunFrameLogic(MapWindow& window) {
  const int32_t pending = window.pendingImageLoad;
  window.RunFrameLogic();
  if (pending != NoPendingImageLoad) Refresh();
}

// Added in tab order: the world page's index is 1 and the territory page's is 2.
void UguiMapView::AddTabPages() {
  AddTabPage(std::make_unique<UguiMapCurrentPage>());
  AddTabPage(std::make_unique<UguiMapWorldPage>());
  AddTabPage(std::make_unique<UguiMapTerritoryPage>());
  AddTabPage(std::make_unique<UguiMapQuickFindPage>());
}

}  // namespace Nuvero::Game
