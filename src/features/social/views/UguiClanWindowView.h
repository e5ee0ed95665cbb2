#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/social/ClanWindow.h"
#include "features/social/views/UguiChatTabWindowView.h"
#include "features/social/views/UguiClanPanels.h"

namespace Nuvero::Game {

class Item;
class UguiItemGrid;
class UguiLine;
class UguiVerticalTabBar;

// The clan tab: the section column, the panel of the selected section and the player's role.
class UguiClanPage : public UguiTabPage<ClanWindow> {
 public:
  static constexpr int32_t ClanTab = 0;
  static constexpr int32_t InfoSection = 0;
  static constexpr int32_t MembersSection = 1;
  static constexpr int32_t ItemsSection = 2;
  static constexpr int32_t SkillsSection = 3;
  static constexpr int32_t LogSection = 4;
  static constexpr size_t InfoView = 0;
  static constexpr size_t MembersView = 1;
  static constexpr size_t SkillsView = 2;
  static constexpr size_t LogView = 3;
  static constexpr int32_t WarmPanelImageId = 61;
  static constexpr int32_t DarkPanelImageId = -11;
  static constexpr int32_t RoleTextRise = 10;
  static constexpr int32_t RoleLineRise = 5;
  static constexpr int32_t RoleLineEndRise = 9;

  UguiClanPage();
  ~UguiClanPage() override;

  void Build(Node* page) override;
  void Refresh(ClanWindow& window) override;
  void PaintIslands(ClanWindow& window) override;
  // The item at `index` of the window being refreshed; null outside a refresh or out of range.
  std::shared_ptr<Item> ClanItemAt(int32_t index) const;

  UguiVerticalTabBar* Sections() const { return sections.get(); }
  UguiClanInfoPanel& Info() const { return *info; }
  UguiClanMembersPanel& Members() const { return *members; }
  UguiItemGrid& Items() const { return *items; }
  UguiClanSkillsPanel& Skills() const { return *skills; }
  UguiClanLogPanel& Log() const { return *log; }
  Node* Role() const { return role; }
  UguiSocialText& RoleName() const { return *roleName; }

 private:
  std::function<std::shared_ptr<Item>(int32_t)> itemAt;
  ClanWindow* itemsWindow = nullptr;
  std::unique_ptr<UguiVerticalTabBar> sections;
  std::unique_ptr<UguiClanInfoPanel> info;
  std::unique_ptr<UguiClanMembersPanel> members;
  std::unique_ptr<UguiItemGrid> items;
  std::unique_ptr<UguiClanSkillsPanel> skills;
  std::unique_ptr<UguiClanLogPanel> log;
  Node* role = nullptr;
  std::unique_ptr<UguiSocialText> roleName;
  std::unique_ptr<UguiLine> underline;
  bool itemsShown = false;
};

// The clan window: the clan page in front of the chat.
class UguiClanWindowView : public UguiChatTabWindowView<ClanWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Clan"; }

 protected:
  // Keeps the role label's place and touch region right while the window does not paint.
  void RunFrameLogic(ClanWindow& window) override { window.RunFrameLogic(); }
  void AddTabPages() override {
    UguiChatTabWindowView<ClanWindow>::AddTabPages();
    AddTabPage(std::make_unique<UguiClanPage>());
  }
};

}  // namespace Nuvero::Game
