#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/LuyenBiKipWindow.h"
#include "features/crafting/NangCapBuaNoWindow.h"
#include "features/crafting/TachNgocKhamWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The gem removal tab: the hint, the piece and the piece without its gems, the arrow, the gold
// the removal costs while a piece is placed, and the gems that come back.
class UguiTachNgocKhamPage : public UguiCraftingAPage<TachNgocKhamWindow> {
 public:
  static constexpr size_t EquipmentGridIndex = 0;
  static constexpr size_t PreviewGridIndex = 1;
  static constexpr size_t GemGridIndex = 2;
  static constexpr int32_t ArrowRestX = 210;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t CostOffsetY = 108;

  UguiTachNgocKhamPage();
  ~UguiTachNgocKhamPage() override;

  UguiItemSlot& EquipmentSlot() const { return *equipmentSlot; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAText& CostLine() const { return *costLine; }
  UguiCraftingAGrid& GemGrid() const { return *gemGrid; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(TachNgocKhamWindow& window) override;
  void PaintPageIslands(TachNgocKhamWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* equipmentSlot = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* costLine = nullptr;
  UguiCraftingAGrid* gemGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

// The explosive tag upgrade tab: the hint, the method label while a tag is placed, the tag, the
// arrow, the blinking success and the crystals.
class UguiNangCapBuaNoPage : public UguiCraftingAPage<NangCapBuaNoWindow> {
 public:
  static constexpr size_t TagGridIndex = 0;
  static constexpr size_t CrystalGridIndex = 1;
  static constexpr size_t TagItemIndex = 0;
  static constexpr int32_t ArrowRestX = 92;
  static constexpr int32_t MethodX = 89;
  static constexpr int32_t MethodOffsetY = 65;
  static constexpr int32_t SucceededOffsetY = 125;
  static constexpr int32_t SucceededBlinkPeriod = 14;
  static constexpr int32_t SucceededBlinkThreshold = 2;
  static constexpr size_t EvenColumnHint = 0;
  static constexpr size_t OddColumnHint = 1;

  UguiNangCapBuaNoPage();
  ~UguiNangCapBuaNoPage() override;

  // "Tinh" in even columns, "thạch" in odd ones.
  static const std::u16string& CrystalSlotLabel(int32_t index, int32_t column);

  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAText& MethodLine() const { return *methodLine; }
  UguiItemSlot& TagSlot() const { return *tagSlot; }
  UguiCraftingAText& SucceededLine() const { return *succeededLine; }
  UguiCraftingAGrid& CrystalGrid() const { return *crystalGrid; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(NangCapBuaNoWindow& window) override;
  void PaintPageIslands(NangCapBuaNoWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiCraftingAText* methodLine = nullptr;
  UguiItemSlot* tagSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* succeededLine = nullptr;
  UguiCraftingAGrid* crystalGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

// The secret scroll forging tab: the hint, the scroll the forge would give, the arrow, the
// blinking success, the three rules and the two scrolls.
class UguiLuyenBiKipPage : public UguiCraftingAPage<LuyenBiKipWindow> {
 public:
  static constexpr size_t PreviewGridIndex = 0;
  static constexpr size_t ScrollGridIndex = 1;
  static constexpr int32_t ArrowRestX = 92;
  static constexpr int32_t InfoX = 14;
  static constexpr int32_t ForgedOffsetY = 125;
  static constexpr int32_t FirstRuleOffsetY = 65;
  static constexpr int32_t SecondRuleOffsetY = 80;
  static constexpr int32_t ThirdRuleOffsetY = 95;
  static constexpr int32_t ForgedBlinkPeriod = 14;
  static constexpr int32_t ForgedBlinkThreshold = 2;
  static constexpr size_t EvenColumnHint = 0;
  static constexpr size_t OddColumnHint = 1;

  UguiLuyenBiKipPage();
  ~UguiLuyenBiKipPage() override;

  // "Bí" in even columns, "kíp" in odd ones.
  static const std::u16string& ScrollSlotLabel(int32_t index, int32_t column);

  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAText& ForgedLine() const { return *forgedLine; }
  UguiCraftingAText& FirstRule() const { return *firstRule; }
  UguiCraftingAText& SecondRule() const { return *secondRule; }
  UguiCraftingAText& ThirdRule() const { return *thirdRule; }
  UguiCraftingAGrid& ScrollGrid() const { return *scrollGrid; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(LuyenBiKipWindow& window) override;
  void PaintPageIslands(LuyenBiKipWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* forgedLine = nullptr;
  UguiCraftingAText* firstRule = nullptr;
  UguiCraftingAText* secondRule = nullptr;
  UguiCraftingAText* thirdRule = nullptr;
  UguiCraftingAGrid* scrollGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
