// ItemInfoPopup: the buttons that feature windows add. One table of rows (window, condition,
// caption, id) in the order the windows are tested: the first row whose window matches the
// parent (its class or a base of it) picks that window's rows, each of which adds its button
// when its condition holds; no later window is tested, even when none of its rows holds.
#include <array>
#include <string>
#include <string_view>

#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/social/ClanWindow.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/CharacterWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/StorageChestWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/social/MailboxWindow.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// What a row's condition reads: the parent window, the item, its template (null when the table
// has none) and the row's own value.
struct RowContext {
  // Borrowed from the caller of AddWindowButtons; a context lives only for the one condition call
  // it is built for.
  const UiContainer* parent;
  // A reference to the popup's own item, not a copy, because IsEntry compares addresses to find
  // out whether the item is worn.
  const Item& item;
  const ItemTemplate* templ;
  int32_t value;
};

using WindowTest = bool (*)(const UiContainer*);
using RowTest = bool (*)(const RowContext&);

// Rows of one window must stand next to each other. AddWindowButtons walks from the first match
// and stops at the first row with another window test, so a row placed apart from its group would
// never be reached.
struct WindowButtonRow {
  // Serves twice: called to match the parent, then compared as a pointer to tell where the
  // window's group of rows ends.
  WindowTest window;
  // Called only after the window test has matched, which the unchecked cast in As depends on.
  RowTest holds;
  // Read by the condition: a slot-type mask, a template type.
  int32_t value;
  // A pointer to the caption rather than its text, so the string is read when the button is made
  // and a later change to it shows up without touching the table.
  const std::u16string* caption;
  // Not unique across windows: 101 is used by both shop windows and 150 by several crafting ones.
  int32_t id;
};

// The cast also accepts classes derived from TWindow, so a derived window that needs rows of its
// own must come before its base in the table. A null parent gives false.
template <class TWindow>
bool IsA(const UiContainer* parent) {
  return dynamic_cast<const TWindow*>(parent) != nullptr;
}

// The parent as the window its row names; the row's window test has already matched.
template <class TWindow>
const TWindow& As(const RowContext& c) {
  // The cast may name the row's window or one of its bases, as SlotSide does with TabbedWindow. A
  // condition paired with a window of an unrelated class would dereference null here.
  return *dynamic_cast<const TWindow*>(c.parent);
}

// Packs slot types into one int32_t, one bit each: Slots({1, 3, 4}) gives 2 + 8 + 16 = 26. Types
// must lie in 0 to 30 to match the range that InMask accepts.
constexpr int32_t Slots(std::initializer_list<int32_t> slots) {
  int32_t mask = 0;
  for (int32_t slot : slots) mask |= 1 << slot;
  return mask;
}

// The range is tested before the shift, so an unset negative slot or one past bit 30 is simply not
// in the mask. With mask 26, slot 3 tests bit 8 and holds, while slot 2 tests bit 4 and doesn't.
bool InMask(int32_t slot, int32_t mask) {
  return slot >= 0 && slot < 31 && (mask & (1 << slot)) != 0;
}

// The -1 lets conditions compare types without a null test of their own: it fails the equality
// tests against real types and the lower bounds 40 and 44 of the worn pet and aura tests.
int32_t TypeOf(const RowContext& c) {
  return c.templ != nullptr ? c.templ->type : -1;
}

bool Always(const RowContext&) {
  return true;
}

// The window's own slots: its tab 0.
bool SlotSide(const RowContext& c) {
  return As<TabbedWindow>(c).GetSelectedTab() == 0;
}

// A bag item: a tab other than 0 with the bag's main grid selected.
bool BagSide(const RowContext& c) {
  // Excludes SlotSide, since one needs tab 0 and the other a different tab; with another grid
  // selected neither holds, and the window may add no button.
  const auto& window = As<BagTabWindow>(c);
  return window.GetSelectedTab() != 0 && window.GetSelectedGrid() == 0;
}

// The item test is a template argument because a row holds a plain function pointer, which can't
// capture anything; each Item predicate thus gets a function of its own. The bag side is tested
// first.
template <bool (Item::*Test)() const>
bool BagSideAnd(const RowContext& c) {
  return BagSide(c) && (c.item.*Test)();
}

// The slot side while the window's last touched slot type is in the row's mask.
template <class TWindow>
bool SlotSideOfType(const RowContext& c) {
  // With EnhanceSlots as the value, a last touched slot of type 4 shows the button and one of type
  // 2 doesn't.
  return SlotSide(c) && InMask(As<TWindow>(c).selectedSlotType, c.value);
}

