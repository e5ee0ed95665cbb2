// ItemInfoPopup: what the popup's buttons and the answers of its questions do. One id, one row:
// the popup closes first, then the row sends a request, opens a window, asks a question whose
// answer comes back here, or moves the item into or out of the feature window under the popup.
#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "features/social/ClanWindow.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/items/BagTabWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/SplitItemWindow.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MainScreen.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Buttons.
constexpr int32_t CloseAction = 100;
// Buttons arrive here as bare numbers in region.actionId. Several of these values are declared
// again where the buttons are built, and both sides have to agree.
constexpr int32_t BuyAction = 101;
constexpr int32_t SplitAction = 102;
constexpr int32_t SellAction = 103;
constexpr int32_t UseAction = 104;
constexpr int32_t UnequipAction = 105;
constexpr int32_t StoreInChestAction = 106;
constexpr int32_t TakeFromChestAction = 107;
constexpr int32_t UnequipExtensionAction = 108;
constexpr int32_t DiscardAction = 109;
constexpr int32_t MarketBuyAction = 122;
constexpr int32_t BackupAction = 127;
constexpr int32_t UnequipBackupAction = 128;
constexpr int32_t AppraiseAction = 131;
constexpr int32_t AdvertiseAction = 132;
constexpr int32_t ListingBuyAction = 134;
constexpr int32_t ShortcutAction = 137;
constexpr int32_t DistributeAction = 140;
constexpr int32_t UseMultipleAction = 149;
constexpr int32_t DefaultOptionAction = 152;
constexpr int32_t ShadowCloneAction = 167;
constexpr int32_t UnlockLimitAction = 168;
constexpr int32_t ExchangeBookAction = 169;
constexpr int32_t SusanoAction = 170;
constexpr int32_t DiscipleUseAction = 173;
constexpr int32_t GhepDoChooseAction = 174;
constexpr int32_t GhepDoTakeOutAction = 175;
constexpr int32_t DiscipleTakeOffAction = 176;
constexpr int32_t DoiDoChooseAction = 177;
constexpr int32_t DoiDoTakeOutAction = 178;
constexpr int32_t PetUnequipAction = 5000;
// Answers.
constexpr int32_t SellYes = 2000;
// The answers fill one unbroken block from 2000 to 2008, which OnClick recognises by its two ends.
// An answer added outside that range would be treated as a button.
constexpr int32_t UseYes = 2001;
constexpr int32_t BackupYes = 2002;
constexpr int32_t ListingBuyYes = 2003;
constexpr int32_t AnswerNo = 2004;
constexpr int32_t DiscardYes = 2005;
constexpr int32_t AutoPickupYes = 2006;
constexpr int32_t UnlockLimitYes = 2007;
constexpr int32_t UnlockLimitNo = 2008;

constexpr int32_t OncePerDayItemId = 791;
constexpr int32_t CloneLimitGoldPerLevel = 50;
constexpr int32_t CloneLimitGoldBase = 400;
// The book menu counts up from here: its eight entries get the values 30000 to 30007 in display
// order.
constexpr int32_t FirstCombatBookOption = 30000;

// Items whose discard is asked about first.
constexpr std::array<int32_t, 23> AskedDiscardIds{5,   6,   7,   8,   9,   10,  11,  156, 157, 158, 159, 160,
                                                  161, 162, 166, 168, 169, 170, 176, 177, 182, 183, 184};
// Kept apart from the array, so IsAskedDiscard has to test it on its own.
constexpr int32_t AskedDiscardLastId = 231;

bool IsAskedDiscard(int32_t id) {
  return id == AskedDiscardLastId ||
         std::find(AskedDiscardIds.begin(), AskedDiscardIds.end(), id) != AskedDiscardIds.end();
}

// Ties a button id to the member function that moves the item, so a new feature window needs a
// table row and no new case in OnClick.
struct MoveRow {
  int32_t id;
  ItemInfoPopup::MoveMethod move;
};

