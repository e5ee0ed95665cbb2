/*
 * Drives the enchant tab, whose two info lines serve both the preview before an enchant and the
 * result after it. RefreshPage chooses between these by isEnchantDone, then refreshes the slots in
 * either case. Building the lines and slots, the blink test and the slot refresh come from the
 * preview page base.
 */
#include "features/crafting/views/UguiTinhLuyenPage.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiTinhLuyenPage::UguiTinhLuyenPage() : UguiCraftingAPreviewPage<TinhLuyenWindow>("tinhLuyen") {}
UguiTinhLuyenPage::~UguiTinhLuyenPage() = default;

// Appends the level directly to the prefix with no separator, so a prefix ending in a space and
// level 8 give that prefix followed by "8".
std::u16string UguiTinhLuyenPage::PreviewLevelText(const PrefixLevel& key) {
  std::u16string text(std::get<0>(key));
  TextUtils::AppendDecimal(text, std::get<1>(key));
  return text;
}

void UguiTinhLuyenPage::BuildPage(Node* page) {
  BuildLines(page);
  BuildSlots(page);
}

void UguiTinhLuyenPage::RefreshPage(TinhLuyenWindow& window) {
  const int32_t top = window.GetContentTop();
  hint->Show(window.HintText(), HintX, top + HintOffsetY, GreenColor);
  if (!window.isEnchantDone) {
    // Without a preview item neither info line is shown, even if a refine stone is present.
    if (const auto& preview = window.previewItem) {
      firstInfo->Show(PrefixLevel{TinhLuyenWindow::PreviewLevelPrefix, preview->level}, &PreviewLevelText,
                      InfoX, top + FirstInfoOffsetY, OrangeColor);
      if (window.HasRefineStone()) {
        secondInfo->Show(TinhLuyenWindow::StoneReadyText, InfoX, top + SecondInfoOffsetY, GreenColor);
      } else {
        secondInfo->Show(TinhLuyenWindow::StoneMissingText, InfoX, top + SecondInfoOffsetY, OrangeColor);
      }
    }
  } else if (ResultBlinkOn()) {
    // The result lines are shown only on the visible blink ticks, so both vanish together.
    RefreshResult(window.ketQua, top);
  }
  RefreshSlots(window, Caption::preview);
}

void UguiTinhLuyenPage::RefreshResult(int32_t resultCode, int32_t top) {
  // Both failure codes share the first line and differ in the second. Any other code falls through
  // to the success line, which has no second line.
  if (resultCode == TinhLuyenWindow::KQ_THAT_BAI || resultCode == TinhLuyenWindow::KQ_THAT_BAI_GIAM_CAP) {
    firstInfo->Show(TinhLuyenWindow::EnchantFailedText, InfoX, top + FirstInfoOffsetY, WhiteColor);
    const auto& what = resultCode == TinhLuyenWindow::KQ_THAT_BAI ? Caption::equipmentUnchanged
                                                                  : Caption::enhanceLevelDecreased;
    secondInfo->Show(what, InfoX, top + SecondInfoOffsetY, WhiteColor);
    return;
  }
  firstInfo->Show(TinhLuyenWindow::EnchantSucceededText, InfoX, top + FirstInfoOffsetY, YellowColor);
}

}  // namespace Nuvero::Game
