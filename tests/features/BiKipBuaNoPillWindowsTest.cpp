// The secret book forge, the explosive tag upgrade and the pill transfer windows: placing, the
// previews, the requests, the server's answers and the tutorial hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Caption.h"
#include "data/ItemOption.h"
#include "features/CraftResultFixture.h"
#include "features/CraftingWindowFixture.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/LuyenBiKipWindow.h"
#include "features/crafting/NangCapBuaNoWindow.h"
#include "features/crafting/PillTransferWindow.h"
#include "features/items/ItemMoveRules.h"
#include "net/CommandTable.h"
#include "ui/ComboBox.h"
#include "ui/MessageDialog.h"
#include "ui/RadioButton.h"
#include "ui/ScreenNotices.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::BiKipBuaNoPillWindowsTestFile {
namespace {

using Localization::Caption;

// Colours are compared as signed 32-bit numbers, as LastToastColor() gives them, so each opaque
// ARGB value is cast and turns negative: White, 0xFFFFFFFF, becomes -1.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
// Books: a low and a high one of two kinds.
constexpr int16_t BookA15 = 40;
// The digits in the book names are the level that SetUp gives each template. The forge tests
// depend on the gaps between them: 15 to 35 and 29 to 49 are 20 levels, 15 to 34 is only 19.
constexpr int16_t BookB35 = 41;
constexpr int16_t BookC29 = 42;
constexpr int16_t BookD49 = 43;
constexpr int16_t BookE34 = 44;
constexpr int16_t Tag = 45;
constexpr int16_t Crystal = NangCapBuaNoWindow::CrystalId;
// Option templates by kind: 128 the raised one, 202 kind 2, 203 kind 3, 204 kind 4, 205 kind 5.
constexpr int32_t FirstKindOption = 200;

// The painted-text helpers of the crafting window fixture.
struct PaintedText : CraftingWindowFixture {
  using CraftingWindowFixture::Painted;
};

// Calls the helper that PaintedText re-exports with its using-declaration, so these tests can ask
// whether a window paints a text without deriving from that fixture.
bool Painted(UiWindow& window, const std::u16string& text) {
  return PaintedText::Painted(window, text);
}

// Runs the three windows against a real screen, a command table with the crafting handlers and a
// 30-cell bag. A test places items with Choose, presses buttons with Click, reads the request
// through SentHex and feeds a hand-written answer through Dispatch.
class BiKipBuaNoPillWindowsTest : public CraftResultFixture {
 protected:
  void SetUp() override {
    CraftResultFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // Item templates are looked up by id, so the list must reach past 378, the highest id used
    // here.
    data.itemTemplates.resize(400);
    // Only the required level differs between the book templates; the forge preview depends on it,
    // both to tell the higher book and to measure the gap.
    for (const auto& [id, level] :
         {std::pair{BookA15, 15}, {BookB35, 35}, {BookC29, 29}, {BookD49, 49}, {BookE34, 34}})
      Template(id, Item::TypeBiKip, static_cast<int16_t>(level), false);
    Template(Tag, Item::TypeBuaNo, 0, false);
    for (const int16_t id : {Crystal, int16_t{171}, int16_t{174}, int16_t{354}, int16_t{355}, int16_t{363},
                             int16_t{364}, int16_t{378}})
      Template(id, 20, 0, true);
    auto& options = data.itemOptionTemplates;
    options.assign(300, nullptr);
    options[128] = std::make_shared<ItemOptionTemplate>(128);
    // Option 200 + kind gets that kind as its type, so 203 is an option of kind 3. In the name, #
    // stands for the value and @ for the maximum: "203,4,10" reads "Chỉ số 3 +4/10".
    for (int32_t kind = 0; kind <= 5; ++kind) {
      auto templ = std::make_shared<ItemOptionTemplate>(FirstKindOption + kind);
      templ->type = static_cast<int8_t>(kind);
      templ->name = u"Chỉ số " + std::u16string(1, static_cast<char16_t>(u'0' + kind)) + u" +#/@";
      options[static_cast<size_t>(FirstKindOption + kind)] = templ;
    }
    // The windows on a 480 x 270 screen; the item moves' refusals reach the screen's toasts.
    data.SetScreen(screen);
    // DataCenter is shared by the whole test program, so the old size is kept here and put back in
    // TearDown.
    oldScreenSize = {data.widthScreen, data.heightScreen};
    data.widthScreen = 480;
    data.heightScreen = 270;
    Player()->arrItemBag.assign(30, nullptr);
    // The handlers go into this test's own table, which is what lets Dispatch reach them as a
    // server message would.
    CraftingMessageHandlers::Register(table);
    // Toasts are held in a singleton; one left by an earlier test would break the exact
    // comparisons of Toasts().
    ToastMessage::GetInstance().Clear();
  }
  // The shared DataCenter outlives this test's screen, so its screen pointer is cleared and the
  // old size restored before the base fixture is torn down.
  void TearDown() override {
    screen->windowStack.clear();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(nullptr);
    data.widthScreen = oldScreenSize.first;
    data.heightScreen = oldScreenSize.second;
    CraftResultFixture::TearDown();
  }

