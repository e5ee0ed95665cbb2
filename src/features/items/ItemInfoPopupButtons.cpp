// ItemInfoPopup: construction and the action buttons of the bag tab, the disciple window, the
// bag expansion window and a chat-linked listing; the size and the button row.
#include <algorithm>
#include <string>

#include "core/Errors.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/EquipBagTabWindow.h"
#include "features/items/BagTabWindow.h"
#include "features/items/GearTakeOffWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Template types and ids the buttons name.
constexpr int32_t CloakType = 12;
constexpr int32_t AppraisedType = 99;
constexpr int32_t NotMultiUseType = 24;
constexpr int32_t NotAppraisedId = 791;
constexpr int32_t BookExchangeId = 435;
// A template whose gioiTinh equals this value passes the gender test for the player and for the
// disciple alike.
constexpr int32_t AnyGender = 2;
constexpr int32_t WeaponType = 1;
// Stacks that are used one at a time.
constexpr int32_t SingleUseIds[] = {763, 864, 868};

// Button ids of the bag tab and its neighbours.
constexpr int32_t UseAction = 104;
// Only the number reaches ItemInfoPopup::OnClick, which declares its own constants, so a value
// changed here has to change there too. There 108 is the row that closes a BagExpandWindow parent,
// if that is the owner, and sends the extension bag request.
constexpr int32_t PutInAction = 108;
constexpr int32_t DiscardAction = 109;
constexpr int32_t SplitAction = 102;
constexpr int32_t BackupAction = 127;
constexpr int32_t AppraiseAction = 131;
constexpr int32_t ListingBuyAction = 134;
constexpr int32_t ShortcutAction = 137;
constexpr int32_t UseMultipleAction = 149;
constexpr int32_t ExchangeBookAction = 169;
constexpr int32_t DiscipleUseAction = 173;
// OnClick handles 176 as a disciple row: it sends the entity id of the player's deTu together with
// the item's index, and does nothing when there is no disciple.
constexpr int32_t TakeOffAction = 176;

// Texts without a caption field.
constexpr char16_t DiscipleUseText[] = u"Dùng cho đệ";
constexpr char16_t TakeOffText[] = u"Tháo";

// Distance of the button row from the popup's bottom and right edges; of the close button from
// the right edge.
constexpr int32_t ButtonRowBottom = 26;
constexpr int32_t ButtonRowRight = 3;
constexpr int32_t CloseButtonRight = 17;
constexpr int32_t CloseButtonY = 3;

// Turns a missing template into an exception, so callers can use the result without a null check.
// During Init the throw leaves button building and ends in the catch block there.
const ItemTemplate& TemplateOf(const Item& item) {
  const auto templ = item.GetItemTemplate();
  if (!templ)
    throw InvalidDataException("item popup: template " + std::to_string(item.id) + " is not in the table");
  return *templ;
}

}  // namespace

