/*
 * Layers the gem upgrade pages so that each concrete page states only what sets it apart.
 * UguiUpgradeWindowPage answers the base page's questions about items, grids, timer and effect
 * from the window's fields, and works over any base with matching virtual methods.
 * UguiHokageWindowPage adds a note and gem labels fixed at construction, and four pages derive
 * from it with their own constants. UguiLucDaoUpgradePage skips that layer and computes its hint
 * and costs from the window on request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/views/UguiHokageUpgradePage.h"

namespace Nuvero::Game {

// Where every gem upgrade window keeps what its page shows.
template <typename TWindow, typename TBase>
class UguiUpgradeWindowPage : public TBase {
 public:
  using TBase::TBase;
  using Items = UguiCraftingAUpgradeKit::Items;
  using Grids = UguiCraftingAUpgradeKit::Grids;

  // These getters rely on field names alone, so a new window type fits if it has slotGrids,
  // upgradeItems, gemItems, blinkTimer and resultEffect.
  Grids SlotGrids(TWindow& window) const override { return window.slotGrids; }
  // Returns the window's own list rather than a copy, so the reference is good only while the
  // window lives and shows later changes to it.
  const Items& UpgradeItems(TWindow& window) const override { return window.upgradeItems; }
  const Items& GemItems(TWindow& window) const override { return window.gemItems; }
  int32_t BlinkTimer(TWindow& window) const override { return window.blinkTimer; }
  // The window keeps ownership; the pointer is null while it has no effect and must not be deleted
  // or kept past the effect's life.
  CompositeEffect* ResultEffect(TWindow& window) const override { return window.resultEffect.get(); }
};

// A Hokage gear upgrade page: its window's values, note and gem cell labels.
template <typename TWindow>
class UguiHokageWindowPage : public UguiUpgradeWindowPage<TWindow, UguiHokageUpgradePage<TWindow>> {
 public:
  // The name is moved on to the base, but noteText is not copied: only its address is stored.
  // Passing a temporary string would leave the page with a dangling pointer.
  UguiHokageWindowPage(std::string name, int32_t gem, int64_t silver, int64_t tierFive, int32_t forgedOption,
                       const std::u16string& noteText, UguiCraftingAGrid::LabelFunction labels)
      : UguiUpgradeWindowPage<TWindow, UguiHokageUpgradePage<TWindow>>(std::move(name), gem, silver, tierFive,
                                                                       forgedOption),
        note(&noteText),
        gemLabels(labels) {}

  const std::u16string& NoteText(TWindow&) const override { return *note; }
  // Returns the function rather than a label, leaving the grid to ask for the text of a given
  // cell.
  UguiCraftingAGrid::LabelFunction GemSlotLabel() const override { return gemLabels; }

 private:
  // Non-owning, and set only by the constructor. Because it points at the caption itself, a
  // caption assigned a new text shows through without rebuilding the page.
  const std::u16string* note;
  UguiCraftingAGrid::LabelFunction gemLabels;
};

// Shirts, dart tubes and shoes to Sharingan gear.
class UguiSharinganUpgradePage final : public UguiHokageWindowPage<SharinganUpgradeWindow> {
 public:
  static constexpr int32_t GemTemplateId = 565;
  static constexpr int64_t BaseSilver = 15000000;
  // Handed to the base separately from BaseSilver, as a full amount of its own and not as a
  // surcharge.
  static constexpr int64_t TierFiveSilver = 20000000;
  static constexpr int32_t ForgedOptionId = 159;
  UguiSharinganUpgradePage();
  // Static so that its plain address can serve as the grid's label function, without a page
  // object.
  static const std::u16string& GemSlotLabelAt(int32_t index, int32_t column);
};

// Pants, hooks and pouches to Byakugan gear.
class UguiByakuganUpgradePage final : public UguiHokageWindowPage<ByakuganUpgradeWindow> {
 public:
  // Constants with the same names exist in each Hokage page, and each constructor picks up those
  // of its own class.
  static constexpr int32_t GemTemplateId = 563;
  static constexpr int64_t BaseSilver = 25000000;
  static constexpr int64_t TierFiveSilver = 30000000;
  static constexpr int32_t ForgedOptionId = 163;
  UguiByakuganUpgradePage();
  static const std::u16string& GemSlotLabelAt(int32_t index, int32_t column);
};

// Headbands, gloves and ropes to Rinnegan gear.
class UguiRinneganUpgradePage final : public UguiHokageWindowPage<RinneganUpgradeWindow> {
 public:
  static constexpr int32_t GemTemplateId = 567;
  static constexpr int64_t BaseSilver = 25000000;
  static constexpr int64_t TierFiveSilver = 30000000;
  // Passed as the last number to the base constructor; the silver amounts are the same as on the
  // Byakugan page, but this id and the gem id differ.
  static constexpr int32_t ForgedOptionId = 164;
  UguiRinneganUpgradePage();
  static const std::u16string& GemSlotLabelAt(int32_t index, int32_t column);
};

// Hokage weapons to sage weapons.
class UguiHienNhanUpgradePage final : public UguiHokageWindowPage<HienNhanUpgradeWindow> {
 public:
  // Declared per page rather than shared, so changing one page's gem leaves the others untouched.
  static constexpr int32_t GemTemplateId = 353;
  static constexpr int64_t BaseSilver = 25000000;
  static constexpr int64_t TierFiveSilver = 30000000;
  static constexpr int32_t ForgedOptionId = 165;
  UguiHienNhanUpgradePage();
  static const std::u16string& GemSlotLabelAt(int32_t index, int32_t column);
};

// Advanced gear one tier up: its costs grow with the tier and with the window's kind.
class UguiLucDaoUpgradePage final
    : public UguiUpgradeWindowPage<LucDaoUpgradeWindow, UguiCraftingAUpgradePage<LucDaoUpgradeWindow>> {
 public:
  // Has the same value as the id in UguiHienNhanUpgradePage but is a separate constant, so a
  // change to one does not reach the other.
  static constexpr int32_t ForgedOptionId = 165;
  static constexpr int64_t GemsPerTier = 100;
  // Added once whatever the tier, so tier 1 costs 100 + 150 = 250 gems before any extra.
  static constexpr int64_t BaseGems = 150;
  static constexpr int64_t SilverPerTier = 10000000;
  static constexpr int64_t BaseSilver = 15000000;
  // The extras are flat amounts added after the tier formula, so they do not grow with the tier.
  static constexpr int64_t LucDaoExtraGems = 2000;
  static constexpr int64_t LucDaoExtraSilver = 100000000;
  static constexpr int64_t ThienDaoExtraGems = 4000;
  static constexpr int64_t ThienDaoExtraSilver = 300000000;
  static const std::u16string LucDaoHintText;
  static const std::u16string ThienDaoHintText;

  UguiLucDaoUpgradePage();

  // Takes the window because the hint changes with its flags, unlike the note and suffix below,
  // whose overrides ignore it.
  Joined HintParts(LucDaoUpgradeWindow& window) const override;
  const std::u16string& NoteText(LucDaoUpgradeWindow& window) const override;
  std::u16string_view GemCostSuffix(LucDaoUpgradeWindow& window) const override;
  int64_t GemCost(LucDaoUpgradeWindow& window, const Item& source) const override;
  int64_t SilverCost(LucDaoUpgradeWindow& window, const Item& source) const override;
  // Given through an override, since this page's constructor passes only its name, whereas the
  // Hokage pages hand their id to the base constructor.
  int32_t ForgedOptionTemplateId() const override { return ForgedOptionId; }
  // Uses the page kit's general empty-slot label in place of a column-specific one.
  UguiCraftingAGrid::LabelFunction GemSlotLabel() const override {
    return &UguiCraftingAPageKit::EmptySlotLabel;
  }
};

}  // namespace Nuvero::Game