using P = ItemInfoPopup;
// OnClick consults this table before the switch, so an id listed here never reaches a case of the
// same number. The array size has to follow the row count: too large a size would leave trailing
// rows with id 0 and a null method.
constexpr std::array<MoveRow, 48> MoveRows{{
    {110, &P::ChooseGhepDaItem},
    {111, &P::TakeOutGhepDaItem},
    {112, &P::ChooseEnhanceItem},
    {113, &P::TakeOutEnhanceItem},
    {114, &P::ChooseSplitEnhanceItem},
    {115, &P::TakeOutSplitEnhanceItem},
    {116, &P::ChooseTransferItem},
    {117, &P::TakeOutTransferItem},
    {118, &P::ChooseTagUpgradeItem},
    {119, &P::TakeOutTagUpgradeItem},
    {120, &P::ChooseMarketSellItem},
    {121, &P::TakeOutMarketSellItem},
    {123, &P::AttachMailItem},
    {124, &P::DetachMailItem},
    {125, &P::ChooseTradeItem},
    {126, &P::TakeOutTradeItem},
    {129, &P::ChooseDeliverItem},
    {130, &P::TakeOutDeliverItem},
    {135, &P::ChooseGearExchangeItem},
    {136, &P::TakeOutGearExchangeItem},
    {138, &P::ChooseBiKipForgeItem},
    {139, &P::TakeOutBiKipForgeItem},
    {141, &P::ChooseBiKipFragment},
    {142, &P::TakeOutBiKipFragment},
    {143, &P::ChooseSageItem},
    {144, &P::TakeOutSageItem},
    {145, &P::ChooseGemInlayItem},
    {146, &P::TakeOutGemInlayItem},
    {147, &P::ChooseGemRemovalItem},
    {148, &P::TakeOutGemRemovalItem},
    {150, &P::ChooseCombineMaterial},
    {151, &P::TakeOutCombineMaterial},
    {153, &P::ChooseCostumeSplitItem},
    {154, &P::TakeOutCostumeSplitItem},
    {155, &P::ChoosePill},
    {156, &P::TakeOutPill},
    {157, &P::ChooseSharinganItem},
    {158, &P::TakeOutSharinganItem},
    {159, &P::ChooseByakuganItem},
    {160, &P::TakeOutByakuganItem},
    {161, &P::ChooseRinneganItem},
    {162, &P::TakeOutRinneganItem},
    {163, &P::ChooseTagExchangeItem},
    {164, &P::TakeOutTagExchangeItem},
    {165, &P::ChooseRefineItem},
    {166, &P::TakeOutRefineItem},
    {171, &P::ChooseLucDaoItem},
    {172, &P::TakeOutLucDaoItem},
}};

// The requests' failures are logged with the row's name; a few rows drop theirs.
template <class TSend>
void Logged(const char* row, TSend&& send) {
  // Catches here so that a failed request does not escape into the click handling. By this time
  // the popup may already be closed, and the log line is the only trace.
  try {
    send();
  } catch (const std::exception& error) {
    Utils::Println(error, row);
  }
}

template <class TSend>
void Silent(TSend&& send) {
  // Same containment as Logged without the log line; just exceptions derived from std::exception
  // are swallowed.
  try {
    send();
  } catch (const std::exception&) {
  }
}

// The item's template type; an item without a template fails its row.
int32_t TemplateTypeOf(const Item& item) {
  // The rows call this inside their Logged or Silent lambda, so a missing template cancels the
  // request there and nothing is sent.
  const auto templ = item.GetItemTemplate();
  if (!templ)
    throw InvalidDataException("item popup: template " + std::to_string(item.id) + " is not in the table");
  return templ->type;
}

// Returns a borrowed pointer, null when there is no current screen; callers test it before use and
// do not store it.
MainScreen* CurrentScreen() {
  return DataCenter::GetInstance().currentScreen.get();
}

void Toast(const std::u16string& text, int32_t color) {
  // Without a current screen the message is dropped.
  if (auto* screen = CurrentScreen()) screen->ShowMessage(text, color);
}

