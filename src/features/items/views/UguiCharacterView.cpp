/*
 * Gives the character window its information page and adapts the shared bag tab view to a window
 * that may have no tab strip. The page builds its side tab bar and sections once in Build, then
 * passes the selected side tab to the sections on each Refresh. The view adds that page after the
 * base's own pages, and asks ShowsTabStrip both for the frame and for painting the strip, so the
 * two agree.
 */
#include "features/items/views/UguiCharacterView.h"

#include "data/Caption.h"
#include "features/items/views/UguiCharacterDisplaySubPage.h"
#include "features/items/views/UguiCharacterEquipSubPage.h"
#include "features/items/views/UguiCharacterNoiTaiSubPage.h"
#include "features/items/views/UguiCharacterPotentialSubPage.h"
#include "features/items/views/UguiCharacterSkillSubPage.h"
#include "features/items/views/UguiCharacterSummarySubPage.h"
#include "views/UguiVerticalTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

// ---- Information page ---------------------------------------------------------------------------

UguiCharacterInfoPage::UguiCharacterInfoPage() : UguiTabPage<CharacterWindow>("info", InfoTabIndex) {}
UguiCharacterInfoPage::~UguiCharacterInfoPage() = default;

// Must run before Refresh or PaintIslands, which use sideTabs and sections without a null check.
void UguiCharacterInfoPage::Build(Node* page) {
  sideTabs = UguiVerticalTabBar::Create(page, "sideTabs");
  // The callback lets sections create islands through this page's own Island method. It holds
  // this, so the sections must not call it after the page is gone; the page owns them.
  sections = std::make_unique<Sections>(
      page, "sections", [this](Node* parent, const std::string& name) { return Island(parent, name); });
  // One equipment class serves two sections; only the tab constant tells the main set from the
  // backup set.
  sections->Add(std::make_unique<UguiCharacterEquipSubPage>(UguiCharacterEquipSubPage::MainSetTab));
  sections->Add(std::make_unique<UguiCharacterEquipSubPage>(UguiCharacterEquipSubPage::BackupSetTab));
  sections->Add(std::make_unique<UguiCharacterPotentialSubPage>());
  sections->Add(std::make_unique<UguiCharacterSkillSubPage>());
  sections->Add(std::make_unique<UguiCharacterNoiTaiSubPage>());
  sections->Add(std::make_unique<UguiCharacterSummarySubPage>());
  sections->Add(std::make_unique<UguiCharacterDisplaySubPage>());
}

void UguiCharacterInfoPage::Refresh(CharacterWindow& window) {
  sideTabs->Refresh(window.sideTabBar.get(), SidePanelImageId);
  sections->Refresh(window, window.GetSelectedSideTab());
}

void UguiCharacterInfoPage::PaintIslands(CharacterWindow& window) {
  sections->PaintIslands(window);
}

// ---- View ---------------------------------------------------------------------------------------

void UguiCharacterView::RefreshFrame(CharacterWindow& window) {
  // Without a strip the base frame is skipped and a fixed, centred caption serves as the title.
  if (window.ShowsTabStrip()) {
    UguiBagTabView<CharacterWindow>::RefreshFrame(window);
  } else {
    SetFrame(Caption::viewInfoMenuItem, TitleCenter);
  }
}

void UguiCharacterView::RunFrameLogic(CharacterWindow& window) {
  window.RunFrameLogic();
}

void UguiCharacterView::AddTabPages() {
  UguiBagTabView<CharacterWindow>::AddTabPages();
  // The page hands its base tab index 0 although it is added last, so the order of calls here is
  // not the order of tab numbers.
  AddTabPage(std::make_unique<UguiCharacterInfoPage>());
}

bool UguiCharacterView::PaintsTabStrip(CharacterWindow& window) {
  // The base is asked only when the window shows a strip, so its answer can never bring back a
  // strip the window has turned off.
  return window.ShowsTabStrip() && UguiBagTabView<CharacterWindow>::PaintsTabStrip(window);
}

}  // namespace Nuvero::Game
