// The equipment tab and held items of the crafting windows, and the enhancement transfer window
// with its server answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/items/ItemMoveRules.h"
#include "features/shops/StorageChestWindow.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::DichChuyenTrangBiWindowTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;

constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int16_t Headband = 20;        // type 0, level need 10
constexpr int16_t BetterHeadband = 21;  // type 0, level need 30
constexpr int16_t Shirt = 22;           // type 1, level need 10
constexpr int16_t Gloves = 23;          // type 2, level need 10
constexpr int16_t PlainTalisman = 30;
constexpr int16_t MediumTalisman = 157;
constexpr int16_t AdvancedTalisman = 158;

class DichChuyenTrangBiWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.itemTemplates.resize(200);
    Template(Headband, 0, 10, false);
    Template(BetterHeadband, 0, 30, false);
    Template(Shirt, 1, 10, false);
    Template(Gloves, 2, 10, false);
    for (int16_t id : {PlainTalisman, MediumTalisman, AdvancedTalisman}) Template(id, 25, 0, true);
    auto& player = *Player();
    player.arrItemBag.assign(20, nullptr);
    player.arrItemBody.assign(16, nullptr);
    player.arrItemBody2.assign(16, nullptr);
    CraftingMessageHandlers::Register(table);
  }

  static void Template(int16_t id, int8_t type, int16_t levelNeed, bool stacks) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->isXepChong = stacks;
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
  }

  // An item in a cell of one of the player's arrays.
  ItemPtr Put(int32_t container, int32_t cell, int16_t id, int32_t level = 0, int32_t amount = 1) {
    auto item = std::make_shared<Item>(id);
    item->level = static_cast<int8_t>(level);
    item->amount = amount;
    item->index = cell;
    item->containerType = container;
    Player()->GetItemArray(container)->at(static_cast<size_t>(cell)) = item;
    return item;
  }

  std::shared_ptr<DichChuyenTrangBiWindow> Open() {
    auto window = MakeBagTabWindow<DichChuyenTrangBiWindow>(screen.get(), Caption::transfer);
    screen->OpenWindow(window);
    TakeQueued();
    return window;
  }

  template <class T>
  static void Click(T& target, int32_t action) {
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), 0, 0);
  }

  // Chooses an item through the popup's "Chọn" with the tab it is chosen from.
  static void Choose(DichChuyenTrangBiWindow& window, int32_t tab, const ItemPtr& item) {
    window.tabs->selectedIndex = tab;
    ASSERT_TRUE(ItemMoves::RunMove(116, &window, item));
  }

  static void WriteEquipment(DataWriter& w, int16_t id, int8_t level, int16_t index) {
    w.WriteShort(id);
    w.WriteBoolean(true);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(level);
    w.WriteUTF(u"");
    w.WriteShort(index);
  }

  void Dispatch(int8_t cmd, const std::vector<uint8_t>& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }

  CommandTable table;
};

// ---- The equipment tab ---------------------------------------------------------------------------

TEST_F(DichChuyenTrangBiWindowTest, TheFiveGridsMapTheirCellsOntoTheSet) {
  struct Case {
    int32_t grid;
    int32_t cell;
    int32_t setIndex;
    std::u16string label;
  };
  const Case cases[] = {
      {0, 0, 0, u"Đai trán"}, {0, 1, 2, u"Áo"},         {0, 2, 4, u"Bao tay"},      {0, 3, 6, u"Quần"},
      {0, 4, 8, u"Giày"},     {1, 0, 1, u"Vũ khí"},     {1, 4, 9, u"Túi nhẫn giả"}, {2, 0, 10, u"Thú nuôi"},
      {2, 3, 13, u"Bùa nổ"},  {3, 0, 14, u"Cải trang"}, {4, 0, 15, u"Tanto"},       {2, 4, -1, u""},
      {3, 1, -1, u""},        {5, 0, -1, u""},          {0, -1, -1, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid) + "/" + std::to_string(c.cell));
    EXPECT_EQ(EquipBagTabWindow::EquipSetIndex(c.grid, c.cell), c.setIndex);
    EXPECT_EQ(EquipBagTabWindow::EquipEmptyLabel(c.grid, c.cell), c.label);
  }
  auto window = Open();
  // Grid 2 stands below the two single cells, four cells wide; the selector's right edge is 88.
  const auto grids = window->GetEquipGrids(1);
  ASSERT_EQ(grids.size(), 5u);
  EXPECT_EQ(grids[2]->cx, 88 + 40);
  EXPECT_EQ(grids[2]->cy, window->GetContentTop() + 11 + 128);
  EXPECT_EQ(grids[2]->width, 128);
  EXPECT_EQ(grids[4]->cx, 88 + 136);
  EXPECT_TRUE(window->GetEquipGrids(2).empty());
  // The figure alternates between two frames every eight ticks.
  for (const auto& [tick, frame] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {7, 0}, {8, 1}, {15, 1}, {16, 0}})
    EXPECT_EQ(EquipBagTabWindow::EquipPoseFrame(tick), frame) << tick;
}

