/*
 * Forges one secret book from two, with the outcome previewed before anything is sent. On tab 0,
 * Update builds previewItem from the placed books whenever it is empty, and SelectTab empties it
 * so that books placed from another tab are taken into account. Pressing forge opens a confirm
 * dialog whose answer comes back through OnClick and sends the books. OnForgeDone then puts the
 * real book in previewItem, where it stays in view until the next tab change.
 */
#include "features/crafting/LuyenBiKipWindow.h"

#include <cstdlib>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingColors.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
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
constexpr int32_t SlotCell = 30;
constexpr int32_t BookCell = 32;
constexpr int32_t ButtonStyle = -8;

// An item without a template counts as level 0, so comparing levels never needs a null check.
int32_t LevelNeed(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->levelNeed : 0;
}

// The option's kind; -1 for an option the table does not know.
int32_t OptionType(const ItemOption& option) {
  try {
    return option.GetItemOptionTemplate()->type;
  } catch (const std::exception&) {
    return -1;
  }
}

// What forging adds to a book of a level: the option appended by the last option's kind, and the
// kind that already makes the book final. False for a level that forges nothing.
bool ForgedAddition(int32_t levelNeed, int32_t lastType, std::u16string& added, int32_t& finalKind) {
  // A level 35 book whose last option is of kind 3 gets "144,50,50", and any other last kind gives
  // "143,15,15". An unlisted level leaves both outputs untouched, so the caller has to test the
  // result before reading them.
  switch (levelNeed) {
    case 35:
      added = lastType == 3 ? u"144,50,50" : u"143,15,15";
      finalKind = 4;
      return true;
    case 49:
      added = lastType == 4 ? u"145,10,10" : lastType == 3 ? u"144,80,80" : u"143,25,25";
      finalKind = 5;
      return true;
    default:
      return false;
  }
}

}  // namespace

LuyenBiKipWindow::LuyenBiKipWindow(MainScreen* screen)
    : EquipBagTabWindow(screen, Caption::forgeSecretScroll) {
  heldItems.Hold(scrollItems);
}

void LuyenBiKipWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[ResultSlot] =
      std::make_shared<GridView>(Vertical, 124, top + 20, SlotCell, SlotCell, SlotCell, 1, 1);
  slotGrids[BookGrid] = std::make_shared<GridView>(Vertical, 14, top + 20, 96, 96, BookCell, 1, BookCells);
  forgeButton = AddButton(width - 70, height - 33, Caption::forge, this, ForgeAction, ButtonStyle);
  AddTabControl(forgeButton, 0);
}

void LuyenBiKipWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  // Update rebuilds the preview only when it is null, so without this reset a change of books
  // would keep showing the old one.
  previewItem.reset();
}

std::shared_ptr<Item> LuyenBiKipWindow::PreviewOf(std::span<const std::shared_ptr<Item>> books) {
  std::shared_ptr<Item> higher;
  int32_t filled = 0;
  for (const auto& book : books) {
    if (!book) continue;
    ++filled;
    // The strict comparison keeps the first book when levels are equal; such a pair is then judged
    // by the level gap below.
    if (!higher || LevelNeed(*book) > LevelNeed(*higher)) higher = book;
  }
  // Exactly two books must be placed, and their levels must differ by exactly LevelGap in either
  // order. Anything else gives no preview.
  if (filled != 2 || books.size() < 2) return nullptr;
  if (std::abs(LevelNeed(*books[0]) - LevelNeed(*books[1])) != LevelGap) return nullptr;
  // Works on a copy, so the placed book keeps its own options.
  auto preview = higher->Copy();
  if (!preview) return nullptr;
  auto options = preview->GetOptions();
  // Taken before anything is appended, because the kind of the book's present last option decides
  // what is added.
  const int32_t lastType = options.empty() ? -1 : OptionType(options.back());
  std::u16string added;
  int32_t finalKind = 0;
  // The order of the tests matters: finalKind has a meaning only once ForgedAddition has returned
  // true. A level 49 book ending in kind 4 goes on to gain "145,10,10", while one ending in kind 5
  // is already final and is shown as a plain copy.
  if (!ForgedAddition(LevelNeed(*preview), lastType, added, finalKind) || lastType == finalKind)
    return preview;
  ItemOption* raised = nullptr;
  for (auto& option : options) {
    if (option.GetId() == RaisedOptionId) raised = &option;
  }
  if (!raised) return preview;
  // Has to happen before emplace_back, which may reallocate the list and leave this pointer
  // dangling.
  raised->SetMaxValue(raised->GetMaxValue() + RaisedMaxBonus);
  options.emplace_back(added);
  // The edits were made on a local list and reach the preview only when written back as its option
  // string.
  preview->strOptions = Item::JoinOptionList(options);
  return preview;
}

