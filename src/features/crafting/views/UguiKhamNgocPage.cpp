/*
 * Shows the gem inlay tab: the piece, its preview, the gems and the text rows that explain what
 * the placed gems achieve. A refresh places the fixed widgets first, then uses the window's
 * preview information to choose between the level rows and the success notice. One blink timer
 * drives both, with a different period for each. The text helpers build each row from a tuple of
 * captions and numbers. The effect is painted separately over the equipment cell.
 */
#include "features/crafting/views/UguiKhamNgocPage.h"

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "ui/ScrollView.h"
#include "views/UguiItemSlot.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// "- " and the parts joined by single spaces.
template <typename... TParts>
std::u16string DashJoined(const TParts&... parts) {
  // Each part brings its own leading space, so the text has no trailing one; an empty part still
  // leaves its space behind.
  std::u16string text = u"-";
  ((text += u" ", text += parts), ...);
  return text;
}

// An index past the end of the captions gives a static empty string, which keeps the returned
// reference valid after the call.
const std::u16string& HintAt(size_t index) {
  static const std::u16string none;
  const auto& hints = Caption::crystalGemSlotHints;
  return index < hints.size() ? hints[index] : none;
}

}  // namespace

UguiKhamNgocPage::UguiKhamNgocPage() : UguiCraftingAPage<KhamNgocWindow>("khamNgoc") {}
UguiKhamNgocPage::~UguiKhamNgocPage() = default;

std::u16string UguiKhamNgocPage::GemTypesText(const TemplateCount& key) {
  return u"- " + TextUtils::ReplaceAll(std::u16string(std::get<0>(key)), u"#",
                                       DecimalParser::ToText(std::get<1>(key)));
}