// The template of an id, bounds-checked; null (and one line logged) when there is none.
const ItemTemplate* TemplateAt(int32_t id, const char* row) {
  // Covers three misses: a negative id, an id past the end, and an empty slot inside the table.
  // The row name in the log tells which action asked.
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  if (id >= 0 && id < static_cast<int32_t>(templates.size()) && templates[static_cast<size_t>(id)])
    return templates[static_cast<size_t>(id)].get();
  Utils::Println(std::string(row) + ": no item template " + std::to_string(id));
  return nullptr;
}

// Prefers the screen a feature window belongs to and falls back to the current one, also for a
// null window. The result may still be null.
MainScreen* ScreenOf(UiContainer* window) {
  if (auto* feature = dynamic_cast<UiWindow*>(window); feature != nullptr && feature->screen != nullptr)
    return feature->screen;
  return CurrentScreen();
}

template <class TWindow>
void OpenOn(UiContainer* window, const std::shared_ptr<TWindow>& opened) {
  // Without a screen the new window is never opened and goes away with its last reference.
  if (auto* screen = ScreenOf(window)) screen->OpenWindow(opened);
}

// The split and use-several windows over a bag stack.
template <class TWindow>
void OpenQuantityWindow(UiContainer* under, const std::shared_ptr<Item>& item) {
  // The window is built with the same screen that OpenOn will open it on, since both come from
  // ScreenOf for the same parent.
  OpenOn(under, std::make_shared<TWindow>(ScreenOf(under), item));
}

// The buttons with a row of their own besides the moves; every other id does nothing.
bool IsRow(int32_t id) {
  // OnClick asks this before closing the popup, so an unknown id leaves the popup open. A new case
  // in the switch needs its id here as well, or it is never reached.
  static constexpr std::array<int32_t, 30> Rows{CloseAction,
                                                BuyAction,
                                                SplitAction,
                                                SellAction,
                                                UseAction,
                                                UnequipAction,
                                                StoreInChestAction,
                                                TakeFromChestAction,
                                                UnequipExtensionAction,
                                                DiscardAction,
                                                MarketBuyAction,
                                                BackupAction,
                                                UnequipBackupAction,
                                                AppraiseAction,
                                                AdvertiseAction,
                                                ListingBuyAction,
                                                ShortcutAction,
                                                DistributeAction,
                                                UseMultipleAction,
                                                DefaultOptionAction,
                                                ShadowCloneAction,
                                                UnlockLimitAction,
                                                ExchangeBookAction,
                                                SusanoAction,
                                                DiscipleUseAction,
                                                GhepDoChooseAction,
                                                GhepDoTakeOutAction,
                                                DiscipleTakeOffAction,
                                                DoiDoChooseAction,
                                                DoiDoTakeOutAction};
  // 5000 lies far outside the run of the other button ids and is tested separately.
  return id == PetUnequipAction || std::find(Rows.begin(), Rows.end(), id) != Rows.end();
}

}  // namespace

ItemInfoPopup::MoveMethod ItemInfoPopup::MoveMethodFor(int32_t id) {
  // A null result is the normal answer for ids that are not moves and sends OnClick on to its
  // switch.
  for (const auto& row : MoveRows)
    if (row.id == id) return row.move;
  return nullptr;
}