// The slot side while the main slot (kind 0) is selected.
template <class TWindow>
bool SlotSideMainKind(const RowContext& c) {
  return SlotSide(c) && As<TWindow>(c).selectedSlotKind == 0;
}

// ---- Conditions of single windows ------------------------------------------------------------

bool ShopGoods(const RowContext& c) {
  return As<ShopWindow>(c).GetSelectedTab() == 0;
}

bool ShopBag(const RowContext& c) {
  const auto& shop = As<ShopWindow>(c);
  return shop.GetSelectedTab() != 0 && shop.GetSelectedGrid() == 0;
}

// Both trade conditions need the OfferOpen state, so in any other state the window offers neither
// choose nor take out.
bool TradeChoose(const RowContext& c) {
  const auto& trade = As<TradeWindow>(c);
  return trade.myTradeState == TradeWindow::OfferOpen && BagSide(c) && !c.item.isLock;
}

// Tab 0 alone isn't enough: the selected item must also be on the player's own side of the offer,
// so an item on another side gets no button.
bool TradeTakeOut(const RowContext& c) {
  const auto& trade = As<TradeWindow>(c);
  return trade.myTradeState == TradeWindow::OfferOpen && SlotSide(c) &&
         trade.selectedOfferSide == TradeWindow::OwnOfferSide;
}

bool StoneChoose(const RowContext& c) {
  return BagSide(c) && TypeOf(c) == Item::TypeStone;
}

// An expiry of -1 marks an item that never expires; anything with a time limit can't be put up for
// sale from here.
bool MarketChoose(const RowContext& c) {
  return BagSide(c) && !c.item.isLock && c.item.expiry == -1;
}

bool MarketBuy(const RowContext& c) {
  const int32_t kind = As<MarketWindow>(c).lastClickKind;
  return SlotSide(c) && (kind == MarketWindow::ClickBuyListing || kind == MarketWindow::ClickBuyListingAlt);
}

// Builds on MarketBuy, so on market tab 1 a listing gets the buy button first and this one after
// it, and elsewhere the buy button alone.
bool MarketAdvertise(const RowContext& c) {
  return MarketBuy(c) && As<MarketWindow>(c).GetMarketTab() == 1;
}

bool MarketTakeOut(const RowContext& c) {
  return SlotSide(c) && As<MarketWindow>(c).lastClickKind == MarketWindow::ClickOwnListing;
}

bool MailAttachments(const RowContext& c) {
  return As<MailboxWindow>(c).GetSelectedTab() == MailboxWindow::AttachmentsTab;
}

// Leaving the attachments tab isn't enough, as the mailbox has further tabs to rule out; the bag
// tab and its main grid must both be selected.
bool MailChoose(const RowContext& c) {
  const auto& mail = As<MailboxWindow>(c);
  return !MailAttachments(c) && mail.IsBagTabSelected() && mail.GetSelectedGrid() == 0 && !c.item.isLock;
}

bool ExchangeChoose(const RowContext& c) {
  return BagSide(c) && As<EquipExchangeWindow>(c).Accepts(c.item);
}

bool SecretBookChoose(const RowContext& c) {
  return BagSide(c) && As<DoiBiKipWindow>(c).Accepts(c.item);
}

// Called on the class, with no window instance, so the choice rests on the item and not on the
// slots of the open window.
bool TantoChoose(const RowContext& c) {
  return BagSide(c) && GhepTantoWindow::CanUseMaterial(&c.item);
}

// Combine gear of the row's template type: never expires, not upgraded, within the player's level.
bool TypedCombineChoose(const RowContext& c) {
  // The order matters: the template is dereferenced last, after the type test has turned away an
  // item without one, whose type reads as -1. A levelNeed of 60 hides the button at level 59 and
  // shows it at 60.
  return BagSide(c) && TypeOf(c) == c.value && c.item.expiry == -1 && c.item.level == 0 &&
         Character::GetInstance()->Level() >= c.templ->levelNeed;
}

bool AuraCombineChoose(const RowContext& c) {
  return BagSide(c) && As<GhepHaoQuangWindow>(c).CanUseMaterial(&c.item);
}

bool RefineChoose(const RowContext& c) {
  return BagSide(c) && TinhLuyenWindow::IsMaterial(&c.item);
}

