// The gear split windows, their previews and results, and the gear combine result.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/CraftingWindowFixture.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "features/quests/QuestMessageHandlers.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"

namespace Nuvero::Game::Testing::GearSplitWindowsTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;

// The cast goes through an unsigned literal because 0xFFFF0000 does not fit a signed 32-bit
// integer. The toast colours are compared as the same signed ARGB values.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t ChooseSource = 153;
// Most tests put the item to split in this cell, so it returns as the trailing 0005 of the
// expected requests.
constexpr int32_t BagCell = 5;
// One template of each split kind, a mount and what the costume options name.
constexpr int16_t Pet = 70;
constexpr int16_t Wings = 71;
constexpr int16_t Eyes = 72;
constexpr int16_t Tanto = 73;
constexpr int16_t Fashion = 74;
constexpr int16_t Costume = 75;
constexpr int16_t AuraItem = 76;
constexpr int16_t SoulRing = 77;
constexpr int16_t FireCostume = 78;
constexpr int16_t Mount = 789;
// This and the next constant are positions in the option table and also the ids used in option
// strings: "12,0" is option 12 with value 0.
constexpr int16_t CostumeNameOption = 12;
constexpr int16_t UnknownNameOption = 13;
constexpr int32_t MountCell = 16;

// Each test opens a split or combine window, feeds it bag items and server messages built by hand,
// and checks the window's fields, the toasts and the bytes queued for the server. SentHex hands
// over what is queued and empties the queue, so an empty string after a click means that click
// sent nothing.
class GearSplitWindowsTest : public CraftingWindowFixture {
 protected:
  void SetUp() override {
    CraftingWindowFixture::SetUp();
    // The second argument is the item type, by which the split windows tell their goods apart.
    // Wings are type 18, which is also the equipment cell a combined pair lands in later in these
    // tests.
    Template(Pet, 40, 0, u"Pet Hồ Ly");
    Template(Wings, 18, 0, u"Cánh");
    Template(Eyes, 17, 0, u"Mắt");
    Template(Tanto, 15, 0, u"Tanto");
    Template(Fashion, 16, 0, u"Thời trang");
    Template(Costume, 14, 0, u"Cải trang");
    Template(AuraItem, 44, 0, u"Aura");
    Template(SoulRing, 46, 0, u"Hồn hoàn");
    Template(FireCostume, 14, 0, u"Hỏa Độn");
    Template(Mount, 22, 0, u"Thú cưỡi");
    auto& options = DataCenter::GetInstance().itemOptionTemplates;
    // The option table belongs to the shared DataCenter, so it is rebuilt for each test. Twenty
    // entries are pushed in id order, which keeps an option's id equal to its position.
    options.clear();
    for (int16_t id = 0; id < 20; ++id) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      option->name = u"Chỉ số";
      options.push_back(option);
    }
    // The option's name differs from the template "Hỏa Độn" in case and in the blanks around it.
    // The costume preview is expected to find the template all the same, so the lookup has to
    // ignore both. "Không có" matches no template registered here.
    options[CostumeNameOption]->type = GearSplitWindowBase::CostumeNameOptionType;
    options[CostumeNameOption]->name = u"  hỏa độn ";
    options[UnknownNameOption]->type = GearSplitWindowBase::CostumeNameOptionType;
    options[UnknownNameOption]->name = u"Không có";
  }

  // The defaults make an item that can be split: level 1 counts as combined and expiry -1 as
  // permanent. The cell is also stored in the item, since a window that takes the item out of the
  // bag needs it to give the item back. An item already in the cell is replaced.
  ItemPtr Put(int32_t cell, int16_t id, int8_t level = 1, int64_t expiry = -1, std::u16string options = u"") {
    auto item = std::make_shared<Item>(id);
    item->level = level;
    item->expiry = expiry;
    item->strOptions = std::move(options);
    item->index = cell;
    item->containerType = 0;
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = item;
    return item;
  }

  // "Chọn" from the bag tab, back on the split page afterwards.
  static void Choose(GearSplitWindowBase& window, const ItemPtr& item) {
    // The bag tab must be selected before the move, because selecting a tab empties the main slot
    // and would drop the item just chosen.
    window.SelectTab(window.GetLastTabIndex());
    ItemMoves::RunMove(ChooseSource, &window, item);
    // The index is set directly instead of through SelectTab, which would empty the main slot
    // again and lose the chosen item.
    window.tabs->selectedIndex = 0;
  }

  static void Click(GearSplitWindowBase& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  void Dispatch(int8_t cmd, const std::vector<uint8_t>& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }

  // The handler is called directly with a body of one byte, the function id as a signed byte. The
  // result is null when the window on top is not a gear split window, so callers assert on it
  // first.
  GearSplitWindowBase* OpenFunc(int32_t id) {
    DataWriter body;
    body.WriteByte(static_cast<int8_t>(id));
    Message msg(122, body.ToByteArray());
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
    // A bag-tab window reports the bag's size on opening.
    TakeQueued();
    return dynamic_cast<GearSplitWindowBase*>(screen->GetTopWindow());
  }

  // The order and widths of these fields are the wire format of an item; the reader takes them one
  // after another, so a changed field shifts all that follow.
  static void WriteItem(DataWriter& w, int16_t id, int8_t level, int16_t index) {
    w.WriteShort(id);
    w.WriteBoolean(false);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(level);
    w.WriteUTF(u"");
    w.WriteShort(index);
  }
  // A count byte followed by that many items, all at level 0 and index 0. The count is read as
  // signed, which is why the negative count is tested with a raw 0xFF instead of this helper.
  static std::vector<uint8_t> Preview(const std::vector<int16_t>& ids) {
    DataWriter w;
    w.WriteByte(static_cast<int8_t>(ids.size()));
    for (const auto id : ids) WriteItem(w, id, 0, 0);
    return w.ToByteArray();
  }
  // Container and cell name the place to be emptied: container 0 is the bag and 2 the worn
  // equipment. The item after them is what the split gives back, at level 0 and with index 0 in
  // the message.
  static std::vector<uint8_t> SplitResult(int8_t container, int16_t index, int16_t returned) {
    DataWriter w;
    w.WriteByte(container);
    w.WriteShort(index);
    WriteItem(w, returned, 0, 0);
    return w.ToByteArray();
  }

  // Counts over the whole log collected so far, so a test takes the number before and after a
  // message and compares the two. The mutex guards the log lines while they are read.
  int32_t BadLines() {
    std::lock_guard lock(logMutex);
    return static_cast<int32_t>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
      return line.find("[Nuvero-Craft] bad message") != std::string::npos;
    }));
  }
};