TEST_F(DichChuyenTrangBiWindowTest, EquipmentCellsSelectAndOpenThePopupOfTheirItem) {
  auto window = Open();
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  Put(2, 1, Shirt);
  // A filled cell (grid 1 row 0: the weapon) opens its popup.
  auto& weapons = *window->GetEquipGrids(0)[1];
  weapons.selectedIndex = 0;
  window->OnClick(weapons.CreateRegion(1011, window.get()), 0, 0);
  EXPECT_NE(window->popup, nullptr);
  // An empty cell is selected, clears the popup slot and opens nothing; the other grid's cell is
  // no longer selected.
  auto& clothes = *window->GetEquipGrids(0)[0];
  clothes.selectedIndex = 2;
  window->OnClick(clothes.CreateRegion(1010, window.get()), 0, 0);
  EXPECT_EQ(clothes.selectedIndex, 2);
  EXPECT_EQ(weapons.selectedIndex, -1);
  EXPECT_EQ(window->popup, nullptr);

  // The equipment tab counts as the main grid even after the extension grid was used.
  window->selectedGrid = 1;
  EXPECT_EQ(window->GetSelectedGrid(), 0);
  window->SelectTab(window->GetLastTabIndex());
  EXPECT_EQ(window->GetSelectedGrid(), 1);
  // On the work page the bag is the array and the container type stays.
  window->SelectTab(0);
  Item probe(Headband);
  probe.containerType = 4;
  EXPECT_EQ(&window->GetActiveItemArray(probe), &Player()->arrItemBag);
  EXPECT_EQ(probe.containerType, 4);
}

TEST_F(DichChuyenTrangBiWindowTest, APieceOfTheBackupSetGoesBackIntoThatSetAtItsType) {
  auto window = Open();
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  window->EquipSetTabs()->SelectTab(1);
  auto shirt = Put(3, 1, Shirt, 0);
  shirt->index = 9;  // whatever the record said, a worn piece lies at its type
  Choose(*window, EquipBagTabWindow::EquipmentTab, shirt);
  EXPECT_EQ(shirt->containerType, 3);
  EXPECT_EQ(window->transferItems[1], shirt);
  EXPECT_EQ(Player()->arrItemBody2[1], nullptr);
  screen->CloseWindow(window.get());
  EXPECT_EQ(Player()->arrItemBody2[1], shirt);
  EXPECT_EQ(window->transferItems[1], nullptr);
}

// ---- Held items ----------------------------------------------------------------------------------

TEST_F(DichChuyenTrangBiWindowTest, HeldItemsGoHomeWithoutOverwritingAnything) {
  auto window = Open();
  // A one-unit copy of a stack of five leaves four and merges back into five.
  auto stack = Put(0, 2, PlainTalisman, 0, 5);
  Choose(*window, window->GetLastTabIndex(), stack);
  ASSERT_NE(window->transferItems[2], nullptr);
  EXPECT_NE(window->transferItems[2], stack);
  EXPECT_EQ(window->transferItems[2]->amount, 1);
  EXPECT_EQ(stack->amount, 4);
  // A level-0 piece lands in the target cell whichever tab it came from, an enhanced one in the
  // source cell.
  auto plain = Put(2, 0, Headband, 0);
  Choose(*window, EquipBagTabWindow::EquipmentTab, plain);
  auto enhanced = Put(0, 5, Headband, 7);
  Choose(*window, window->GetLastTabIndex(), enhanced);
  EXPECT_EQ(window->transferItems[0], enhanced);
  EXPECT_EQ(window->transferItems[1], plain);
  // The server filled the source's home cell meanwhile: that item stays, the held piece goes to
  // the first empty cell.
  auto arrived = Put(0, 5, Shirt);
  screen->CloseWindow(window.get());
  EXPECT_EQ(stack->amount, 5);
  EXPECT_EQ(Player()->arrItemBag[5], arrived);
  EXPECT_EQ(Player()->arrItemBag[0], enhanced);
  EXPECT_EQ(Player()->arrItemBody[0], plain);
  EXPECT_TRUE(window->heldItems.IsEmpty());
}