// Sorts an id in four stages: answers to questions, the popup without an item, the move table,
// then the rows of the switch. The two coordinates are not used.
void ItemInfoPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // A question's dialog may hold the last reference to the popup.
  const auto self = weak_from_this().lock();
  // Copied out first because the id is still needed after ClosePopup, for instance to tell the
  // disciple rows apart.
  const int32_t id = region.actionId;
  // Answers come before the item check below: the clone limit and listing answers do not need the
  // item, and the others test it through IsStillAsked.
  if (id >= SellYes && id <= UnlockLimitNo) {
    switch (id) {
      case SellYes:
        // The dialog may have stayed open while the bag changed, so the item is checked against
        // its cell again before the request goes out.
        if (IsStillAsked()) GameScreen::SendSellItem(*item, false);
        return;
      case UseYes:
        if (IsStillAsked()) GameScreen::SendUseItem(*item);
        return;
      case BackupYes:
        if (IsStillAsked()) SendEquipToBackupSet();
        return;
      case ListingBuyYes:
        // A listing is not in the player's cells, so IsStillAsked does not apply; the listing id
        // alone identifies the purchase.
        if (marketListing) {
          Logged("ItemInfoPopup.BuyMarketListing",
                 [&] { GameService::BuyMarketListing(marketListing->listingId); });
        }
        return;
      case DiscardYes:
        // May lead to a second question: DiscardItem asks again when auto-pickup is on, and that
        // answer returns as AutoPickupYes.
        if (IsStillAsked()) DiscardItem();
        return;
      case AutoPickupYes:
        if (IsStillAsked()) SendDiscardItem();
        return;
      case UnlockLimitYes:
        ClosePopup();
        Silent([] { GameService::UnlockShadowCloneLimit(); });
        return;
      case UnlockLimitNo:
        ClosePopup();
        return;
      default:
        // AnswerNo ends up here: the refusal needs no action, as the popup was closed before the
        // question was put.
        return;
    }
  }
  // Past this point the rows use item without checking it, so a popup that has none can do nothing
  // but close.
  if (!item) {
    if (id == CloseAction) ClosePopup();
    return;
  }
  if (const MoveMethod move = MoveMethodFor(id)) {
    // The move runs on this object after it has left its owner; the reference held in self keeps
    // it alive until the call returns.
    ClosePopup();
    Move(move);
    return;
  }
  if (!IsRow(id)) return;
  // ClosePopup leaves parent and item in place, so the rows below can still reach the window
  // through LiveParent.
  ClosePopup();
  switch (id) {
    case CloseAction:
      return;
    case BuyAction:
      OpenBuyWindow();
      return;
    case SplitAction:
      OpenQuantityWindow<SplitItemWindow>(LiveParent(), item);
      return;
    case SellAction:
      Sell();
      return;
    case UseAction:
      Use();
      return;
    case UnequipAction:
      // This request names the gear by its template type, while the chest requests that follow
      // name the item by its cell index.
      Logged("ItemInfoPopup.UnequipItem", [&] { GameService::UnequipItem(TemplateTypeOf(*item)); });
      return;
    case StoreInChestAction:
      Logged("ItemInfoPopup.StoreItemInChest", [&] { GameService::StoreItemInChest(item->index); });
      return;
    case TakeFromChestAction:
      Logged("ItemInfoPopup.TakeItemFromChest", [&] { GameService::TakeItemFromChest(item->index); });
      return;
    case UnequipExtensionAction:
      // The expansion window is closed before the request. Under another parent the cast gives
      // null and just the request is sent.
      if (auto* expand = dynamic_cast<BagExpandWindow*>(LiveParent())) {
        if (auto* screen = ScreenOf(expand)) screen->CloseWindow(expand);
      }
      Logged("ItemInfoPopup.UnequipExtensionBag", [&] { GameService::UnequipExtensionBag(item->index); });
      return;
    case DiscardAction:
      Discard();
      return;
    case MarketBuyAction:
      BuyMarketListing(false);
      return;
    case BackupAction:
      EquipToBackupSet();
      return;
    case UnequipBackupAction:
      Logged("ItemInfoPopup.UnequipBackupSetItem",
             [&] { GameService::UnequipBackupSetItem(TemplateTypeOf(*item)); });
      return;
    case AppraiseAction:
      Logged("ItemInfoPopup.AppraiseItem", [&] { GameService::AppraiseItem(item->index); });
      return;
    case AdvertiseAction:
      BuyMarketListing(true);
      return;
    case ListingBuyAction:
      // Without a listing no question is asked. The price is written into the question, and the
      // purchase waits for ListingBuyYes.
      if (marketListing) {
        Ask(Caption::confirmBuyItemPricePrefix + Utils::NumberFormat(marketListing->price) +
                Caption::questionSuffix,
            Caption::notification, ListingBuyYes, AnswerNo);
      }
      return;
    case ShortcutAction:
      BindShortcut();
      return;
    case DistributeAction:
      DistributeClanItem();
      return;
    case UseMultipleAction:
      OpenQuantityWindow<UseItemQuantityWindow>(LiveParent(), item);
      return;
    case DefaultOptionAction:
      SetCombineMainItem();
      return;
    case ShadowCloneAction:
      Silent([] { GameService::SummonShadowClone(); });
      return;
    case UnlockLimitAction:
      ShowCloneLimitQuestion();
      return;
    case ExchangeBookAction:
      ShowCombatBookMenu();
      return;
    case SusanoAction:
      Silent([&] { GameScreen::SendToggleSusanoOrSummon(TemplateTypeOf(*item)); });
      return;
    case DiscipleUseAction:
    case DiscipleTakeOffAction: {
      // Both disciple rows need the entity id of the deTu; without a disciple the click has closed
      // the popup and nothing more happens.
      const auto& disciple = Character::GetInstance()->deTu;
      if (!disciple) return;
      const int32_t discipleId = disciple->idEntity;
      if (id == DiscipleUseAction) {
        Logged("ItemInfoPopup.EquipDiscipleItem",
               [&] { GameService::EquipDiscipleItem(discipleId, item->index); });
      } else {
        Logged("ItemInfoPopup.UnequipDiscipleItem",
               [&] { GameService::UnequipDiscipleItem(discipleId, item->index); });
      }
      return;
    }
    case GhepDoChooseAction:
    case GhepDoTakeOutAction:
    case DoiDoChooseAction:
    case DoiDoTakeOutAction:
      // The first flag separates choosing from taking out, the second picks the window. Id 175
      // gives false and false, a LayRa on the GhepDoWindow; id 177 gives true and true, a Chon on
      // the DoiDoWindow.
      ChooseOrTakeOutSlotItem(id == GhepDoChooseAction || id == DoiDoChooseAction,
                              id == DoiDoChooseAction || id == DoiDoTakeOutAction);
      return;
    case PetUnequipAction:
      Logged("ItemInfoPopup.UnequipPetItem", [&] { GameService::UnequipPetItem(item->index); });
      return;
    default:
      return;
  }
}

