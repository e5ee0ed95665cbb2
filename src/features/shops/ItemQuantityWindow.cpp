/*
 * Asks the player for a quantity of one item and turns a confirmed number into requests: a single
 * split request, or a run of use requests sent by a hidden queue control. The base window builds
 * the box and buttons, steps the number and paints; the two derived windows add a title, a check
 * of the number and the work behind confirm. Their click handlers offer a click to Step first and
 * then react to the confirm action alone. Both close the dialog before the request work starts, so
 * they hold a reference to themselves until they return.
 */
#include "features/shops/ItemQuantityWindow.h"

#include <algorithm>
#include <exception>

#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/shops/SplitItemWindow.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/StandardActionId.h"
#include "ui/WindowDragHandle.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t MinusStyle = 58;
constexpr int32_t PlusStyle = 57;
constexpr int32_t FooterButtonStyle = -8;

// Sends the use requests of one "use several" choice, one each tick, from the screen's controls;
// it stops early when the stack leaves its bag cell (used up, moved or replaced by another item).
class ItemUseQueue : public UiControl {
 public:
  // The later initializers read item, not stack, because stack has been moved from by then; this
  // relies on item being declared before templateId and bagSlot. The stack must not be null. Id
  // and slot are copied so that the cell is compared with the values from the moment of the
  // choice.
  ItemUseQueue(MainScreen* owner, std::shared_ptr<Item> stack, int32_t count)
      : screen(owner), item(std::move(stack)), left(count), templateId(item->id), bagSlot(item->index) {
    isHidden = true;
  }

  // With a count of 3, three calls send one request each; the third brings left to 0 and posts the
  // removal in the same call. If the cell no longer matches, left is set to 0 and the queue leaves
  // without sending.
  void Update() override {
    if (left > 0 && StillInItsCell()) {
      --left;
      GameScreen::SendUseItem(*item);
    } else {
      left = 0;
    }
    // The posted removal runs later, so Update may be called again before it; leaving keeps a
    // second removal from being posted.
    if (left > 0 || leaving) return;
    leaving = true;
    // Not while the screen walks its controls, and not when the screen has gone meanwhile.
    std::weak_ptr<UiComponent> owner = screen->weak_from_this();
    // The strong reference keeps the queue alive until the posted function has run, while the
    // screen is held weakly so that a waiting removal does not prolong its life.
    auto self = std::static_pointer_cast<UiControl>(shared_from_this());
    Engine::Platform::MainThread::Post([owner, self] {
      if (auto live = std::dynamic_pointer_cast<MainScreen>(owner.lock())) live->RemoveControl(self.get());
    });
  }

 private:
  // Compares the template id and not the object, so the queue goes on when the bag puts a new Item
  // object of the same template into the cell. The slot is checked against the bag's present size
  // before it is used as an index, and an empty cell counts as gone.
  bool StillInItsCell() const {
    const auto player = Character::GetInstance();
    if (!player || bagSlot < 0 || static_cast<size_t>(bagSlot) >= player->arrItemBag.size()) return false;
    const auto& cell = player->arrItemBag[static_cast<size_t>(bagSlot)];
    return cell && cell->id == templateId;
  }

  MainScreen* screen;
  std::shared_ptr<Item> item;
  int32_t left;
  int32_t templateId;
  int32_t bagSlot;
  bool leaving = false;
};

}  // namespace

ItemQuantityWindow::ItemQuantityWindow(MainScreen* ownerScreen, std::shared_ptr<Item> selectedItem)
    : FeatureWindow(ownerScreen), item(std::move(selectedItem)) {
  layer = 2;
  hasFooterBar = false;
}

void ItemQuantityWindow::BuildControls(const Layout& layout) {
  SetWindowSize(layout.width, layout.height);
  quantityTextBox = AddTextBox(54, 43, 60, u"", this, 2);
  quantityTextBox->maxLength = layout.maxLength;
  quantityTextBox->minValue = 1;
  // Step clamps to these same two bounds, so a Layout with another maxValue also changes how far
  // the plus button goes.
  quantityTextBox->maxValue = layout.maxValue;
  quantityTextBox->SetText(u"1");
  minusButton = AddButton(119, 46, u"", this, MinusAction, MinusStyle);
  plusButton = AddButton(140, 46, u"", this, PlusAction, PlusStyle);
  confirmButton = AddCenterButton(Caption::confirm, ConfirmAction);
  confirmButton->SetStyle(FooterButtonStyle);
  // Both buttons come from the same centring call, so these shifts are what set them apart: with
  // the default Layout confirm moves 27 to the left and cancel 40 to the right.
  confirmButton->cx -= layout.confirmShift;
  cancelButton = AddCenterButton(Caption::cancel, StandardActionId::CloseWindow);
  cancelButton->SetStyle(FooterButtonStyle);
  cancelButton->cx += layout.cancelShift;
}

