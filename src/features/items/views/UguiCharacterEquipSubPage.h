#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterBodyPreview.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterSlotList.h"
#include "features/items/views/UguiCharacterSubPage.h"

namespace Nuvero::Game {

class GridView;
class UguiLabel;

// The main equipment set (side tab 0) or the backup set (side tab 1) of the character window:
// the slots at the places of the window's slot grids and cells, with their items, empty labels
// and selection, the pedestal and the live body wearing the set. The main set adds the combat
// book, aura, effect and fusion cells, the fusion level and the view-info link.
class UguiCharacterEquipSubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  static constexpr int32_t MainSetTab = 0;
  static constexpr int32_t BackupSetTab = 1;
  // The window's slot grids of the page's side tab.
  static constexpr int32_t LeftColumnGrid = 0;
  static constexpr int32_t RightColumnGrid = 1;
  static constexpr int32_t SpecialRowGrid = 2;
  static constexpr int32_t FirstCostumeGrid = 3;
  static constexpr int32_t SecondCostumeGrid = 4;
  static constexpr int32_t ThirdCostumeGrid = 5;
  static constexpr int32_t EyeGrid = 6;
  static constexpr int32_t WingGrid = 7;
  // Indices of the equipment array.
  static constexpr int32_t FirstCostumeSlot = 14;
  static constexpr int32_t SecondCostumeSlot = 15;
  static constexpr int32_t ThirdCostumeSlot = 16;
  static constexpr int32_t EyeSlot = 17;
  static constexpr int32_t WingSlot = 18;
  // Indices of the aura items.
  static constexpr int32_t AuraSlot = 0;
  static constexpr int32_t EffectSlot = 1;
  static constexpr int32_t PedestalIconId = 16;
  static constexpr int32_t PedestalAnchor = 33;
  static constexpr int32_t PreviewCenterX = 208;
  static constexpr int32_t PedestalY = 194;
  static constexpr int32_t BodyY = 123;
  static constexpr int32_t NameplateY = 68;
  static constexpr int32_t BodyFrameTicks = 8;
  static constexpr int32_t BodyFrames = 2;
  static constexpr int32_t HopTheLabelOffsetX = 30;
  static constexpr int32_t HopTheLabelOffsetY = 4;
  static constexpr int32_t HopTheActiveColor = -16711936;
  static constexpr int32_t HopTheInactiveColor = -2560;
  static constexpr int32_t ViewInfoY = 172;
  static constexpr int32_t ViewInfoColor = -1;
  static constexpr int32_t UnderlineLeft = 188;
  static constexpr int32_t UnderlineRight = 228;
  static constexpr int32_t UnderlineY = 176;
  static constexpr int32_t UnderlineRgb = -1;
  static constexpr int32_t ColumnSlots = 5;
  static constexpr int32_t SpecialRowSlotCount = 4;
  static const std::u16string BookLabel;
  static const std::u16string EyeLabel;
  static const std::u16string WingLabel;
  static const std::u16string AuraLabel;
  static const std::u16string EffectLabel;
  static const std::u16string HopTheLabel;
  static const std::u16string HopTheLevelPrefix;
  static constexpr std::array<int32_t, ColumnSlots> LeftColumnSlots = {0, 2, 4, 6, 8};
  static constexpr std::array<int32_t, ColumnSlots> RightColumnSlots = {1, 3, 5, 7, 9};
  static constexpr std::array<int32_t, SpecialRowSlotCount> SpecialRowSlots = {10, 11, 12, 13};

  // Side tab 0 for the main set, 1 for the backup set.
  explicit UguiCharacterEquipSubPage(int32_t sideTab);
  ~UguiCharacterEquipSubPage() override;

  void Build(Node* root) override;
  void Refresh(CharacterWindow& window) override;
  void PaintIslands(CharacterWindow& window) override;

  // Parts, for the view's own checks; the main set's own parts are null on the backup set.
  bool IsMainSet() const { return mainSet; }
  UguiCharacterIcon& Pedestal() const { return *pedestal; }
  UguiCharacterSlotList& Slots() const { return *slots; }
  UguiLabel* HopTheLevel() const { return hopTheLevel; }
  UguiCharacterBodyPreview& Preview() const { return *preview; }
  UguiLabel* ViewInfo() const { return viewInfo; }
  UguiCharacterIcon* ViewInfoUnderline() const { return viewInfoUnderline.get(); }

 private:
  // The set's items: the main or the backup set of the shown character, null without one.
  const CharacterWindow::ItemArray* Equipment(const CharacterWindow& window) const;
  void AddColumn(const GridView* grid, const CharacterWindow::ItemArray* set,
                 const std::array<int32_t, ColumnSlots>& indices, const std::vector<std::u16string>& labels);
  void AddCell(const GridView* grid, const std::shared_ptr<Item>& item, const std::u16string& label);
  void RefreshHopTheLevel(const CharacterWindow& window);
  const std::shared_ptr<Item>& HopTheItem(const Character& shown);

  bool mainSet;
  std::unique_ptr<UguiCharacterIcon> pedestal;
  std::unique_ptr<UguiCharacterSlotList> slots;
  UguiLabel* hopTheLevel = nullptr;
  std::unique_ptr<UguiCharacterBodyPreview> preview;
  UguiLabel* viewInfo = nullptr;
  std::unique_ptr<UguiCharacterIcon> viewInfoUnderline;
  int32_t appliedHopTheLevel = std::numeric_limits<int32_t>::min();
  KeptFusionItem hopTheItem;
};

}  // namespace Nuvero::Game