// Shared by GhepDoWindow and DoiDoWindow; each decides through its own CoTheChon, so TWindow must
// be the same class as in the row's window test.
template <class TWindow>
bool SlotKindChoose(const RowContext& c) {
  return BagSide(c) && As<TWindow>(c).CoTheChon(&c.item);
}

// Combined gear the split window takes.
bool SplitChoose(const RowContext& c) {
  return BagSide(c) && As<GearSplitWindowBase>(c).AcceptsItem(&c.item);
}

// Looks at the role alone, with no tab or item test, so a distributor gets the button for whatever
// item the popup shows in the clan window.
bool ClanDistributor(const RowContext& c) {
  return As<ClanWindow>(c).myRole == ClanWindow::DistributorRole;
}

// ---- The character window: cumulative tests ---------------------------------------------------

constexpr int32_t FirstAuraType = 44;
// Pet types 40 to 43 map to indices 0 to 3 of arrItemPet by subtracting this value. Aura types
// start right after, at 44, so the ranges don't overlap.
constexpr int32_t FirstPetType = 40;
constexpr int32_t LastPetType = 43;
constexpr int32_t MinCombatBookForClone = 18;
constexpr int32_t SusanoId = 788;
// The leading semicolon ties the match to the start of an option: a string holding ";1333,0"
// doesn't match.
constexpr std::u16string_view SusanoOption = u";333,0";
constexpr std::array<int32_t, 4> SummonIds{789, 812, 855, 880};
// Each prefix ends in the id at the same position of SummonIds, so a new summon item needs an
// entry in both arrays.
constexpr std::array<std::u16string_view, 4> SummonOptionPrefixes{u"340,789", u"340,812", u"340,855",
                                                                  u"340,880"};

// The shown character's array entry at `index` is this very item.
bool IsEntry(const std::vector<std::shared_ptr<Item>>& items, int32_t index, const Item& item) {
  // The bounds are tested while the index is still signed; a negative one cast to size_t would
  // become huge. Identity is by address, so an equal copy of a worn item doesn't count.
  return index >= 0 && index < static_cast<int32_t>(items.size()) &&
         items[static_cast<size_t>(index)].get() == &item;
}

// Gives null when the window shows no character or another player's, which keeps these buttons off
// other players' sheets. The pointer is borrowed from the window's shared_ptr and must not be
// kept.
const Character* ShownMe(const RowContext& c) {
  const auto& shown = As<CharacterWindow>(c).character;
  return shown && shown->IsMe() ? shown.get() : nullptr;
}

// The player's own sheet on its first top tab, on the side tab of the row's value (-1 any).
bool OwnSheet(const RowContext& c) {
  // The side tab is left to the callers: OnSideTab asks for one exact tab, WornPet for tab 2 or
  // higher.
  return ShownMe(c) != nullptr && As<CharacterWindow>(c).GetSelectedTab() == 0;
}

bool OnSideTab(const RowContext& c, int32_t sideTab) {
  return OwnSheet(c) && As<CharacterWindow>(c).GetSelectedSideTab() == sideTab;
}

// Worn auras are indexed by type: type 46 looks at entry 46 - 44 = 2. The lower bound turns away
// smaller types and the -1 of a missing template. Unlike the tests below, it doesn't ask for a
// particular tab.
bool WornAura(const RowContext& c) {
  const Character* me = ShownMe(c);
  return me != nullptr && TypeOf(c) >= FirstAuraType &&
         IsEntry(me->arrItemHoaQuang, TypeOf(c) - FirstAuraType, c.item);
}

bool IsSusanoItem(const Item& item) {
  return item.id == SusanoId || item.strOptions.find(SusanoOption) != std::u16string::npos;
}

// Matches by id or by how the option string begins. Taking substr from position 0 is valid for a
// string shorter than the prefix, even an empty one; the shorter view just compares unequal.
bool IsSummonItem(const Item& item) {
  for (int32_t id : SummonIds)
    if (item.id == id) return true;
  for (auto prefix : SummonOptionPrefixes)
    if (std::u16string_view(item.strOptions).substr(0, prefix.size()) == prefix) return true;
  return false;
}

bool SusanoButton(const RowContext& c) {
  return OnSideTab(c, 0) && IsSusanoItem(c.item);
}

// Leaves out Susano items because both rows send id 170; an item that met both tests would
// otherwise get two buttons with the same action.
bool SummonButton(const RowContext& c) {
  return OnSideTab(c, 0) && !IsSusanoItem(c.item) && IsSummonItem(c.item);
}

