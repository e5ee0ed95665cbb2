/*
 * Implements the shared page of the grid exchange windows on top of either bag window base. The
 * subclass owns the slot list and the methods here fetch it through Slots() when they need it, so
 * no second copy has to be kept in step. Place fills the list, a click sends the request or opens
 * an item popup, and OnClose hands the items back. A held item keeps its containerType and index,
 * and ForgetOverwrittenHeldItems matches on these to drop items from the open windows.
 */
#include "features/crafting/ListExchangeWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t GridLeft = 7;
constexpr int32_t GridTopGap = 3;
constexpr int32_t ButtonStyle = -8;

}  // namespace

std::u16string FeeSilverLine(int64_t fee) {
  return Utils::ReplaceAll(Caption::feeSilverFormat, Utils::NumberFormat(fee));
}

template <class TBase>
void ListExchangeWindow<TBase>::Init() {
  // The base sets itself up before the grid and button are added. Inherited members need "this->"
  // because TBase is a template parameter and its names are not looked up otherwise.
  TBase::Init();
  const int32_t rows = SlotCount / GridColumns;
  itemGrid = std::make_shared<GridView>(Vertical, GridLeft, this->GetContentTop() + GridTopGap,
                                        CellSide * GridColumns, CellSide * rows, CellSide, rows, GridColumns);
  agreeButton = this->AddButton(this->width / 2 - 35, this->height - 33, Caption::agree, this, AgreeAction,
                                ButtonStyle);
  this->AddTabControl(agreeButton, 0);
}

// Returns a reference on both paths. The empty string is static so that it outlives the call;
// otherwise the result points into labels and is valid only as long as that list is.
const std::u16string& FirstTabLabel(const std::vector<std::u16string>& labels) {
  static const std::u16string none;
  return labels.empty() ? none : labels[0];
}

template <class TBase>
void ListExchangeWindow<TBase>::PaintFeeLines(Graphics& g, const std::u16string& placed, int64_t fee,
                                              const std::u16string& reward) const {
  constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
  DrawInfoLine(g, placed, InfoX(), 25, White);
  DrawInfoLine(g, FeeSilverLine(fee), InfoX(), 40, White);
  DrawInfoLine(g, reward, InfoX(), 55, Yellow);
}

template <class TBase>
int32_t ListExchangeWindow<TBase>::InfoX() const {
  // Falls back to the grid's nominal width before Init has run: 32 * 4 + 10 = 138.
  return (itemGrid ? itemGrid->width : CellSide * GridColumns) + InfoGap;
}

template <class TBase>
void ListExchangeWindow<TBase>::DrawInfoLine(Graphics& g, const std::u16string& text, int32_t dx, int32_t dy,
                                             int32_t color) const {
  GameFont::DrawString(GameFont::regular, g, text, InfoLeft + dx, this->GetContentTop() + dy, 0, color);
}

template <class TBase>
void ListExchangeWindow<TBase>::Paint(Graphics& g) {
  try {
    TBase::Paint(g);
    if (this->GetSelectedTab() != 0 || !itemGrid) return;
    const auto& slots = Slots();
    const auto& grid = *itemGrid;
    // Stops at 16 cells even if the subclass has more slots. Cell 6 lands in column 2, row 1,
    // which is 64 right and 32 down from the grid's corner.
    for (size_t i = 0; i < slots.size() && i < static_cast<size_t>(SlotCount); ++i) {
      const int32_t cell = static_cast<int32_t>(i);
      SizedEntity::PaintItemSlot(g, grid.cx + CellSide * (cell % GridColumns),
                                 grid.cy + CellSide * (cell / GridColumns), slots[i],
                                 cell == grid.selectedIndex);
    }
    PaintInfo(g);
  } catch (const std::exception& error) {
    Utils::Println(error, std::string(LogName()) + ".Paint");
  }
}

template <class TBase>
void ListExchangeWindow<TBase>::Update() {
  // Names BagTabWindow rather than TBase, so with the equipment base too it is the bag window's
  // Update that runs.
  BagTabWindow::Update();
  if (this->GetSelectedTab() == 0 && itemGrid) itemGrid->UpdateScroll();
}

