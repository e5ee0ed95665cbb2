// The quick-action bar over an item popup: the main-action choice, fitting, the double tap, the
// open delay and the tutorial hand.
#include "ui/ItemQuickActionPopup.h"

#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Task.h"
#include "features/crafting/CraftingWindows.h"
#include "features/items/CharacterWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ScrollView.h"
#include "ui/TutorialPointer.h"
#include "ui/UiContainer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t BarButtonStyle = 15;
constexpr int32_t CloseButtonStyle = 52;
constexpr int32_t NamePadding = 32;
// The bar moves left in whole steps of this size until it fits its parent's width.
constexpr int32_t FitStep = 32;
constexpr int32_t ScreenBottomMargin = 8;
constexpr int32_t ButtonWidth = 45;
constexpr int32_t ButtonHeight = 20;
constexpr int32_t ButtonY = 23;
constexpr int32_t MainButtonX = 8;
constexpr int32_t ViewButtonX = 58;
constexpr int32_t SecondaryButtonX = 108;
constexpr int32_t CloseButtonInset = 17;
constexpr int32_t CloseButtonTop = 3;
// Below this number of buttons a put-in button is not offered as the main action.
constexpr size_t PutInMinButtons = 3;
constexpr int32_t NameX = 8;
constexpr int32_t NameY = 10;
constexpr int32_t LastTutorialTask = 12;

// The first button of the popup offering a main action; null when none does.
std::shared_ptr<Button> FindMainAction(const ItemInfoPopup& popup) {
  // Counts the entries of the list, null ones included.
  const bool putInCounts = popup.actionButtons.size() >= PutInMinButtons;
  for (const auto& button : popup.actionButtons) {
    if (!button) continue;
    // Buttons are recognised by their caption, not by action id, and the first match in list order
    // wins. With only two buttons, a put-in is passed over and a later take-out is found.
    if (button->text == Caption::choose || (putInCounts && button->text == Caption::putIn) ||
        button->text == Caption::takeOut) {
      return button;
    }
  }
  return nullptr;
}

}  // namespace

// Builds the short bar when the popup offers a main action; otherwise it starts expanded and shows
// the popup itself. A second tap on the same item within the time limit runs the main action at
// once.
ItemQuickActionPopup::ItemQuickActionPopup(int32_t x, int32_t y, std::shared_ptr<ItemInfoPopup> popup)
    : infoPopup(std::move(popup)), barX(x), barY(y) {
  // Gives each slot a null entry, so slots without a button can be tested by index.
  buttons.assign(ButtonSlots, nullptr);
  if (!infoPopup) return;
  // A raw back pointer; the destructor clears it.
  infoPopup->quickActionPopup = this;
  SetSize(infoPopup->width, infoPopup->height);
  parent = infoPopup->parent;
  const auto main = FindMainAction(*infoPopup);
  // Done before the early return, so the open delay applies to the expanded popup too. The double
  // tap check below uses this time as well.
  MarkOpened();
  if (!main) {
    isExpanded = true;
    SetXY(infoPopup->cx, infoPopup->cy);
    return;
  }
  const auto& item = infoPopup->item;
  const auto templ = item ? item->GetItemTemplate() : nullptr;
  if (templ) {
    const std::u16string name =
        templ->name + u" (+" + TextUtils::FromUtf8(std::to_string(static_cast<int32_t>(item->level))) + u")";
    // The bar only ever grows for a long name; this must precede the fitting and the close button,
    // which both use the width.
    barWidth = std::max(barWidth, GameFont::GetWidth(GameFont::seagull, name) + NamePadding);
  }
  // With barX 100, a width of 160 and a parent 240 wide, 260 is too far right; one step gives 68,
  // ending at 228.
  if (parent != nullptr) {
    while (barX + barWidth > parent->width) barX -= FitStep;
  }
  const int32_t screenHeight = DataCenter::GetInstance().heightScreen;
  // A bar 60 high on a screen 240 high sits at y 172 at the lowest.
  if (barY + barHeight + ScreenBottomMargin > screenHeight)
    barY = screenHeight - barHeight - ScreenBottomMargin;

  auto make = [&](int32_t bx, int32_t by, const std::u16string& text, int32_t id, int32_t style) {
    return std::make_shared<Button>(bx, by, 0, 0, text, parent, id, style);
  };
  buttons[0] = make(barWidth - CloseButtonInset, CloseButtonTop, u"", CloseActionId, CloseButtonStyle);
  buttons[MainButton] = make(MainButtonX, ButtonY, main->text, main->actionId, BarButtonStyle);
  buttons[ViewButton] = make(ViewButtonX, ButtonY, Caption::view, ExpandActionId, BarButtonStyle);
  // Optional: without a secondary action its slot stays null and is skipped everywhere.
  if (const auto secondary = infoPopup->GetSecondaryActionButton()) {
    buttons[SecondaryButton] =
        make(SecondaryButtonX, ButtonY, secondary->text, secondary->actionId, BarButtonStyle);
  }
  // Starts at 1 because the close button in slot 0 is not given the common size.
  for (size_t i = 1; i < buttons.size(); ++i) {
    if (buttons[i]) buttons[i]->SetSize(ButtonWidth, ButtonHeight);
  }
  buttonViews = CreateButtonViews(buttons);
  SetXY(barX, barY);

  // Held weakly, so remembering the last tap does not keep the item alive. An expired entry gives
  // null, which the test for a present item keeps from matching.
  const auto last = lastTappedItem.lock();
  if (item && last.get() == item.get() && openTime - lastTapTime < DoubleTapMillis) {
    // The bar cannot remove itself fully while it is being constructed, so the flag leaves that to
    // RunFrameLogic.
    isDoubleTapped = true;
    // Cleared before the action runs, so a popup the action opens is not lost here.
    if (parent != nullptr) parent->popup.reset();
    // The view button's view only lends its region; the action id is that of the main button.
    const TouchRegion region = buttonViews[ViewButton]->CreateRegion(buttons[MainButton]->actionId, this);
    OnClick(region, 0, 0);
    return;
  }
  lastTappedItem = item;
  lastTapTime = openTime;
}