bool WornEquipment(const RowContext& c) {
  return OnSideTab(c, 0) && c.item.IsTypeTrangBi();
}

// The opposite of WornEquipment on the same side tab, so put in and the clone buttons never show
// together through these two tests. ShownMe can be dereferenced because OnSideTab has already
// found it non-null. A sachChienDau of 17 gives nothing, 18 gives both clone rows.
bool CloneButtons(const RowContext& c) {
  return OnSideTab(c, 0) && !c.item.IsTypeTrangBi() && ShownMe(c)->sachChienDau >= MinCombatBookForClone;
}

// Side tab 1 needs no item test: whatever the popup shows there gets the button.
bool BackupSetItem(const RowContext& c) {
  return OnSideTab(c, 1);
}

bool WornPet(const RowContext& c) {
  const int32_t type = TypeOf(c);
  // OwnSheet comes first since it guarantees the character dereferenced at the end. Type 41 then
  // looks at entry 41 - 40 = 1, and the item must be that very object.
  return OwnSheet(c) && As<CharacterWindow>(c).GetSelectedSideTab() >= 2 && type >= FirstPetType &&
         type <= LastPetType && IsEntry(ShownMe(c)->arrItemPet, type - FirstPetType, c.item);
}

// ---- The table ---------------------------------------------------------------------------------

constexpr int32_t EnhanceSlots = Slots({1, 3, 4});
constexpr int32_t ItemSlot = Slots({1});
// Bits 1 and 2, a mask of 2 + 4 = 6, used by the upgrade windows that take out both the item and
// the gem.
constexpr int32_t ItemOrGemSlots = Slots({1, 2});
constexpr int32_t InlaySlots = Slots({1, 3});
// Slot type 0 is bit 0, so the mask is 1. A row value of 0 would be an empty mask that matches no
// slot, so the combine rows must pass this constant.
constexpr int32_t MainSlot = Slots({0});

// Rows of the combine windows: choose by the window's test, then take out and default on its
// main slot.
#define COMBINE_ROWS(Window, test, value)                                        \
  {IsA<Window>, test, value, &Caption::choose, 150},                             \
      {IsA<Window>, SlotSideOfType<Window>, MainSlot, &Caption::takeOut, 151}, { \
    IsA<Window>, SlotSideOfType<Window>, MainSlot, &Caption::defaultOption, 152  \
  }
// Rows of the split windows: choose by the window's test, take out of the source slot.
#define SPLIT_ROWS(Window, test, value)                                   \
  {IsA<Window>, test, value, &Caption::choose, 153}, {                    \
    IsA<Window>, SlotSideOfType<Window>, ItemSlot, &Caption::takeOut, 154 \
  }