TEST_F(GearSplitWindowsTest, EachMemberOpensOnItsPageListsItsItemsAndSendsItsCommands) {
  struct Case {
    int32_t functionId;
    int16_t item;
    std::u16string title;
    std::u16string prompt;
    std::u16string confirm;
    std::string preview;
    std::string split;
  };
  // The last two columns are whole packets in hex. For the pet, C30003000005 is command C3 (-61),
  // length 0003, a byte 00 and the cell 0005, which is BagCell. The split request differs from the
  // preview request in its command byte alone.
  const Case cases[] = {
      {-60, Pet, u"Tách Pet", u"Chọn vật phẩm pet để tách", Caption::confirmSplitPetResets, "C30003000005",
       "C40003000005"},
      {-68, Wings, u"Tách Cánh", u"Chọn vật phẩm cánh để tách", Caption::confirmSplitWingsResets,
       "BD0003000005", "BC0003000005"},
      {-65, Eyes, u"Tách Mắt", u"Chọn vật phẩm mắt để tách", Caption::confirmSplitEyesResets, "C00003000005",
       "BF0003000005"},
      {-62, Tanto, u"Tách Tanto", u"Chọn vật phẩm tanto để tách", Caption::confirmSplitTantoResets,
       "C70003000005", "C20003000005"},
      {-58, Fashion, u"Tách Thời Trang", u"Chọn vật phẩm thời trang để tách",
       Caption::confirmSplitFashionResets, "C50003000005", "C60003000005"},
      {95, Costume, u"Tách cải trang", u"Chọn vật phẩm cải trang để tách", Caption::confirmSplitCostumeResets,
       "CC0003000005", "CD0003000005"},
      {121, AuraItem, u"Tach Aura", u"Chua chon Aura de tach", u"Ban co muon tach Aura khong?",
       "B90003000005", "D60003000005"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.functionId);
    auto& bag = Player()->arrItemBag;
    // Items left by the previous case, among them the one given back on closing, would otherwise
    // still be in the bag when this case checks its list.
    std::fill(bag.begin(), bag.end(), nullptr);
    auto* window = OpenFunc(c.functionId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSelectedTab(), 0);
    EXPECT_EQ(window->tabs->labels[0], c.title);
    const auto& texts = window->Texts();
    // The window's click actions are numbered from this base: base + 1 is the main slot and base +
    // 3 the parts grid.
    const int32_t base = window->Member().actionBase;

    // Nothing to split: the instruction in red, nothing sent.
    ToastMessage::GetInstance().Clear();
    Click(*window, GearSplitWindowBase::SplitAction);
    EXPECT_EQ(Toasts().back(), texts.emptyError);
    EXPECT_EQ(LastToastColor(), Red);
    EXPECT_EQ(SentHex(), "");
    // The empty main slot switches to the bag with the prompt in white.
    Click(*window, base + 1);
    EXPECT_EQ(window->GetSelectedTab(), window->GetLastTabIndex());
    EXPECT_EQ(Toasts().back(), c.prompt);
    EXPECT_EQ(LastToastColor(), White);

    // The bag lists combined, permanent items of the member's kind only.
    Put(1, c.item, 0);
    Put(2, c.item, 1, 123456);
    Put(3, c.item == Pet ? Wings : Pet, 1);
    const auto item = Put(BagCell, c.item, 2);
    window->Update();
    EXPECT_EQ(window->bagItems[0], item);
    EXPECT_EQ(window->bagItems[1], nullptr);

    Choose(*window, item);
    EXPECT_EQ(window->sourceItems[0], item);
    // The window holds the item itself while it is chosen, so the bag cell is empty until the item
    // is given back. Choosing it already queues the preview request, checked next.
    EXPECT_EQ(bag[BagCell], nullptr);
    EXPECT_EQ(SentHex(), c.preview);
    Click(*window, GearSplitWindowBase::SplitAction);
    auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message, c.confirm);
    // The question is closed and the window put back on top by hand. The agreement is then given
    // to the window directly with its confirm action, the one the dialog's button would carry.
    screen->CloseWindow(dialog);
    screen->topWindow = window;
    // Asking must not send anything yet; the split request goes out only with the confirm action.
    EXPECT_EQ(SentHex(), "");
    Click(*window, window->Member().confirmAction);
    EXPECT_EQ(SentHex(), c.split);

    // Closing gives the held item back.
    screen->CloseWindow(window);
    EXPECT_EQ(bag[BagCell], item);
  }
}

