#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "features/items/views/UguiBagTabView.h"
#include "mods/RenTrangBi.h"

namespace Nuvero::Game {

class UguiCharacterIcon;
class UguiCharacterSlotList;
class UguiItemGrid;
class UguiLabel;
class UguiWindowIsland;

// The forge tab of the disciple's equipment forge: the hint, what the chosen piece costs, the
// result slot with its arrow, the blinking success line and the three material cells, all read
// from the window. The cost texts are rebuilt only when the number they show changes.
class UguiRenTrangBiForgePage : public UguiTabPage<RenTrangBi> {
 public:
  static constexpr int32_t ForgeTabIndex = RenTrangBi::ForgeTab;
  static constexpr int32_t MaterialGrid = 0;
  static constexpr int32_t EquipmentGrid = 1;
  static constexpr int32_t HintX = RenTrangBi::HintX;
  static constexpr int32_t HintY = RenTrangBi::HintY;
  static constexpr int32_t HintColor = RenTrangBi::HintColor;
  static constexpr int32_t CostX = RenTrangBi::CostX;
  static constexpr int32_t MaterialsY = RenTrangBi::MaterialsY;
  static constexpr int32_t SilverY = RenTrangBi::SilverY;
  static constexpr int32_t PointsY = RenTrangBi::PointsY;
  static constexpr int32_t SuccessY = RenTrangBi::SuccessY;
  static constexpr int32_t WhiteColor = RenTrangBi::WhiteColor;
  static constexpr int32_t WarningColor = RenTrangBi::WarningColor;
  static constexpr int32_t SuccessColor = RenTrangBi::SuccessColor;
  static constexpr int32_t ArrowIconId = RenTrangBi::ArrowIconId;
  static constexpr int32_t ArrowY = RenTrangBi::ArrowY;
  static constexpr int32_t TopLeftAnchor = 20;
  static constexpr int32_t NotApplied = std::numeric_limits<int32_t>::min();

  UguiRenTrangBiForgePage();
  ~UguiRenTrangBiForgePage() override;

  void Build(Node* page) override;
  void Refresh(RenTrangBi& window) override;
  void PaintIslands(RenTrangBi& window) override;

  // Whether the player's disciple has `pointCost` forge points of the window's slot kind.
  static bool HasForgePoints(const RenTrangBi& window, int32_t pointCost);
  // The label of an empty material cell.
  static const std::u16string& MaterialLabel(int32_t index);

  UguiLabel* Hint() const { return hint; }
  UguiLabel* Materials() const { return materials; }
  UguiLabel* Silver() const { return silver; }
  UguiLabel* ForgePoints() const { return forgePoints; }
  UguiLabel* Success() const { return success; }
  UguiCharacterSlotList& EquipmentSlot() const { return *equipmentSlot; }
  UguiCharacterIcon& Arrow() const { return *arrow; }
  UguiItemGrid& MaterialCells() const { return *materialGrid; }
  // How many times each cost text was built.
  int32_t TextBuilds() const { return textBuilds; }

 private:
  UguiLabel* hint = nullptr;
  UguiLabel* materials = nullptr;
  UguiLabel* silver = nullptr;
  UguiLabel* forgePoints = nullptr;
  std::unique_ptr<UguiCharacterSlotList> equipmentSlot;
  std::unique_ptr<UguiCharacterIcon> arrow;
  UguiLabel* success = nullptr;
  std::unique_ptr<UguiItemGrid> materialGrid;
  std::unique_ptr<UguiWindowIsland> resultEffect;
  int32_t appliedLevel = NotApplied;
  int64_t appliedSilverCost = NotApplied;
  int32_t appliedPointCost = NotApplied;
  int32_t textBuilds = 0;
};

// The retained view of the disciple's equipment forge: the bag page, then the forge page.
class UguiRenTrangBiView : public UguiBagTabView<RenTrangBi> {
 public:
  std::string ViewName() const override { return "Nuvero Ren Trang Bi"; }
  // Puts the view's registration at its row of the character views.
  static void Install();
  static void Register();

 protected:
  void AddTabPages() override;
};

}  // namespace Nuvero::Game
