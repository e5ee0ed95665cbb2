#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "features/crafting/views/UguiCraftingAPage.h"
#include "features/crafting/views/UguiCraftingBResult.h"

namespace Nuvero::Game {

// A crafting page around one preview slot (grid 0) and a material grid (grid 2): the hint and
// the info lines at the window's places, the preview, the materials and the result effect
// centred on the preview. Its success lines blink on the game tick itself.
template <typename TWindow>
class UguiCraftingAPreviewPage : public UguiCraftingAPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr size_t PreviewGridIndex = 0;
  static constexpr size_t MaterialGridIndex = 2;
  static constexpr int32_t InfoX = 149;
  static constexpr int32_t FirstInfoOffsetY = 108;
  static constexpr int32_t SecondInfoOffsetY = 124;
  static constexpr int32_t ResultBlinkPeriod = 20;
  static constexpr int32_t ResultBlinkThreshold = 12;

  explicit UguiCraftingAPreviewPage(std::string name) : UguiCraftingAPage<TWindow>(std::move(name)) {}

  // Lit 7 game ticks in every 20, as the success lines of the gear combine and split pages.
  static bool ResultBlinkOn() { return UguiCraftingBResult::IsMessageBlinkOn(); }
  static_assert(ResultBlinkPeriod == UguiCraftingBResult::BlinkPeriod &&
                ResultBlinkThreshold == UguiCraftingBResult::BlinkHiddenTicks);

  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAText& FirstInfo() const { return *firstInfo; }
  UguiCraftingAText& SecondInfo() const { return *secondInfo; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAGrid& MaterialGrid() const { return *materialGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  // The hint and the first two info lines.
  void BuildLines(Node* page) {
    hint = &this->Label(page, "hint");
    firstInfo = &this->Label(page, "firstInfo");
    secondInfo = &this->Label(page, "secondInfo");
  }
  // The preview slot, the material grid (empty cells unlabelled) and the effect, drawn over them.
  void BuildSlots(Node* page) {
    previewSlot = &this->Slot(page, "preview");
    materialGrid = &this->Grid(page, "materials");
    materialGrid->LabelAt = &UguiCraftingAPageKit::EmptySlotLabel;
    effect = this->Effect(page, "resultEffect");
  }
  // The preview with the label of its empty slot, and the materials.
  void RefreshSlots(TWindow& window, const std::u16string& previewLabel) {
    this->PlaceSlot(*previewSlot, *window.slotGrids[PreviewGridIndex], window.previewItem, previewLabel);
    materialGrid->Refresh(window.slotGrids[MaterialGridIndex].get(), &window.materialItems);
  }
  void PaintPageIslands(TWindow& window) override {
    const auto& preview = *window.slotGrids[PreviewGridIndex];
    effect->Paint(window, window.resultEffect.get(), this->CenterX(preview), this->CenterY(preview));
  }

  UguiCraftingAText* hint = nullptr;
  UguiCraftingAText* firstInfo = nullptr;
  UguiCraftingAText* secondInfo = nullptr;

 private:
  UguiItemSlot* previewSlot = nullptr;
  UguiCraftingAGrid* materialGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