// One window class serves several item types, and the function id decides which: 122 gives type
// 46, 123 gives 45 and -42 gives 44. The type must reach the title, the painted texts and the bag
// list alike.
TEST_F(GearSplitWindowsTest, TheSoulRingWindowSplitsSoulRingsOnly) {
  auto* window = OpenFunc(122);
  ASSERT_NE(window, nullptr);
  auto* aura = dynamic_cast<TachHaoQuangWindow*>(window);
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->TargetType(), 46);
  EXPECT_EQ(window->tabs->labels[0], u"Tach Hon Hoan");
  EXPECT_TRUE(Painted(*window, u"Chon Hon Hoan da ghep"));
  EXPECT_TRUE(Painted(*window, u"Tach Hon Hoan"));
  // Both items are combined and permanent, and the aura lies in the earlier cell, so the ring can
  // come first in the list only if the type is checked.
  Put(1, AuraItem, 2);
  const auto ring = Put(2, SoulRing, 2);
  window->SelectTab(window->GetLastTabIndex());
  window->Update();
  EXPECT_EQ(window->bagItems[0], ring);
  EXPECT_EQ(window->bagItems[1], nullptr);
  ASSERT_NE(OpenFunc(123), nullptr);
  EXPECT_EQ(dynamic_cast<TachHaoQuangWindow*>(screen->GetTopWindow())->TargetType(), 45);
  ASSERT_NE(OpenFunc(-42), nullptr);
  EXPECT_EQ(dynamic_cast<TachHaoQuangWindow*>(screen->GetTopWindow())->TargetType(), 44);
  // A window made without an opening function keeps the class's own title.
  EXPECT_EQ(MakeBagTabWindow<TachHaoQuangWindow>(screen.get())->Title(), u"Tach Hao Quang");
}

