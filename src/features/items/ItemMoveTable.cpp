// The moves of the item detail popup into and out of the feature windows' slots, as one table:
// by action id, the popup method that runs the move, the window, the steps (each a rule on a
// slot field, for the items it applies to) and the message of a full slot array.
#include <array>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/social/MailboxWindow.h"
#include "game/GameScreen.h"
#include "ui/MainScreen.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game::ItemMoves {

using Localization::Caption;

namespace {

// The literal is above INT32_MAX, so it is written unsigned and cast; the value wraps to -65536
// with the same bits.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
// The one item id that move 112 sends to slot 2 of the enhance array instead of to the stone
// slots.
constexpr int32_t SpecialStoneId = 162;
// Material limit of ChooseMaterial while no GameScreen exists to give its own.
constexpr int32_t DefaultMaxMaterials = 17;

using WindowSlots = Slots (*)(UiContainer&);
// A step's item test, or a hook run before or after it.
using ItemTest = bool (*)(UiContainer&, const Item&);
using Hook = void (*)(UiContainer&, const Item&);

// Moves that are not one rule on one slot field.
enum class Special : uint8_t {
  // Execute goes straight to the steps.
  None,
  // The stone slots' stack merge.
  StackMerge,
  // The result item unselected, else Bag, merging.
  ResultOrBagMerging,
  // The slot of a scroll of the same template, else First free.
  SameTemplateOrFirstFree,
  // The single slot's item back to the bag, whichever item the popup shows.
  SlotToBag,
  // The combine windows' material choice and take-out.
  MaterialChoice,
  // Both material moves bypass the steps: the window's type is found at run time by
  // MaterialWindow.
  MaterialTakeOut,
};

// What RunMove does with a std::exception thrown by the move: Log prints it, Drop swallows it
// silently, PassOn lets it reach the caller. After Log and Drop the move still counts as run, so
// RunMove returns true.
enum class OnFailure : uint8_t { Log, Drop, PassOn };

// One try at placing or finding the item in one slot field. A take-out reads only the rule and the
// slots; the test, the slot index and both hooks count for a choose alone.
struct Step {
  // Null: any item.
  ItemTest when = nullptr;
  // The first step's rule also sets the direction of the whole move: Home, HomeStacking, Bag and
  // BagMerging make it a take-out, any other rule a choose.
  Rule rule = Rule::FirstFree;
  // Null: no step.
  WindowSlots slots = nullptr;
  // Index handed to Choose together with the rule, for example 2 for the talisman of move 116.
  size_t slot = 0;
  // Runs before the source array and the slots are looked up, so it may still change both.
  Hook before = nullptr;
  // Runs only when the outcome is Moved; a full or otherwise refused choose skips it.
  Hook after = nullptr;
};

// One row of the table. The defaults suit a plain take-out, so such a row can end after its steps;
// a row that needs a later field must spell out the ones before it, as the initialisers are
// positional.
struct Move {
  // Only the action id is used to run the move; MoveTable hands the whole entry to callers.
  MoveEntry entry;
  // A choose runs the first step whose test holds; a take-out runs the steps in order until one
  // finds the item.
  std::array<Step, 3> steps;
  // A pointer to the caption, read when the message is shown, so the text is the one current at
  // that time. Null: a full array gives no message.
  const std::u16string* fullMessage = nullptr;
  OnFailure onFailure = OnFailure::PassOn;
  // Some specials replace the steps entirely, others handle one case first and then fall back on
  // the steps.
  Special special = Special::None;
};

// Turns a member pointer into a plain function that fits Step::slots, one instantiation for each
// window type and field. The table can thus name fields of unrelated window classes without
// knowing a window object.
template <class TWindow, auto Field>
Slots SlotArray(UiContainer& window) {
  // A reference cast throws std::bad_cast when the open window is of another type. That is how a
  // move on the wrong window fails, and the row's onFailure decides what becomes of it.
  return dynamic_cast<TWindow&>(window).*Field;
}

// Same as SlotArray for a window that holds one item in a plain field: the field is presented as a
// run of length 1, so index 0 is the only valid slot.
template <class TWindow, auto Field>
Slots SingleSlot(UiContainer& window) {
  return Slots(&(dynamic_cast<TWindow&>(window).*Field), 1);
}

// ---- Item tests ------------------------------------------------------------------------------

int32_t TemplateType(const Item& item) {
  // An item without a template yields -1 instead of a null dereference.
  const auto templ = item.GetItemTemplate();
  return templ ? templ->type : -1;
}

bool IsSpecialStone(UiContainer&, const Item& item) {
  return item.id == SpecialStoneId;
}

bool IsEquipment(UiContainer&, const Item& item) {
  return item.IsTypeTrangBi();
}

// The exact opposite of IsEquipment. In move 112 it comes after the special stone test, so it sees
// the remaining non-equipment, and the last step is left with equipment alone.
bool IsNotEquipment(UiContainer&, const Item& item) {
  return !item.IsTypeTrangBi();
}

// Splits the inlay window's items in two: what passes goes to equipment slot 0, and whatever fails
// is treated as a gem.
bool IsMainEquipment(UiContainer&, const Item& item) {
  return item.IsMainEquipment();
}

// Has to be tested before IsEnhanced in move 116, or a talisman with a level of 1 or more would
// land in slot 0 instead of slot 2.
bool IsTransferTalisman(UiContainer&, const Item& item) {
  return TemplateType(item) == Item::TypeTransferTalisman;
}

// Splits the transfer pair: level 1 and up goes to slot 0, while level 0 falls through to the
// untested step for slot 1.
bool IsEnhanced(UiContainer&, const Item& item) {
  return item.level >= 1;
}

bool IsTag(UiContainer&, const Item& item) {
  return TemplateType(item) == Item::TypeBuaNo;
}

// The refine material goes to slot 2 without a preview request; any other item goes to slot 0 and
// asks for one.
bool IsRefineMaterial(UiContainer&, const Item& item) {
  return item.id == LegacyTinhLuyenWindow::RefineMaterialId;
}

// Looks at the window's function, not at the item. Functions 68 to 71, both ends included, use
// slot 0 alone and replace its item; with 67 or 72 the item goes to the first free slot.
bool ChangesElement(UiContainer& window, const Item&) {
  const int8_t function = dynamic_cast<EquipExchangeWindow&>(window).functionId;
  return function >= 68 && function <= 71;
}

// ---- Hooks -----------------------------------------------------------------------------------

// A gem of another kind than the placed ones sends those back first.
void ReturnGemsOfOtherKind(UiContainer& window, const Item& item) {
  auto& inlay = dynamic_cast<KhamNgocWindow&>(window);
  for (const auto& gem : inlay.gemItems) {
    if (gem && gem->id != item.id) {
      // One gem of another kind is enough to call for the return, and the loop ends at once
      // because that call may change the array being walked. Gems of the same id stay, so the new
      // one joins them.
      inlay.ReturnGemsToBag();
      return;
    }
  }
}

void RefreshGemFilter(UiContainer& window, const Item&) {
  dynamic_cast<TachNgocKhamWindow&>(window).RefreshGemFilter();
}

// Cast to the shared base, so one row serves each split window derived from it.
void RequestSplitPreview(UiContainer& window, const Item&) {
  dynamic_cast<GearSplitWindowBase&>(window).RequestSplitPreview();
}

void RequestRefinePreview(UiContainer& window, const Item&) {
  dynamic_cast<LegacyTinhLuyenWindow&>(window).RequestRefinePreview();
}

// The market ends on its tab 0 with its own market tab bar on the player's listings.
void ShowOwnListings(UiContainer& window, const Item&) {
  // The order matters: the list is bound while tab 0 and the inner tab 1 are selected. Then the
  // outer tabs go to the last one and back to 0, with the inner tab set again in between. A market
  // without an inner bar skips only those two calls.
  auto& market = dynamic_cast<MarketWindow&>(window);
  market.SelectTab(0);
  if (market.marketTabs) market.marketTabs->SelectTab(1);
  market.BindCurrentList();
  market.SelectTab(market.GetLastTabIndex());
  if (market.marketTabs) market.marketTabs->SelectTab(1);
  market.SelectTab(0);
}

// ---- The table -------------------------------------------------------------------------------

template <class TWindow>
constexpr std::array<Step, 3> UpgradeChoose() {
  // Equipment replaces what is in slot 0, the default index; anything else counts as a gem and
  // takes the first free gem slot. The third step stays empty, and its null slots end the loop in
  // Execute.
  return {Step{IsEquipment, Rule::Replace, SlotArray<TWindow, &TWindow::upgradeItems>},
          Step{nullptr, Rule::FirstFree, SlotArray<TWindow, &TWindow::gemItems>}};
}

template <class TWindow>
constexpr std::array<Step, 3> UpgradeTakeOut() {
  // The equipment array is searched first. Only if the item is not there are the gem slots tried,
  // so each array can send its items back by its own rule.
  return {Step{nullptr, Rule::Home, SlotArray<TWindow, &TWindow::upgradeItems>},
          Step{nullptr, Rule::Bag, SlotArray<TWindow, &TWindow::gemItems>}};
}

// Built on the first call and kept until the program ends, so pointers from FindMove stay valid. A
// new row means raising the 48 here and in the definition below: too many rows fail to compile,
// while too few leave default rows at the end.
const std::array<Move, 48>& Moves() {
  // In a choose the order of steps is part of the rule, since the first passing test wins. Move
  // 112 with item 162 puts one unit into enhance slot 2; another stone fails the first test,
  // passes IsNotEquipment and goes one unit to a free stone slot; a weapon fails both and replaces
  // enhance slot 0. A step with a null test accepts everything, so it must come last. Rows 150 and
  // 151 have no slots; their Special does the work, and the Home step of 151 is not reached.
  static const std::array<Move, 48> moves = {{
      {{110, "ChooseGhepDaItem", "GhepDaWindow"},
       {Step{nullptr, Rule::FirstFree, SlotArray<GhepDaWindow, &GhepDaWindow::stoneItems>}},
       &Caption::stoneSlotsFull,
       OnFailure::Log,
       Special::StackMerge},
      {{111, "TakeOutGhepDaItem", "GhepDaWindow"},
       {Step{nullptr, Rule::BagMerging, SlotArray<GhepDaWindow, &GhepDaWindow::stoneItems>}},
       nullptr,
       OnFailure::PassOn,
       Special::ResultOrBagMerging},
      {{112, "ChooseEnhanceItem", "CuongHoaWindow"},
       {Step{IsSpecialStone, Rule::OneUnitFixedSlot, SlotArray<CuongHoaWindow, &CuongHoaWindow::enhanceItems>,
             2},
        Step{IsNotEquipment, Rule::OneUnitFirstFree, SlotArray<CuongHoaWindow, &CuongHoaWindow::stoneItems>},
        Step{nullptr, Rule::Replace, SlotArray<CuongHoaWindow, &CuongHoaWindow::enhanceItems>, 0}},
       &Caption::stoneSlotsFull,
       OnFailure::Log},
      {{113, "TakeOutEnhanceItem", "CuongHoaWindow"},
       {Step{nullptr, Rule::HomeStacking, SlotArray<CuongHoaWindow, &CuongHoaWindow::enhanceItems>},
        Step{nullptr, Rule::BagMerging, SlotArray<CuongHoaWindow, &CuongHoaWindow::stoneItems>}}},
      {{114, "", "TachCuongHoaWindow"},
       {Step{nullptr, Rule::Replace, SlotArray<TachCuongHoaWindow, &TachCuongHoaWindow::equipItems>, 0}},
       nullptr,
       OnFailure::Log},
      {{115, "TakeOutSplitEnhanceItem", "TachCuongHoaWindow"},
       {Step{nullptr, Rule::Home, SlotArray<TachCuongHoaWindow, &TachCuongHoaWindow::equipItems>}}},
      {{116, "", "DichChuyenTrangBiWindow"},
       {Step{IsTransferTalisman, Rule::OneUnitFixedSlot,
             SlotArray<DichChuyenTrangBiWindow, &DichChuyenTrangBiWindow::transferItems>, 2},
        Step{IsEnhanced, Rule::Replace,
             SlotArray<DichChuyenTrangBiWindow, &DichChuyenTrangBiWindow::transferItems>, 0},
        Step{nullptr, Rule::Replace,
             SlotArray<DichChuyenTrangBiWindow, &DichChuyenTrangBiWindow::transferItems>, 1}},
       nullptr,
       OnFailure::Log},
      {{117, "TakeOutTransferItem", "DichChuyenTrangBiWindow"},
       {Step{nullptr, Rule::HomeStacking,
             SlotArray<DichChuyenTrangBiWindow, &DichChuyenTrangBiWindow::transferItems>}}},
      {{118, "ChooseTagUpgradeItem", "NangCapBuaNoWindow"},
       {Step{IsTag, Rule::Replace, SlotArray<NangCapBuaNoWindow, &NangCapBuaNoWindow::tagItems>, 0},
        Step{nullptr, Rule::FirstFree, SlotArray<NangCapBuaNoWindow, &NangCapBuaNoWindow::crystalItems>}},
       &Caption::crystalSlotsFull,
       OnFailure::Log},
      {{119, "TakeOutTagUpgradeItem", "NangCapBuaNoWindow"},
       {Step{nullptr, Rule::Home, SlotArray<NangCapBuaNoWindow, &NangCapBuaNoWindow::tagItems>},
        Step{nullptr, Rule::Bag, SlotArray<NangCapBuaNoWindow, &NangCapBuaNoWindow::crystalItems>}}},
      {{120, "", "MarketWindow"},
       {Step{nullptr, Rule::ReplaceToBag, SingleSlot<MarketWindow, &MarketWindow::sellItem>, 0, nullptr,
             ShowOwnListings}},
       nullptr,
       OnFailure::Log},
      {{121, "", "MarketWindow"},
       {Step{nullptr, Rule::Bag, SingleSlot<MarketWindow, &MarketWindow::sellItem>}},
       nullptr,
       OnFailure::Log,
       Special::SlotToBag},
      {{123, "", "MailboxWindow"},
       {Step{nullptr, Rule::ReplaceToBag, SingleSlot<SendMailWindow, &SendMailWindow::attachedItem>, 0}},
       nullptr,
       OnFailure::Log},
      {{124, "", "MailboxWindow"},
       {Step{nullptr, Rule::Bag, SingleSlot<SendMailWindow, &SendMailWindow::attachedItem>}},
       nullptr,
       OnFailure::Log,
       Special::SlotToBag},
      {{125, "ChooseTradeItem", "TradeWindow"},
       {Step{nullptr, Rule::FirstFree, SlotArray<TradeWindow, &TradeWindow::myOfferItems>}},
       &Caption::tradeSlotsFull,
       OnFailure::Log},
      {{126, "TakeOutTradeItem", "TradeWindow"},
       {Step{nullptr, Rule::Bag, SlotArray<TradeWindow, &TradeWindow::myOfferItems>}}},
      {{129, "ChooseDeliverItem", "DeliverItemsWindow"},
       {Step{nullptr, Rule::FirstFree, SlotArray<DeliverItemsWindow, &DeliverItemsWindow::deliverItems>}},
       &Caption::itemSlotsFull,
       OnFailure::Log},
      {{130, "TakeOutDeliverItem", "DeliverItemsWindow"},
       {Step{nullptr, Rule::Bag, SlotArray<DeliverItemsWindow, &DeliverItemsWindow::deliverItems>}},
       nullptr,
       OnFailure::Log},
      {{135, "ChooseGearExchangeItem", "EquipExchangeWindow"},
       {Step{ChangesElement, Rule::Replace,
             SlotArray<EquipExchangeWindow, &EquipExchangeWindow::exchangeItems>, 0},
        Step{nullptr, Rule::FirstFree, SlotArray<EquipExchangeWindow, &EquipExchangeWindow::exchangeItems>}},
       &Caption::itemSlotsFull,
       OnFailure::Log},
      {{136, "TakeOutGearExchangeItem", "EquipExchangeWindow"},
       {Step{nullptr, Rule::Home, SlotArray<EquipExchangeWindow, &EquipExchangeWindow::exchangeItems>}},
       nullptr,
       OnFailure::Log},
      {{138, "ChooseBiKipForgeItem", "LuyenBiKipWindow"},
       {Step{nullptr, Rule::FirstFree, SlotArray<LuyenBiKipWindow, &LuyenBiKipWindow::scrollItems>}},
       &Caption::scrollSlotsFull,
       OnFailure::Drop,
       Special::SameTemplateOrFirstFree},
      {{139, "TakeOutBiKipForgeItem", "LuyenBiKipWindow"},
       {Step{nullptr, Rule::Home, SlotArray<LuyenBiKipWindow, &LuyenBiKipWindow::scrollItems>}}},
      {{141, "ChooseBiKipFragment", "DoiBiKipWindow"},
       {Step{nullptr, Rule::FirstFree, SlotArray<DoiBiKipWindow, &DoiBiKipWindow::fragmentItems>}},
       &Caption::itemSlotsFull,
       OnFailure::Log},
      {{142, "TakeOutBiKipFragment", "DoiBiKipWindow"},
       {Step{nullptr, Rule::Bag, SlotArray<DoiBiKipWindow, &DoiBiKipWindow::fragmentItems>}},
       nullptr,
       OnFailure::Log},
      {{143, "ChooseSageItem", "HienNhanUpgradeWindow"},
       UpgradeChoose<HienNhanUpgradeWindow>(),
       &Caption::gemSlotsFull,
       OnFailure::Log},
      {{144, "TakeOutSageItem", "HienNhanUpgradeWindow"}, UpgradeTakeOut<HienNhanUpgradeWindow>()},
      {{145, "ChooseGemInlayItem", "KhamNgocWindow"},
       {Step{IsMainEquipment, Rule::Replace, SlotArray<KhamNgocWindow, &KhamNgocWindow::equipItems>, 0},
        Step{nullptr, Rule::FirstFree, SlotArray<KhamNgocWindow, &KhamNgocWindow::gemItems>, 0,
             ReturnGemsOfOtherKind}},
       &Caption::stoneSlotsFull},
      {{146, "TakeOutGemInlayItem", "KhamNgocWindow"},
       {Step{nullptr, Rule::Home, SlotArray<KhamNgocWindow, &KhamNgocWindow::equipItems>},
        Step{nullptr, Rule::Bag, SlotArray<KhamNgocWindow, &KhamNgocWindow::gemItems>}}},
      {{147, "", "TachNgocKhamWindow"},
       {Step{nullptr, Rule::Replace, SlotArray<TachNgocKhamWindow, &TachNgocKhamWindow::equipItems>, 0,
             nullptr, RefreshGemFilter}},
       nullptr,
       OnFailure::Log},
      {{148, "TakeOutGemRemovalItem", "TachNgocKhamWindow"},
       {Step{nullptr, Rule::Home, SlotArray<TachNgocKhamWindow, &TachNgocKhamWindow::equipItems>}}},
      {{150, "ChooseCombineMaterial", "combine windows"},
       {},
       nullptr,
       OnFailure::PassOn,
       Special::MaterialChoice},
      {{151, "TakeOutCombineMaterial", "combine windows"},
       {Step{nullptr, Rule::Home}},
       nullptr,
       OnFailure::PassOn,
       Special::MaterialTakeOut},
      {{153, "", "split windows"},
       {Step{nullptr, Rule::Replace, SlotArray<GearSplitWindowBase, &GearSplitWindowBase::sourceItems>, 0, nullptr,
             RequestSplitPreview}},
       nullptr,
       OnFailure::Log},
      {{154, "TakeOutCostumeSplitItem", "split windows"},
       {Step{nullptr, Rule::Home, SlotArray<GearSplitWindowBase, &GearSplitWindowBase::sourceItems>}}},
      {{155, "ChoosePill", "PillTransferWindow"},
       {Step{nullptr, Rule::FirstFree, SlotArray<PillTransferWindow, &PillTransferWindow::pillItems>}},
       &Caption::itemSlotsFull,
       OnFailure::Log},
      {{156, "TakeOutPill", "PillTransferWindow"},
       {Step{nullptr, Rule::Bag, SlotArray<PillTransferWindow, &PillTransferWindow::pillItems>}},
       nullptr,
       OnFailure::Log},
      {{157, "ChooseSharinganItem", "SharinganUpgradeWindow"},
       UpgradeChoose<SharinganUpgradeWindow>(),
       &Caption::gemSlotsFull,
       OnFailure::Log},
      {{158, "TakeOutSharinganItem", "SharinganUpgradeWindow"}, UpgradeTakeOut<SharinganUpgradeWindow>()},
      {{159, "ChooseByakuganItem", "ByakuganUpgradeWindow"},
       UpgradeChoose<ByakuganUpgradeWindow>(),
       &Caption::gemSlotsFull,
       OnFailure::Log},
      {{160, "TakeOutByakuganItem", "ByakuganUpgradeWindow"}, UpgradeTakeOut<ByakuganUpgradeWindow>()},
      {{161, "ChooseRinneganItem", "RinneganUpgradeWindow"},
       UpgradeChoose<RinneganUpgradeWindow>(),
       &Caption::gemSlotsFull,
       OnFailure::Log},
      {{162, "TakeOutRinneganItem", "RinneganUpgradeWindow"}, UpgradeTakeOut<RinneganUpgradeWindow>()},
      {{163, "", "DoiBuaNoWindow"},
       {Step{nullptr, Rule::Replace, SlotArray<DoiBuaNoWindow, &DoiBuaNoWindow::tagItems>, 0}},
       nullptr,
       OnFailure::Log},
      {{164, "TakeOutTagExchangeItem", "DoiBuaNoWindow"},
       {Step{nullptr, Rule::Home, SlotArray<DoiBuaNoWindow, &DoiBuaNoWindow::tagItems>}},
       nullptr,
       OnFailure::Log},
      {{165, "", "LegacyTinhLuyenWindow"},
       {Step{IsRefineMaterial, Rule::Replace,
             SlotArray<LegacyTinhLuyenWindow, &LegacyTinhLuyenWindow::refineItems>, 2},
        Step{nullptr, Rule::Replace, SlotArray<LegacyTinhLuyenWindow, &LegacyTinhLuyenWindow::refineItems>, 0,
             nullptr, RequestRefinePreview}},
       nullptr,
       OnFailure::Log},
      {{166, "TakeOutRefineItem", "LegacyTinhLuyenWindow"},
       {Step{nullptr, Rule::Home, SlotArray<LegacyTinhLuyenWindow, &LegacyTinhLuyenWindow::refineItems>}}},
      {{171, "ChooseLucDaoItem", "LucDaoUpgradeWindow"},
       UpgradeChoose<LucDaoUpgradeWindow>(),
       &Caption::gemSlotsFull,
       OnFailure::Log},
      {{172, "TakeOutLucDaoItem", "LucDaoUpgradeWindow"}, UpgradeTakeOut<LucDaoUpgradeWindow>()},
  }};
  return moves;
}

// A linear search by id, as the ids have gaps: 122 and 140, for example, have no row and give
// null, which RunMove reports as false.
const Move* FindMove(int32_t actionId) {
  for (const auto& move : Moves()) {
    if (move.entry.actionId == actionId) return &move;
  }
  return nullptr;
}

void ShowRed(const std::u16string& text) {
  // Without a current screen the message is dropped.
  if (const auto& screen = DataCenter::GetInstance().currentScreen) screen->ShowMessage(text, Red);
}

// The array a choose takes the item from.
ItemArray& SourceOf(UiContainer& window, Item& item) {
  // These two windows choose the array by the item, so they are asked before the bag is assumed.
  // The result is a reference because the rule works on the live array, not on a copy.
  if (auto* equip = dynamic_cast<EquipBagTabWindow*>(&window)) return equip->GetActiveItemArray(item);
  if (auto* refine = dynamic_cast<TinhLuyenWindow*>(&window)) return refine->GetActiveItemArray(item);
  return Character::GetInstance()->arrItemBag;
}

// Carries out one choose step whose test has already passed.
void RunChoose(const Move& move, const Step& step, UiContainer& window, const ItemPtr& item) {
  // Must come first: returning gems, for instance, empties slots and refills the bag, and the rule
  // below has to see that state.
  if (step.before != nullptr) step.before(window, *item);
  auto& source = SourceOf(window, *item);
  const Slots slots = step.slots(window);
  // The stack merge takes neither the step's rule nor its slot index; the FirstFree in row 110
  // serves only to mark the row as a choose.
  const Outcome outcome = move.special == Special::StackMerge
                              ? StackMerge(item, source, slots)
                              : Choose(step.rule, item, source, slots, step.slot);
  // Full is the only outcome that tells the player anything, and only in rows with a caption.
  if (outcome == Outcome::Full && move.fullMessage != nullptr) ShowRed(*move.fullMessage);
  if (outcome == Outcome::Moved && step.after != nullptr) step.after(window, *item);
}

// ---- The combine windows -----------------------------------------------------------------------

// A combine window or the refining window: a main slot and material slots.
struct MaterialWindow {
  // At most one of these two pointers is expected to be set; where both could apply, the methods
  // prefer this one.
  CombineWindow* combine = nullptr;
  TinhLuyenWindow* refine = nullptr;
  // What follows the item's name when its template is among the materials already.
  const std::u16string* duplicateText = nullptr;
  // True only under the Tanto rule: items accepted by IsManhTanto may then lie among the materials
  // more than once.
  bool fragmentsRepeat = false;

