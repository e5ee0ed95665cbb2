#pragma once

#include <cstdint>
#include <memory>

#include "features/crafting/TachCuongHoaWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The enhancement split tab: the hint, the piece and its +0 preview, the arrow, the locked silver
// the split gives back with the two notes while a piece is placed, and the stones it returns.
class UguiTachCuongHoaPage : public UguiCraftingAPage<TachCuongHoaWindow> {
 public:
  static constexpr size_t EquipmentGridIndex = 0;
  static constexpr size_t PreviewGridIndex = 1;
  static constexpr size_t StoneGridIndex = 2;
  static constexpr int32_t ArrowRestX = 210;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t RefundOffsetY = 108;
  static constexpr int32_t FirstNoteOffsetY = 124;
  static constexpr int32_t SecondNoteOffsetY = 140;
  static constexpr size_t FirstNoteIndex = 0;
  static constexpr size_t SecondNoteIndex = 1;

  UguiTachCuongHoaPage();
  ~UguiTachCuongHoaPage() override;

  UguiCraftingAText& RefundLine() const { return *refundLine; }
  UguiCraftingAText& FirstNote() const { return *firstNote; }
  UguiCraftingAText& SecondNote() const { return *secondNote; }
  UguiCraftingAGrid& StoneGrid() const { return *stoneGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(TachCuongHoaWindow& window) override;
  void PaintPageIslands(TachCuongHoaWindow& window) override;

 private:
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* equipmentSlot = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* refundLine = nullptr;
  UguiCraftingAText* firstNote = nullptr;
  UguiCraftingAText* secondNote = nullptr;
  UguiCraftingAGrid* stoneGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
