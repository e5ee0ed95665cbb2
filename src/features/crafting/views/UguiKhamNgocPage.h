#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "features/crafting/KhamNgocWindow.h"
#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

// The inlay tab: the hint, the piece and its preview with the gems inlaid, the arrow, the gem
// kinds the piece takes and, while a preview stands, the level the placed gems reach with what
// that costs; the 4 x 4 gems below.
class UguiKhamNgocPage : public UguiCraftingAPage<KhamNgocWindow> {
 public:
  static constexpr size_t EquipmentGridIndex = 0;
  static constexpr size_t PreviewGridIndex = 1;
  static constexpr size_t GemGridIndex = 2;
  static constexpr size_t SourceItemIndex = 0;
  static constexpr size_t PreviewItemIndex = 1;
  static constexpr size_t GemTemplateInfo = 0;
  static constexpr size_t CurrentLevelInfo = 1;
  static constexpr size_t TargetLevelInfo = 2;
  static constexpr size_t NeededGemInfo = 3;
  static constexpr int32_t ArrowRestX = 210;
  static constexpr int32_t InfoX = 150;
  static constexpr int32_t ExtraTypesOffsetY = 60;
  static constexpr int32_t MaxTypesOffsetY = 74;
  static constexpr int32_t TargetOffsetY = 88;
  static constexpr int32_t LevelOffsetY = 102;
  static constexpr int32_t NeedOffsetY = 116;
  static constexpr int32_t NoteOffsetY = 130;
  static constexpr int32_t SeventeenFeeOffsetY = 144;
  static constexpr int32_t EighteenFeeOffsetY = 158;
  static constexpr int32_t PreviewBlinkPeriod = 12;
  static constexpr int32_t SuccessBlinkPeriod = 14;
  static constexpr int32_t BlinkThreshold = 2;
  static constexpr int32_t SeventeenFeeLevel = 17;
  static constexpr int32_t EighteenFeeLevel = 18;
  static constexpr size_t EvenColumnHint = 2;
  static constexpr size_t OddColumnHint = 3;

  using TemplateCount = std::tuple<std::u16string_view, int32_t>;
  using ThreeParts = std::tuple<std::u16string_view, std::u16string_view, std::u16string_view>;
  using ThreePartsCount = std::tuple<std::u16string_view, std::u16string_view, std::u16string_view, int32_t>;
  using PartCountPart = std::tuple<std::u16string_view, int32_t, std::u16string_view>;

  UguiKhamNgocPage();
  ~UguiKhamNgocPage() override;

  // "- " + the template with every "#" replaced by the count.
  static std::u16string GemTypesText(const TemplateCount& key);
  // "- a b c".
  static std::u16string MaxLevelText(const ThreeParts& key);
  // "- a b c count".
  static std::u16string InlayLevelText(const ThreePartsCount& key);
  // "- " + label + count.
  static std::u16string CurrentLevelText(const TemplateCount& key);
  // "- a count c".
  static std::u16string NeedGemText(const PartCountPart& key);
  // "Ngọc" in even columns, "Khảm" in odd ones.
  static const std::u16string& GemSlotLabel(int32_t index, int32_t column);
  // The preview rows show while no refusal blinks, and in the later ticks of each blink period.
  static bool PreviewShows(int32_t blink) {
    return blink == 0 || blink % PreviewBlinkPeriod > BlinkThreshold;
  }
  static bool SuccessShows(int32_t blink) { return blink > 0 && blink % SuccessBlinkPeriod > BlinkThreshold; }

  UguiItemSlot& EquipmentSlot() const { return *equipmentSlot; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAText& ExtraTypesLine() const { return *extraTypesLine; }
  UguiCraftingAText& MaxTypesLine() const { return *maxTypesLine; }
  UguiCraftingAText& TargetLine() const { return *targetLine; }
  UguiCraftingAText& LevelLine() const { return *levelLine; }
  UguiCraftingAText& NeedLine() const { return *needLine; }
  UguiCraftingAText& NoteLine() const { return *noteLine; }
  UguiCraftingAText& SeventeenFeeLine() const { return *seventeenFeeLine; }
  UguiCraftingAText& EighteenFeeLine() const { return *eighteenFeeLine; }
  UguiCraftingAGrid& GemGrid() const { return *gemGrid; }
  UguiCraftingAEffect& ResultEffect() const { return *effect; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(KhamNgocWindow& window) override;
  void PaintPageIslands(KhamNgocWindow& window) override;
  void RefreshPreview(const KhamNgocWindow& window, const Item& source,
                      const KhamNgocWindow::PreviewInfo& previewInfo, int32_t top);

 private:
  UguiCraftingAText* hint = nullptr;
  UguiItemSlot* equipmentSlot = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* extraTypesLine = nullptr;
  UguiCraftingAText* maxTypesLine = nullptr;
  UguiCraftingAText* targetLine = nullptr;
  UguiCraftingAText* levelLine = nullptr;
  UguiCraftingAText* needLine = nullptr;
  UguiCraftingAText* noteLine = nullptr;
  UguiCraftingAText* seventeenFeeLine = nullptr;
  UguiCraftingAText* eighteenFeeLine = nullptr;
  UguiCraftingAGrid* gemGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

}  // namespace Nuvero::Game
