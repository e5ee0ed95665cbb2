/*
 * Implements the windows that split a combined piece into its parts. Seven members share one base
 * class and differ by their table row, which holds commands, action ids, an item test and
 * captions. The piece sits in the single cell of sourceItems, the server's preview is kept in
 * serverResultItems, and Update rebuilds the displayed parts from it at each tick for Paint.
 * SendSplit asks first and sends when the dialog's action comes back through OnClick. OnSplitDone
 * then switches the page to the result, which lasts until SelectTab.
 */
#include "features/crafting/SplitWindows.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingColors.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int8_t Horizontal = 0;
constexpr int32_t MainCell = 30;
constexpr int32_t PartCell = 32;
constexpr int32_t LinesX = 149;
// The arrow is drawn mirrored, pointing from the main slot to the parts.
constexpr int32_t ArrowMirrored = -360;
constexpr int32_t ArrowLeftOfMain = 40;

// BuildCostumePreview passes both names through here before comparing, so upper case and outer
// blanks do not prevent a match.
std::u16string Normalized(std::u16string_view name) {
  return TextUtils::ToLower(TextUtils::Trim(name));
}

const std::u16string& ListEntry(const std::vector<std::u16string>& list, size_t i) {
  // The function returns a reference, so the empty text has to be static to outlive the call. An
  // index past the end of the list yields that text.
  static const std::u16string none;
  return i < list.size() ? list[i] : none;
}

const std::u16string& Text(const std::u16string* caption) {
  static const std::u16string none;
  // Stands in for captions a member leaves null, again static because a reference is returned.
  return caption != nullptr ? *caption : none;
}

// The texts of a captioned member; the costume window's title is a blacksmith function's name.
SplitTexts CaptionedTexts(const GearSplitMember& member) {
  const auto& c = member.captions;
  const auto& title = c.title != nullptr ? *c.title : ListEntry(Caption::blacksmithFunctions, 8);
  // The values are matched to the fields of SplitTexts by position, so reordering those fields
  // would move texts without a compile error. The instruction is used for two of them.
  return {title,           Text(c.instruction), Text(c.requirement), Text(c.prompt),
          Text(c.confirm), Text(c.success),     Text(c.instruction)};
}

}  // namespace

const std::array<GearSplitMember, 7>& GearSplitWindowBase::Members() {
  using F = SplitFilter;
  using C = Caption;
  // The constructors pick rows by position, as in Members()[Pet], so the order here must follow
  // those index constants. Captions are kept as pointers and read when a window is built, not when
  // the table is. The last two rows have item type -1 because their filters do not compare it, and
  // the aura row has no captions because its window composes its own texts.
  static const std::array<GearSplitMember, 7> members = {{
      {TachPetWindow::ITEM_TYPE,
       -61,
       -60,
       4000,
       2701,
       F::OfItemType,
       false,
       {&C::splitPetTitle, &C::placePetToSplit, &C::onlyCombinedPetAllowed, &C::choosePetToSplit,
        &C::confirmSplitPetResets, &C::petSplitSucceeded}},
      {TachCanhWindow::ITEM_TYPE,
       -67,
       -68,
       4000,
       2701,
       F::OfItemType,
       false,
       {&C::splitWingsTitle, &C::placeWingsToSplit, &C::onlyCombinedWingsAllowed, &C::chooseWingsToSplit,
        &C::confirmSplitWingsResets, &C::wingsSplitSucceeded}},
      {TachMatWindow::ITEM_TYPE,
       -64,
       -65,
       4000,
       2701,
       F::OfItemType,
       false,
       {&C::splitEyesTitle, &C::placeEyesToSplit, &C::onlyCombinedEyesAllowed, &C::chooseEyesToSplit,
        &C::confirmSplitEyesResets, &C::eyesSplitSucceeded}},
      {TachTantoWindow::ITEM_TYPE,
       -57,
       -62,
       1500,
       2501,
       F::OfItemType,
       false,
       {&C::splitTantoTitle, &C::placeTantoToSplit, &C::onlyCombinedTantoAllowed, &C::chooseTantoToSplit,
        &C::confirmSplitTantoResets, &C::tantoSplitSucceeded}},
      {TachThoiTrangWindow::ITEM_TYPE,
       -59,
       -58,
       1600,
       2601,
       F::OfItemType,
       false,
       {&C::splitFashionTitle, &C::placeFashionToSplit, &C::onlyCombinedFashionAllowed,
        &C::chooseFashionToSplit, &C::confirmSplitFashionResets, &C::fashionSplitSucceeded}},
      {-1,
       -52,
       -51,
       1000,
       2001,
       F::Costume,
       true,
       {nullptr, &C::placeCostumeToSplit, &C::onlyCombinedCostumeAllowed, &C::chooseCostumeToSplit,
        &C::confirmSplitCostumeResets, &C::costumeSplitSucceeded}},
      {-1, -71, -42, 4000, 2701, F::Aura, false, {}},
  }};
  return members;
}

