/*
 * Builds the view for the disciple window and keeps its disciple tab in step with the window's
 * state. Build creates the widgets once; each Refresh then reads the selected sub-tab and hands it
 * on, so the frame and the shown section follow the same value. Registration takes two steps:
 * Install stores a function pointer, and the view is registered when that pointer is called.
 */
#include "mods/views/UguiTroThuView.h"

#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "mods/views/UguiTroThuEquipSubPage.h"
#include "mods/views/UguiTroThuHopTheSubPage.h"
#include "mods/views/UguiTroThuInfoSubPage.h"
#include "mods/views/UguiTroThuPotentialSubPage.h"
#include "mods/views/UguiTroThuSkillSubPage.h"
#include "mods/views/UguiTroThuStatusSubPage.h"
#include "ui/TabBar.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiTabBar.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

// ---- Disciple page ------------------------------------------------------------------------------

UguiTroThuDisciplePage::UguiTroThuDisciplePage() : UguiTabPage<TabTroThu>("disciple", DiscipleTab) {}
// Defined here because the header only forward-declares the tab bar and frame types, and
// unique_ptr needs their full definitions to delete them.
UguiTroThuDisciplePage::~UguiTroThuDisciplePage() = default;

void UguiTroThuDisciplePage::Build(Node* page) {
  navBar = UguiTabBar::Create(page, "navBar");
  panel = UguiPanelFrame::Create(page, "panel");
  // The callback captures this page, so the set must not outlive it; being a member, it is
  // destroyed with the page.
  sections = std::make_unique<Sections>(
      page, "sections", [this](Node* parent, const std::string& name) { return Island(parent, name); });
  sections->Add(std::make_unique<UguiTroThuEquipSubPage>());
  sections->Add(std::make_unique<UguiTroThuInfoSubPage>());
  sections->Add(std::make_unique<UguiTroThuPotentialSubPage>());
  sections->Add(std::make_unique<UguiTroThuSkillSubPage>());
  sections->Add(std::make_unique<UguiTroThuStatusSubPage>());
  sections->Add(std::make_unique<UguiTroThuHopTheSubPage>());
}

void UguiTroThuDisciplePage::Refresh(TabTroThu& window) {
  navBar->Refresh(window.navBar1.get());
  const int32_t subTab = window.GetSubTab();
  // Set on every refresh, so the frame comes back after leaving the skill sub-tab, which shows
  // without it.
  panel->SetVisible(subTab != SkillSubTab);
  if (subTab != SkillSubTab) {
    const int32_t top = window.GetContentTop();
    // With a content top of 30 and a window height of 300, the frame starts at 30 + 22 = 52 and is
    // 300 - 30 - 22 - 9 = 239 high, ending at 291, 9 above the bottom.
    panel->Set(PanelOffsetX + PanelInsetX, top + PanelOffsetY, window.width - PanelWidthTrim,
               window.height - top - PanelOffsetY - PanelBottomGap, PanelFillIconId, PanelCornerIconId,
               PanelEdgeIconId);
  }
  sections->Refresh(window, subTab);
}

void UguiTroThuDisciplePage::PaintIslands(TabTroThu& window) {
  sections->PaintIslands(window);
}

// ---- View ---------------------------------------------------------------------------------------

void UguiTroThuView::Install() {
  UguiCharacterViewsRegistration::discipleViews = &Register;
}

void UguiTroThuView::Register() {
  UguiViews::RegisterView<TabTroThu, UguiTroThuView>();
}

void UguiTroThuView::RunFrameLogic(TabTroThu& window) {
  window.RunFrameLogic();
}

void UguiTroThuView::AddTabPages() {
  // The base class adds its pages first, so the disciple page comes after them.
  UguiBagTabView<TabTroThu>::AddTabPages();
  AddTabPage(std::make_unique<UguiTroThuDisciplePage>());
}

}  // namespace Nuvero::Game