  // Finds out which of the two window kinds is open. Pointer casts give null instead of throwing,
  // so an unrelated window leaves the object unknown, without an error.
  explicit MaterialWindow(UiContainer& window) {
        combine = dynamic_cast<CombineWindow*>(&window);
    refine = dynamic_cast<TinhLuyenWindow*>(&window);
    if (combine != nullptr) {
      duplicateText = &combine->Texts().duplicate;
      fragmentsRepeat = combine->Member().rule == CombinePreviewRule::Tanto;
    } else if (refine != nullptr) {
      duplicateText = &TinhLuyenWindow::AlreadyHeldText;
    }
  }
  // The text is set exactly when one of the windows was recognised, so it doubles as the flag.
  // Check this before the other methods: they use the refining window whenever there is no combine
  // window, without a null test.
  bool IsKnown() const { return duplicateText != nullptr; }
  ItemArray& Materials() const { return combine ? combine->materialItems : refine->materialItems; }
  // Returns its own ItemPtr, so the main item stays held while the materials change.
  ItemPtr Main() const {
    const auto& mains = combine ? combine->mainItems : refine->mainItems;
    // An empty main array counts as no main item.
    return mains.empty() ? nullptr : mains[0];
  }
  // Can be const because only the window pointed to changes, not this object.
  void SetMainItem(ItemPtr item) const {
    if (combine) {
      combine->SetMainItem(std::move(item));
    } else {
      refine->SetMainItem(std::move(item));
    }
  }
};

// Adds one material after two checks, duplicate and count, then sets the main item again.
void ChooseMaterial(UiContainer& window, const ItemPtr& item) {
  const MaterialWindow target(window);
  if (!target.IsKnown()) return;
  auto& materials = target.Materials();
  // Read before the move, so the item set again at the end is the one from before the change.
  const auto main = target.Main();
  size_t filled = 0;
  for (const auto& material : materials) {
    // Empty cells may lie between filled ones, so the scan goes over the whole array and counts
    // only what is filled.
    if (!material) continue;
    ++filled;
    // Compares item ids, not objects, so a second stack of a held material is refused too. The
    // exception needs both the Tanto window and a fitting item.
    if (material->id == item->id && !(target.fragmentsRepeat && GhepTantoWindow::IsManhTanto(item.get()))) {
      const auto templ = item->GetItemTemplate();
      // Without a template the name is empty and the message is the bare text after a space.
      ShowRed((templ ? templ->name : std::u16string()) + u" " + *target.duplicateText);
      return;
    }
  }
  const auto game = GameScreen::GetInstanceOrNull();
  const int32_t limit = game ? game->maxUpgradeGridItems : DefaultMaxMaterials;
  // Starts as Full, so reaching the limit and finding no free cell end in the same message.
  Outcome outcome = Outcome::Full;
  // The count is widened to a signed type, so a limit of 0 or below compares correctly instead of
  // turning into a huge unsigned number. With 17 filled and a limit of 17 Choose is not called;
  // with 16 it is, and can still report Full if the array has no free cell.
  if (static_cast<int64_t>(filled) < limit)
    outcome = Choose(Rule::FirstFree, item, SourceOf(window, *item), materials);
  if (outcome == Outcome::Full) {
    ShowRed(Caption::combineSlotsMaxed);
  } else if (outcome == Outcome::Moved) {
    // The same main item is set once more because the materials around it have changed.
    target.SetMainItem(main);
  }
}

void TakeOutMaterial(UiContainer& window, const Item& item) {
  const MaterialWindow target(window);
  if (!target.IsKnown()) return;
  // Taken before the removal for the same reason as in ChooseMaterial.
  const auto main = target.Main();
  TakeOut(Rule::Home, item, target.Materials());
  // The preview follows the remaining materials, found or not. The refining window lets its next
  // tick choose the main item afresh: its preview is a copy, never a held material.
  target.SetMainItem(target.refine ? target.refine->previewItem : main);
}

// ---- Running a move ----------------------------------------------------------------------------

void Execute(const Move& move, UiContainer& window, const ItemPtr& item) {
  // Each special either returns, having done the whole move, or breaks out to the common steps
  // below.
  switch (move.special) {
    case Special::MaterialChoice:
      ChooseMaterial(window, item);
      return;
    case Special::MaterialTakeOut:
      TakeOutMaterial(window, *item);
      return;
    case Special::ResultOrBagMerging: {
      auto& stones = dynamic_cast<GhepDaWindow&>(window);
      // Compares objects, not ids: another stone of the same kind as the result must still take
      // the normal way back to the bag.
      if (stones.resultItem.get() == item.get()) {
        // The result is not moved. Its bag cell is selected and the result slot lets go of it.
        stones.SelectBagCell(item->index);
        stones.resultItem.reset();
        return;
      }
      break;
    }
    case Special::SlotToBag:
      // The shown item plays no part here; the slot is emptied by what it holds.
      for (auto& slot : move.steps[0].slots(window)) SendHome(slot, Rule::Bag);
      return;
    case Special::SameTemplateOrFirstFree: {
      const Slots slots = move.steps[0].slots(window);
      for (size_t i = 0; i < slots.size(); ++i) {
        // A scroll with the same id is replaced where it lies: if it is in slot 2, the new one
        // goes to slot 2 even when slot 0 is free. Without a match the row's FirstFree step runs,
        // which can also report full slots.
        if (slots[i] && slots[i]->id == item->id) {
          Choose(Rule::Replace, item, SourceOf(window, *item), slots, i);
          return;
        }
      }
      break;
    }
    default:
      break;
  }
  // The direction is read from the first step and holds for all of them, so a row must not mix
  // choose and take-out rules.
  const auto& first = move.steps[0];
  const bool takeOut = first.rule == Rule::Home || first.rule == Rule::HomeStacking ||
                       first.rule == Rule::Bag || first.rule == Rule::BagMerging;
  for (const auto& step : move.steps) {
    // Steps are filled from the front; the first one without slots ends the row.
    if (step.slots == nullptr) break;
    if (takeOut) {
      // A false result means the item was not in this array, so the next one is tried. If no array
      // has it, the move ends without a message.
      if (TakeOut(step.rule, *item, step.slots(window))) return;
    } else if (step.when == nullptr || step.when(window, *item)) {
      // One choose runs one step at most, even if its array turns out to be full: the later steps
      // are no fallback.
      RunChoose(move, step, window, item);
      return;
    }
  }
}

}  // namespace