ItemQuickActionPopup::~ItemQuickActionPopup() {
  // Another bar may have taken over the popup by now, and its pointer must stay.
  if (infoPopup && infoPopup->quickActionPopup == this) infoPopup->quickActionPopup = nullptr;
}

void ItemQuickActionPopup::MarkOpened() {
  openTime = Utils::Time();
}

bool ItemQuickActionPopup::HasOpenDelayElapsed() {
  return Utils::Time() - openTime >= OpenDelayMillis;
}

void ItemQuickActionPopup::ResetForTests() {
  openTime = 0;
  lastTappedItem.reset();
  lastTapTime = 0;
}

// True means the bar has been taken out of its container and may be gone when the call returns, so
// the caller must stop using it, as Paint does.
bool ItemQuickActionPopup::RunFrameLogic() {
  if (!isDoubleTapped) return false;
  UiContainer* owner = parent;
  if (owner != nullptr) {
    // The container may hold the last reference to this bar.
    const auto self = weak_from_this().lock();
    owner->RemoveControl(this);
    // Compared first, because the double tap's action may have put another popup there.
    if (owner->popup.get() == this) owner->popup.reset();
  }
  return true;
}

void ItemQuickActionPopup::Close() {
  if (parent == nullptr) return;
  // Keeps the bar alive until RemoveControl has returned.
  const auto self = weak_from_this().lock();
  parent->RemoveControl(this);
}

void ItemQuickActionPopup::Paint(Graphics& g) {
  if (RunFrameLogic()) return;
  // The delay holds back painting only; Update does not wait for it.
  if (!HasOpenDelayElapsed() || !infoPopup) return;
  if (isExpanded) {
    infoPopup->Paint(g);
    return;
  }
  // Remembered because painting moves the origin; the buttons are placed from it and the last line
  // restores it.
  const int32_t originX = g.translateX;
  const int32_t originY = g.translateY;
  PaintFrame(g, 0, 0, barWidth, barHeight, -11, 55, 56, 1, 1);
  infoPopup->PaintItemName(g, NameX, NameY);
  PaintButtons(g, buttons, originX, originY);
  TranslateTo(g, originX, originY);
}

void ItemQuickActionPopup::Update() {
  if (!infoPopup) return;
  if (isExpanded) {
    // The expanded bar follows the popup's position, so offsets computed from cx and cy fit what
    // is drawn.
    SetXY(infoPopup->cx, infoPopup->cy);
    infoPopup->Update();
  } else {
    SetXY(barX, barY);
    UpdateButtonPress(buttons, buttonViews);
  }
  UpdateTutorialPointer();
}

