/*
 * Keeps the forge tab of a RenTrangBi window in step with that window and registers the view that
 * holds the tab. Build creates the labels, slots and islands once, and Refresh then reads the
 * window and moves, fills and colours them. Cost texts pass through cached numbers, while
 * positions and colours are applied on each Refresh. PaintIslands draws what needs a Graphics,
 * namely the slot islands and the result effect. Install stores Register in a hook, and calling
 * that hook makes the view known to UguiViews.
 */
#include "mods/views/UguiRenTrangBiView.h"

#include <exception>

#include "core/Utils.h"
#include "data/PhanThan.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterSlotList.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "mods/ModTexts.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiItemGrid.h"
#include "views/UguiLabel.h"
#include "views/UguiViews.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

// ---- Forge page ---------------------------------------------------------------------------------

UguiRenTrangBiForgePage::UguiRenTrangBiForgePage() : UguiTabPage<RenTrangBi>("forge", ForgeTabIndex) {}
// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
UguiRenTrangBiForgePage::~UguiRenTrangBiForgePage() = default;

bool UguiRenTrangBiForgePage::HasForgePoints(const RenTrangBi& window, int32_t pointCost) {
  return window.HasForgePoints(pointCost);
}

// The index is ignored, so empty material cells share one hint. It returns a reference because
// Build passes the address on to the grid; a returned copy would leave that pointer dangling.
const std::u16string& UguiRenTrangBiForgePage::MaterialLabel(int32_t) {
  return ModTexts::forgeSlotHints[1];
}

void UguiRenTrangBiForgePage::Build(Node* page) {
  const GameFont& font = *GameFont::regular;
  hint =
      UguiDraw::Text(page, "hint", font, RenTrangBi::HintText, HintX, HintY, UguiDraw::AlignLeft, HintColor);
  materials =
      UguiDraw::Text(page, "materials", font, u"", CostX, MaterialsY, UguiDraw::AlignLeft, WhiteColor);
  silver = UguiDraw::Text(page, "silver", font, u"", CostX, SilverY, UguiDraw::AlignLeft, WhiteColor);
  forgePoints =
      UguiDraw::Text(page, "forgePoints", font, u"", CostX, PointsY, UguiDraw::AlignLeft, WhiteColor);
  equipmentSlot = std::make_unique<UguiCharacterSlotList>(page, "equipment");
  arrow = std::make_unique<UguiCharacterIcon>(page, "arrow");
  success = UguiDraw::Text(page, "success", font, u"", HintX, SuccessY, UguiDraw::AlignLeft, SuccessColor);
  materialGrid = UguiItemGrid::Create(page, "materials");
  materialGrid->CullsHiddenLines = false;
  materialGrid->EmptyLabelAt = [](int32_t index) { return &MaterialLabel(index); };
  resultEffect = Island(page, "resultEffect");
  // Fresh labels start with empty text, so the caches go back to the sentinel; otherwise a rebuilt
  // page whose costs had not changed would keep blank lines.
  appliedLevel = NotApplied;
  appliedSilverCost = NotApplied;
  appliedPointCost = NotApplied;
}

void UguiRenTrangBiForgePage::Refresh(RenTrangBi& window) {
  const int32_t top = window.GetContentTop();
  hint->SetPosition(HintX, top + HintY);

  if (window.levelTB != appliedLevel) {
    appliedLevel = window.levelTB;
    materials->SetText(window.MaterialsText());
    ++textBuilds;
  }
  materials->SetPosition(CostX, top + MaterialsY);

  const int64_t silverCost = window.GetBacKhoa();
  if (silverCost != appliedSilverCost) {
    appliedSilverCost = silverCost;
    silver->SetText(window.SilverText());
    ++textBuilds;
  }
  silver->SetPosition(CostX, top + SilverY);
  // The colour stays outside the cost check because what the player owns can change while the cost
  // stays the same.
  silver->SetColor(window.HasSilver() ? WhiteColor : WarningColor);

  const int32_t pointCost = window.GetPointRen();
  if (pointCost != appliedPointCost) {
    appliedPointCost = pointCost;
    forgePoints->SetText(window.PointsText());
    ++textBuilds;
  }
  forgePoints->SetPosition(CostX, top + PointsY);
  forgePoints->SetColor(HasForgePoints(window, pointCost) ? WhiteColor : WarningColor);

  const auto& materialView = window.GetSlotGrid(MaterialGrid);
  const auto& resultView = window.GetSlotGrid(EquipmentGrid);
  equipmentSlot->Begin();
  // The slot takes its x from the result grid and its y from the material grid, so both must
  // exist. If either is missing, Begin and End still run and the list is refilled with no entry.
  if (materialView && resultView) {
    equipmentSlot->Add(resultView->cx, materialView->cy, window.itemTrangBi[0],
                       resultView->selectedIndex >= 0, ModTexts::forgeSlotHints[0]);
  }
  equipmentSlot->End();

  arrow->Natural(ArrowIconId, 0, window.ArrowXNow(), top + ArrowY, TopLeftAnchor);

  const bool showsSuccess = window.ShowsSuccess();
  UguiDraw::SetVisible(success->Node(), showsSuccess);
  if (showsSuccess) {
    success->SetText(ModTexts::forgeEquipmentSucceeded);
    success->SetPosition(HintX, top + SuccessY);
  }

  materialGrid->Refresh(materialView.get(), &window.nguyenLieu);
}

void UguiRenTrangBiForgePage::PaintIslands(RenTrangBi& window) {
  equipmentSlot->PaintIslands();
  materialGrid->PaintIslands();
  // Begin and End must pair up. Catching std::exception inside them lets End run even if the
  // effect fails to paint.
  Graphics& g = resultEffect->Begin(window);
  try {
    const auto& resultView = window.GetSlotGrid(EquipmentGrid);
    if (window.resultEffect && resultView) {
      // The effect is placed at the cell's centre: with a cellSize of 28, half is 14, added to
      // both cx and cy.
      const int32_t half = resultView->cellSize / 2;
      window.resultEffect->PaintAt(g, resultView->cx + half, resultView->cy + half);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiRenTrangBiForgePage.PaintIslands");
  }
  resultEffect->End();
}

// ---- View ---------------------------------------------------------------------------------------

void UguiRenTrangBiView::Install() {
  // Only the function pointer is stored here; registration happens when the hook is called.
  UguiCharacterViewsRegistration::forgeViews = &Register;
}

void UguiRenTrangBiView::Register() {
  UguiViews::RegisterView<RenTrangBi, UguiRenTrangBiView>();
}

void UguiRenTrangBiView::AddTabPages() {
  // The base call comes first so that the bag page is added ahead of the forge page.
  UguiBagTabView<RenTrangBi>::AddTabPages();
  AddTabPage(std::make_unique<UguiRenTrangBiForgePage>());
}

}  // namespace Nuvero::Game
