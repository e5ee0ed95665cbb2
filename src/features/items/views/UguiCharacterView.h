#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiBagTabView.h"
#include "features/items/views/UguiCharacterSubPage.h"

namespace Nuvero::Game {

class UguiVerticalTabBar;

// The information page of the character view (top tab 0): the mirror of the window's side tab
// column and the seven sections, of which the one of the selected side tab shows.
class UguiCharacterInfoPage : public UguiTabPage<CharacterWindow> {
 public:
  static constexpr int32_t InfoTabIndex = 0;
  static constexpr int32_t SidePanelImageId = 61;

  using Sections = UguiCharacterSubPageSet<CharacterWindow>;

  UguiCharacterInfoPage();
  ~UguiCharacterInfoPage() override;

  void Build(Node* page) override;
  void Refresh(CharacterWindow& window) override;
  void PaintIslands(CharacterWindow& window) override;

  UguiVerticalTabBar* SideTabs() const { return sideTabs.get(); }
  Sections* GetSections() const { return sections.get(); }

 private:
  std::unique_ptr<UguiVerticalTabBar> sideTabs;
  std::unique_ptr<Sections> sections;
};

// The retained view of the character window: frame, top tab strip, the bag page and the
// information page. It only reads the window, apart from running the window's per-frame logic
// once each time it paints.
class UguiCharacterView : public UguiBagTabView<CharacterWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Character"; }

 protected:
  void RefreshFrame(CharacterWindow& window) override;
  void RunFrameLogic(CharacterWindow& window) override;
  void AddTabPages() override;
  bool PaintsTabStrip(CharacterWindow& window) override;
};

}  // namespace Nuvero::Game
