#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/views/UguiBagTabView.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "mods/TabTroThu.h"

namespace Nuvero::Game {

class UguiPanelFrame;
class UguiTabBar;

// The disciple tab of the disciple window: the mirror of its page bar, the page frame and the six
// pages, of which the one of the selected page shows.
class UguiTroThuDisciplePage : public UguiTabPage<TabTroThu> {
 public:
  static constexpr int32_t DiscipleTab = TabTroThu::TAB_DE_TU;
  static constexpr int32_t PanelOffsetX = 4;
  static constexpr int32_t PanelOffsetY = 22;
  static constexpr int32_t SkillSubTab = 3;
  static constexpr int32_t PanelInsetX = 3;
  static constexpr int32_t PanelWidthTrim = 15;
  static constexpr int32_t PanelHeightExtra = 5;
  // The frame ends this far above the window's bottom edge, as the window paints it.
  static constexpr int32_t PanelBottomGap = 9;
  static constexpr int32_t PanelFillIconId = 61;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;

  using Sections = UguiCharacterSubPageSet<TabTroThu>;

  UguiTroThuDisciplePage();
  ~UguiTroThuDisciplePage() override;

  void Build(Node* page) override;
  void Refresh(TabTroThu& window) override;
  void PaintIslands(TabTroThu& window) override;

  UguiTabBar& NavBar() const { return *navBar; }
  UguiPanelFrame& Panel() const { return *panel; }
  Sections& GetSections() const { return *sections; }

 private:
  std::unique_ptr<UguiTabBar> navBar;
  std::unique_ptr<UguiPanelFrame> panel;
  std::unique_ptr<Sections> sections;
};

// The retained view of the disciple window: frame, window tabs, the bag page and the disciple
// page. It only reads the window, apart from running the window's per-frame button rules once
// each time it paints.
class UguiTroThuView : public UguiBagTabView<TabTroThu> {
 public:
  std::string ViewName() const override { return "Nuvero Tro Thu"; }
  // Puts the view's registration at its row of the character views.
  static void Install();
  static void Register();

 protected:
  void RunFrameLogic(TabTroThu& window) override;
  void AddTabPages() override;
};

}  // namespace Nuvero::Game