void LuyenBiKipWindow::Update() {
  try {
    BagTabWindow::Update();
    if (GetSelectedTab() == 0) {
      // Tried again on each tick while the result is null, so the preview appears once the placed
      // books form a valid pair. A forged book set by OnForgeDone is not null and is therefore
      // left alone.
      if (!previewItem) previewItem = PreviewOf(scrollItems);
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "LuyenBiKipWindow.Update");
  }
}

// Called with true by the forge button, which only opens the dialog, and with false by the
// dialog's ConfirmForgeAction, which sends.
void LuyenBiKipWindow::SendForge(bool askConfirm) {
  try {
    // The server checks the books; the count placed is not checked here.
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(Caption::confirmForgeScroll, ConfirmForgeAction, this);
    } else {
      GameService::UpgradeSecretBook(scrollItems);
    }
  } catch (const std::exception&) {
    // Dropped without a message.
  }
}

void LuyenBiKipWindow::OnForgeDone(const std::shared_ptr<Item>& book) {
  blinkTimer = ResultBlinkTicks;
  const auto& cell = *slotGrids[ResultSlot];
  // The effect is centred on the 30 wide result cell, 15 in from its corner on both axes.
  StartResultEffect(cell.cx + SlotCell / 2, cell.cy + SlotCell / 2);
  // The books were used up: their cells were emptied by the answer.
  for (auto& slot : scrollItems) slot.reset();
  // A non-null book here also stops Update from building a new preview over the result.
  previewItem = book;
}

void LuyenBiKipWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  AddSlotGridRegions(slotGrids, FirstSlotAction, regions);
}

void LuyenBiKipWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != 0) return;
  switch (region.actionId) {
    case ForgeAction:
      SendForge(true);
      return;
    case ConfirmForgeAction:
      SendForge(false);
      return;
    default:
      break;
  }
  // PressedSlotCell must be given the same first action as AddSlotGridRegions, or presses would
  // not map back to the right grid and cell.
  if (const auto pressed = PressedSlotCell(slotGrids, FirstSlotAction, region.actionId, BookCells))
    OpenSlot(pressed->grid, pressed->cell);
}

void LuyenBiKipWindow::OpenSlot(int32_t slot, int32_t cell) {
  auto& grid = *slotGrids[static_cast<size_t>(slot)];
  SelectOneCell(slotGrids, grid, cell);
  selectedSlotType = slot;
  // Only the book grid has several cells; the result slot passes cell 0 and shows previewItem, be
  // it a preview or the forged book.
  if (slot == BookGrid)
    ShowCellPopup(grid, cell, BookCell, BookCells, scrollItems[static_cast<size_t>(cell)]);
  else
    ShowCellPopup(grid, 0, SlotCell, 1, previewItem);
}

void LuyenBiKipWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeScrollToForge, 14, top + 9, 0, Hint);
    const auto& result = *slotGrids[ResultSlot];
    SizedEntity::PaintItemSlot(g, result.cx, result.cy, previewItem, result.selectedIndex >= 0,
                               Caption::viewSlotHint);
    PaintArrow(g, ArrowRestX, top + 25);
    if (SuccessBlink.Shows(blinkTimer))
      GameFont::DrawString(font, g, Caption::newScrollForged, 14, top + 125, 0, Yellow);
    GameFont::DrawString(font, g, Caption::needTwoDifferentScrolls, 14, top + 65, 0, White);
    GameFont::DrawString(font, g, Caption::scrollMustBeFullyTrained, 14, top + 80, 0, White);
    GameFont::DrawString(font, g, Caption::forgeTierRule, 14, top + 95, 0, White);
    auto& books = *slotGrids[BookGrid];
    // Until EndScrollView, cells are placed from the book grid's own origin, so cell 2 is drawn at
    // x 64 without adding the grid's position.
    BeginScrollView(g, books);
    const auto& hints = Caption::secretScrollSlotHints;
    for (int32_t cell = 0; cell < BookCells; ++cell) {
      // The hints alternate: even cells take the first and odd cells the second. A shorter hint
      // list gives an empty label instead of a read past its end.
      const auto hint = static_cast<size_t>(cell % 2);
      SizedEntity::PaintItemSlot(g, cell * BookCell, 0, scrollItems[static_cast<size_t>(cell)],
                                 cell == books.selectedIndex,
                                 hint < hints.size() ? hints[hint] : std::u16string());
    }
    EndScrollView(g);
    // Painted last so that the effect lies over the slots and texts.
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "LuyenBiKipWindow.Paint");
  }
}

}  // namespace Nuvero::Game