TEST_F(GearSplitWindowsTest, PreviewsShowLockedPartsOnlyInASplitWindow) {
  // No split window: the preview is dropped.
  Dispatch(-52, Preview({Wings, Eyes}));
  auto pets = Open<TachPetWindow>();
  Choose(*pets, Put(BagCell, Pet, 3));
  // The preview request queued by choosing the pet is of no interest here and is thrown away.
  TakeQueued();
  // The parts arrive while a split window is open, so they are kept. Update then turns them into
  // the cells of resultItems, filled from the front with the rest left null.
  Dispatch(-52, Preview({Wings, Eyes, Tanto}));
  pets->Update();
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_NE(pets->resultItems[k], nullptr);
    EXPECT_TRUE(pets->resultItems[k]->isLock);
  }
  EXPECT_EQ(pets->resultItems[0]->id, Wings);
  EXPECT_EQ(pets->resultItems[2]->id, Tanto);
  EXPECT_EQ(pets->resultItems[3], nullptr);
  // -57 is a storage box cell under any window but the tanto split window.
  Dispatch(-57, Preview({Pet}));
  pets->Update();
  EXPECT_EQ(pets->resultItems[0]->id, Wings);
  EXPECT_EQ(pets->resultItems[1]->id, Eyes);

  // Row 1, column 0 of the parts grid is selection 5: the popup of part 4.
  Dispatch(-52, Preview({Wings, Wings, Wings, Wings, Eyes, Wings}));
  pets->Update();
  auto& grid = *pets->slotGrids[GearSplitWindowBase::PartsGrid];
  grid.selectedIndex = 5;
  // The region is made by the grid itself with the parts action, so the click takes the same path
  // as a touch on the selected cell.
  const auto region = grid.CreateRegion(pets->Member().actionBase + 3, pets.get());
  pets->OnClick(region, 0, 0);
  auto* bar = dynamic_cast<ItemQuickActionPopup*>(pets->popup.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->infoPopup->item, pets->resultItems[4]);
  // Slot type 0 stands for a part, which can be looked at but is not the held item; type 1 is the
  // main slot, as used for taking the item out further below.
  EXPECT_EQ(pets->selectedSlotType, 0);
  // The numbers fit rows of five selections that hold four parts each. Selection 5 is row 1,
  // column 0 and gives 1 × 4 + 0 = 4; 23 is row 4, column 3 and gives 4 × 4 + 3 = 19. Selection 24
  // would be column 4, which has no part, and -1 means nothing is selected.
  EXPECT_EQ(GearSplitWindowBase::PartOfSelection(5), 4);
  EXPECT_EQ(GearSplitWindowBase::PartOfSelection(23), 19);
  EXPECT_EQ(GearSplitWindowBase::PartOfSelection(24), -1);
  EXPECT_EQ(GearSplitWindowBase::PartOfSelection(-1), -1);

  // More parts than cells: the first twenty.
  Dispatch(-52, Preview(std::vector<int16_t>(21, Eyes)));
  pets->Update();
  EXPECT_TRUE(
      std::all_of(pets->resultItems.begin(), pets->resultItems.end(), [](const auto& p) { return p; }));
  // The pet window is closed before the tanto window opens, so that the next message finds the
  // tanto window as the split window in use.
  pets->OnClose();
  screen->CloseWindow(pets.get());

  auto tantos = Open<TachTantoWindow>();
  Choose(*tantos, Put(BagCell, Tanto, 1));
  // The same command -57 that left the pet window untouched is taken as a preview here, because
  // the tanto window is open.
  Dispatch(-57, Preview({Fashion}));
  tantos->Update();
  ASSERT_NE(tantos->resultItems[0], nullptr);
  EXPECT_EQ(tantos->resultItems[0]->id, Fashion);
}

