#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/OptionList.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// A feature window that fills the screen but for a 10-unit margin and shows a
// row of tabs; only the selected tab's controls are in the window.
class TabbedWindow : public FeatureWindow {
 public:
  explicit TabbedWindow(MainScreen* owner);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  virtual void SelectTab(int32_t tabIndex);
  // The player tapped another tab, before it is selected; a window that remembers its tab keeps it.
  virtual void TabChosen(int32_t /*tabIndex*/) {}

  void SetupTabs(std::shared_ptr<OptionList> tabList, int32_t unusedVisibleCount, int32_t tabWidth,
                 int32_t maxVisibleTabs);
  void AddTabControl(std::shared_ptr<UiControl> control, int32_t tabIndex);
  int32_t GetSelectedTab() const { return tabs ? tabs->selectedIndex : 0; }
  int32_t GetLastTabIndex() const { return tabs ? static_cast<int32_t>(tabs->labels.size()) - 1 : -1; }
  // Tab 0's list whatever the index (every caller asks for 0).
  std::vector<std::shared_ptr<UiControl>>& GetTabControls(int32_t unusedTabIndex);
  void PaintTabHeader(Graphics& g, int32_t x, int32_t w, int32_t imageId, const std::u16string& label,
                      bool pressed);
  const std::shared_ptr<ScrollView>& TabStrip() const { return tabStrip; }

  std::shared_ptr<OptionList> tabs;
  std::shared_ptr<ScrollView> tabStrip;
  std::vector<std::vector<std::shared_ptr<UiControl>>> tabControls;
  // The pulsing badge of a tab that has news.
  static constexpr int32_t BadgeIconId = 713;
  int32_t tabSpacing = 10;
  std::vector<bool> tabBadges;
  std::vector<bool> hiddenTabs;
};

}  // namespace Nuvero::Game