void ItemInfoPopup::ClosePopup() {
  // RemoveControl may release the owner's reference to this popup, and quickActionPopup is read
  // after it, so one reference is held across the call.
  const auto self = weak_from_this().lock();
  // After a question the window below may be gone; LiveParent then gives null and the removal is
  // skipped.
  if (UiContainer* owner = LiveParent()) owner->RemoveControl(this);
  if (quickActionPopup != nullptr) quickActionPopup->Close();
}

// Last stop before the drop request. With auto-pickup on it warns that dropping turns that setting
// off, otherwise it sends at once.
void ItemInfoPopup::DiscardItem() {
  if (SettingsTab::GetInstance()->IsAutoPickupEnabled()) {
    Ask(Caption::confirmDiscardDisablesAutoPickup, AutoPickupYes, AnswerNo);
  } else {
    SendDiscardItem();
  }
}

void ItemInfoPopup::SendDiscardItem() {
  try {
    // A drop that never leaves the client must not switch auto-pickup off.
    if (!Session::GetInstance().IsConnected()) {
      Utils::Println("ItemInfoPopup.SendDiscardItem: not connected, the item stays");
      return;
    }
    GameService::DropItem(item->index);
    // Reached only when DropItem has returned without throwing, so a request that fails on the way
    // leaves auto-pickup as it was.
    SettingsTab::GetInstance()->SetAutoPickupEnabled(false);
  } catch (const std::exception& error) {
    Utils::Println(error, "ItemInfoPopup.SendDiscardItem");
  }
}