// Bases are initialised before members, so the title is used before `texts` is moved from. In the
// constructor's body the name `texts` still means the emptied parameter.
GearSplitWindowBase::GearSplitWindowBase(MainScreen* screen, const GearSplitMember& member, SplitTexts texts)
    : EquipBagTabWindow(screen, texts.title),
      sourceItems(1),
      resultItems(PartCells),
      member(member),
      texts(std::move(texts)) {
  heldItems.Hold(sourceItems);
}

void GearSplitWindowBase::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[MainGrid] =
      std::make_shared<GridView>(Vertical, 202, top + 20, MainCell, MainCell, MainCell, 1, 1);
  slotGrids[1] = std::make_shared<GridView>(Vertical, 242, top + 20, MainCell, MainCell, MainCell, 1, 1);
  // The view is exactly as large as its rows and columns of cells, so Paint draws each part
  // without asking whether it is visible.
  slotGrids[PartsGrid] = std::make_shared<GridView>(Horizontal, 14, top + 20, PartCell * PartColumns,
                                                    PartCell * PartRows, PartCell, PartRows, PartColumns);
  splitButton = AddButton(width - 70, height - 33, Caption::split, this, SplitAction, -8);
  AddTabControl(splitButton, 0);
}

bool GearSplitWindowBase::AcceptsItem(const Item* item) const {
  // Common to all filters: the expiry must be -1 and the level above 0. The null test comes first
  // because the others read the item.
  if (item == nullptr || item->expiry != -1 || item->level <= 0) return false;
  switch (member.filter) {
    case SplitFilter::OfItemType: {
      const auto templ = item->GetItemTemplate();
      return templ && templ->type == member.itemType;
    }
    case SplitFilter::Costume:
      return item->IsSeparableCaiTrang();
    case SplitFilter::Aura:
      // The wanted type is known only to the aura window, so the base has to ask it. Any other
      // class using this filter would accept nothing.
      if (const auto* aura = dynamic_cast<const TachHaoQuangWindow*>(this)) return aura->IsTargetType(item);
      return false;
  }
  return false;
}

void GearSplitWindowBase::RefreshBagItems() {
  PackBagItems([this](const Item& item) { return AcceptsItem(&item); });
}

void GearSplitWindowBase::RequestSplitPreview() {
  try {
    const auto& held = sourceItems[0];
    // The server is told the piece's container and index, not the piece itself. Nothing is sent
    // while the slot is empty.
    if (held) GameService::RequestGearSplit(member.previewCommand, held->containerType, held->index);
  } catch (const std::exception&) {
    // The page keeps its parts; the next choice asks again.
  }
}

void GearSplitWindowBase::SendSplit(bool askConfirm) {
  try {
    const auto& held = sourceItems[0];
    // Tested on both passes, the question and the confirmed sending, because the slot can change
    // while the dialog is open.
    if (!held || held->level <= 0) {
      if (screen) screen->ShowMessage(texts.emptyError, Red);
      return;
    }
    // The first pass ends here even without a screen, so nothing is sent unasked. Confirming leads
    // back through OnClick with `askConfirm` false.
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(texts.confirm, member.confirmAction, this);
      return;
    }
    GameService::RequestGearSplit(member.splitCommand, held->containerType, held->index);
  } catch (const std::exception& error) {
    Utils::Println(error, "GearSplitWindowBase.SendSplit");
  }
}

void GearSplitWindowBase::OnSplitPreview(std::vector<std::shared_ptr<Item>> parts) {
  // Only stored here; the next Update on the work tab turns it into shown parts. An empty list
  // still counts as an answer and takes the place of the local costume preview.
  serverResultItems = std::move(parts);
}

void GearSplitWindowBase::OnSplitDone(const std::shared_ptr<Item>& item) {
  // From here on Update leaves the parts empty and Paint shows the success text in place of the
  // requirement.
  isSplitDone = true;
  const auto& main = *slotGrids[MainGrid];
  StartResultEffect(main.cx + MainCell / 2, main.cy + MainCell / 2);
  std::fill(resultItems.begin(), resultItems.end(), nullptr);
  // The split item left its cell on the server's word; the window shows what came back.
  std::fill(sourceItems.begin(), sourceItems.end(), nullptr);
  // Otherwise the old preview would be shown again for the next piece placed.
  serverResultItems.reset();
  sourceItems[0] = item;
}

