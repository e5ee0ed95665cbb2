/*
 * Runs what bag crafting windows with server-made previews have in common. AddGrid registers a
 * derived window's grids, and the scrolling, touch regions and cell selection then work on that
 * list. RequestPreview notes the main item's bag index, IsAwaited compares an answer with it, and
 * ShowWorkResult or ForgetPreview ends the wait. Information lines go into buffers that are
 * refilled at each painting, and the spans handed out cover only the lines of the last refill.
 */
#include "features/crafting/ServerPreviewWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/GuidePopup.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t ArrowAnchor = 20;  // top-left
constexpr int32_t PageButtonStyle = -24;

}  // namespace

const std::u16string ServerPreviewWindow::NO_GUIDE = u"Máy chủ chưa gửi nội dung hướng dẫn.";
const std::u16string ServerPreviewWindow::AskToContinue = u" Bạn có muốn tiếp tục không?";

// The length given to both buffers here is the limit RefreshInfoLines clamps to.
ServerPreviewWindow::ServerPreviewWindow(MainScreen* screen, const std::u16string& tabName,
                                         std::u16string guide, size_t infoLineCapacity)
    : BagCraftingWindow(screen, tabName),
      guide(std::move(guide)),
      infoTexts(infoLineCapacity),
      infoColors(infoLineCapacity, ColorNeutral) {}

ServerPreviewWindow::~ServerPreviewWindow() = default;

std::shared_ptr<GridView> ServerPreviewWindow::AddGrid(int8_t orientation, int32_t x, int32_t y, int32_t side,
                                                       int32_t cell, int32_t rows, int32_t columns,
                                                       int32_t action) {
  auto grid = std::make_shared<GridView>(orientation, x, y, side, side, cell, rows, columns);
  // `grids` and `gridActions` run in parallel: entry i of one belongs to entry i of the other, so
  // both must grow together. CreateTouchRegions relies on it.
  grids.push_back(grid);
  gridActions.push_back(action);
  return grid;
}

std::shared_ptr<Button> ServerPreviewWindow::AddPageButton(int32_t x, int32_t y, const std::u16string& label,
                                                           int32_t action) {
  auto button = AddButton(x, y, label, this, action, PageButtonStyle);
  AddTabControl(button, 0);
  return button;
}

void ServerPreviewWindow::Update() {
  try {
    BagTabWindow::Update();
    // The list is rebuilt on each update while the bag tab is open, so changes to the bag show
    // without an event.
    if (IsBagTabSelected()) {
      RefreshBagItems();
    } else if (GetSelectedTab() == 0) {
      for (const auto& grid : grids) grid->UpdateScroll();
    }
    if (resultEffect) {
      resultEffect->Update();
      // Released as soon as it has played; PaintResultEffect takes null as nothing to draw.
      if (resultEffect->IsFinished()) resultEffect.reset();
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ServerPreviewWindow.Update");
  }
}

void ServerPreviewWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  for (size_t i = 0; i < grids.size(); ++i) regions.push_back(grids[i]->CreateRegion(gridActions[i], this));
}

void ServerPreviewWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // The sort must see the whole bag: everything goes back as on closing.
  if (IsBagTabSelected() && region.actionId == SortAction) {
    heldItems.GiveBackAll();
    // The preview belonged to a piece that has just gone back. With the awaited index cleared, a
    // late answer for that piece no longer matches.
    ForgetPreview();
  }
  BagTabWindow::OnClick(region, x, y);
}

void ServerPreviewWindow::OnClose() {
  BagTabWindow::OnClose();
  heldItems.GiveBackAll();
  ForgetPreview();
}

void ServerPreviewWindow::ForgetPreview() {
  previewItem = nullptr;
  indexDangXem = -1;
}

void ServerPreviewWindow::ShowGuide() {
  if (guide.empty()) {
    Toast(NO_GUIDE, ColorNeutral);
    return;
  }
  auto popupOfGuide = std::make_shared<GuidePopup>(this, guide);
  AddControl(popupOfGuide);
  SetPopup(popupOfGuide);
}

