#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

class CompositeEffect;
class UiComponent;

// What the gem upgrade pages share whatever their window: their elements and how they show a
// frame's values, the places of their lines, the tier of a piece and the composers of the hint
// and the two cost lines.
class UguiCraftingAUpgradeKit {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Items = std::vector<std::shared_ptr<Item>>;
  using Grids = std::span<const std::shared_ptr<GridView>>;
  static constexpr int32_t TierLevels = 10;
  static constexpr size_t EquipmentGridIndex = 0;
  static constexpr size_t GemGridIndex = 1;
  static constexpr size_t PreviewGridIndex = 2;
  static constexpr size_t SourceItemIndex = 0;
  static constexpr size_t PreviewItemIndex = 1;
  static constexpr int32_t NoteX = 89;
  static constexpr int32_t NoteOffsetY = 65;
  static constexpr int32_t GemCostOffsetY = 80;
  static constexpr int32_t SilverCostOffsetY = 95;
  static constexpr int32_t ArrowRestX = 170;
  static constexpr int32_t ForgedOffsetY = 125;
  static constexpr int32_t ForgedBlinkPeriod = 14;
  static constexpr int32_t ForgedBlinkThreshold = 2;

  using Joined = std::tuple<std::u16string_view, std::u16string_view>;
  using GemCostKey = std::tuple<std::u16string_view, int64_t, std::u16string_view>;
  using SilverCostKey = std::tuple<std::u16string_view, int64_t>;

  // One frame's values, as the concrete page reads them from its window.
  struct Frame {
    int32_t top = 0;
    Grids grids;
    const Items* items = nullptr;
    const Items* gems = nullptr;
    int32_t blink = 0;
    Joined hint;
    const std::u16string* note = nullptr;
    std::u16string_view gemSuffix;
    int64_t gemCost = 0;
    int64_t silverCost = 0;
    int32_t forgedOption = 0;
  };

  UguiCraftingAUpgradeKit();
  ~UguiCraftingAUpgradeKit();

  // a + b.
  static std::u16string JoinedText(const Joined& key);
  // The format with "#" replaced by the amount with "." thousands separators, then the suffix.
  static std::u16string GemCostText(const GemCostKey& key);
  static std::u16string SilverCostText(const SilverCostKey& key);
  // The item template's level requirement / 10.
  static int32_t TierOf(const Item& item);
  // The success notice shows while the blink runs and is in the upper part of its period.
  static bool ForgedShows(int32_t blink) {
    return blink > 0 && blink % ForgedBlinkPeriod > ForgedBlinkThreshold;
  }
  // The name of an item option template of the game data; throws when the data lacks it.
  static const std::u16string& OptionName(int32_t optionTemplateId);
  // The name of an item template of the game data; throws when the data lacks it.
  static const std::u16string& ItemName(int32_t itemTemplateId);
  // The label of an empty gem cell of a column from a page's labels; empty past their end.
  static const std::u16string& ColumnLabel(const std::vector<std::u16string>& labels, int32_t column);

  UguiCraftingAText& Hint() const { return *hint; }
  UguiCraftingAText& Note() const { return *note; }
  UguiCraftingAText& GemCostLine() const { return *gemCostLine; }
  UguiCraftingAText& SilverCostLine() const { return *silverCostLine; }
  UguiCraftingAText& ForgedLine() const { return *forgedLine; }
  UguiItemSlot& EquipmentSlot() const { return *equipmentSlot; }
  UguiItemSlot& PreviewSlot() const { return *previewSlot; }
  UguiCraftingAGrid& GemGrid() const { return *gemGrid; }
  UguiCraftingAEffect& ResultEffectIsland() const { return *effect; }

 protected:
  void BuildElements(UguiCraftingAPageKit& kit, std::unique_ptr<UguiCraftingAEffect> resultEffect, Node* page,
                     UguiCraftingAGrid::LabelFunction gemLabels);
  void ShowFrame(const Frame& frame);
  void PaintEffect(const UiComponent& window, CompositeEffect* resultEffect, Grids grids);

 private:
  UguiCraftingAText* hint = nullptr;
  UguiCraftingAText* note = nullptr;
  UguiCraftingAText* gemCostLine = nullptr;
  UguiCraftingAText* silverCostLine = nullptr;
  UguiItemSlot* equipmentSlot = nullptr;
  UguiItemSlot* previewSlot = nullptr;
  std::unique_ptr<UguiCraftingAArrow> arrow;
  UguiCraftingAText* forgedLine = nullptr;
  UguiCraftingAGrid* gemGrid = nullptr;
  std::unique_ptr<UguiCraftingAEffect> effect;
};

// The upgrade tab of a gem upgrade window: the hint, the note, the gem and silver costs of the
// piece in the slot, the piece and its preview with the arrow between them, the blinking success
// notice and the gem grid. The concrete page tells where its window keeps each value and what it
// costs.
template <typename TWindow>
class UguiCraftingAUpgradePage : public UguiCraftingAPage<TWindow>, public UguiCraftingAUpgradeKit {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Items = UguiCraftingAUpgradeKit::Items;
  using Grids = UguiCraftingAUpgradeKit::Grids;

  explicit UguiCraftingAUpgradePage(std::string name) : UguiCraftingAPage<TWindow>(std::move(name)) {}

  virtual Grids SlotGrids(TWindow& window) const = 0;
  virtual const Items& UpgradeItems(TWindow& window) const = 0;
  virtual const Items& GemItems(TWindow& window) const = 0;
  virtual int32_t BlinkTimer(TWindow& window) const = 0;
  virtual CompositeEffect* ResultEffect(TWindow& window) const = 0;
  virtual Joined HintParts(TWindow& window) const = 0;
  virtual const std::u16string& NoteText(TWindow& window) const = 0;
  virtual std::u16string_view GemCostSuffix(TWindow& window) const = 0;
  virtual int64_t GemCost(TWindow& window, const Item& source) const = 0;
  virtual int64_t SilverCost(TWindow& window, const Item& source) const = 0;
  virtual int32_t ForgedOptionTemplateId() const = 0;
  // The empty label of a gem cell, by (cell, column); the grid asks it without the page.
  virtual UguiCraftingAGrid::LabelFunction GemSlotLabel() const = 0;

 protected:
  void BuildPage(Node* page) override {
    BuildElements(*this, this->Effect(page, "resultEffect"), page, GemSlotLabel());
  }

  void RefreshPage(TWindow& window) override {
    Frame frame;
    frame.top = window.GetContentTop();
    frame.grids = SlotGrids(window);
    frame.items = &UpgradeItems(window);
    frame.gems = &GemItems(window);
    frame.blink = BlinkTimer(window);
    frame.hint = HintParts(window);
    frame.note = &NoteText(window);
    if (const auto& source = (*frame.items)[SourceItemIndex]) {
      frame.gemSuffix = GemCostSuffix(window);
      frame.gemCost = GemCost(window, *source);
      frame.silverCost = SilverCost(window, *source);
    }
    frame.forgedOption = ForgedOptionTemplateId();
    ShowFrame(frame);
  }

  void PaintPageIslands(TWindow& window) override {
    PaintEffect(window, ResultEffect(window), SlotGrids(window));
  }
};

}  // namespace Nuvero::Game