void GearSplitWindowBase::BuildCostumePreview(const Item& costume,
                                              std::vector<std::shared_ptr<Item>>& cells) {
  if (cells.empty()) return;
  // The first cell stands for the costume itself, made anew from its id. The caller must pass
  // emptied cells, because the parts below go into the first null one.
  cells[0] = std::make_shared<Item>(costume.id);
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  for (const auto& option : costume.GetOptions()) {
    const auto optionTemplate = option.GetItemOptionTemplate();
    // Only options of the name type stand for a part; the other options of the costume are passed
    // over.
    if (!optionTemplate || optionTemplate->type != CostumeNameOptionType) continue;
    const auto empty = std::find(cells.begin(), cells.end(), nullptr);
    // More named options than cells are ignored.
    if (empty == cells.end()) continue;
    const auto name = Normalized(optionTemplate->name);
    const auto named = std::find_if(templates.begin(), templates.end(), [&name](const auto& templ) {
      return templ && Normalized(templ->name) == name;
    });
    // A name without a matching template takes no cell: if the first option is unknown and the
    // second is found, the second lands in cell 1. Where several templates share a name, the first
    // one counts.
    if (named != templates.end()) *empty = std::make_shared<Item>((*named)->id, true);
  }
}

void GearSplitWindowBase::Update() {
  try {
    BagTabWindow::Update();
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      // The parts are rebuilt from nothing at each tick, so none remain from a piece that was
      // taken out or from a longer preview.
      std::fill(resultItems.begin(), resultItems.end(), nullptr);
      const auto& held = sourceItems[0];
      // After a split the slot holds the returned piece. Without this test the costume window
      // would take it for a new one and preview its parts again.
      if (!isSplitDone) {
        if (held && serverResultItems) {
          // A preview of more parts than cells shows the first ones.
          const size_t shown = std::min(serverResultItems->size(), resultItems.size());
          for (size_t k = 0; k < shown; ++k) {
            resultItems[k] = (*serverResultItems)[k];
            // Marks the object that serverResultItems holds as well, since both lists share it.
            if (resultItems[k]) resultItems[k]->isLock = true;
          }
        } else if (held && member.previewsLocally) {
          // Bridges the time until the server answers; once serverResultItems is set, the branch
          // above wins.
          BuildCostumePreview(*held, resultItems);
        }
        // An answer belongs to the piece it was asked for, so it is dropped once the slot is
        // empty.
        if (!held) serverResultItems.reset();
      }
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    // Outside the tab test, so a running effect also goes on while the bag tab is open.
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "GearSplitWindowBase.Update");
  }
}

void GearSplitWindowBase::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, texts.instruction, 14, top + 9, 0, Hint);
    const auto& main = *slotGrids[MainGrid];
    IconManager::DrawClientIcon(g, ArrowIconId, ArrowMirrored,
                                ArrowX(main.cx - ArrowLeftOfMain, DataCenter::GetInstance().gameTick),
                                top + 25, 20);
    if (!isSplitDone) {
      GameFont::DrawString(font, g, texts.requirement, LinesX, top + 68, 0, Orange);
    } else if (DataCenter::GetInstance().gameTick % 20 > 12) {
      GameFont::DrawString(font, g, texts.success, LinesX, top + 108, 0, Yellow);
    }
    // Every member labels its empty main slot as the costume one.
    SizedEntity::PaintItemSlot(g, main.cx, main.cy, sourceItems[0], main.selectedIndex >= 0,
                               ListEntry(Caption::costumeTypeNames, 0));
    auto& parts = *slotGrids[PartsGrid];
    BeginScrollView(g, parts);
    for (int32_t r = 0; r < PartRows; ++r) {
      for (int32_t c = 0; c < PartColumns; ++c) {
        // Two numberings meet here. The parts lie packed with PartColumns per row, while the
        // grid's selection advances by PartSelectionStride per row. The first cell of row 1 is
        // therefore part PartColumns but selection PartSelectionStride.
        SizedEntity::PaintItemSlot(g, PartCell * c, PartCell * r,
                                   resultItems[static_cast<size_t>(r * PartColumns + c)],
                                   parts.selectedIndex == r * PartSelectionStride + c, std::u16string());
      }
    }
    EndScrollView(g);
    // Painted after the scroll view has ended, so it uses window coordinates and lies over the
    // slots.
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "GearSplitWindowBase.Paint");
  }
}

void GearSplitWindowBase::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  // The ids must agree with those OnClick compares: with a base of 1500 the main slot reports 1501
  // and the parts report 1503.
  regions.push_back(slotGrids[MainGrid]->CreateRegion(member.actionBase + 1, this));
  regions.push_back(slotGrids[PartsGrid]->CreateRegion(member.actionBase + 3, this));
}

void GearSplitWindowBase::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  // Read after the base has handled the click, so a tap that switched to another tab goes no
  // further.
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  if (id == SplitAction || id == member.confirmAction) {
    // The button and the dialog's answer share this branch; only the button asks first.
    SendSplit(id == SplitAction);
  } else if (id == member.actionBase + 1) {
    OpenMainSlot(region);
  } else if (id == member.actionBase + 3) {
    OpenPart(region);
  }
}