// Order carries meaning twice: among windows the first match wins, and within a window it is the
// order in which the buttons are added. Several rows of a group can hold at once, so conditions
// that share an id must exclude each other.
const WindowButtonRow windowButtonRows[] = {
    {IsA<ShopWindow>, ShopGoods, 0, &Caption::buy, 101},
    {IsA<ShopWindow>, ShopBag, 0, &Caption::sell, 103},
    {IsA<GoldShopWindow>, Always, 0, &Caption::buy, 101},
    {IsA<CharacterWindow>, WornAura, 0, &Caption::putIn, 105},
    {IsA<CharacterWindow>, SusanoButton, 0, &Caption::susano, 170},
    {IsA<CharacterWindow>, SummonButton, 0, &Caption::summon, 170},
    {IsA<CharacterWindow>, WornEquipment, 0, &Caption::putIn, 105},
    {IsA<CharacterWindow>, CloneButtons, 0, &Caption::shadowClone, 167},
    {IsA<CharacterWindow>, CloneButtons, 0, &Caption::unlockLimit, 168},
    {IsA<CharacterWindow>, BackupSetItem, 0, &Caption::putIn, 128},
    {IsA<CharacterWindow>, WornPet, 0, &Caption::putIn, 5000},
    {IsA<StorageChestWindow>, BagSide, 0, &Caption::putIn, 106},
    {IsA<StorageChestWindow>, SlotSide, 0, &Caption::takeOut, 107},
    {IsA<TradeWindow>, TradeChoose, 0, &Caption::choose, 125},
    {IsA<TradeWindow>, TradeTakeOut, 0, &Caption::takeOut, 126},
    {IsA<GhepDaWindow>, StoneChoose, 0, &Caption::choose, 110},
    {IsA<GhepDaWindow>, SlotSide, 0, &Caption::takeOut, 111},
    {IsA<CuongHoaWindow>, BagSideAnd<&Item::IsEnhanceInput>, 0, &Caption::choose, 112},
    {IsA<CuongHoaWindow>, SlotSideOfType<CuongHoaWindow>, EnhanceSlots, &Caption::takeOut, 113},
    {IsA<TachCuongHoaWindow>, BagSideAnd<&Item::IsEnhancedEquipment>, 0, &Caption::choose, 114},
    {IsA<TachCuongHoaWindow>, SlotSideOfType<TachCuongHoaWindow>, ItemSlot, &Caption::takeOut, 115},
    {IsA<TachNgocKhamWindow>, BagSideAnd<&Item::HasGemOption>, 0, &Caption::choose, 147},
    {IsA<TachNgocKhamWindow>, SlotSideOfType<TachNgocKhamWindow>, ItemSlot, &Caption::takeOut, 148},
    {IsA<DichChuyenTrangBiWindow>, BagSideAnd<&Item::IsTransferInput>, 0, &Caption::choose, 116},
    {IsA<DichChuyenTrangBiWindow>, SlotSide, 0, &Caption::takeOut, 117},
    {IsA<LegacyTinhLuyenWindow>, BagSideAnd<&Item::IsRefineInput>, 0, &Caption::choose, 165},
    {IsA<LegacyTinhLuyenWindow>, SlotSide, 0, &Caption::takeOut, 166},
    {IsA<NangCapBuaNoWindow>, BagSideAnd<&Item::IsBuaNoUpgradeInput>, 0, &Caption::choose, 118},
    {IsA<NangCapBuaNoWindow>, SlotSideOfType<NangCapBuaNoWindow>, ItemOrGemSlots, &Caption::takeOut, 119},
    {IsA<KhamNgocWindow>, BagSideAnd<&Item::IsInlayInput>, 0, &Caption::choose, 145},
    {IsA<KhamNgocWindow>, SlotSideOfType<KhamNgocWindow>, InlaySlots, &Caption::takeOut, 146},
    {IsA<LucDaoUpgradeWindow>, BagSideAnd<&Item::IsAdvancedTierOrGem>, 0, &Caption::choose, 171},
    {IsA<LucDaoUpgradeWindow>, SlotSideOfType<LucDaoUpgradeWindow>, ItemOrGemSlots, &Caption::takeOut, 172},
    {IsA<HienNhanUpgradeWindow>, BagSideAnd<&Item::IsHienNhanUpgradeInput>, 0, &Caption::choose, 143},
    {IsA<HienNhanUpgradeWindow>, SlotSideOfType<HienNhanUpgradeWindow>, ItemOrGemSlots, &Caption::takeOut,
     144},
    {IsA<SharinganUpgradeWindow>, BagSideAnd<&Item::IsSharinganUpgradeInput>, 0, &Caption::choose, 157},
    {IsA<SharinganUpgradeWindow>, SlotSideOfType<SharinganUpgradeWindow>, ItemOrGemSlots, &Caption::takeOut,
     158},
    {IsA<ByakuganUpgradeWindow>, BagSideAnd<&Item::IsByakuganUpgradeInput>, 0, &Caption::choose, 159},
    {IsA<ByakuganUpgradeWindow>, SlotSideOfType<ByakuganUpgradeWindow>, ItemOrGemSlots, &Caption::takeOut,
     160},
    {IsA<RinneganUpgradeWindow>, BagSideAnd<&Item::IsRinneganUpgradeInput>, 0, &Caption::choose, 161},
    {IsA<RinneganUpgradeWindow>, SlotSideOfType<RinneganUpgradeWindow>, ItemOrGemSlots, &Caption::takeOut,
     162},
    {IsA<MarketWindow>, MarketChoose, 0, &Caption::choose, 120},
    {IsA<MarketWindow>, MarketBuy, 0, &Caption::buy, 122},
    {IsA<MarketWindow>, MarketAdvertise, 0, &Caption::advertiseSale, 132},
    {IsA<MarketWindow>, MarketTakeOut, 0, &Caption::takeOut, 121},
    {IsA<MailboxWindow>, MailAttachments, 0, &Caption::takeOut, 124},
    {IsA<MailboxWindow>, MailChoose, 0, &Caption::choose, 123},
    {IsA<DeliverItemsWindow>, BagSide, 0, &Caption::choose, 129},
    {IsA<DeliverItemsWindow>, SlotSide, 0, &Caption::takeOut, 130},
    {IsA<PillTransferWindow>, BagSide, 0, &Caption::choose, 155},
    {IsA<PillTransferWindow>, SlotSide, 0, &Caption::takeOut, 156},
    {IsA<EquipExchangeWindow>, ExchangeChoose, 0, &Caption::choose, 135},
    {IsA<EquipExchangeWindow>, SlotSide, 0, &Caption::takeOut, 136},
    {IsA<DoiBiKipWindow>, SecretBookChoose, 0, &Caption::choose, 141},
    {IsA<DoiBiKipWindow>, SlotSide, 0, &Caption::takeOut, 142},
    {IsA<DoiBuaNoWindow>, BagSideAnd<&Item::IsMaxedBuaNo>, 0, &Caption::choose, 163},
    {IsA<DoiBuaNoWindow>, SlotSide, 0, &Caption::takeOut, 164},
    {IsA<LuyenBiKipWindow>, BagSideAnd<&Item::IsMaxedBiKip>, 0, &Caption::choose, 138},
    {IsA<LuyenBiKipWindow>, SlotSideOfType<LuyenBiKipWindow>, ItemSlot, &Caption::takeOut, 139},
    COMBINE_ROWS(GhepCaiTrangWindow, BagSideAnd<&Item::IsCombinableCaiTrang>, 0),
    COMBINE_ROWS(GhepTantoWindow, TantoChoose, 0),
    COMBINE_ROWS(GhepThoiTrangWindow, TypedCombineChoose, GhepThoiTrangWindow::TargetType),
    COMBINE_ROWS(GhepPetWindow, TypedCombineChoose, GhepPetWindow::TargetType),
    COMBINE_ROWS(GhepCanhWindow, TypedCombineChoose, GhepCanhWindow::TargetType),
    COMBINE_ROWS(GhepMatWindow, TypedCombineChoose, GhepMatWindow::TargetType),
    COMBINE_ROWS(GhepHaoQuangWindow, AuraCombineChoose, 0),
    {IsA<TinhLuyenWindow>, RefineChoose, 0, &Caption::choose, 150},
    {IsA<TinhLuyenWindow>, SlotSideMainKind<TinhLuyenWindow>, 0, &Caption::takeOut, 151},
    {IsA<TinhLuyenWindow>, SlotSideMainKind<TinhLuyenWindow>, 0, &Caption::defaultOption, 152},
    {IsA<GhepDoWindow>, SlotKindChoose<GhepDoWindow>, 0, &Caption::choose, 174},
    {IsA<GhepDoWindow>, SlotSideMainKind<GhepDoWindow>, 0, &Caption::takeOut, 175},
    {IsA<DoiDoWindow>, SlotKindChoose<DoiDoWindow>, 0, &Caption::choose, 177},
    {IsA<DoiDoWindow>, SlotSideMainKind<DoiDoWindow>, 0, &Caption::takeOut, 178},
    SPLIT_ROWS(GearSplitWindowBase, SplitChoose, 0),
    {IsA<ClanWindow>, ClanDistributor, 0, &Caption::distribute, 140},
};

#undef COMBINE_ROWS
#undef SPLIT_ROWS

}  // namespace

// Appends to the buttons already in the list and never removes one. The popup's item must be set,
// as it is dereferenced without a test once a window matches; only its template may be missing.
void ItemInfoPopup::AddWindowButtons(std::vector<std::shared_ptr<Button>>& buttons, UiContainer* owner) {
  if (owner == nullptr) return;
  const auto* first = std::begin(windowButtonRows);
  const auto* end = std::end(windowButtonRows);
  while (first != end && !first->window(owner)) ++first;
  // A window without rows is normal and leaves the list as it was.
  if (first == end) return;
  // Held in a local for the whole loop, because each RowContext gets only the raw pointer.
  const auto templ = item->GetItemTemplate();
  // Starts at the matched row, so its own window test isn't run again. In the character window, a
  // Susano item that is neither a worn aura nor equipment, on side tab 0 with sachChienDau at 18,
  // gets ids 170, 167 and 168 in that order.
  for (const auto* row = first; row != end && row->window == first->window; ++row) {
    if (row->holds(RowContext{owner, *item, templ.get(), row->value})) {
      buttons.push_back(MakeButton(*row->caption, row->id, owner));
    }
  }
}

}  // namespace Nuvero::Game