  template <class TWindow>
  std::shared_ptr<TWindow> Open() {
    // The queue is emptied after opening, so that SentHex later shows only what the test's own
    // presses sent.
    auto window = MakeBagTabWindow<TWindow>(screen.get());
    screen->OpenWindow(window);
    TakeQueued();
    return window;
  }

  // A bag item chosen through the popup's "Chọn" from the bag tab; the window is back on tab 0.
  static void Choose(BagTabWindow& window, int32_t action, const ItemPtr& item) {
    // The move runs while the bag tab is selected. Action 138 places a book, 118 a tag or crystals
    // and 155 a pill stack. The move's result is dropped, so a refusal shows only through the
    // toasts and the bag.
    window.tabs->selectedIndex = window.GetLastTabIndex();
    ItemMoves::RunMove(action, &window, item);
    window.tabs->selectedIndex = 0;
  }
  // Hands the action straight to the window, so no button position or layout matters.
  static void Click(UiContainer& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  void Dispatch(int8_t cmd, const DataWriter& w) {
    Message msg(cmd, w.ToByteArray());
    table.Dispatch(msg);
  }
  // A stack held by no container.
  static ItemPtr Loose(int32_t amount, int16_t id = Crystal) {
    auto item = std::make_shared<Item>(id);
    item->amount = amount;
    return item;
  }
  // Container 0 is the bag, so the book ends up in arrItemBag at the given cell.
  ItemPtr Book(int32_t cell, int16_t id, const std::u16string& options) {
    auto book = Put(0, cell, id);
    book->strOptions = options;
    return book;
  }

  CommandTable table;
  std::pair<int32_t, int32_t> oldScreenSize;
};

// ---- Secret book forge -----------------------------------------------------------------------

TEST_F(BiKipBuaNoPillWindowsTest, TheForgedBookIsPreviewedOnACopyOfTheHigherBook) {
  // higherOptions go on whichever book has the higher level; the other one gets "128,9,9", which
  // must not show in the preview.
  struct Case {
    const char* name;
    int16_t first;
    int16_t second;
    std::u16string higherOptions;
    // Null: no preview; empty: the higher book unchanged.
    std::optional<std::u16string> preview;
  };
  // Options read id,value,maximum. A preview adds 1000 to the maximum of option 128 and appends an
  // option chosen by the last option's kind and the higher level. "128,500,500;202,3,3" at level
  // 35 ends in kind 2, giving "128,500,1500;202,3,3;143,15,15"; at 49 the addition is 143,25,25.
  // Kind 3 appends 144 and kind 4 appends 145, but only at 49: at 35 kind 4 is final. With 202 and
  // then 203, the last one decides, so 144 is added.
  const Case cases[] = {
      {"15 and 35, last option of kind 2", BookA15, BookB35, u"128,500,500;202,3,3",
       u"128,500,1500;202,3,3;143,15,15"},
      {"35 and 15: the higher one is copied", BookB35, BookA15, u"128,500,500;202,3,3",
       u"128,500,1500;202,3,3;143,15,15"},
      {"35, last option of kind 3", BookA15, BookB35, u"128,1,1;203,1,1", u"128,1,1001;203,1,1;144,50,50"},
      {"35, last option of kind 4 is final", BookA15, BookB35, u"128,1,1;204,1,1", u""},
      {"29 and 49, last option of kind 5 is final", BookC29, BookD49, u"128,1,1;205,1,1", u""},
      {"49, last option of kind 4", BookC29, BookD49, u"128,1,1;204,1,1", u"128,1,1001;204,1,1;145,10,10"},
      {"49, last option of kind 3", BookC29, BookD49, u"128,7,7;202,1,1;203,1,1",
       u"128,7,1007;202,1,1;203,1,1;144,80,80"},
      {"49, other kinds", BookC29, BookD49, u"128,1,1;202,1,1", u"128,1,1001;202,1,1;143,25,25"},
      {"no option 128", BookA15, BookB35, u"202,3,3", u""},
      {"levels 19 apart", BookA15, BookE34, u"128,1,1;202,1,1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The higher book is found from the templates and not from the order, so the row with 35 first
    // proves that the preview copies by level and not by slot.
    const bool firstHigher = DataCenter::GetInstance().itemTemplates[c.first]->levelNeed >
                             DataCenter::GetInstance().itemTemplates[c.second]->levelNeed;
    auto first = Book(1, c.first, firstHigher ? c.higherOptions : u"128,9,9");
    auto second = Book(2, c.second, firstHigher ? u"128,9,9" : c.higherOptions);
    const auto& higher = firstHigher ? first : second;
    const std::vector<ItemPtr> books{first, second};
    const auto preview = LuyenBiKipWindow::PreviewOf(books);
    // A missing expectation means PreviewOf must return null, as for levels 15 and 34. An empty
    // string still requires a copy, only with unchanged options.
    if (!c.preview) {
      EXPECT_EQ(preview, nullptr);
      continue;
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview, higher);
    EXPECT_EQ(preview->id, higher->id);
    EXPECT_EQ(preview->strOptions, c.preview->empty() ? c.higherOptions : *c.preview);
    // The placed book itself is left as it was.
    EXPECT_EQ(higher->strOptions, c.higherOptions);
  }
  // One book beside an empty slot gives no preview either.
  EXPECT_EQ(LuyenBiKipWindow::PreviewOf(std::vector<ItemPtr>{Book(1, BookB35, u"128,1,1"), nullptr}),
            nullptr);
}

TEST_F(BiKipBuaNoPillWindowsTest, TheBookWindowPlacesForgesAndShowsTheNewBook) {
  auto window = Open<LuyenBiKipWindow>();
  auto low = Book(2, BookA15, u"128,9,9");
  auto otherLow = Book(4, BookA15, u"128,8,8");
  auto high = Book(3, BookB35, u"128,500,500;202,3,3");
  auto third = Book(5, BookC29, u"128,1,1");
  Choose(*window, 138, otherLow);
  Choose(*window, 138, high);
  // A second book of a placed kind takes its slot; the first goes back.
  Choose(*window, 138, low);
  // The low book takes slot 0, where the other book of its template was, and the high book keeps
  // slot 1. Placing moves a book out of the bag, so cell 2 is empty while the replaced book is
  // back in cell 4.
  EXPECT_EQ(window->scrollItems, (std::vector<ItemPtr>{low, high}));
  EXPECT_EQ(Player()->arrItemBag[4], otherLow);
  EXPECT_EQ(Player()->arrItemBag[2], nullptr);
  // This book matches neither placed kind and both slots are taken, so it is refused and stays in
  // cell 5.
  Choose(*window, 138, third);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Ô bí kíp đã đầy."});
  EXPECT_EQ(LastToastColor(), Red);
  EXPECT_EQ(Player()->arrItemBag[5], third);

  // The preview is built on a tick and not at the moment of placing, so Update has to run first.
  window->Update();
  ASSERT_NE(window->previewItem, nullptr);
  EXPECT_EQ(window->previewItem->strOptions, u"128,500,1500;202,3,3;143,15,15");
  // A book taken out leaves the preview until a tab is selected.
  window->selectedSlotType = 1;
  // Action 139 takes a book out of the window; the selected slot, 1, is the one that holds the
  // high book.
  ASSERT_TRUE(ItemMoves::RunMove(139, window.get(), high));
  window->Update();
  EXPECT_NE(window->previewItem, nullptr);
  // Selecting the tab drops the old preview, and the tick after it cannot build a new one from a
  // single book.
  window->SelectTab(0);
  window->Update();
  EXPECT_EQ(window->previewItem, nullptr);
  Choose(*window, 138, high);

  // The forge button only asks; nothing is sent until the confirm action arrives.
  Click(*window, LuyenBiKipWindow::ForgeAction);
  EXPECT_EQ(SentHex(), "");
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, u"Bạn có thật sự muốn luyện bí kíp không?");
  Click(*window, LuyenBiKipWindow::ConfirmForgeAction);
  // A0 is command -96 as a byte and 0007 the payload length. Then come the count 02 and, for each
  // book, a container byte and a two-byte cell: 00 0002 and 00 0003.
  EXPECT_EQ(SentHex(), "A0000702000002000003");

  // The answer: both cells used (and one cell of no container skipped), the new book in cell 6.
  Player()->arrItemBag[9] = otherLow;
  DataWriter w;
  w.WriteByte(3);
  // The entry for container 7 stands between two bag cells on purpose: cell 9 must still be
  // emptied after it, which shows that skipping an entry does not lose the place in the message.
  for (const auto& [container, cell] : {std::pair{0, 2}, {7, 1}, {0, 9}}) {
    w.WriteByte(static_cast<int8_t>(container));
    w.WriteShort(static_cast<int16_t>(cell));
  }
  WriteEquipment(w, BookD49, 0, 6, u"128,1,1");
  w.WriteByte(0);
  Dispatch(-96, w);
  // An unknown container is logged as skipped but does not count as a bad message.
  EXPECT_EQ(BadCraftLines(), 0);
  EXPECT_TRUE(Logged("skipped 1"));
  const auto& bag = Player()->arrItemBag;
  EXPECT_EQ(bag[9], nullptr);
  ASSERT_NE(bag[6], nullptr);
  EXPECT_EQ(bag[6]->id, BookD49);
  EXPECT_EQ(window->scrollItems, (std::vector<ItemPtr>{nullptr, nullptr}));
  // The window shows the very object that now lies in bag cell 6, not a copy of it.
  EXPECT_EQ(window->previewItem, bag[6]);
  ASSERT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(window->resultEffect->templateId, 114);
  EXPECT_EQ(window->blinkTimer, LuyenBiKipWindow::ResultBlinkTicks);
  // The text blinks with the timer, so the timer is set by hand to one tick that shows it and one
  // that hides it.
  window->blinkTimer = 17;
  EXPECT_TRUE(Painted(*window, u"Đã luyện thành bí kíp mới."));
  window->blinkTimer = 15;
  EXPECT_FALSE(Painted(*window, u"Đã luyện thành bí kíp mới."));
}

// ---- Explosive tag upgrade -------------------------------------------------------------------

TEST_F(BiKipBuaNoPillWindowsTest, TheStatRadiosPreviewTheCrystalsOnTheSelectedStat) {
  struct Case {
    const char* name;
    int32_t crystals;
    int32_t selected;
    std::u16string tagOptions;
    std::u16string first;
    std::u16string second;
  };
  // Ten crystals make one point and the remainder adds nothing: 25 crystals raise 3 to 5. The
  // result stops at the maximum, so 200 crystals on 8 of 10 give 10. A fourth number in the option
  // counts crystals already spent: 5 spent and 5 placed make ten, so 3 becomes 4. Only the
  // selected stat changes.
  const Case cases[] = {
      {"25 crystals on 3 of 10", 25, 0, u"202,3,10;203,4,10", u"Chỉ số 2 +5/10", u"Chỉ số 3 +4/10"},
      {"25 crystals on the second stat", 25, 1, u"202,3,10;203,4,10", u"Chỉ số 2 +3/10", u"Chỉ số 3 +6/10"},
      {"200 crystals on 8 of 10", 200, 0, u"202,8,10;203,4,10", u"Chỉ số 2 +10/10", u"Chỉ số 3 +4/10"},
      {"points already spent count", 5, 0, u"202,3,10,5;203,4,10", u"Chỉ số 2 +4/10", u"Chỉ số 3 +4/10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = Open<NangCapBuaNoWindow>();
    auto tag = Put(0, 4, Tag);
    tag->strOptions = c.tagOptions;
    Choose(*window, 118, tag);
    Choose(*window, 118, Put(0, 8, Crystal, c.crystals));
    // A tick shows the radios; a hidden one takes no tap.
    window->Update();
    window->statRadios[static_cast<size_t>(c.selected)]->OnClick(
        TouchRegion(0, 0, 0, 0, 0, nullptr, window->statRadios[0].get()), 0, 0);
    // The second tick rewrites the radio texts for the stat just tapped.
    window->Update();
    EXPECT_EQ(window->statRadioGroup->GetSelectedIndex(), c.selected);
    EXPECT_FALSE(window->statRadios[0]->isHidden);
    EXPECT_EQ(window->statRadios[0]->text, c.first);
    EXPECT_EQ(window->statRadios[1]->text, c.second);
    EXPECT_TRUE(Painted(*window, u"Chọn hình thức:"));
    // Each case starts with a fresh window: closing gives up the placed items, and the stack is
    // emptied so that windows do not pile up.
    window->OnClose();
    screen->windowStack.clear();
  }
  auto empty = Open<NangCapBuaNoWindow>();
  empty->Update();
  EXPECT_TRUE(empty->statRadios[0]->isHidden);
  EXPECT_TRUE(empty->statRadios[1]->isHidden);
  EXPECT_FALSE(Painted(*empty, u"Chọn hình thức:"));
}

// The combo is left at its first setting for the first press, which therefore has to take the
// locked crystals.
TEST_F(BiKipBuaNoPillWindowsTest, AutoSelectTakesTheCrystalsOfTheComboKindInBagOrder) {
  auto window = Open<NangCapBuaNoWindow>();
  std::vector<ItemPtr> locked;
  for (int32_t cell = 0; cell < 9; ++cell) {
    auto crystal = Put(0, cell, Crystal, 10);
    // Cells 1, 4 and 7 are unlocked and the other six locked. Six is also the number of crystal
    // slots, since the comparison below covers the whole list.
    crystal->isLock = cell % 3 != 1;
    if (crystal->isLock) locked.push_back(crystal);
  }
  Click(*window, NangCapBuaNoWindow::AutoSelectAction);
  EXPECT_EQ(window->crystalItems, (std::vector<ItemPtr>(locked.begin(), locked.end())));
  const auto& bag = Player()->arrItemBag;
  for (int32_t cell = 0; cell < 9; ++cell)
    EXPECT_EQ(bag[static_cast<size_t>(cell)] == nullptr, cell % 3 != 1);
  // The unlocked kind, after the locked ones went back.
  window->OnClose();
  // OnClose has put the locked stacks back in the bag, so the slots are free and both kinds can be
  // chosen again.
  window->crystalTypeCombo->SetSelectedIndex(NangCapBuaNoWindow::UnlockedCrystals);
  Click(*window, NangCapBuaNoWindow::AutoSelectAction);
  for (size_t slot = 0; slot < 3; ++slot) {
    ASSERT_NE(window->crystalItems[slot], nullptr);
    // Slots 0, 1 and 2 must hold the stacks from cells 1, 4 and 7, in that order.
    EXPECT_EQ(window->crystalItems[slot]->index, static_cast<int32_t>(slot * 3 + 1));
  }
  EXPECT_EQ(window->crystalItems[4], nullptr);
}

TEST_F(BiKipBuaNoPillWindowsTest, TheTagUpgradeIsRefusedSentAndAnswered) {
  auto window = Open<NangCapBuaNoWindow>();
  // The empty tag slot sends the player to the bag.
  Click(*window, NangCapBuaNoWindow::FirstSlotAction + NangCapBuaNoWindow::TagSlot);
  EXPECT_EQ(window->GetSelectedTab(), window->GetLastTabIndex());
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Chọn bùa nổ và tinh thạch để nâng cấp"});
  EXPECT_EQ(LastToastColor(), White);
  window->SelectTab(0);

  auto tag = Put(0, 4, Tag);
  tag->strOptions = u"202,3,10;203,10,10";
  // Each row says what lies in the slots and which stat is tapped, then the one toast expected. No
  // refused press may send a request.
  struct Refusal {
    const char* name;
    bool withTag;
    bool withCrystal;
    int32_t stat;
    std::u16string toast;
    int32_t color;
  };
  const Refusal refusals[] = {
      {"nothing placed", false, false, 0, u"Cần đặt vào Bùa nổ và tinh thạch.", Red},
      {"no crystal", true, false, 0, u"Cần đặt vào Bùa nổ và tinh thạch.", Red},
      {"no tag", false, true, 0, u"Cần đặt vào Bùa nổ và tinh thạch.", Red},
      {"stat at its maximum", true, true, 1, u"Đã nâng cấp tối đa chỉ số.", Yellow},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.name);
    ToastMessage::GetInstance().Clear();
    // The slots are filled directly and not through the item moves, so each row sets exactly its
    // own state and the bag plays no part.
    window->tagItems[0] = r.withTag ? tag : nullptr;
    window->crystalItems[0] = r.withCrystal ? Loose(8) : nullptr;
    // The radios appear only after a tick with a tag placed; without it the tap on the second stat
    // would be ignored and the maximum not reached.
    window->Update();
    window->statRadios[static_cast<size_t>(r.stat)]->OnClick(
        TouchRegion(0, 0, 0, 0, 0, nullptr, window->statRadios[0].get()), 0, 0);
    Click(*window, NangCapBuaNoWindow::UpgradeAction);
    EXPECT_EQ(SentHex(), "");
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{r.toast});
    EXPECT_EQ(LastToastColor(), r.color);
  }
  // The slots are emptied so that the moves below start from an empty window.
  window->tagItems[0] = nullptr;
  window->crystalItems[0] = nullptr;

