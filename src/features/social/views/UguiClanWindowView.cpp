/*
 * Shows the clan tab by refreshing the section bar, making only the selected section's panel
 * visible and passing that panel its view. Build has to run first, as it creates the parts that
 * Refresh uses. The item grid differs from the panels: it fetches items through a callback and
 * paints in PaintIslands as well.
 */
#include "features/social/views/UguiClanWindowView.h"

#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiShapes.h"
#include "views/UguiVerticalTabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t RegularFont = 0;

}  // namespace

// The callback captures this, so the page must keep its address for as long as the grid may call
// it.
UguiClanPage::UguiClanPage()
    : UguiTabPage<ClanWindow>("clan", ClanTab), itemAt([this](int32_t index) { return ClanItemAt(index); }) {}

UguiClanPage::~UguiClanPage() = default;

void UguiClanPage::Build(Node* page) {
  sections = UguiVerticalTabBar::Create(page, "sections");
  info = std::make_unique<UguiClanInfoPanel>(page);
  members = std::make_unique<UguiClanMembersPanel>(page);
  items = UguiItemGrid::Create(page, "items");
  skills = std::make_unique<UguiClanSkillsPanel>(page);
  log = std::make_unique<UguiClanLogPanel>(page);
  role = UguiDraw::Group(page, "role", 0, 0);
  roleName = std::make_unique<UguiSocialText>(role, "name", RegularFont, UguiDraw::AlignLeft);
  underline = UguiLine::Create(role, "underline");
}

// Returns null for an index past the end, so the grid may have more cells than the clan has items.
std::shared_ptr<Item> UguiClanPage::ClanItemAt(int32_t index) const {
  if (itemsWindow == nullptr || index < 0 || static_cast<size_t>(index) >= itemsWindow->clanItems.size())
    return nullptr;
  return itemsWindow->clanItems[static_cast<size_t>(index)];
}

void UguiClanPage::Refresh(ClanWindow& window) {
  const int32_t s = window.SelectedSection();
  const bool known = s >= InfoSection && s <= LogSection;
  sections->SetVisible(known);
  // Sections 0 to 2 use the warm panel image, 3 and 4 the dark one.
  if (known)
    sections->Refresh(window.clanTabBar.get(), s < SkillsSection ? WarmPanelImageId : DarkPanelImageId);
  const auto own = Character::GetInstance();
  const bool hasClan = own && own->clanInfo != nullptr;
  info->SetVisible(s == InfoSection);
  members->SetVisible(s == MembersSection);
  itemsShown = s == ItemsSection;
  items->SetVisible(itemsShown);
  // The skills need a clan both to be shown and, below, to be refreshed; the other sections do
  // not.
  skills->SetVisible(s == SkillsSection && hasClan);
  log->SetVisible(s == LogSection);
  switch (s) {
    case InfoSection:
      info->Refresh(window, window.clanViews[InfoView].get());
      break;
    case MembersSection:
      members->Refresh(window, window.clanViews[MembersView].get());
      break;
    case ItemsSection:
      // Set only while the grid refreshes, because ClanItemAt reads the items through it. Clearing
      // it keeps no pointer to the window between frames.
      itemsWindow = &window;
      items->Refresh(window.clanItemGrid.get(), itemAt);
      itemsWindow = nullptr;
      break;
    case SkillsSection:
      if (hasClan) skills->Refresh(window, window.clanViews[SkillsView].get());
      break;
    case LogSection:
      log->Refresh(window, window.clanViews[LogView].get());
      break;
    default:
      break;
  }
  UguiDraw::SetVisible(role, hasClan);
  if (hasClan) {
    // The role label hangs from the bottom of the content: a top of 40 and a height of 200 give
    // 240, so the name is at y = 230.
    const int32_t bottom = window.GetContentTop() + window.GetContentHeight();
    const int32_t x = ClanWindow::RoleTextLeft;
    roleName->Set(window.roleName, x, bottom - RoleTextRise, window.roleColor);
    underline->SetColor(window.roleColor);
    underline->Set(x, bottom - RoleLineRise, x + window.roleTextWidth, bottom - RoleLineEndRise);
  }
}

// Relies on the flag from the last Refresh, so the grid paints only while its section is selected.
void UguiClanPage::PaintIslands(ClanWindow&) {
  if (itemsShown) items->PaintIslands();
}

}  // namespace Nuvero::Game
