#include "features/crafting/views/UguiGhepCaiTrangPage.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiGhepCaiTrangPage::UguiGhepCaiTrangPage() : UguiCraftingAPage<GhepCaiTrangWindow>("ghepCaiTrang") {}
UguiGhepCaiTrangPage::~UguiGhepCaiTrangPage() = default;

std::u16string UguiGhepCaiTrangPage::FeeText(const LabelValue& key) {
  std::u16string value;
  TextUtils::AppendDecimal(value, std::get<1>(key));
  return Utils::ReplaceAll(std::get<0>(key), value);
}

void UguiGhepCaiTrangPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  firstInfo = &Label(page, "firstInfo");
  secondInfo = &Label(page, "secondInfo");
  thirdInfo = &Label(page, "thirdInfo");
  previewSlot = &Slot(page, "preview");
  materialGrid = &Grid(page, "materials");
  materialGrid->LabelAt = &EmptySlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiGhepCaiTrangPage::RefreshPage(GhepCaiTrangWindow& window) {
  const int32_t top = window.GetContentTop();
  hint->Show(Caption::placeTwoDifferentCostumes, HintX, top + HintOffsetY, GreenColor);
  const auto& preview = window.previewItem;
  if (window.isCombineDone) {
    if (DataCenter::GetInstance().gameTick % ResultBlinkPeriod > ResultBlinkThreshold)
      firstInfo->Show(Caption::combinedSuccessfully, InfoX, top + FirstInfoOffsetY, YellowColor);
  } else if (preview) {
    firstInfo->Show(LabelValue{Caption::feeGoldFormat, int64_t{preview->level} * GoldPerLevel}, &FeeText,
                    InfoX, top + FirstInfoOffsetY, OrangeColor);
    secondInfo->Show(Caption::chooseCostumeThenButton, InfoX, top + SecondInfoOffsetY, GreenColor);
    thirdInfo->Show(Caption::defaultButtonForCostume, InfoX, top + ThirdInfoOffsetY, GreenColor);
  }
  PlaceSlot(*previewSlot, *window.slotGrids[PreviewGridIndex], preview, Caption::preview);
  materialGrid->Refresh(window.slotGrids[MaterialGridIndex].get(), &window.materialItems);
}

void UguiGhepCaiTrangPage::PaintPageIslands(GhepCaiTrangWindow& window) {
  const auto& preview = *window.slotGrids[PreviewGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(preview), CenterY(preview));
}

}  // namespace Nuvero::Game
