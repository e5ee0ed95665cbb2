// The buy, split and use-several dialogs: the buy dialog's currency, total and warning, and the
// requests each confirmation sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/SplitItemWindow.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "game/GameWorldFixture.h"
#include "ui/Button.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game::Testing {
namespace {

// Each test gets a player with ten empty bag cells and an empty request queue. TakeQueued hands
// over the queued bytes and leaves none behind, so an expectation sees just what was sent since
// the previous call.
class ItemQuantityWindowsTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    DataCenter::GetInstance().SetScreen(screen);
    Player()->arrItemBag.assign(10, nullptr);
    // Drops what the set-up above may have queued, or the first comparison of sent bytes in a test
    // could include it.
    TakeQueued();
  }
  void TearDown() override {
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  // Feeds the action straight to the window's click handler. The region has no area and the
  // position is 0, 0, so a test can send an action whether or not its button could really be
  // touched.
  static void Tap(UiContainer& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // The bag and the caller share one item, and its index matches its cell. A test can therefore
  // empty the cell later while the item itself lives on.
  std::shared_ptr<Item> Stack(int32_t amount, int32_t cell) {
    auto item = std::make_shared<Item>(HpPotion);
    item->SetAmount(amount);
    item->index = cell;
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
    return item;
  }
  // The window stack (the screen first), one game tick.
  void Tick() {
    // Iterates over a copy, because a window that closes or opens another during its update would
    // change the list under the loop.
    const auto stack = screen->windowStack;
    for (const auto& window : stack) window->UpdateAll();
  }
  // The use requests sent (the game screen's own requests aside).
  Bytes UsesSent() {
    // Empties the whole queue, so requests of other kinds are discarded here and cannot be checked
    // afterwards.
    const Bytes all = TakeQueued();
    Bytes uses;
    for (size_t i = 0; i + 3 <= all.size();) {
      // A request is a command byte, a two-byte length with the high byte first, then the payload.
      // For 74 00 02 00 05 the length is 2 and the end is 0 + 3 + 2 = 5. The minimum keeps a
      // cut-off last request inside the buffer.
      const size_t end = std::min(all.size(), i + 3 + (static_cast<size_t>(all[i + 1]) << 8 | all[i + 2]));
      if (all[i] == 0x74)
        uses.insert(uses.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                    all.begin() + static_cast<std::ptrdiff_t>(end));
      // The end lies at least three bytes past the start or at the end of the buffer, so the loop
      // always advances.
      i = end;
    }
    return uses;
  }
  static std::u16string LastToast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? u"" : queue.back()->text;
  }
};

