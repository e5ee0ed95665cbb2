/*
 * Runs a window whose tab row decides which controls it holds. SetupTabs must come before
 * AddTabControl, because it creates the list for each tab, and SelectTab then moves the chosen
 * list into the window. A tap on the strip reaches OnClick, which calls the TabChosen hook and
 * then SelectTab. Until SetupTabs has run there is no strip, and Paint draws only the frame.
 */
#include "ui/TabbedWindow.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"

namespace Nuvero::Game {

TabbedWindow::TabbedWindow(MainScreen* owner) : FeatureWindow(owner) {
  const auto& data = DataCenter::GetInstance();
  SetWindowSize(data.widthScreen - 20, data.heightScreen - 20);
}

void TabbedWindow::SetupTabs(std::shared_ptr<OptionList> tabList, int32_t, int32_t tabWidth,
                             int32_t maxVisibleTabs) {
  tabs = std::move(tabList);
  const int32_t count = tabs ? static_cast<int32_t>(tabs->labels.size()) : 0;
  // The strip is as wide as the visible tabs but scrolls over all of them: 6 tabs of 80 with at
  // most 4 visible give a width of 320.
  tabStrip =
      std::make_shared<ScrollView>(0, 20, 3, tabWidth * std::min(maxVisibleTabs, count), 25, tabWidth, count);
  tabControls.assign(static_cast<size_t>(count), {});
  tabBadges.assign(static_cast<size_t>(count), false);
  hiddenTabs.assign(static_cast<size_t>(count), false);
}

void TabbedWindow::AddTabControl(std::shared_ptr<UiControl> control, int32_t tabIndex) {
  // A control for a tab that does not exist is dropped without an error.
  if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= tabControls.size()) return;
  tabControls[static_cast<size_t>(tabIndex)].push_back(std::move(control));
}

void TabbedWindow::SelectTab(int32_t tabIndex) {
  if (tabs) tabs->selectedIndex = tabIndex;
  for (const auto& list : tabControls) {
    for (const auto& control : list) RemoveControl(control.get());
  }
  if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= tabControls.size()) return;
  for (const auto& control : tabControls[static_cast<size_t>(tabIndex)]) controls.push_back(control);
}

std::vector<std::shared_ptr<UiControl>>& TabbedWindow::GetTabControls(int32_t) {
  // A list is added if there is none, so the returned reference is valid. SetupTabs refills the
  // lists, so do not keep the reference across it.
  if (tabControls.empty()) tabControls.emplace_back();
  return tabControls[0];
}

void TabbedWindow::Update() {
  if (tabStrip) tabStrip->UpdateScroll();
}

void TabbedWindow::Paint(Graphics& g) {
  SizedEntity::PaintWindowFrame(g, cx, cy, width, height, u"", 20, hasFooterBar);
  if (!tabStrip || !tabs) return;
  BeginScrollView(g, *tabStrip);
  const int32_t size = tabStrip->itemSize;
  for (size_t i = 0; i < tabs->labels.size(); ++i) {
    // A hidden tab keeps its place in the row, as positions are counted by index.
    if (i < hiddenTabs.size() && hiddenTabs[i]) continue;
    const bool selected = static_cast<int32_t>(i) == tabs->selectedIndex;
    PaintTabHeader(g, size * static_cast<int32_t>(i), size, selected ? 78 : 76, tabs->labels[i],
                   static_cast<int32_t>(i) == tabStrip->pressedIndex);
    if (i < tabBadges.size() && tabBadges[i]) {
      // Placed 4 before the header's right edge: for tab 1 with size 80 and spacing 10 the header
      // ends at 150 and the badge is at 146.
      IconManager::DrawClientIcon(g, BadgeIconId, 0, size * (static_cast<int32_t>(i) + 1) - tabSpacing - 4, 2,
                                  0);
    }
  }
  EndScrollView(g);
}

void TabbedWindow::PaintTabHeader(Graphics& g, int32_t x, int32_t w, int32_t imageId,
                                  const std::u16string& label, bool pressed) {
  ResourceUtils::DrawClientIconStretched(g, imageId, 0, x, 3, w - tabSpacing, 19);
  GameFont::DrawStringCentered(Graphics::GetSeagullFontScaled(23), g, label,
                               x + (w - tabSpacing) / 2 + (pressed ? 1 : 0), pressed ? 12 : 11, 2,
                               static_cast<int32_t>(0xFFFFF600u), 0);
}

void TabbedWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (tabStrip) regions.push_back(tabStrip->CreateRegion(StandardActionId::TabStrip, this));
  AddDragRegions(regions);
}

void TabbedWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != StandardActionId::TabStrip || !tabStrip || !tabs) return;
  try {
    const int32_t index = tabStrip->selectedIndex;
    // No tab hit, or a tap on the current tab, changes nothing.
    if (index < 0 || index == tabs->selectedIndex) return;
    // Called before SelectTab, so GetSelectedTab still gives the old tab inside the hook.
    TabChosen(index);
    SelectTab(index);
  } catch (const std::exception&) {
    // A failing tab leaves the selection as it was.
  }
}

}  // namespace Nuvero::Game
