/*
 * Supplies the texts and costs by which the gem upgrade pages differ. Each Hokage page passes its
 * constants, note caption and gem label function to the shared base, so its constructor carries
 * nearly all of its setup. The remaining page overrides virtual methods instead, because its hint
 * and costs depend on the window's flags and the source item's tier.
 */
#include "features/crafting/views/UguiUpgradePages.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

const std::u16string& UguiHokageUpgradeKit::PlaceHint() {
  return Caption::placeHokageEquipmentAnd;
}

// The note caption is kept by address, so it has to be a lasting string such as this static one.
UguiSharinganUpgradePage::UguiSharinganUpgradePage()
    : UguiHokageWindowPage("sharinganUpgrade", GemTemplateId, BaseSilver, TierFiveSilver, ForgedOptionId,
                           Caption::needHokageShirtShoesTube, &GemSlotLabelAt) {}

// The label depends on the column alone; the cell index is accepted to match the label function
// type and ignored.
const std::u16string& UguiSharinganUpgradePage::GemSlotLabelAt(int32_t, int32_t column) {
  return ColumnLabel(Caption::sharinganGemSlotHints, column);
}

UguiByakuganUpgradePage::UguiByakuganUpgradePage()
    : UguiHokageWindowPage("byakuganUpgrade", GemTemplateId, BaseSilver, TierFiveSilver, ForgedOptionId,
                           Caption::needHokagePantsHookPouch, &GemSlotLabelAt) {}

const std::u16string& UguiByakuganUpgradePage::GemSlotLabelAt(int32_t, int32_t column) {
  return ColumnLabel(Caption::byakuganGemSlotHints, column);
}

UguiRinneganUpgradePage::UguiRinneganUpgradePage()
    : UguiHokageWindowPage("rinneganUpgrade", GemTemplateId, BaseSilver, TierFiveSilver, ForgedOptionId,
                           Caption::needHokageBandGlovesRope, &GemSlotLabelAt) {}

const std::u16string& UguiRinneganUpgradePage::GemSlotLabelAt(int32_t, int32_t column) {
  return ColumnLabel(Caption::rinneganGemSlotHints, column);
}

UguiHienNhanUpgradePage::UguiHienNhanUpgradePage()
    : UguiHokageWindowPage("hienNhanUpgrade", GemTemplateId, BaseSilver, TierFiveSilver, ForgedOptionId,
                           Caption::needHokageWeaponLevelForty, &GemSlotLabelAt) {}

const std::u16string& UguiHienNhanUpgradePage::GemSlotLabelAt(int32_t, int32_t column) {
  return ColumnLabel(Caption::myobokuGemSlotHints, column);
}

const std::u16string UguiLucDaoUpgradePage::LucDaoHintText = u"Đặt vào trang bị lục đạo";
const std::u16string UguiLucDaoUpgradePage::ThienDaoHintText = u"Đặt vào trang bị thiên đạo";

UguiLucDaoUpgradePage::UguiLucDaoUpgradePage() : UguiUpgradeWindowPage("lucDaoUpgrade") {}

// The first matching flag wins, so the isLucDao hint hides the other if both are set. The second
// part is left empty in every case.
UguiLucDaoUpgradePage::Joined UguiLucDaoUpgradePage::HintParts(LucDaoUpgradeWindow& window) const {
  if (window.isLucDao) return {LucDaoHintText, {}};
  if (window.isThienDao) return {ThienDaoHintText, {}};
  return {Caption::placeSageOrDojutsuGear, {}};
}

const std::u16string& UguiLucDaoUpgradePage::NoteText(LucDaoUpgradeWindow&) const {
  return Caption::chooseMatchingGemType;
}

std::u16string_view UguiLucDaoUpgradePage::GemCostSuffix(LucDaoUpgradeWindow&) const {
  return Caption::gemSameTypeAsEquipment;
}

// Cost rises linearly with the tier, plus a surcharge per flag. A tier 3 item costs 3 * 100 + 150
// = 450 gems, 2450 with isLucDao set or 4450 with isThienDao set.
int64_t UguiLucDaoUpgradePage::GemCost(LucDaoUpgradeWindow& window, const Item& source) const {
  int64_t gems = TierOf(source) * GemsPerTier + BaseGems;
  if (window.isLucDao) gems += LucDaoExtraGems;
  if (window.isThienDao) gems += ThienDaoExtraGems;
  return gems;
}

// Same scheme as GemCost: tier 3 costs 3 * 10000000 + 15000000 = 45000000 silver, 145000000 with
// isLucDao or 345000000 with isThienDao. The 64-bit constants keep the multiplication in 64 bits.
int64_t UguiLucDaoUpgradePage::SilverCost(LucDaoUpgradeWindow& window, const Item& source) const {
  int64_t silver = TierOf(source) * SilverPerTier + BaseSilver;
  if (window.isLucDao) silver += LucDaoExtraSilver;
  if (window.isThienDao) silver += ThienDaoExtraSilver;
  return silver;
}

}  // namespace Nuvero::Game