std::u16string ServerPreviewWindow::ComposeConfirmation(std::u16string head,
                                                        std::initializer_list<const std::u16string*> notes) {
  // Null and empty notes add nothing, not even a blank. The head "A" with the notes "B" and ""
  // gives "A B" and then the question, which brings its own leading blank.
  for (const auto* note : notes) {
    if (note != nullptr && !note->empty()) head += u" " + *note;
  }
  return head + AskToContinue;
}

int32_t ServerPreviewWindow::RefreshInfoLines() {
  // The count comes from a derived class, and taking the first n elements of a span requires n to
  // lie within it. With 6 lines of capacity a returned 9 becomes 6 and a negative number becomes
  // 0.
  infoLineCount =
      std::clamp(ComposeInfoLines(infoTexts, infoColors), 0, static_cast<int32_t>(infoTexts.size()));
  return infoLineCount;
}

std::span<const std::u16string> ServerPreviewWindow::InfoTexts() const {
  // The span looks into the reused buffer, so its texts change with the next RefreshInfoLines.
  // Copy what has to outlive that.
  return std::span(infoTexts).first(static_cast<size_t>(infoLineCount));
}

std::span<const int32_t> ServerPreviewWindow::InfoColors() const {
  return std::span(infoColors).first(static_cast<size_t>(infoLineCount));
}

void ServerPreviewWindow::SelectCell(GridView& grid, int32_t index) {
  EquipBagTabWindow::SelectOneCell(grids, grid, index);
}

bool ServerPreviewWindow::IsAwaited(const Item* main, int32_t bagIndex) const {
  // Comparing with both indexes drops answers that come too late. If the piece of cell 5 was
  // replaced by that of cell 8, an answer for 5 fails; after the work the awaited index is -1, so
  // an answer for 8 fails too.
  return main != nullptr && bagIndex == main->index && bagIndex == indexDangXem;
}

void ServerPreviewWindow::RequestPreview(const Item* main, void (*send)(int containerType, int index)) {
  previewItem = nullptr;
  if (main == nullptr) {
    indexDangXem = -1;
    return;
  }
  // Set before sending, so the wait is already on record when the answer arrives. The old preview
  // was dropped above and cannot be taken for the new piece's.
  indexDangXem = main->index;
  try {
    send(main->containerType, main->index);
  } catch (const std::exception& error) {
    Utils::Println(error, "ServerPreviewWindow.RequestPreview");
  }
}

void ServerPreviewWindow::TakeFromBag(const std::shared_ptr<Item>& item) {
  item->containerType = 0;
  auto& bag = Character::GetInstance()->arrItemBag;
  // The cell is cleared only if it still holds this very object. Another item that has since been
  // put there stays.
  if (item->index >= 0 && static_cast<size_t>(item->index) < bag.size() &&
      bag[static_cast<size_t>(item->index)] == item)
    bag[static_cast<size_t>(item->index)] = nullptr;
}

void ServerPreviewWindow::ReturnIfCellEmpty(std::shared_ptr<Item>& slot) {
  if (!slot) return;
  auto* array = Character::GetInstance()->GetItemArray(slot->containerType);
  // With no array for the container, or an index outside it, there is no cell to write to; the
  // slot is emptied all the same.
  if (array != nullptr && slot->index >= 0 && static_cast<size_t>(slot->index) < array->size()) {
    auto& cell = (*array)[static_cast<size_t>(slot->index)];
    if (!cell) cell = slot;
  }
  slot = nullptr;
}

void ServerPreviewWindow::Toast(const std::u16string& text, int32_t color) const {
  if (screen) screen->ShowMessage(text, color);
}

void ServerPreviewWindow::ShowWorkResult(const std::shared_ptr<Item>& resultItem, const GridView& cell) {
  // The slot shows a copy, so later changes to the item in its container do not alter the shown
  // result. Null means that the work gave no item.
  previewItem = resultItem ? resultItem->Copy() : nullptr;
  indexDangXem = -1;
  StartResultEffect(cell);
  RefreshBagItems();
}