// Builds the popup in a fixed order: state and full size, buttons, layout, text lines, then the
// view over those lines. A null item returns before anything is touched.
void ItemInfoPopup::Init(int32_t x, int32_t y, int32_t id, UiContainer* owner, std::shared_ptr<Item> shown) {
  if (!shown) return;
  try {
    parent = owner;
    actionId = id;
    item = std::move(shown);
    SetXY(x, y);
    // The full size has to be set before LayOutButtons, which computes the button row from width
    // and height and may shrink the popup afterwards.
    SetSize(FullWidth, FullHeight);
    // The close button must stay at index 0: LayOutButtons places that entry in the top corner and
    // starts the action row at index 1.
    std::vector<std::shared_ptr<Button>> buttons{MakeButton(u"", CloseActionId, owner)};
    // A dynamic_cast of a null owner gives null, so these window tests also hold for a popup
    // without an owner.
    if (const auto* bagWindow = dynamic_cast<const BagTabWindow*>(owner);
        bagWindow != nullptr && bagWindow->IsBagTabSelected()) {
      AddBagTabButtons(buttons, owner, *bagWindow);
    }
    if (const auto* gearWindow = dynamic_cast<const GearTakeOffWindow*>(owner);
        gearWindow != nullptr && gearWindow->OffersTakeOff()) {
      buttons.push_back(MakeButton(TakeOffText, TakeOffAction, owner));
    }
    if (dynamic_cast<const BagExpandWindow*>(owner) != nullptr) {
      buttons.push_back(MakeButton(Caption::putIn, PutInAction, owner));
    }
    AddWindowButtons(buttons, owner);
    // marketListing is read here and again in BuildLines, so it has to be set before Init for both
    // the buy button and the listing's price to appear.
    if (marketListing) buttons.push_back(MakeButton(Caption::buy, ListingBuyAction, owner));
    // Layout comes before the lines because it may narrow the popup, and BuildLines wraps the
    // description to the width it finds.
    LayOutButtons(std::move(buttons), owner);
    BuildLines(owner);
    textView = MakeTextView();
  } catch (const std::exception& error) {
    // Until LayOutButtons takes them over, the new buttons live in the local vector, so a failure
    // before that call leaves actionButtons unchanged.
    Utils::Println(error);
    // What was built stays, and the lines built so far still get their view.
    if (item && !textView) textView = MakeTextView();
  }
}

// Appends the buttons in the order they will be laid out, from the right edge towards the left.
// Put in, use and backup depend on what the player may wear; discard, split and shortcut depend on
// the item alone.
void ItemInfoPopup::AddBagTabButtons(std::vector<std::shared_ptr<Button>>& buttons, UiContainer* owner,
                                     const BagTabWindow& bagWindow) {
  const ItemTemplate& templ = TemplateOf(*item);
  const Character& player = *Character::GetInstance();
  // Both the level and the gender must match: a level 29 player does not fit an item with
  // levelNeed 30, while one at exactly 30 does.
  const bool fits =
      player.Level() >= templ.levelNeed && (templ.gioiTinh == AnyGender || templ.gioiTinh == player.gioiTinh);
  const int32_t grid = bagWindow.GetSelectedGrid();
  const bool equipment = item->IsTypeTrangBi();
  const bool crafting = IsCheDo(owner);
  const auto add = [&](const std::u16string& text, int32_t id) {
    buttons.push_back(MakeButton(text, id, owner));
  };

  if (fits && grid == 1) add(Caption::putIn, PutInAction);
  // Cloaks carry one more condition, enough taiPhu. With taiPhuNeed 5 and a taiPhu of 4, this
  // whole branch is skipped, backup included.
  if (fits && grid == 0 && (templ.type != CloakType || player.taiPhu >= templ.taiPhuNeed)) {
    if (item->IsUsable()) {
      // An item of this type with empty options offers appraisal in place of use. Once strOptions
      // is filled, or for id 791, the next branch offers use instead.
      if (templ.type == AppraisedType && item->strOptions.empty() && item->id != NotAppraisedId) {
        add(Caption::appraise, AppraiseAction);
      } else if (!(equipment && crafting)) {
        add(Caption::use, UseAction);
        // A second button for stacks of two or more. A fitting stack of 5 normally gets use and
        // use multiple; id 435 gets the book exchange instead of use multiple, and the
        // SingleUseIds keep plain use alone.
        if (templ.isXepChong && templ.type != NotMultiUseType && item->GetAmount() > 1) {
          if (item->id == BookExchangeId) {
            add(Caption::exchangeBook, ExchangeBookAction);
          } else if (std::find(std::begin(SingleUseIds), std::end(SingleUseIds), item->id) ==
                     std::end(SingleUseIds)) {
            add(Caption::useMultiple, UseMultipleAction);
          }
        }
      }
    }
    // Unlike use, backup does not ask IsUsable, but it still needs the player to fit the item.
    if (equipment && !crafting) add(Caption::backup, BackupAction);
  }
  // Stands outside the fits branch because the disciple's own level, gender and class decide: gear
  // the player cannot wear may still suit the disciple.
  if (grid == 0 && equipment && !crafting && DeTuCoTheMac(*item)) add(DiscipleUseText, DiscipleUseAction);
  if (!item->isLock) add(Caption::discard, DiscardAction);
  if (item->GetAmount() > 1) add(Caption::split, SplitAction);
  const auto screen = GameScreen::GetInstanceOrNull();
  // Compared by item id, so once an id is bound, other stacks of it lose the shortcut button too.
  // Without a game screen nothing counts as bound and the button is offered.
  const bool isShortcutItem = screen && screen->shortcutItemId == item->id;
  if (item->IsUsable() && !isShortcutItem) {
    // Kept in a member as well as in the list so that LayOutButtons can recognise this very button
    // and drop it when the row is too long.
    shortcutButton = MakeButton(Caption::shortcuts, ShortcutAction, owner);
    buttons.push_back(shortcutButton);
  }
}