void ItemQuickActionPopup::UpdateTutorialPointer() {
  const auto game = GameScreen::GetInstanceOrNull();
  // The hand is moved only for the early tasks and only by the bar that is its parent's current
  // popup.
  if (!game || game->taskId > LastTutorialTask || parent == nullptr || parent->popup.get() != this) return;
  const auto& item = infoPopup->item;
  if (!item) return;
  const int32_t tx = parent->cx + cx + width;
  const int32_t ty = parent->cy + cy + height;
  const int32_t step = game->idStep;
  const auto& player = *Character::GetInstance();
  // True only on the exact position of the current step; no step counts as not there.
  auto standsOnStep = [&] {
    const auto current = game->GetCurrentStep();
    return current && player.cx == current->x && player.cy == current->y;
  };
  const auto pointer = DataCenter::GetInstance().tutorialPointer;
  // The hand at (x, y) as it stands, without the bar's own offsets.
  auto pointAt = [&](int32_t x, int32_t y) {
    if (!pointer) return;
    pointer->PointTo(x, y);
    pointer->isVisible = true;
  };
  switch (game->taskId) {
    case 0:
      if (step == 0 && item->id == 28) PointTutorialAt(tx, ty);
      break;
    case 1:
      if (step == 1 && item->id == 378) PointTutorialAt(tx, ty);
      break;
    case 2:
      if (step == 1 && item->id == 194) PointTutorialAt(tx, ty);
      break;
    case 3:
      // Step 1 accepts any item, step 4 only item 379.
      if (step == 1 || (step == 4 && item->id == 379)) PointTutorialAt(tx, ty);
      break;
    case 6:
      if (step >= 0 && item->id == 380 && standsOnStep()) PointTutorialAt(tx, ty);
      break;
    case 8: {
      const auto weapon = player.FindSameElementWeapon();
      if (weapon && step == 9 && item->id == weapon->id) PointTutorialAt(tx, ty);
      break;
    }
    case 9:
      if (step == 10) {
        if (const auto* window = dynamic_cast<const CuongHoaWindow*>(parent)) {
          const auto templ = item->GetItemTemplate();
          const int32_t type = templ ? templ->type : -1;
          // On the last tab only types 1 and 21 get the hand; on the other tabs any item does.
          if (window->GetSelectedTab() != window->GetLastTabIndex() || type == 1 || type == 21)
            PointTutorialAt(parent->cx + cx, parent->cy + cy);
          if (pointer) pointer->isVisible = true;
        }
      }
      break;
    case 10:
      if (step == 5 && dynamic_cast<const DeliverItemsWindow*>(parent) != nullptr) pointAt(tx - 70, ty - 12);
      break;
    case 11:
      if (dynamic_cast<const CharacterWindow*>(parent) != nullptr && item->id == 383 && standsOnStep())
        pointAt(tx - 35, ty - 12);
      break;
    default:
      break;
  }
}

void ItemQuickActionPopup::PointTutorialAt(int32_t x, int32_t y) {
  const auto pointer = DataCenter::GetInstance().tutorialPointer;
  if (!pointer) return;
  // When expanded, the passed point is ignored and the hand is placed from the lower right corner.
  // With that corner at x 210 it goes to 140, or to 175 for an item with an amount below 2. The
  // short bar only shifts the passed point by 28 and 35.
  if (isExpanded) {
    const int32_t parentX = parent != nullptr ? parent->cx : 0;
    const int32_t parentY = parent != nullptr ? parent->cy : 0;
    x = parentX + cx + width - 70;
    if (infoPopup && infoPopup->item && infoPopup->item->amount < 2) x += 35;
    y = parentY + cy + height - 12;
  } else {
    x += 28;
    y += 35;
  }
  pointer->PointTo(x, y);
  pointer->isVisible = true;
}

void ItemQuickActionPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isExpanded) {
    if (infoPopup) infoPopup->CreateTouchRegions(regions);
    return;
  }
  for (size_t i = 0; i < buttons.size() && i < buttonViews.size(); ++i) {
    if (buttons[i] && buttonViews[i])
      regions.push_back(buttonViews[i]->CreateRegion(buttons[i]->actionId, this));
  }
  // Covers the whole bar, so a tap beside the buttons has a region of its own, which OnClick
  // ignores.
  regions.emplace_back(BodyActionId, 0, 0, barWidth, barHeight, nullptr, this);
}

void ItemQuickActionPopup::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (!infoPopup) return;
  if (isExpanded) {
    infoPopup->OnClick(region, x, y);
    return;
  }
  // Reached only by the short bar. Ids other than the bar's own three belong to the detail popup.
  switch (region.actionId) {
    case BodyActionId:
      return;
    case ExpandActionId:
      isExpanded = true;
      return;
    case CloseActionId:
      Close();
      return;
    default:
      Close();
      infoPopup->OnClick(region, x, y);
  }
}

}  // namespace Nuvero::Game