TEST_F(GearSplitWindowsTest, TheCostumeWindowPreviewsTheCostumesItsOptionsName) {
  struct Case {
    const char* name;
    std::u16string options;
    std::vector<int16_t> shown;
  };
  // Options are separated by semicolons, each an id and a value. In "3,10;12,0" option 3 is an
  // ordinary one, while 12 is of the naming type and adds the fire costume after the costume
  // itself. Option 13 is of that type too but finds no costume, so nothing is added.
  const Case cases[] = {
      {"no naming option", u"3,10", {Costume}},
      {"an option naming a costume", u"3,10;12,0", {Costume, FireCostume}},
      {"an option naming nothing", u"13,0", {Costume}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = Open<TachCaiTrangWindow>();
    Choose(*window, Put(BagCell, Costume, 2, -1, c.options));
    window->Update();
    // All part cells are checked, not just the expected ones, so a costume shown too many is
    // noticed as well.
    for (size_t k = 0; k < GearSplitWindowBase::PartCells; ++k) {
      if (k >= c.shown.size()) {
        EXPECT_EQ(window->resultItems[k], nullptr);
        continue;
      }
      ASSERT_NE(window->resultItems[k], nullptr);
      EXPECT_EQ(window->resultItems[k]->id, c.shown[k]);
      // The previewed costume is at level 0 although the chosen one is at level 2. The costume
      // itself stays unlocked, and the ones its options name are locked.
      EXPECT_EQ(window->resultItems[k]->level, 0);
      EXPECT_EQ(window->resultItems[k]->isLock, k > 0);
    }
    // The server's parts replace the window's own.
    Dispatch(-52, Preview({Wings}));
    window->Update();
    EXPECT_EQ(window->resultItems[0]->id, Wings);
    EXPECT_EQ(window->resultItems[1], nullptr);
    screen->CloseWindow(window.get());
  }
}

TEST_F(GearSplitWindowsTest, ASplitShowsTheReturnedItemUntilATabIsSelected) {
  auto& player = *Player();
  player.arrItemBody.assign(32, nullptr);
  player.arrItemBody[MountCell] = std::make_shared<Item>(Mount);
  player.arrItemBody[MountCell]->index = MountCell;
  // The mount is visible on the player through an effect with a fixed id; the test looks for that
  // effect to see whether the mount is still ridden.
  const auto mounted = [&player] {
    return std::any_of(player.vEffect.begin(), player.vEffect.end(),
                       [](const auto& e) { return e && e->id == Effect::MountEffectId; });
  };
  player.CapNhatEffect100();
  // The effect has to be there first, or its absence after the split would prove nothing.
  ASSERT_TRUE(mounted());

  // No split window: only the cell changes.
  Put(BagCell, Pet, 2);
  Dispatch(-51, SplitResult(0, BagCell, Pet));
  EXPECT_EQ(player.arrItemBag[BagCell], nullptr);

  auto window = Open<TachPetWindow>();
  Choose(*window, Put(7, Pet, 2));
  Dispatch(-52, Preview({Wings}));
  window->Update();
  // Container 2 with cell 16 empties the mount's place in the worn equipment. The mount effect
  // must go with it, without the test asking for another effect update.
  Dispatch(-51, SplitResult(2, MountCell, Pet));
  EXPECT_EQ(player.arrItemBody[MountCell], nullptr);
  EXPECT_FALSE(mounted());
  EXPECT_TRUE(window->isSplitDone);
  ASSERT_NE(window->sourceItems[0], nullptr);
  // The message gave index 0, which is a real bag cell. The window stores -1 instead, so that
  // closing or taking out cannot write the shown item over that cell.
  EXPECT_EQ(window->sourceItems[0]->index, -1);
  EXPECT_EQ(window->sourceItems[0]->level, 0);
  ASSERT_NE(window->resultEffect, nullptr);
  // The parts previewed before the split are dropped, so the next Update empties the part cells
  // instead of filling them again.
  EXPECT_FALSE(window->serverResultItems.has_value());
  window->Update();
  EXPECT_EQ(window->resultItems[0], nullptr);
  int32_t shown = 0;
  // Twenty ticks are one full turn of the blink. The success line is lit while gameTick % 20 is
  // above 12, that is in ticks 13 to 19, which makes the seven counted below. The usual hint must
  // stay away in both halves.
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    shown += Painted(*window, Caption::petSplitSucceeded) ? 1 : 0;
    EXPECT_FALSE(Painted(*window, Caption::onlyCombinedPetAllowed));
  }
  EXPECT_EQ(shown, 7);
  // The returned item is at level 0: "Tách" sends nothing.
  TakeQueued();
  ToastMessage::GetInstance().Clear();
  // The confirm action is sent without the question before it, so this shows that the window
  // checks the held item again before it sends the request.
  Click(*window, window->Member().confirmAction);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Toasts().back(), Caption::placePetToSplit);

  // Closing puts the returned item nowhere.
  const auto bagBefore = player.arrItemBag;
  window->OnClose();
  EXPECT_EQ(player.arrItemBag, bagBefore);
  EXPECT_EQ(window->sourceItems[0], nullptr);

  // Any tab selection empties the main slot, the page's own too.
  Dispatch(-51, SplitResult(0, 9, Pet));
  ASSERT_NE(window->sourceItems[0], nullptr);
  window->SelectTab(0);
  EXPECT_FALSE(window->isSplitDone);
  EXPECT_EQ(window->sourceItems[0], nullptr);
  EXPECT_TRUE(Painted(*window, Caption::onlyCombinedPetAllowed));

  // "Lấy ra" on the returned item puts it nowhere either.
  Dispatch(-51, SplitResult(0, 9, Pet));
  // Taking out works on the selected slot, and 1 selects the main slot. Move 154 then has to clear
  // it without putting the item, whose index is -1, into the bag.
  window->selectedSlotType = 1;
  ItemMoves::RunMove(154, window.get(), window->sourceItems[0]);
  EXPECT_EQ(window->sourceItems[0], nullptr);
  EXPECT_EQ(player.arrItemBag, bagBefore);
}