void ItemInfoPopup::SendEquipToBackupSet() {
  // Reached directly for items that need no warning, and through BackupYes after the lock
  // question.
  Logged("ItemInfoPopup.SendEquipToBackupSet", [&] { GameService::EquipBackupSetItem(item->index); });
}

// ---- Questions -----------------------------------------------------------------------

void ItemInfoPopup::RememberAskedParent() {
  // The flag tells "never asked" from "asked, and the parent has since gone", because an empty
  // weak pointer looks expired in both cases.
  hasAsked = true;
  askedParent = parent != nullptr ? parent->weak_from_this() : std::weak_ptr<UiComponent>();
}

void ItemInfoPopup::Ask(const std::u16string& text, int32_t yesId) {
  // The parent is remembered before the dialog appears, since from then on the player may close
  // the window below. The other overloads keep the same order.
  RememberAskedParent();
  // Passing this makes the popup the receiver of the answer, which comes back through OnClick
  // under yesId. Without a screen no question appears and the action is not carried out.
  if (auto* screen = CurrentScreen()) screen->ShowConfirmDialog(text, yesId, this);
}

// Adds an id for the refusal, for questions whose "no" is told apart in OnClick.
void ItemInfoPopup::Ask(const std::u16string& text, int32_t yesId, int32_t noId) {
  RememberAskedParent();
  if (auto* screen = CurrentScreen()) screen->ShowConfirmDialog(text, yesId, noId, this);
}

void ItemInfoPopup::Ask(const std::u16string& text, const std::u16string& title, int32_t yesId,
                        int32_t noId) {
  RememberAskedParent();
  if (auto* screen = CurrentScreen()) screen->ShowConfirmDialog(text, title, yesId, noId, this);
}

// The way rows reach the window under the popup. Until a question has been asked the plain pointer
// is used; afterwards the weak reference decides whether it may still be followed.
UiContainer* ItemInfoPopup::LiveParent() const {
  if (hasAsked && askedParent.expired()) return nullptr;
  return parent;
}

// Guards the answers that act on a cell index: between question and answer the cell may have been
// emptied or refilled, and the request would then hit a different item.
bool ItemInfoPopup::IsStillAsked() const {
  if (!item) return false;
  const auto* cells = Character::GetInstance()->GetItemArray(item->containerType);
  // A missing container or an index outside it counts as a changed cell, and the answer is
  // dropped.
  if (cells != nullptr && item->index >= 0 && item->index < static_cast<int32_t>(cells->size())) {
    const auto& there = (*cells)[static_cast<size_t>(item->index)];
    // The same object passes, and so does a new object with equal id, lock state and amount. If
    // the question was about a stack of 5 and 4 are left, the answer is dropped.
    if (there == item || (there && there->id == item->id && there->isLock == item->isLock &&
                          there->GetAmount() == item->GetAmount()))
      return true;
  }
  Utils::Println("ItemInfoPopup: the item asked about is no longer in its cell " +
                 std::to_string(item->index) + "; the answer is dropped");
  return false;
}

// ---- Rows ------------------------------------------------------------------------------

void ItemInfoPopup::Use() {
  // The order decides which question appears: the once-per-day item is asked about first, then
  // unlocked equipment, which using would lock. Locked equipment and other items are sent without
  // a question.
  if (item->id == OncePerDayItemId) {
    Ask(Caption::oncePerDayConfirmUse, UseYes);
  } else if (item->IsTypeTrangBi() && !item->isLock) {
    Ask(Caption::confirmUseEquipmentWillLock, UseYes);
  } else {
    GameScreen::SendUseItem(*item);
  }
}

void ItemInfoPopup::Sell() {
  // Refuses weapons, accessories and clothing with a level above 0. At level 0, or for other kinds
  // of item, the normal sell question follows.
  if (item->level > 0 && (item->IsWeapon() || item->IsAccessory() || item->IsClothing())) {
    Toast(Caption::cannotSellEnhancedEquipment, ItemInfoPopup::Red);
  } else {
    Ask(Caption::confirmSellItem, SellYes);
  }
}