  // Stat 1, the tag from cell 4, crystals from cells 8 and 9.
  tag->strOptions = u"202,3,10;203,4,10";
  Player()->arrItemBag[4] = tag;
  Choose(*window, 118, tag);
  // Stacks of 20 and 5 crystals make 25 together, two points, which fits the answer below raising
  // the second stat from 4 to 6.
  Choose(*window, 118, Put(0, 8, Crystal, 20));
  Choose(*window, 118, Put(0, 9, Crystal, 5));
  window->Update();
  window->statRadios[1]->OnClick(TouchRegion(0, 0, 0, 0, 0, nullptr, window->statRadios[1].get()), 0, 0);
  Click(*window, NangCapBuaNoWindow::UpgradeAction);
  // 6A is command 106 and 0009 the payload length. 01 is the chosen stat, 00 0004 the tag's place
  // in the bag, 02 the number of crystal stacks, and 0008 and 0009 their cells.
  EXPECT_EQ(SentHex(), "6A0009010000040200080009");

  DataWriter w;
  WriteEquipment(w, Tag, 0, 4, u"202,3,10;203,6,10");
  w.WriteByte(0);
  // The used crystals are a count and plain two-byte cells, without the container byte that the
  // forge's answer has for each entry.
  w.WriteByte(2);
  w.WriteShort(8);
  w.WriteShort(9);
  Dispatch(106, w);
  EXPECT_EQ(BadCraftLines(), 0);
  const auto& bag = Player()->arrItemBag;
  // The new tag stays in the window, not in the bag.
  ASSERT_NE(window->tagItems[0], nullptr);
  EXPECT_EQ(window->tagItems[0]->strOptions, u"202,3,10;203,6,10");
  EXPECT_EQ(bag[4], nullptr);
  EXPECT_EQ(bag[8], nullptr);
  EXPECT_EQ(window->crystalItems, std::vector<ItemPtr>(NangCapBuaNoWindow::CrystalCells));
  EXPECT_EQ(window->blinkTimer, NangCapBuaNoWindow::ResultBlinkTicks);
  ASSERT_NE(window->resultEffect, nullptr);
  // The radio text follows the new tag's options only after a tick.
  window->Update();
  EXPECT_EQ(window->statRadios[1]->text, u"Chỉ số 3 +6/10");
  // Closing hands the upgraded tag back to cell 4, the cell named in the answer. The bag variable
  // is a reference, so the checks below see the change.
  window->OnClose();
  ASSERT_NE(bag[4], nullptr);
  EXPECT_EQ(bag[4]->strOptions, u"202,3,10;203,6,10");
  EXPECT_EQ(window->tagItems[0], nullptr);
}

// ---- Pill transfer ---------------------------------------------------------------------------

TEST_F(BiKipBuaNoPillWindowsTest, OnlyPillsAreListedAndTheTransferSendsThePlacedStacks) {
  auto window = Open<PillTransferWindow>();
  // Pills and items that are not pills are mixed: 354, 364 and 174 must be left out, and the rest
  // keep their bag order.
  const int16_t ids[] = {354, 355, 363, 364, 171, 174};
  for (int32_t i = 0; i < 6; ++i) Put(0, i, ids[i], 2);
  window->tabs->selectedIndex = window->GetLastTabIndex();
  window->Update();
  std::vector<int32_t> listed;
  for (const auto& item : window->bagItems) {
    if (item) listed.push_back(item->id);
  }
  EXPECT_EQ(listed, (std::vector<int32_t>{355, 363, 171}));
  window->tabs->selectedIndex = 0;

  // Nothing is placed yet, and the request is still sent: 85 is command -123, 0002 the payload
  // length, then the byte CB and a count of 00.
  Click(*window, PillTransferWindow::AgreeAction);
  EXPECT_EQ(SentHex(), "850002CB00");
  Choose(*window, 155, Player()->arrItemBag[1]);
  Player()->arrItemBag[7] = Put(0, 7, 171, 4);
  Choose(*window, 155, Player()->arrItemBag[7]);
  // Only placed stacks count: the 2 pills of the same id still in bag cell 4 are not added to the
  // 4 placed.
  EXPECT_EQ(window->CountPlacedAmount(171), 4);
  // Each request has a payload of six bytes: CB, the count 02 and the cells 0001 and 0007. Neither
  // the amount nor a container is sent.
  Click(*window, PillTransferWindow::AgreeAction);
  Click(*window, PillTransferWindow::AgreeAction);
  // No answer comes: the stacks stay and each press sends again.
  EXPECT_EQ(SentHex(),
            "850006CB0200010007"
            "850006CB0200010007");
  // Every slot is filled at once with the same stack, which is enough to make the window full; the
  // next stack must be refused and stay in cell 2.
  window->pillItems.assign(PillTransferWindow::SlotCount, Put(0, 20, 355));
  auto seventeenth = Put(0, 2, 363);
  Choose(*window, 155, seventeenth);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Ô chứa vật phẩm đã đầy."});
  EXPECT_EQ(Player()->arrItemBag[2], seventeenth);
}

TEST_F(BiKipBuaNoPillWindowsTest, TheTutorialHandFollowsTheFirstQuestStep) {
  // The pointer belongs to the shared DataCenter, so the test puts in its own and restores the old
  // one at the end.
  auto& data = DataCenter::GetInstance();
  const auto oldPointer = data.tutorialPointer;
  data.tutorialPointer = std::make_shared<TutorialPointer>();
  auto& pointer = *data.tutorialPointer;
  screen->taskId = 1;
  screen->idStep = 1;
  auto window = Open<PillTransferWindow>();
  const int32_t x = window->cx;
  const int32_t y = window->cy;
  struct Case {
    const char* name;
    bool bagTab;
    bool inBag;
    bool placed;
    std::optional<std::array<int32_t, 2>> at;  // none: on the item's bag cell
  };
  // On the bag tab the hand goes to the cell of item 378, or to a fixed place near the top if the
  // bag has none. On the work tab it goes to the middle of the width, 20 above the bottom edge,
  // once the item is placed, and otherwise to another fixed place near the top.
  const Case cases[] = {
      {"bag tab, none in the bag", true, false, false, std::array{x + 70, y + 10}},
      {"bag tab, on the item's cell", true, true, false, std::nullopt},
      {"work tab, placed: on the agree button", false, false, true,
       std::array{x + window->width / 2, y + window->height - 20}},
      {"work tab, not placed", false, false, false, std::array{x + 160, y + 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bag and the slots are emptied for each row, so an item from the row before cannot steer
    // the hand.
    Player()->arrItemBag.assign(30, nullptr);
    window->pillItems.assign(PillTransferWindow::SlotCount, nullptr);
    if (c.inBag) Put(0, 5, 378);
    if (c.placed) window->pillItems[0] = Loose(1, 378);
    window->tabs->selectedIndex = c.bagTab ? window->GetLastTabIndex() : 0;
    // The hand is hidden first, so that seeing it afterwards proves this call showed it.
    pointer.isVisible = false;
    window->PointTutorial();
    EXPECT_TRUE(pointer.isVisible);
    std::array<int32_t, 2> expected{};
    if (c.at) {
      expected = *c.at;
    } else {
      const auto offset = Player()->FindBagCellOffset(378);
      ASSERT_TRUE(offset);
      // The cell's offset is relative to the window, so the window's origin is added, then 15
      // across and 40 down.
      expected = {x + (*offset)[0] + 15, y + (*offset)[1] + 40};
    }
    EXPECT_EQ((std::array{pointer.x, pointer.y}), expected);
  }
  // A window over this one: no hand from it.
  screen->ShowConfirmDialog(u"?", 1, window.get());
  pointer.isVisible = false;
  // No row above can leave x at -1, so finding it unchanged shows that the covered window did not
  // move the hand at all.
  pointer.x = -1;
  window->PointTutorial();
  EXPECT_FALSE(pointer.isVisible);
  EXPECT_EQ(pointer.x, -1);
  data.tutorialPointer = oldPointer;
}

}  // namespace
}  // namespace Nuvero::Game::Testing::BiKipBuaNoPillWindowsTestFile