std::u16string UguiKhamNgocPage::MaxLevelText(const ThreeParts& key) {
  return DashJoined(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

std::u16string UguiKhamNgocPage::InlayLevelText(const ThreePartsCount& key) {
  return DashJoined(std::get<0>(key), std::get<1>(key), std::get<2>(key),
                    DecimalParser::ToText(std::get<3>(key)));
}

// Unlike the joined rows, nothing is put between label and number, so the label must carry its own
// separator.
std::u16string UguiKhamNgocPage::CurrentLevelText(const TemplateCount& key) {
  std::u16string text = u"- ";
  text += std::get<0>(key);
  text += DecimalParser::ToText(std::get<1>(key));
  return text;
}

std::u16string UguiKhamNgocPage::NeedGemText(const PartCountPart& key) {
  return DashJoined(std::get<0>(key), DecimalParser::ToText(std::get<1>(key)), std::get<2>(key));
}

// The cell index is ignored: in a four-column row, columns 0 and 2 take the even hint and columns
// 1 and 3 the odd one.
const std::u16string& UguiKhamNgocPage::GemSlotLabel(int32_t, int32_t column) {
  return HintAt(column % 2 == 0 ? EvenColumnHint : OddColumnHint);
}

void UguiKhamNgocPage::BuildPage(Node* page) {
  hint = &Label(page, "hint");
  equipmentSlot = &Slot(page, "equipment");
  previewSlot = &Slot(page, "preview");
  arrow = Arrow(page, "arrow");
  extraTypesLine = &Label(page, "extraTypes");
  maxTypesLine = &Label(page, "maxTypes");
  targetLine = &Label(page, "target");
  levelLine = &Label(page, "level");
  needLine = &Label(page, "need");
  noteLine = &Label(page, "note");
  seventeenFeeLine = &Label(page, "seventeenFee");
  eighteenFeeLine = &Label(page, "eighteenFee");
  gemGrid = &Grid(page, "gems");
  gemGrid->LabelAt = &GemSlotLabel;
  effect = Effect(page, "resultEffect");
}

void UguiKhamNgocPage::RefreshPage(KhamNgocWindow& window) {
  const int32_t top = window.GetContentTop();
  const auto& items = window.equipItems;
  const auto& grids = window.slotGrids;
  const auto& source = items[SourceItemIndex];
  hint->Show(Caption::placeEquipmentAndSameTypeGem, HintX, top + HintOffsetY, GreenColor);
  PlaceSlot(*equipmentSlot, *grids[EquipmentGridIndex], source, Caption::equipment);
  const auto& previewGrid = *grids[PreviewGridIndex];
  // The preview takes its x from its own grid but its y from the gem grid, which is why it is set
  // directly instead of through PlaceSlot.
  previewSlot->Set(previewGrid.cx, grids[GemGridIndex]->cy, items[PreviewItemIndex],
                   previewGrid.selectedIndex >= 0, Caption::preview);
  arrow->Place(ArrowRestX, top + ArrowOffsetY);
  // The extra slots count twice in the text: on their own row when positive, and within the
  // piece's total. A piece that takes 5 kinds with 2 extra slots shows 7.
  const int32_t extra = window.extraGemSlots;
  if (extra > 0)
    extraTypesLine->Show(TemplateCount{Caption::extraGemTypesOpenedFormat, extra}, &GemTypesText, InfoX,
                         top + ExtraTypesOffsetY, YellowColor);
  if (source)
    maxTypesLine->Show(TemplateCount{Caption::maxGemTypesFormat, source->GetMaxGemTypes() + extra},
                       &GemTypesText, InfoX, top + MaxTypesOffsetY, WhiteColor);
  // The timer's meaning depends on the preview information. With it, 0 shows the rows steadily and
  // a timer of 14 hides them (14 % 12 = 2); without it, 0 means no success notice and 17 shows one
  // (17 % 14 = 3).
  const int32_t blink = window.blinkTimer;
  if (window.inlayPreviewInfo) {
    // The piece is checked too because the preview rows read its highest gem level. When this test
    // fails, the success notice is still not considered.
    if (source && PreviewShows(blink)) RefreshPreview(window, *source, *window.inlayPreviewInfo, top);
  } else if (SuccessShows(blink)) {
    noteLine->Show(Caption::inlaySucceeded, InfoX, top + NoteOffsetY, YellowColor);
  }
  gemGrid->Refresh(grids[GemGridIndex].get(), &window.gemItems);
}

// Picks one of three cases: the gem is already at the piece's highest level, the placed gems gain
// no level, or they reach a higher target. The first returns early; the other two go on to the fee
// rows.
void UguiKhamNgocPage::RefreshPreview(const KhamNgocWindow& window, const Item& source,
                                      const KhamNgocWindow::PreviewInfo& previewInfo, int32_t top) {
  const auto gem = GameTable::Find(DataCenter::GetInstance().itemTemplates, previewInfo.at(GemTemplateInfo));
  // An unknown template leaves the name empty rather than dropping the row. The view borrows the
  // template's string instead of copying it.
  const std::u16string_view gemName = gem ? std::u16string_view(gem->name) : std::u16string_view();
  const int32_t current = previewInfo.at(CurrentLevelInfo);
  const int32_t target = previewInfo.at(TargetLevelInfo);
  const int32_t needed = previewInfo.at(NeededGemInfo);
  if (current >= source.GetMaxGemLevel()) {
    levelLine->Show(ThreeParts{Caption::inlay, gemName, Caption::gemMaxLevelReachedSuffix}, &MaxLevelText,
                    InfoX, top + LevelOffsetY, YellowColor);
    // At the highest level there is no next step, so the need and fee rows are skipped and the
    // table below is never asked for a level past the piece's limit.
    return;
  }
  if (current == target) {
    // The placed gems do not reach the next level: what that level asks for.
    // A level missing from the gem table fails the frame before either row shows.
    const int32_t next = current + 1;
    // The table is indexed by the level to reach: going from 4 to 5 reads entry 5. The value is
    // fetched before the first Show so that a failed lookup leaves no half-filled pair of rows.
    const int32_t nextNeed = DataCenter::GetInstance().ngocKhamUpgrade.at(static_cast<size_t>(next));
    levelLine->Show(ThreePartsCount{Caption::inlay, gemName, Caption::levelWord, next}, &InlayLevelText,
                    InfoX, top + LevelOffsetY, RedColor);
    needLine->Show(PartCountPart{Caption::need, nextNeed, Caption::inlayGem}, &NeedGemText, InfoX,
                   top + NeedOffsetY, RedColor);
  } else {
    targetLine->Show(ThreePartsCount{Caption::inlay, gemName, Caption::levelWord, target}, &InlayLevelText,
                     InfoX, top + TargetOffsetY, WhiteColor);
    levelLine->Show(TemplateCount{Caption::currentLevelPrefix, current}, &CurrentLevelText, InfoX,
                    top + LevelOffsetY, WhiteColor);
    needLine->Show(PartCountPart{Caption::need, needed, Caption::inlayGem}, &NeedGemText, InfoX,
                   top + NeedOffsetY, WhiteColor);
    // The note appears only for a surplus: with 10 needed, 12 placed gems show it and exactly 10
    // do not. It shares its row with the success notice, which cannot clash because that needs the
    // preview information to be absent.
    if (needed < window.totalGemAmount)
      noteLine->Show(std::u16string_view(Caption::usingMoreIsWasteful), &DashText, InfoX, top + NoteOffsetY,
                     YellowColor);
  }
  // The fee rows add up: a target of 17 shows the first, and 18 or more shows both on separate
  // rows.
  if (target >= SeventeenFeeLevel)
    seventeenFeeLine->Show(std::u16string_view(Caption::inlayLevelSeventeenFee), &DashText, InfoX,
                           top + SeventeenFeeOffsetY, YellowColor);
  if (target >= EighteenFeeLevel)
    eighteenFeeLine->Show(std::u16string_view(Caption::inlayLevelEighteenFee), &DashText, InfoX,
                          top + EighteenFeeOffsetY, YellowColor);
}

// The effect plays over the equipment cell, not over the preview.
void UguiKhamNgocPage::PaintPageIslands(KhamNgocWindow& window) {
  const auto& piece = *window.slotGrids[EquipmentGridIndex];
  effect->Paint(window, window.resultEffect.get(), CenterX(piece), CenterY(piece));
}

}  // namespace Nuvero::Game
