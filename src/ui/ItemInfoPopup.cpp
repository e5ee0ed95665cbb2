#include "ui/ItemInfoPopup.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "ui/Button.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t TextViewX = 4;
constexpr int32_t TextViewY = 4;
// The text view leaves room for the scroll bar on the right.
constexpr int32_t TextViewRightMargin = 25;
constexpr int32_t TextViewHeight = 105;
constexpr int32_t LineHeight = 15;
constexpr int32_t ViewOnlyNarrowType = 100;
constexpr int8_t Vertical = 1;

}  // namespace

ItemInfoPopup::ItemInfoPopup(int32_t x, int32_t y, int32_t, UiContainer* parent, std::shared_ptr<Item> item)
    : initX(x), initY(y), initParent(parent), initItem(std::move(item)) {}

ItemInfoPopup::ItemInfoPopup(int32_t x, int32_t y, int32_t, UiContainer* parent,
                             std::shared_ptr<Game::MarketListing> listing)
    : marketListing(std::move(listing)), initX(x), initY(y), initParent(parent) {
  if (marketListing) initItem = marketListing->item;
}

void ItemInfoPopup::Init() {
  Init(initX, initY, PopupActionId, initParent, initItem);
}

std::shared_ptr<Button> ItemInfoPopup::MakeButton(const std::u16string& text, int32_t id,
                                                  UiContainer* owner) const {
  return std::make_shared<Button>(0, 0, 0, 0, text, owner, id,
                                  id == CloseActionId ? CloseButtonStyle : ActionButtonStyle);
}

std::shared_ptr<ScrollView> ItemInfoPopup::MakeTextView() const {
  return std::make_shared<ScrollView>(Vertical, TextViewX, TextViewY, width - TextViewRightMargin,
                                      TextViewHeight, LineHeight, static_cast<int32_t>(lines.size()) + 1);
}

void ItemInfoPopup::SetViewOnly() {
  isViewOnly = true;
  const auto templ = item ? item->GetItemTemplate() : nullptr;
  SetSize(templ && templ->type == ViewOnlyNarrowType ? NarrowWidth : FullWidth, ShortHeight);
  textView = MakeTextView();
}

std::shared_ptr<Button> ItemInfoPopup::GetSecondaryActionButton() const {
  for (const auto& button : actionButtons) {
    if (!button) continue;
    const auto& text = button->text;
    if (text == Caption::defaultOption || text == Caption::split || text == Caption::summon ||
        text == Caption::susano) {
      return button;
    }
  }
  return nullptr;
}

int32_t ItemInfoPopup::GetLevelColor(int32_t level) {
  if (level > 22) return static_cast<int32_t>(0xFFCC00CCu);
  switch (level) {
    case 22:
      return static_cast<int32_t>(0xFF2D2D2Du);
    case 21:
      return static_cast<int32_t>(0xFF0000FFu);
    case 20:
      return static_cast<int32_t>(0xFF800080u);
    case 19:
      return static_cast<int32_t>(0xFF348B79u);
    case 18:
      return static_cast<int32_t>(0xFF860117u);
    case 17:
      return static_cast<int32_t>(0xFFF501FEu);
    case 16:
      return static_cast<int32_t>(0xFFFFF600u);
    default:
      break;
  }
  if (level >= 14) return static_cast<int32_t>(0xFF5DF830u);
  if (level >= 12) return static_cast<int32_t>(0xFF0372EFu);
  if (level >= 10) return static_cast<int32_t>(0xFFFF0200u);
  if (level >= 8) return static_cast<int32_t>(0xFFFA07A1u);
  if (level >= 4) return static_cast<int32_t>(0xFFE78D1Au);
  if (level >= 1) return static_cast<int32_t>(0xFF028E7Fu);
  return -1;
}

void ItemQuickActionPopup::MarkOpened() {
  openTime = Utils::DeviceTime();
}

bool ItemQuickActionPopup::HasOpenDelayElapsed() {
  return Utils::DeviceTime() - openTime >= OpenDelayMillis;
}

bool ItemQuickActionPopup::RunFrameLogic() {
  if (!isDoubleTapped) return false;
  UiContainer* owner = parent;
  if (owner != nullptr) {
    owner->RemoveControl(this);
    if (owner->popup.get() == this) owner->popup.reset();
  }
  return true;
}

}  // namespace Nuvero::Game