void ItemInfoPopup::Discard() {
  // Items that are not on the list go straight to DiscardItem, which may still ask about
  // auto-pickup. Listed ones can therefore meet two questions in a row.
  if (!IsAskedDiscard(item->id)) {
    DiscardItem();
    return;
  }
  // The template is needed for the name in the question; if it is missing, nothing is asked and
  // the item stays.
  const ItemTemplate* templ = TemplateAt(item->id, "ItemInfoPopup.Discard");
  if (templ == nullptr) return;
  Ask(Caption::confirmDiscardPrefix + templ->name + Caption::questionSuffix, DiscardYes);
}

void ItemInfoPopup::EquipToBackupSet() {
  // Equipping to the backup set locks an unlocked piece, so the player confirms first; for a piece
  // already locked there is nothing left to warn about.
  if (item->IsTypeTrangBi() && !item->isLock) {
    Ask(Caption::confirmBackupEquipmentWillLock, BackupYes);
  } else {
    SendEquipToBackupSet();
  }
}

void ItemInfoPopup::BindShortcut() {
  try {
    const ItemTemplate* templ = TemplateAt(item->id, "ItemInfoPopup.BindShortcut");
    if (templ == nullptr) return;
    // The live screen is optional here: without one the binding is still written to the cache
    // below.
    const auto game = GameScreen::GetInstanceOrNull();
    if (game) {
      // AddBagTabButtons compares against this id, so the next popup for the same item no longer
      // offers the shortcut button.
      game->shortcutItemId = item->id;
      if (game->shortcutItemButton) game->shortcutItemButton->SetHidden(false);
      game->ShowMessage(templ->name + Caption::boundToShortcutSuffix, ItemInfoPopup::White);
    }
    // The template id is stored, not the cell index, so the binding does not depend on where the
    // item lies in the bag.
    CacheStore::WriteInt(GameScreen::ShortcutItemCacheKey, item->id);
  } catch (const std::exception& error) {
    Utils::Println(error, "ItemInfoPopup.BindShortcut");
  }
}

void ItemInfoPopup::ShowCombatBookMenu() {
  UiContainer* owner = LiveParent();
  if (owner == nullptr) return;
  // The order is significant: an entry's position becomes its option value, so combatBook20 at
  // index 3 is sent as 30003. Inserting a book in the middle would shift those after it.
  const std::array<const std::u16string*, 8> books{&Caption::advancedCombatBook, &Caption::superCombatBook,
                                                   &Caption::dragonCombatBook,   &Caption::combatBook20,
                                                   &Caption::combatBook21,       &Caption::combatBook22,
                                                   &Caption::combatBook23,       &Caption::combatBook24};
  std::vector<int32_t> values;
  std::vector<std::u16string> labels;
  for (size_t i = 0; i < books.size(); ++i) {
    values.push_back(FirstCombatBookOption + static_cast<int32_t>(i));
    labels.push_back(*books[i]);
  }
  // The item's cell index travels with the options, tying the chosen value to this book.
  auto options = std::make_shared<OptionList>(item->index, std::move(values), std::move(labels));
  auto menu = SizedEntity::ShowPopupMenu(owner, cx, cy, options);
  // The bag tab window takes the menu through its own setter; other owners get it in the plain
  // popup member.
  if (auto* bagWindow = dynamic_cast<BagTabWindow*>(owner)) {
    bagWindow->SetPopup(menu);
  } else {
    owner->popup = menu;
  }
}

void ItemInfoPopup::ShowCloneLimitQuestion() {
  const int32_t level = Character::GetInstance()->phanThanSkillMaxLevel;
  // Levels below the base cost nothing rather than a negative sum.
  const int64_t gold =
      std::max<int64_t>(0, static_cast<int64_t>(level) * CloneLimitGoldPerLevel - CloneLimitGoldBase);
  // The amount is filled into the caption's text. Both ids are given because OnClick closes the
  // popup on either answer.
  Ask(Utils::ReplaceAll(Caption::confirmUnlockCloneLimit, Utils::NumberFormat(gold)), UnlockLimitYes,
      UnlockLimitNo);
}

