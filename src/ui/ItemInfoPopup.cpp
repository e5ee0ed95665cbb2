/*
 * Holds the parts of the item popup that need no game rules: the constructors, the view-only form,
 * the text view and the lookup of the secondary button. The constructors only store their
 * arguments, and the short Init later hands them to the virtual Init that builds the popup. The
 * text view is sized from the current width and lines, so both must be set before it is made.
 */
#include "ui/ItemInfoPopup.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "ui/Button.h"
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
  // A null listing leaves initItem null, and Init then builds nothing.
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
  // The extra row is the item's name, which is painted above the lines: three lines make four rows
  // of 15, 60 in all, inside a view 105 high.
  return std::make_shared<ScrollView>(Vertical, TextViewX, TextViewY, width - TextViewRightMargin,
                                      TextViewHeight, LineHeight, static_cast<int32_t>(lines.size()) + 1);
}

void ItemInfoPopup::SetViewOnly() {
  isViewOnly = true;
  const auto templ = item ? item->GetItemTemplate() : nullptr;
  SetSize(templ && templ->type == ViewOnlyNarrowType ? NarrowWidth : FullWidth, ShortHeight);
  // The old view was measured for the former width, so it is made again after SetSize: 225 wide in
  // the full form, 195 in the narrow one.
  textView = MakeTextView();
}

std::shared_ptr<Button> ItemInfoPopup::GetSecondaryActionButton() const {
  for (const auto& button : actionButtons) {
    if (!button) continue;
    // Buttons are matched by caption, not by id, so a button given another text is no longer found
    // here.
    const auto& text = button->text;
    if (text == Caption::defaultOption || text == Caption::split || text == Caption::summon ||
        text == Caption::susano) {
      return button;
    }
  }
  return nullptr;
}

}  // namespace Nuvero::Game