TEST_F(GearSplitWindowsTest, ACombineResultStoresInOrderAndFinishesTheCombineWindow) {
  auto window = Open<GhepCanhWindow>();
  // Count 0: nothing stored, the window done with nothing shown.
  Dispatch(-50, {0});
  EXPECT_TRUE(window->isCombineDone);
  EXPECT_EQ(window->mainItems[0], nullptr);
  EXPECT_EQ(window->previewItem, nullptr);
  window->SelectTab(0);

  // The combined item for the backup set lands at its template type's cell.
  auto& player = *Player();
  player.arrItemBody2.assign(32, nullptr);
  Put(4, Wings, 0);
  DataWriter w;
  // The first of the two entries carries a container and a whole item; the one after it carries
  // just a container and a cell to empty. Container 3 is the backup set. The item's own index 0 is
  // ignored there: wings have type 18 and go to cell 18.
  w.WriteByte(2);
  w.WriteByte(3);
  WriteItem(w, Wings, 1, 0);
  w.WriteByte(0);
  w.WriteShort(4);
  Dispatch(-50, w.ToByteArray());
  const auto& stored = player.arrItemBody2[18];
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->index, 18);
  EXPECT_EQ(stored->containerType, 3);
  EXPECT_EQ(player.arrItemBag[4], nullptr);
  EXPECT_TRUE(window->isCombineDone);
  // The window shows the very object that was stored, not a copy of it.
  EXPECT_EQ(window->previewItem, stored);
  EXPECT_EQ(window->mainItems[0], stored);
}