// True for the four crafting windows, in which equipment gets no use, backup or disciple button. A
// null owner gives false.
bool ItemInfoPopup::IsCheDo(const UiContainer* owner) {
  return dynamic_cast<const EquipBagTabWindow*>(owner) != nullptr ||
         dynamic_cast<const TinhLuyenWindow*>(owner) != nullptr ||
         dynamic_cast<const GhepDoWindow*>(owner) != nullptr ||
         dynamic_cast<const DoiDoWindow*>(owner) != nullptr;
}

// Applies the disciple's values to the same level and gender rules as the player's, then adds a
// class rule: weapons and templates with idClass 0 skip it, other items need the disciple's class.
bool ItemInfoPopup::DeTuCoTheMac(const Item& shown) {
  const auto& disciple = Character::GetInstance()->deTu;
  if (!disciple) return false;
  const ItemTemplate& templ = TemplateOf(shown);
  return disciple->Level() >= templ.levelNeed &&
         (templ.gioiTinh == AnyGender || templ.gioiTinh == disciple->gioiTinh) &&
         (templ.type == WeaponType || templ.idClass == 0 || templ.idClass == disciple->idClass);
}

void ItemInfoPopup::LayOutButtons(std::vector<std::shared_ptr<Button>> buttons, UiContainer* owner) {
  // The count includes the close button. Only the shortcut button is given up; the others stay
  // even if the row remains long.
  if (buttons.size() > MaxButtonsWithShortcut && shortcutButton) {
    buttons.erase(std::remove(buttons.begin(), buttons.end(), shortcutButton), buttons.end());
  }
  actionButtons = std::move(buttons);
  // Placed by the full size, whatever size the popup ends with.
  for (size_t i = 1; i < actionButtons.size(); ++i) {
    auto& button = *actionButtons[i];
    button.SetSize(ButtonWidth, ButtonHeight);
    // Index 1 is the rightmost button and each further one sits ButtonSpacing to its left: the
    // first is at width - ButtonSpacing - 3, the second at width - 2 * ButtonSpacing - 3.
    button.SetXY(width - ButtonSpacing * static_cast<int32_t>(i) - ButtonRowRight, height - ButtonRowBottom);
  }
  // The small size is for the buy window and for popups that have nothing but the close button,
  // unless the item is equipment or the exchange book.
  if (dynamic_cast<const BuyItemWindow*>(owner) != nullptr ||
      (actionButtons.size() == 1 && !item->IsTypeTrangBi() && item->id != BookExchangeId)) {
    SetSize(NarrowWidth, ShortHeight);
  }
  // Placed after the possible resize, so the close button follows the final right edge, unlike the
  // action row.
  actionButtons[0]->SetXY(width - CloseButtonRight, CloseButtonY);
  // The views are made last, from buttons that already have their final positions.
  buttonViews = CreateButtonViews(actionButtons);
}

}  // namespace Nuvero::Game
