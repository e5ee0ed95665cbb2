/*
 * Fills the costume combine tab: the build step makes the labels and slots once, and each refresh
 * places them from the window's state, choosing between the success line and the fee lines for the
 * previewed costume.
 */
#include "features/crafting/views/UguiGhepCaiTrangPage.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiGhepCaiTrangPage::UguiGhepCaiTrangPage() : UguiCraftingAPreviewPage<GhepCaiTrangWindow>("ghepCaiTrang") {}
UguiGhepCaiTrangPage::~UguiGhepCaiTrangPage() = default;

std::u16string UguiGhepCaiTrangPage::FeeText(const LabelValue& key) {
  std::u16string value;
  TextUtils::AppendDecimal(value, std::get<1>(key));
  return Utils::ReplaceAll(std::get<0>(key), value);
}

// thirdInfo is the one label this page makes itself, and it must exist before a refresh
// dereferences it.
void UguiGhepCaiTrangPage::BuildPage(Node* page) {
  BuildLines(page);
  thirdInfo = &Label(page, "thirdInfo");
  BuildSlots(page);
}

void UguiGhepCaiTrangPage::RefreshPage(GhepCaiTrangWindow& window) {
  const int32_t top = window.GetContentTop();
  hint->Show(Caption::placeTwoDifferentCostumes, HintX, top + HintOffsetY, GreenColor);
  // A finished combine wins over a preview that is still set, so the fee lines are not shown in
  // either blink phase.
  if (window.isCombineDone) {
    if (ResultBlinkOn())
      firstInfo->Show(Caption::combinedSuccessfully, InfoX, top + FirstInfoOffsetY, YellowColor);
  } else if (const auto& preview = window.previewItem) {
    // Level 50 gives 50 x 6 = 300; widening the level first keeps the product in 64 bits.
    firstInfo->Show(LabelValue{Caption::feeGoldFormat, int64_t{preview->level} * GoldPerLevel}, &FeeText,
                    InfoX, top + FirstInfoOffsetY, OrangeColor);
    secondInfo->Show(Caption::chooseCostumeThenButton, InfoX, top + SecondInfoOffsetY, GreenColor);
    thirdInfo->Show(Caption::defaultButtonForCostume, InfoX, top + ThirdInfoOffsetY, GreenColor);
  }
  RefreshSlots(window, Caption::preview);
}

}  // namespace Nuvero::Game