std::span<const MoveEntry> MoveTable() {
  // Copied from the table once, in table order. The vector is static because the returned span
  // only points into it.
  static const std::vector<MoveEntry> entries = [] {
    std::vector<MoveEntry> list;
    for (const auto& move : Moves()) list.push_back(move.entry);
    return list;
  }();
  return entries;
}

// False means only that the id has no row, so the caller can handle it elsewhere. True says that
// the move belongs here, not that an item was moved.
bool RunMove(int32_t actionId, UiContainer* window, const ItemPtr& item) {
  const Move* move = FindMove(actionId);
  if (move == nullptr) return false;
  // Held here: the caller's pointer may be the very cell the move empties.
  const ItemPtr held = item;
  const auto run = [&] {
    // A missing window is reported like one of the wrong type, so the row's failure policy covers
    // both.
    if (window == nullptr) throw std::bad_cast();
    // The window is checked before the item: a null item with a valid window does nothing and
    // still returns true.
    if (held) Execute(*move, *window, held);
  };
  // Kept outside the try block, so the exception reaches the caller unchanged.
  if (move->onFailure == OnFailure::PassOn) {
    run();
    return true;
  }
  try {
    run();
  } catch (const std::exception& error) {
    if (move->onFailure == OnFailure::Log) Utils::Println(error, "item move " + std::to_string(actionId));
  }
  return true;
}

}  // namespace Nuvero::Game::ItemMoves