template <class TBase>
void ListExchangeWindow<TBase>::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  TBase::CreateTouchRegions(regions);
  if (this->GetSelectedTab() == 0 && itemGrid) regions.push_back(itemGrid->CreateRegion(GridAction, this));
}

template <class TBase>
void ListExchangeWindow<TBase>::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // The equipment base gives the held items back itself before the bag is sorted.
  if constexpr (!std::is_base_of_v<EquipBagTabWindow, TBase>) {
    // Held items must be home before the base sorts the bag, so that the sort includes them.
    if (this->IsBagTabSelected() && region.actionId == BagTabWindow::SortAction) OnClose();
  }
  TBase::OnClick(region, x, y);
  // Read after the base has handled the click, so a click that changes the tab is judged by the
  // new tab.
  if (this->GetSelectedTab() != 0) return;
  if (region.actionId == AgreeAction) {
    try {
      SendRequest();
    } catch (const std::exception& error) {
      Utils::Println(error, std::string(LogName()) + ".SendRequest");
    }
  } else if (region.actionId == GridAction && itemGrid) {
    const int32_t cell = itemGrid->selectedIndex;
    auto& slots = Slots();
    // The grid always has 16 cells but the subclass may have fewer slots: with three slots, a
    // press on cell 5 opens nothing.
    if (cell < 0 || static_cast<size_t>(cell) >= slots.size()) return;
    this->SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, slots[static_cast<size_t>(cell)]));
  }
}

template <class TBase>
void ListExchangeWindow<TBase>::OnClose() {
  TBase::OnClose();
  for (auto& slot : Slots()) HeldItems::GiveBack(slot);
}

template <class TBase>
bool ListExchangeWindow<TBase>::Place(const std::shared_ptr<Item>& item) {
  auto& slots = Slots();
  if (!item || slots.empty()) return false;
  if (Mode() == SlotMode::ReplaceFirst) {
    // If the old item cannot go home, the placement is refused and slot 0 keeps it, so neither
    // item is lost.
    if (slots[0] && !HeldItems::GiveBack(slots[0])) return false;
    slots[0] = item;
    return true;
  }
  // Gaps are filled first: with slots 0 and 2 taken, the item goes into slot 1.
  const auto free = std::find(slots.begin(), slots.end(), nullptr);
  if (free == slots.end()) return false;
  *free = item;
  return true;
}

// The slot is cleared without giving the item back. Container 0 with index 5 drops only the item
// from that cell, while index -1 drops every held item from container 0.
template <class TBase>
void ListExchangeWindow<TBase>::ForgetHeldAt(int32_t containerType, int32_t index) {
  for (auto& slot : Slots()) {
    if (slot && slot->containerType == containerType && (index < 0 || slot->index == index)) slot.reset();
  }
}

template <class TBase>
std::shared_ptr<Item> ListExchangeWindow<TBase>::FirstHeld() {
  for (const auto& slot : Slots()) {
    if (slot) return slot;
  }
  return nullptr;
}

// The member bodies live in this source file and the header declares these two instantiations
// extern, so a further base class needs a line in both places.
template class ListExchangeWindow<BagTabWindow>;
template class ListExchangeWindow<EquipBagTabWindow>;

namespace {

// The result says whether the window is of this type, not whether an item was dropped. It tells
// the caller if the other base still has to be tried.
template <class TWindow>
bool ForgetIn(UiContainer* window, int32_t containerType, int32_t index) {
  auto* exchange = dynamic_cast<TWindow*>(window);
  if (!exchange) return false;
  if (exchange->DropsOverwrittenItems()) exchange->ForgetHeldAt(containerType, index);
  return true;
}

}  // namespace

void ForgetOverwrittenHeldItems(int32_t containerType, int32_t index) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  for (const auto& window : game->windowStack) {
    if (!ForgetIn<ListExchangeWindow<BagTabWindow>>(window.get(), containerType, index))
      ForgetIn<ListExchangeWindow<EquipBagTabWindow>>(window.get(), containerType, index);
  }
}

}  // namespace Nuvero::Game