bool ItemQuantityWindow::Step(int32_t actionId) {
  if ((actionId != MinusAction && actionId != PlusAction) || !quantityTextBox) return false;
  // Computed in 64 bits because one more than INT32_MAX would overflow an int32_t. An empty box
  // counts as 0, so plus gives 1, and minus gives -1, which is clamped to 1.
  const int64_t next = static_cast<int64_t>(Quantity()) + (actionId == PlusAction ? 1 : -1);
  // The upper bound is the larger of the two limits because std::clamp is undefined when its low
  // bound exceeds its high one.
  quantityTextBox->SetText(static_cast<int32_t>(std::clamp<int64_t>(
      next, quantityTextBox->minValue, std::max(quantityTextBox->minValue, quantityTextBox->maxValue))));
  return true;
}

void ItemQuantityWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The base's regions are made for the drag handle they create; the dialog drags by all of it.
  std::vector<TouchRegion> unused;
  // Has to come before the drag region is added, since that region is handed the dragHandle made
  // here.
  UiWindow::CreateTouchRegions(unused);
  AddContentRegions(regions);
  regions.emplace_back(DragAction, 0, 0, width, height, dragHandle, this);
}

void ItemQuantityWindow::PaintPanel(Graphics& g) {
  TranslateTo(g, GetScreenX(), GetScreenY());
  PaintFrame(g, 0, 0, width, height, PanelFillIconId, PanelCornerIconId, PanelEdgeIconId);
}

void ItemQuantityWindow::PaintTitledPanel(Graphics& g, const std::u16string& title) {
  // Moves the origin to the window's corner, so the text positions below are relative to the
  // window and must be drawn after it.
  PaintPanel(g);
  GameFont::DrawString(GameFont::seagull, g, title, 9, 20, 0, -1);
  GameFont::DrawString(GameFont::regular, g, Caption::quantityLabel, 9, 55, 0, LabelColor);
}

// ---- Split -------------------------------------------------------------------------------

SplitItemWindow::SplitItemWindow(MainScreen* ownerScreen, std::shared_ptr<Item> selectedItem)
    : ItemQuantityWindow(ownerScreen, std::move(selectedItem)) {
  BuildControls({});
}

void SplitItemWindow::Paint(Graphics& g) {
  PaintTitledPanel(g, Caption::splitItem);
}

// The amount itself is refused so that at least one piece stays behind: a stack of 10 can give 1
// to 9, if MostSplit allows it. An empty box reads as 0 and fails as well.
bool SplitItemWindow::IsValidSplit(int32_t quantity) const {
  return item && quantity >= 1 && quantity < item->GetAmount() && quantity <= MostSplit;
}

void SplitItemWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (Step(region.actionId) || region.actionId != ConfirmAction) return;
  const int32_t quantity = Quantity();
  if (!IsValidSplit(quantity)) {
    if (const auto game = GameScreen::GetInstanceOrNull())
      game->ShowMessage(Caption::invalidValue, RefusalColor);
    return;
  }
  // Close may drop the last outside reference to this window, and item is still read afterwards;
  // self keeps the object alive until the function ends.
  auto self = weak_from_this().lock();
  Close();
  try {
    GameService::SplitItem(item->index, quantity);
  } catch (const std::exception& error) {
    Utils::Println(error, "SplitItemWindow.SplitItem");
  }
}

// ---- Use several ---------------------------------------------------------------------------

UseItemQuantityWindow::UseItemQuantityWindow(MainScreen* ownerScreen, std::shared_ptr<Item> selectedItem)
    : ItemQuantityWindow(ownerScreen, std::move(selectedItem)) {
  BuildControls({});
}

void UseItemQuantityWindow::Paint(Graphics& g) {
  PaintTitledPanel(g, Caption::useItem);
}

void UseItemQuantityWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (Step(region.actionId) || region.actionId != ConfirmAction || !item) return;
  const int32_t quantity = Quantity();
  // A stack of 5 accepts 0 to 5, since using up the whole stack is allowed here, unlike in a
  // split. Zero passes the check but starts no queue, so the dialog just closes.
  if (quantity < 0 || quantity > item->GetAmount()) {
    if (const auto game = GameScreen::GetInstanceOrNull())
      game->ShowMessage(Caption::invalidUseQuantity, RefusalColor);
    return;
  }
  auto self = weak_from_this().lock();
  // Taken before Close because the queue is added to the screen after the dialog has been closed.
  MainScreen* owner = Screen();
  Close();
  if (quantity > 0 && owner != nullptr)
    owner->AddControl(std::make_shared<ItemUseQueue>(owner, item, quantity));
}

}  // namespace Nuvero::Game