TEST_F(DichChuyenTrangBiWindowTest, SortingAndAReplacingWindowGiveEverythingBackFirst) {
  auto window = Open();
  auto piece = Put(0, 4, Headband, 3);
  Choose(*window, window->GetLastTabIndex(), piece);
  ASSERT_EQ(Player()->arrItemBag[4], nullptr);
  Click(*window, BagTabWindow::SortAction);
  EXPECT_EQ(Player()->arrItemBag[4], piece);
  EXPECT_EQ(window->transferItems[0], nullptr);
  EXPECT_EQ(SentHex(), "75000100");

  // A window of the same layer the server opens takes the transfer window's place.
  Choose(*window, window->GetLastTabIndex(), piece);
  ASSERT_EQ(Player()->arrItemBag[4], nullptr);
  screen->OpenWindow(MakeBagTabWindow<StorageChestWindow>(screen.get()));
  EXPECT_FALSE(screen->HasWindow(window.get()));
  EXPECT_EQ(Player()->arrItemBag[4], piece);
}

// ---- The transfer --------------------------------------------------------------------------------

TEST_F(DichChuyenTrangBiWindowTest, TheTransferChecksItsCellsBeforeAsking) {
  struct Case {
    const char* name;
    int16_t source;
    int32_t level;
    int16_t target;
    int16_t talisman;        // 0: no talisman
    std::u16string refusal;  // empty: the confirmation
  };
  const Case cases[] = {
      {"an empty cell", Headband, 3, Headband, 0, Caption::needEquipmentAndTransferTalisman},
      {"different types", Headband, 3, Shirt, PlainTalisman, Caption::cannotTransferDifferentTypes},
      {"a target of lower level need", BetterHeadband, 3, Headband, PlainTalisman,
       Caption::onlyTransferToSameOrHigherLevel},
      {"+15 with the medium talisman", Headband, 15, Headband, MediumTalisman,
       Caption::plusFifteenNeedsAdvancedTalisman},
      {"+11 with a plain talisman", Headband, 11, Headband, PlainTalisman,
       Caption::plusElevenNeedsMediumTalisman},
      {"+15 with the advanced talisman", Headband, 15, BetterHeadband, AdvancedTalisman, u""},
      {"+11 with the medium talisman", Headband, 11, Headband, MediumTalisman, u""},
      {"+10 with a plain talisman", Headband, 10, Headband, PlainTalisman, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToastMessage::GetInstance().Clear();
    auto window = Open();
    window->transferItems[0] = std::make_shared<Item>(c.source);
    window->transferItems[0]->level = static_cast<int8_t>(c.level);
    window->transferItems[1] = std::make_shared<Item>(c.target);
    if (c.talisman != 0) window->transferItems[2] = std::make_shared<Item>(c.talisman);
    Click(*window, DichChuyenTrangBiWindow::TransferAction);
    auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
    if (c.refusal.empty()) {
      EXPECT_TRUE(Toasts().empty());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->message, Caption::confirmTransferWillLock);
      screen->CloseWindow(dialog);
    } else {
      EXPECT_EQ(Toasts(), std::vector<std::u16string>{c.refusal});
      EXPECT_EQ(LastToastColor(), Red);
      EXPECT_EQ(dialog, nullptr);
    }
    window->heldItems.Forget();
    screen->CloseWindow(window.get());
    EXPECT_EQ(SentHex(), "");
  }
}