TEST_F(GearSplitWindowsTest, BadResultsStopWhereTheyFailAndLeaveTheWindowAsItWas) {
  auto& player = *Player();
  player.arrItemBag.assign(10, nullptr);
  struct Case {
    const char* name;
    int8_t cmd;
    std::vector<uint8_t> payload;
    // Bag cells emptied and stored afterwards.
    std::vector<int32_t> empty;
    std::vector<int32_t> filled;
  };
  // Three entries: wings for bag cell 1, cell 2 to be emptied, and cell 99, which a bag of ten
  // cells does not have.
  DataWriter third;
  third.WriteByte(3);
  third.WriteByte(0);
  WriteItem(third, Wings, 1, 1);
  third.WriteByte(0);
  third.WriteShort(2);
  third.WriteByte(0);
  third.WriteShort(99);
  DataWriter cut;
  cut.WriteByte(1);
  cut.WriteByte(0);
  WriteItem(cut, Wings, 1, 1);
  auto cutBytes = cut.ToByteArray();
  // Three bytes less take away the two-byte cell index and one byte before it, so reading fails
  // inside the item and nothing can be stored.
  cutBytes.resize(cutBytes.size() - 3);
  // Combine entries are applied one by one and not undone: in the first case cell 1 is filled and
  // cell 2 emptied before cell 99 fails. In the other two nothing is applied, so cell 1 stays
  // empty and the items put into 2 and 3 remain.
  const Case cases[] = {
      {"combine: the third entry outside the bag", -50, third.ToByteArray(), {2}, {1, 3}},
      {"combine: cut inside the item", -50, cutBytes, {1}, {2, 3}},
      {"split: a cell outside the bag", -51, SplitResult(0, 99, Pet), {1}, {2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.arrItemBag.assign(10, nullptr);
    Put(2, Wings, 0);
    Put(3, Wings, 0);
    // Both kinds of window are open for each message, so a result that wrongly finishes either of
    // them is seen.
    auto combine = Open<GhepCanhWindow>();
    auto split = Open<TachPetWindow>();
    const int32_t before = BadLines();
    Dispatch(c.cmd, c.payload);
    EXPECT_EQ(BadLines(), before + 1);
    for (const int32_t cell : c.empty) EXPECT_EQ(player.arrItemBag[static_cast<size_t>(cell)], nullptr);
    for (const int32_t cell : c.filled) EXPECT_NE(player.arrItemBag[static_cast<size_t>(cell)], nullptr);
    EXPECT_FALSE(combine->isCombineDone);
    EXPECT_FALSE(split->isSplitDone);
    EXPECT_EQ(split->resultEffect, nullptr);
    // The windows of this case are dropped, so the next case's messages meet its own pair.
    screen->windowStack.clear();
  }

  // A preview with a negative count changes nothing.
  auto window = Open<TachPetWindow>();
  Choose(*window, Put(BagCell, Pet, 2));
  Dispatch(-52, Preview({Wings}));
  const int32_t before = BadLines();
  // The byte 0xFF is -1 as a signed count. The message is logged as bad and the earlier preview
  // stays, so the Update below still shows the wings.
  Dispatch(-52, {0xFF});
  EXPECT_EQ(BadLines(), before + 1);
  window->Update();
  ASSERT_NE(window->resultItems[0], nullptr);
  EXPECT_EQ(window->resultItems[0]->id, Wings);
  window->OnClose();
}

}  // namespace
}  // namespace Nuvero::Game::Testing::GearSplitWindowsTestFile
