#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class ComboBox;
class CompositeEffect;

// The disciple's equipment forge: a bag window whose first tab takes three materials (an
// equipment fragment, ore and refining water), the slot kind, level band, element and gender of
// the piece to forge, shows what it costs and sends the craft; the bag tab lists the materials
// alone. A placed material keeps its bag index and goes back into the bag when the window closes
// and before the bag is sorted.
class RenTrangBi : public BagTabWindow {
 public:
  static constexpr int32_t ForgeTab = 0;
  static constexpr int32_t CraftAction = 0;
  static constexpr int32_t MaterialGridAction = 1001;
  static constexpr int32_t ResultGridAction = 1002;
  static constexpr int32_t SlotKindAction = 500;
  static constexpr int32_t LevelAction = 501;
  static constexpr int32_t ElementAction = 502;
  static constexpr int32_t GenderAction = 503;
  static constexpr int32_t MaterialCount = 3;
  // Item template types of the materials.
  static constexpr int32_t FragmentType = 101;
  static constexpr int32_t OreType = 102;
  static constexpr int32_t WaterType = 103;
  static constexpr int32_t FragmentsPerLevel = 100;
  static constexpr int32_t OresPerLevel = 15;
  static constexpr int32_t SuccessTicks = 200;
  static constexpr int32_t SuccessBlinkPeriod = 14;
  static constexpr int32_t SuccessBlinkHidden = 2;
  static constexpr int32_t ArrowIconId = 95;
  static constexpr int32_t ArrowX = 170;
  static constexpr int32_t ArrowY = 25;
  static constexpr int32_t ArrowFrameTicks = 3;
  static constexpr int32_t ArrowFrames = 3;
  static constexpr int32_t HintColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t WarningColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t SuccessColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t CostX = 30;
  static constexpr int32_t MaterialsY = 110;
  static constexpr int32_t SilverY = 125;
  static constexpr int32_t PointsY = 140;
  static constexpr int32_t SuccessY = 165;
  static constexpr int32_t HintX = 14;
  static constexpr int32_t HintY = 9;
  static inline const std::u16string HintText = u"Đặt Mảnh trang bị, Khoáng thạch và Nước tinh luyện vào";

  explicit RenTrangBi(MainScreen* screen);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  // Only the forge materials, packed from the start in bag order.
  void RefreshBagItems() override;

  // Locked silver of a slot kind and level band: 350000 for the weapon, 250000 for the other odd
  // kinds, 180000 for the even ones, times the band + 1.
  static int64_t ForgeSilverCost(int32_t slotKind, int32_t levelBand);
  // The disciple's forge points of the chosen kind that a band needs; 999999 past the bands.
  static int32_t ForgePointCost(int32_t levelBand);
  static bool IsMaterial(const Item& item);
  int64_t GetBacKhoa() const { return ForgeSilverCost(typeTB, levelTB); }
  int32_t GetPointRen() const { return ForgePointCost(levelTB); }
  const std::shared_ptr<GridView>& GetSlotGrid(int32_t index) const;
  std::vector<std::shared_ptr<Item>>& GetActiveItemArray(Item& item);

  // "Nguyên liệu: 100 Mảnh, 15 Khoáng thạch, 1 Nước tinh luyện" for the chosen band.
  std::u16string MaterialsText() const;
  std::u16string SilverText() const;
  std::u16string PointsText() const;
  // Whether the player has the locked silver, and the disciple the forge points, of the choice.
  bool HasSilver() const;
  bool HasForgePoints() const;
  // Whether the disciple has `pointCost` forge points of the chosen slot kind.
  bool HasForgePoints(int32_t pointCost) const;
  int32_t ArrowXNow() const;
  bool ShowsSuccess() const;

  // The forged piece arrived: it fills the result slot, the success text blinks, and each
  // material takes its amount from its bag cell or leaves its slot when the cell changed.
  void OnForgedItem(std::shared_ptr<Item> item);
  // Puts a bag item into the first free material slot; false when it is no material or no slot is free.
  bool PlaceMaterial(const std::shared_ptr<Item>& item);
  // Every placed material back into the bag, its slot emptied.
  void ReturnMaterialsToBag();
  void SendCraft();

  std::array<std::shared_ptr<Item>, 1> itemTrangBi;
  std::vector<std::shared_ptr<Item>> nguyenLieu;
  std::array<std::shared_ptr<GridView>, 2> slotGrids;
  std::shared_ptr<Button> buttonSubmit;
  std::shared_ptr<ComboBox> selectType;
  std::shared_ptr<ComboBox> selectLevel;
  std::shared_ptr<ComboBox> selectHe;
  std::shared_ptr<ComboBox> selectGioiTinh;
  int32_t selectedSlotKind = 0;
  int32_t successMessageTicks = 0;
  std::shared_ptr<CompositeEffect> resultEffect;
  bool isForgeDone = false;
  int32_t levelTB = 0;
  int32_t typeTB = 0;
  int32_t heTB = 0;
  int32_t gioiTinhTB = 0;
  std::shared_ptr<Item> manhTB;
  std::shared_ptr<Item> khoangThach;
  std::shared_ptr<Item> nuocTinhLuyen;

 private:
  bool IsForgeTab() const { return GetSelectedTab() == ForgeTab; }
  void SelectGridCell(GridView& grid, int32_t index);
  void ShowComboBoxes(bool shown);
};

}  // namespace Nuvero::Game