void ServerPreviewWindow::OnResultSlot(const TouchRegion& region, GridView& cell,
                                       const std::u16string& hint) {
  if (!previewItem) {
    Toast(hint, ColorNeutral);
    return;
  }
  selectedSlotKind = 1;
  SelectCell(cell, 0);
  SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, previewItem));
}

void ServerPreviewWindow::InfoLineWriter::operator()(std::u16string text, int32_t color) {
  const auto at = static_cast<size_t>(count);
  // Lines beyond either buffer are dropped and not counted. With room for two, a third call
  // changes nothing and Count() stays 2.
  if (at >= texts.size() || at >= colors.size()) return;
  texts[at] = std::move(text);
  colors[at] = color;
  ++count;
}

void ServerPreviewWindow::StartResultEffect(const GridView& cell) {
  // Half a cell is added to reach the centre: a cell of 30 at x 100 puts the effect at 115.
  resultEffect = std::make_shared<CompositeEffect>(ResultEffectId, cell.cx + cell.cellSize / 2,
                                                   cell.cy + cell.cellSize / 2, 1);
}

void ServerPreviewWindow::PaintSlotGrid(Graphics& g, GridView& grid,
                                        std::span<const std::shared_ptr<Item>> items,
                                        std::span<const std::u16string> emptyLabels) {
  const auto label = [&emptyLabels](size_t i) {
    static const std::u16string none;
    return i < emptyLabels.size() ? emptyLabels[i] : none;
  };
  // A lone slot is painted at the grid's own window position. Several are painted inside a scroll
  // view, where coordinates start at 0.
  if (items.size() == 1) {
    SizedEntity::PaintItemSlot(g, grid.cx, grid.cy, items[0], grid.selectedIndex >= 0, label(0));
    return;
  }
  BeginScrollView(g, grid);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto cell = static_cast<int32_t>(i);
    // Cells run row by row: with 4 columns, cell 5 is row 1, column 1, one cell size from the left
    // and from the top. Rows outside the view are skipped.
    const int32_t row = cell / grid.columns;
    if (!grid.IsItemVisible(row)) continue;
    SizedEntity::PaintItemSlot(g, (cell % grid.columns) * grid.cellSize, row * grid.cellSize, items[i],
                               cell == grid.selectedIndex, label(i));
  }
  EndScrollView(g);
}

void ServerPreviewWindow::PaintArrow(Graphics& g, int32_t baseX, int32_t y) const {
  const int32_t tick = DataCenter::GetInstance().gameTick;
  // The integer division holds each offset for three ticks: 0, 1, then 2 pixels to the left, and
  // back to 0 at the ninth. Tick 7 gives 2.
  IconManager::DrawClientIcon(g, ArrowIconId, 0, baseX - (tick % 9) / 3, y, ArrowAnchor);
}

void ServerPreviewWindow::PaintHint(Graphics& g, const std::u16string& hint) const {
  GameFont::DrawString(GameFont::regular, g, hint, 14, GetContentTop() + 9, 0, ColorHint, ColorBorder);
}

void ServerPreviewWindow::PaintInfoLines(Graphics& g, int32_t x, int32_t y, int32_t spacing) {
  // Composes again at each painting, so the lines follow the placed items, and InfoTexts returns
  // what was drawn last.
  const int32_t count = RefreshInfoLines();
  for (int32_t i = 0; i < count; ++i) {
    GameFont::DrawString(GameFont::regular, g, infoTexts[static_cast<size_t>(i)], x, y + spacing * i, 0,
                         infoColors[static_cast<size_t>(i)], ColorBorder);
  }
}

void ServerPreviewWindow::PaintResultEffect(Graphics& g) const {
  if (resultEffect) resultEffect->PaintEntity(g);
}

}  // namespace Nuvero::Game