void ItemInfoPopup::OpenBuyWindow() {
  UiContainer* owner = LiveParent();
  // The shop id comes from the kind of window under the popup. Under another parent, or none, the
  // method returns and no window opens.
  int8_t shopId = 0;
  if (const auto* shop = dynamic_cast<const ShopWindow*>(owner)) {
    shopId = shop->shopType;
  } else if (const auto* goldShop = dynamic_cast<const GoldShopWindow*>(owner)) {
    shopId = goldShop->ShopId();
  } else {
    return;
  }
  OpenOn(owner, std::make_shared<BuyItemWindow>(ScreenOf(owner), item, shopId));
}

// Serves two buttons: with advertise true it promotes the selected listing, otherwise it buys it.
// Both work on the market window's own selection, not on this popup's item.
void ItemInfoPopup::BuyMarketListing(bool advertise) {
  auto* market = dynamic_cast<MarketWindow*>(LiveParent());
  if (market == nullptr) {
    Utils::Println("ItemInfoPopup: the market's buttons need the market window under the popup");
    return;
  }
  if (advertise) {
    // The argument is true when the character has no free market ad.
    market->AdvertiseSelected(!Character::GetInstance()->hasFreeMarketAd);
    return;
  }
  const int32_t index = market->selectedListingIndex;
  // The selection may be negative or lie past the end of the list; both are logged and nothing is
  // bought.
  if (index < 0 || index >= static_cast<int32_t>(market->listings.size())) {
    Utils::Println("ItemInfoPopup: no market listing at " + std::to_string(index));
    return;
  }
  market->SendBuy(true, market->listings[static_cast<size_t>(index)]);
}

void ItemInfoPopup::DistributeClanItem() {
  const auto* clan = dynamic_cast<const ClanWindow*>(LiveParent());
  if (clan == nullptr) return;
  // The elements are compared with the popup's item pointer, so an equal item held in another
  // object is not found.
  const auto found = std::find(clan->clanItems.begin(), clan->clanItems.end(), item);
  if (found == clan->clanItems.end()) {
    Utils::Println("ItemInfoPopup: the item is not among the clan's items");
    return;
  }
  // The request takes the position in clanItems, which need not be the same as item->index.
  const auto index = static_cast<int32_t>(found - clan->clanItems.begin());
  Silent([index] { GameService::DistributeClanItem(index); });
}

void ItemInfoPopup::SetCombineMainItem() {
  UiContainer* owner = LiveParent();
  // Two kinds of window accept a main item; under another parent the click has no effect beyond
  // closing the popup.
  if (auto* combine = dynamic_cast<CombineWindow*>(owner)) {
    combine->SetMainItem(item);
  } else if (auto* refine = dynamic_cast<TinhLuyenWindow*>(owner)) {
    refine->SetMainItem(item);
  }
}

void ItemInfoPopup::ChooseOrTakeOutSlotItem(bool choose, bool exchange) {
  UiContainer* owner = LiveParent();
  // Both windows are handled through their common base, so choosing and taking out is written
  // once. A parent of the wrong kind leaves this null and ends the method.
  ServerPreviewWindow* window = nullptr;
  if (exchange) {
    window = dynamic_cast<DoiDoWindow*>(owner);
  } else {
    window = dynamic_cast<GhepDoWindow*>(owner);
  }
  if (window == nullptr) return;
  if (choose) {
    window->Chon(item);
  } else {
    window->LayRa(item);
  }
}

void ItemInfoPopup::Move(MoveMethod move) {
  // A throw from a move method is logged and stops here; the popup has already been closed by
  // OnClick.
  try {
    (this->*move)();
  } catch (const std::exception& error) {
    Utils::Println(error, "ItemInfoPopup.Move");
  }
}

}  // namespace Nuvero::Game