void GearSplitWindowBase::OpenMainSlot(const TouchRegion& region) {
  const auto& held = sourceItems[0];
  if (!held) {
    // An empty slot sends the player to the last tab and shows the prompt there. Through SelectTab
    // this also ends a shown result.
    SelectTab(GetLastTabIndex());
    if (screen) screen->ShowMessage(texts.prompt, White);
    return;
  }
  selectedSlotType = 1;
  SelectGridCell(*slotGrids[MainGrid], 0);
  SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, held));
}

void GearSplitWindowBase::OpenPart(const TouchRegion& region) {
  auto& grid = *slotGrids[PartsGrid];
  // Copied before SelectGridCell, which receives the grid by reference, so the lookup below uses
  // the index the touch left.
  const int32_t selection = grid.selectedIndex;
  selectedSlotType = 0;
  SelectGridCell(grid, selection);
  const int32_t cell = PartOfSelection(selection);
  if (cell < 0) return;
  const auto& part = resultItems[static_cast<size_t>(cell)];
  // An empty cell can be selected but opens no popup.
  if (part) SetPopup(SizedEntity::ShowItemInfoForRegionUnchecked(region, this, part));
}

int32_t GearSplitWindowBase::PartOfSelection(int32_t selection) {
  if (selection < 0) return -1;
  // Turns a selection into a place in the packed list. Selection PartSelectionStride + 2 is row 1,
  // column 2, and gives PartColumns + 2.
  const int32_t cell = (selection / PartSelectionStride) * PartColumns + selection % PartSelectionStride;
  // A selection beyond the last part becomes -1 like a missing one, which keeps OpenPart from
  // reading outside resultItems.
  return cell < static_cast<int32_t>(PartCells) ? cell : -1;
}

void GearSplitWindowBase::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

void GearSplitWindowBase::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  // After a split the slot only displays the returned piece, so it is let go without being given
  // back. Before one the held piece stays, so the player can visit the bag tab and return.
  if (isSplitDone) std::fill(sourceItems.begin(), sourceItems.end(), nullptr);
  isSplitDone = false;
}

// This and the next five windows differ only in their row. The row is a reference into a static
// table and outlives the window.
TachPetWindow::TachPetWindow(MainScreen* screen)
    : GearSplitWindowBase(screen, Members()[Pet], CaptionedTexts(Members()[Pet])) {}

TachCanhWindow::TachCanhWindow(MainScreen* screen)
    : GearSplitWindowBase(screen, Members()[Wings], CaptionedTexts(Members()[Wings])) {}

TachMatWindow::TachMatWindow(MainScreen* screen)
    : GearSplitWindowBase(screen, Members()[Eyes], CaptionedTexts(Members()[Eyes])) {}

TachTantoWindow::TachTantoWindow(MainScreen* screen)
    : GearSplitWindowBase(screen, Members()[Tanto], CaptionedTexts(Members()[Tanto])) {}

TachThoiTrangWindow::TachThoiTrangWindow(MainScreen* screen)
    : GearSplitWindowBase(screen, Members()[Fashion], CaptionedTexts(Members()[Fashion])) {}

TachCaiTrangWindow::TachCaiTrangWindow(MainScreen* screen)
    : GearSplitWindowBase(screen, Members()[Costume], CaptionedTexts(Members()[Costume])) {}

TachHaoQuangWindow::TachHaoQuangWindow(MainScreen* screen) : TachHaoQuangWindow(screen, -1) {}

// `type` goes to TextsFor directly because the base is built before `targetType` is set. By the
// time `title` is initialised, the base already holds the finished texts.
TachHaoQuangWindow::TachHaoQuangWindow(MainScreen* screen, int32_t type)
    : GearSplitWindowBase(screen, Members()[Aura], TextsFor(type)), targetType(type), title(Texts().title) {}

SplitTexts TachHaoQuangWindow::TextsFor(int32_t type) {
  const auto name = GhepHaoQuangWindow::TypeName(type);
  const auto title = u"Tach " + name;
  // Follows the same field order as CaptionedTexts. For a type named "X" the title and the
  // instruction are both "Tach X".
  return {title,
          title,
          u"Chon " + name + u" da ghep",
          u"Chua chon " + name + u" de tach",
          u"Ban co muon tach " + name + u" khong?",
          u"Dang tach...",
          u"Tach " + name};
}

bool TachHaoQuangWindow::IsTargetType(const Item* item) const {
  // Uses the combine window's own test, so both windows agree on which items belong to a type.
  return GhepHaoQuangWindow::IsOfTargetType(targetType, item);
}

}  // namespace Nuvero::Game