TEST_F(ItemQuantityWindowsTest, TheBuyDialogPaysInTheFirstPricedCurrency) {
  struct Case {
    const char* name;
    int32_t vang, vangKhoa, bac, bacKhoa, tinhThach;
    bool lucDao;
    int8_t type;
    std::u16string shortfall;
    int64_t owned;
  };
  // Six different amounts, so a dialog that reads the wrong purse shows a wrong number.
  Player()->bac = 11;
  Player()->bacKhoa = 12;
  Player()->vang = 13;
  Player()->vangKhoa = 14;
  screen->tinhThachCount = 15;
  screen->theLucDao = 16;
  // Where several prices are set, the rows fix the order: gold before silver, locked gold before
  // silver, silver before locked silver, locked silver before crystals. The six paths row has the
  // same prices as the silver row and differs by the flag alone.
  const std::vector<Case> cases{
      {"gold wins over silver", 5, 0, 7, 0, 0, false, 2, u"vàng", 13},
      {"locked gold", 0, 5, 7, 0, 0, false, 3, u"vàng khóa", 14},
      {"six paths", 0, 0, 7, 3, 0, true, 7, u"Thẻ Lục Đạo", 16},
      {"silver", 0, 0, 7, 3, 0, false, 0, u"bạc", 11},
      {"locked silver", 0, 0, 0, 3, 9, false, 1, u"bạc khóa", 12},
      {"crystals", 0, 0, 0, 0, 9, false, 4, u"tinh thạch", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = std::make_shared<Item>(PlainItem);
    item->vangBuy = c.vang;
    item->vangKhoaBuy = c.vangKhoa;
    item->bacBuy = c.bac;
    item->bacKhoaBuy = c.bacKhoa;
    item->tinhThachBuy = c.tinhThach;
    item->isLucDao = c.lucDao;
    BuyItemWindow dialog(screen.get(), item, 0);
    dialog.quantityTextBox->SetText(u"3");
    dialog.Update();
    EXPECT_EQ(dialog.CurrencyType(), c.type);
    EXPECT_EQ(dialog.ShortfallCurrencyName(), c.shortfall);
    EXPECT_EQ(dialog.OwnedAmountText(), TextUtils::FromUtf8(std::to_string(c.owned)));
    // The total follows the typed quantity: a unit price of 3 gives 9, which 12 owned would cover.
    EXPECT_EQ(dialog.TotalPrice(), 3 * item->GetBuyPrice());
    EXPECT_EQ(dialog.canAfford, c.owned >= dialog.TotalPrice());
  }
  // No price: always affordable, nothing owned shown.
  BuyItemWindow free(screen.get(), std::make_shared<Item>(PlainItem), 0);
  free.Update();
  EXPECT_TRUE(free.canAfford);
  EXPECT_EQ(free.OwnedAmountText(), u"");
}

TEST_F(ItemQuantityWindowsTest, TheShortfallShowsAtOnceAndAShortConfirmBlinksIt) {
  auto item = std::make_shared<Item>(PlainItem);
  item->bacBuy = 100;
  // The dialog starts at quantity 1, which costs 100 of the 250 owned. Typing 3 raises the total
  // to 300 and leaves the player 50 short.
  Player()->bac = 250;
  BuyItemWindow dialog(screen.get(), item, 0);
  dialog.Update();
  EXPECT_FALSE(dialog.ShowsShortfallWarning());
  dialog.quantityTextBox->SetText(u"3");
  dialog.Update();
  EXPECT_TRUE(dialog.ShowsShortfallWarning());
  Tap(dialog, ItemQuantityWindow::ConfirmAction);
  EXPECT_TRUE(TakeQueued().empty());
  // 50 ticks of blinking, shown 4 of every 10, then steadily.
  std::string phases;
  for (int32_t t = 0; t < 52; ++t) {
    dialog.Update();
    phases += dialog.ShowsShortfallWarning() ? '+' : '-';
  }
  // The last gap has five dashes instead of six: updates 44 to 48 are dark, and update 49, the
  // fiftieth, already shows the steady line.
  EXPECT_EQ(phases, "++++------++++------++++------++++------++++-----+++");
  // The player's silver grows while the dialog is open: the line goes at once.
  Player()->bac = 300;
  // 300 is exactly 3 times 100, so an amount equal to the total is enough.
  dialog.Update();
  EXPECT_FALSE(dialog.ShowsShortfallWarning());
}

TEST_F(ItemQuantityWindowsTest, TheBuyConfirmSendsEachTapAndTheStepperKeepsOneToNineThousand) {
  auto item = std::make_shared<Item>(PlainItem);
  item->idBuy = 12;
  item->bacBuy = 10;
  Player()->bac = 1000;
  auto dialog = std::make_shared<BuyItemWindow>(screen.get(), item, int8_t{1});
  screen->OpenWindow(dialog);
  // Two steps from the initial 1 give 3, and the total of 30 is well within the 1000 owned.
  Tap(*dialog, ItemQuantityWindow::PlusAction);
  Tap(*dialog, ItemQuantityWindow::PlusAction);
  dialog->Update();
  Tap(*dialog, ItemQuantityWindow::ConfirmAction);
  Tap(*dialog, ItemQuantityWindow::ConfirmAction);
  // Each request carries a length of 4, then the item's idBuy 12 (00 0C) and the quantity 3 (00
  // 03). The second confirm repeats it in full, without an update between the taps, and the dialog
  // stays open.
  EXPECT_EQ(TakeQueued(),
            (Bytes{0x79, 0x00, 0x04, 0x00, 0x0C, 0x00, 0x03, 0x79, 0x00, 0x04, 0x00, 0x0C, 0x00, 0x03}));
  EXPECT_EQ(screen->GetTopWindow(), dialog.get());
  for (const auto& [text, action, expected] :
       {std::tuple<std::u16string, int32_t, std::u16string>{u"1", ItemQuantityWindow::MinusAction, u"1"},
        {u"9999", ItemQuantityWindow::PlusAction, u"9999"},
        {u"", ItemQuantityWindow::PlusAction, u"1"},
        {u"40", ItemQuantityWindow::MinusAction, u"39"}}) {
    dialog->quantityTextBox->SetText(text);
    Tap(*dialog, action);
    EXPECT_EQ(dialog->quantityTextBox->GetText(), expected);
  }
  // The sale shop sells one at a time: no stepper, the box fixed at 1.
  BuyItemWindow sale(screen.get(), item, BuyItemWindow::FixedQuantityShop);
  EXPECT_TRUE(sale.minusButton->isHidden);
  EXPECT_TRUE(sale.plusButton->isHidden);
  EXPECT_TRUE(sale.quantityTextBox->isDisabled);
  // The plus action arrives although its button is hidden, so the quantity has to hold at 1 by
  // more than the hidden button.
  Tap(sale, ItemQuantityWindow::PlusAction);
  EXPECT_EQ(sale.Quantity(), 1);
}

TEST_F(ItemQuantityWindowsTest, ASplitNeedsLessThanTheStack) {
  const auto stack = Stack(5, 5);
  // Zero, the whole stack and more than the stack are all refused; with five items, only 1 to 4
  // can be split off.
  for (const auto& text : {u"0", u"5", u"7"}) {
    SCOPED_TRACE(TextUtils::ToUtf8(text));
    auto dialog = std::make_shared<SplitItemWindow>(screen.get(), stack);
    screen->OpenWindow(dialog);
    dialog->quantityTextBox->SetTextRaw(text);
    // Clears earlier toasts, so the one read below belongs to this confirm.
    ToastMessage::GetInstance().Clear();
    Tap(*dialog, ItemQuantityWindow::ConfirmAction);
    EXPECT_EQ(LastToast(), u"Giá trị nhập chưa đúng.");
    EXPECT_EQ(ToastMessage::GetInstance().queue.back()->color, static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(screen->GetTopWindow(), dialog.get());
    EXPECT_TRUE(TakeQueued().empty());
  }
  auto dialog = std::make_shared<SplitItemWindow>(screen.get(), stack);
  screen->OpenWindow(dialog);
  Tap(*dialog, ItemQuantityWindow::PlusAction);
  Tap(*dialog, ItemQuantityWindow::ConfirmAction);
  // The payload is 5 and then the split amount 2, one step up from the initial 1.
  EXPECT_EQ(TakeQueued(), (Bytes{0x76, 0x00, 0x04, 0x00, 0x05, 0x00, 0x02}));
  // An accepted split leaves the screen on top, even though the three refused dialogs were opened
  // before this one.
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
}

TEST_F(ItemQuantityWindowsTest, UsingSeveralSendsOneUsePerTickWhileTheStackStays) {
  const auto stack = Stack(5, 5);
  auto tooMany = std::make_shared<UseItemQuantityWindow>(screen.get(), stack);
  screen->OpenWindow(tooMany);
  // One more than the stack holds: refused with a toast, and the dialog stays open for another
  // try.
  tooMany->quantityTextBox->SetText(u"6");
  Tap(*tooMany, ItemQuantityWindow::ConfirmAction);
  EXPECT_EQ(LastToast(), u"Số lượng sử dụng vật phẩm chưa đúng.");
  EXPECT_EQ(screen->GetTopWindow(), tooMany.get());

  const Bytes use{0x74, 0x00, 0x02, 0x00, 0x05};
  tooMany->quantityTextBox->SetText(u"3");
  Tap(*tooMany, ItemQuantityWindow::ConfirmAction);
  // The dialog is already gone before the first use is sent; the requests come from the ticks that
  // follow.
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  // Three uses were asked for, so ticks 0 to 2 send one each and tick 3 sends none.
  for (int32_t t = 0; t < 4; ++t) {
    Tick();
    EXPECT_EQ(UsesSent(), t < 3 ? use : Bytes{}) << t;
  }
  // The stack leaves its cell after the first use: the rest is not sent.
  auto dialog = std::make_shared<UseItemQuantityWindow>(screen.get(), stack);
  screen->OpenWindow(dialog);
  dialog->quantityTextBox->SetText(u"4");
  Tap(*dialog, ItemQuantityWindow::ConfirmAction);
  Tick();
  EXPECT_EQ(UsesSent(), use);
  // The test still holds the item, so it is the empty cell that stops the other three uses, not
  // the item's destruction.
  Player()->arrItemBag[5] = nullptr;
  Tick();
  Tick();
  EXPECT_TRUE(UsesSent().empty());
}

TEST_F(ItemQuantityWindowsTest, DuringTheThirdTaskTheBuyDialogPointsAtThePlusThenAtTheConfirm) {
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // The pointer belongs to a shared object that outlives this test, so the old one is kept and put
  // back at the end.
  const auto saved = pointer;
  pointer = std::make_shared<TutorialPointer>();
  pointer->isVisible = false;
  screen->taskId = 3;
  screen->idStep = 0;
  auto item = std::make_shared<Item>(PlainItem);
  item->bacBuy = 1;
  BuyItemWindow dialog(screen.get(), item, 4);
  dialog.Update();
  EXPECT_TRUE(pointer->isVisible);
  EXPECT_EQ(pointer->x, dialog.cx + 150);
  EXPECT_EQ(pointer->y, dialog.cy + 48);
  // At the initial quantity the hand points 150 right and 48 down from the dialog's corner; at 3
  // it moves to 75 and 140.
  dialog.quantityTextBox->SetText(u"3");
  dialog.Update();
  EXPECT_EQ(pointer->x, dialog.cx + 75);
  EXPECT_EQ(pointer->y, dialog.cy + 140);
  // Another step leaves the pointer alone.
  screen->idStep = 1;
  // Hidden by hand, so an update that still drove the pointer would make it visible again.
  pointer->isVisible = false;
  dialog.Update();
  EXPECT_FALSE(pointer->isVisible);
  pointer = saved;
}

}  // namespace
}  // namespace Nuvero::Game::Testing