TEST_F(DichChuyenTrangBiWindowTest, TheAgreedTransferIsSentAndTheAnswerShowsTheNewPieces) {
  auto window = Open();
  auto source = Put(0, 3, Gloves, 5);
  auto target = Put(2, 2, Gloves, 0);
  auto talisman = Put(0, 7, PlainTalisman, 0, 1);
  Choose(*window, window->GetLastTabIndex(), source);
  Choose(*window, EquipBagTabWindow::EquipmentTab, target);
  Choose(*window, window->GetLastTabIndex(), talisman);
  window->SelectTab(0);
  Click(*window, DichChuyenTrangBiWindow::ConfirmAction);
  EXPECT_EQ(SentHex(), "6800080000030200020007");

  // The answer, under a popup opened over the window: the level moved, the talisman used up.
  window->SetPopup(std::make_shared<Popup>());
  DataWriter w;
  WriteEquipment(w, Gloves, 0, 3);
  w.WriteByte(0);
  WriteEquipment(w, Gloves, 5, 9);
  w.WriteByte(2);
  w.WriteShort(7);
  Dispatch(104, w.ToByteArray());
  const auto& bag = Player()->arrItemBag;
  ASSERT_NE(bag[3], nullptr);
  EXPECT_EQ(bag[3]->level, 0);
  EXPECT_EQ(bag[7], nullptr);
  ASSERT_NE(Player()->arrItemBody[2], nullptr);
  EXPECT_EQ(Player()->arrItemBody[2]->level, 5);
  EXPECT_EQ(Player()->arrItemBody[2]->index, 2);
  EXPECT_TRUE(window->isTransferDone);
  EXPECT_EQ(window->transferItems[0], bag[3]);
  EXPECT_EQ(window->transferItems[1], Player()->arrItemBody[2]);
  EXPECT_EQ(window->transferItems[2], nullptr);
  ASSERT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(window->resultEffect->templateId, 114);
  const auto& cell = *window->SlotGrids()[1];
  EXPECT_EQ(window->resultEffect->cx, cell.cx + 15);
  EXPECT_EQ(window->resultEffect->cy, cell.cy + 15);

  // Until the tab changes the button only repeats that the transfer is done.
  Click(*window, DichChuyenTrangBiWindow::TransferAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::enhanceTransferred});
  EXPECT_EQ(LastToastColor(), Yellow);
  EXPECT_EQ(SentHex(), "");
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  EXPECT_FALSE(window->isTransferDone);
  EXPECT_TRUE(window->heldItems.IsEmpty());
  // Nothing is doubled by the close: the pieces were home already.
  screen->CloseWindow(window.get());
  int32_t pieces = 0;
  for (const auto* array : {&Player()->arrItemBag, &Player()->arrItemBody})
    for (const auto& item : *array) pieces += item && item->id == Gloves ? 1 : 0;
  EXPECT_EQ(pieces, 2);
}

TEST_F(DichChuyenTrangBiWindowTest, ACutAnswerKeepsWhatWasStoredBeforeTheCut) {
  auto window = Open();
  DataWriter w;
  WriteEquipment(w, Headband, 4, 3);
  w.WriteByte(0);
  WriteEquipment(w, Headband, 0, 2);
  w.WriteByte(9);  // no such container
  w.WriteShort(1);
  Dispatch(104, w.ToByteArray());
  ASSERT_NE(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(Player()->arrItemBag[3]->level, 4);
  EXPECT_FALSE(window->isTransferDone);
  EXPECT_TRUE(Logged("[Nuvero-Craft] bad message 104: container 9 has no cells"));
}

TEST_F(DichChuyenTrangBiWindowTest, TheAnswerStoresWornPiecesAtTheirTypeAndEmptiesTheNamedTalismanCell) {
  struct Case {
    const char* name;
    int8_t targetContainer;
    int16_t talismanCell;
    int32_t bagTalismansAfter;  // the stack left in bag cell 7
  };
  const std::vector<Case> cases = {
      {"worn target, the last talisman used", 2, 7, 0},
      {"backup target, the stack keeps units", 3, -1, 2},
      {"bag target", 0, -1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& player = *Player();
    player.arrItemBag.assign(20, nullptr);
    player.arrItemBody.assign(16, nullptr);
    player.arrItemBody2.assign(16, nullptr);
    auto window = Open();
    Choose(*window, window->GetLastTabIndex(), Put(0, 3, Gloves, 5));
    Choose(*window, window->GetLastTabIndex(), Put(0, 4, Gloves, 0));
    Choose(*window, window->GetLastTabIndex(), Put(0, 7, PlainTalisman, 0, 3));
    DataWriter w;
    WriteEquipment(w, Gloves, 0, 3);
    w.WriteByte(0);
    // The record's own cell (9) stands only for the bag.
    WriteEquipment(w, Gloves, 5, c.targetContainer == 0 ? 4 : 9);
    w.WriteByte(c.targetContainer);
    w.WriteShort(c.talismanCell);
    Dispatch(104, w.ToByteArray());
    const size_t cell = c.targetContainer == 0 ? 4 : 2;  // gloves are of type 2
    const auto& target = Player()->GetItemArray(c.targetContainer)->at(cell);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->level, 5);
    EXPECT_EQ(window->transferItems[1], target);
    EXPECT_EQ(window->transferItems[2], nullptr);
    const auto& talismans = Player()->arrItemBag[7];
    EXPECT_EQ(talismans ? talismans->GetAmount() : 0, c.bagTalismansAfter);
    screen->CloseWindow(window.get());
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::DichChuyenTrangBiWindowTestFile
