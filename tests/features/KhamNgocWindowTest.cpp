// The gem inlay window: placing, the preview of the raised gem option, the requests, and the
// server's answers.
#include "features/crafting/KhamNgocWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Caption.h"
#include "data/ItemOption.h"
#include "features/CraftResultFixture.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/items/ItemMoveRules.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "ui/MessageDialog.h"
#include "ui/Popup.h"
#include "ui/ScreenNotices.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::KhamNgocWindowTestFile {
namespace {

using Localization::Caption;
using Line = KhamNgocWindow::NoteLine;

// Opaque colours with alpha in the top byte. The literals do not fit a signed 32-bit integer, so
// each is written unsigned and cast: 0xFFFF0000 becomes -65536.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int16_t FireGem = 406;
constexpr int16_t WaterGem = 407;

// Sets up numbers that are easy to follow by hand: level L costs L gems and each level of a gem
// option adds 5. A test places items with Choose, calls Update before looking at the preview,
// clicks an action and reads the bytes sent. Server answers go through `table`, where SetUp
// registers the crafting handlers, so they take the same dispatch step as a received message.
class KhamNgocWindowTest : public CraftResultFixture {
 protected:
  void SetUp() override {
    CraftResultFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // Five hundred entries make the gem ids 406 and 407 valid indexes.
    data.itemTemplates.resize(500);
    Template(FireGem, KhamNgocWindow::GemTemplateType, 0, true);
    Template(WaterGem, KhamNgocWindow::GemTemplateType, 0, true);
    data.itemTemplates[FireGem]->name = u"Ngọc Lửa";
    data.itemTemplates[WaterGem]->name = u"Ngọc Nước";
    auto& options = data.itemOptionTemplates;
    // The list must reach past 361, the highest option id filled in below; ids that are not filled
    // in stay null.
    options.assign(400, nullptr);
    std::u16string steps;
    // One "5;" per level, twenty in all, which covers level 18, the highest that a case below
    // reaches. Level 2 is therefore worth 5 + 5 = 10, as in "199,10,-1,2".
    for (int32_t i = 0; i < 20; ++i) steps += u"5;";
    for (int32_t id : {199, 200, 201, 202}) {
      options[static_cast<size_t>(id)] = std::make_shared<ItemOptionTemplate>(id);
      options[static_cast<size_t>(id)]->type = ItemOptionTemplate::TypeGem;
      options[static_cast<size_t>(id)]->strOption = steps;
    }
    for (int32_t id : {148, 159, 361})
      options[static_cast<size_t>(id)] = std::make_shared<ItemOptionTemplate>(id);
    // Level L needs L gems.
    data.ngocKhamUpgrade.clear();
    // The index is the level and the entry is the price of that one step, not a running total:
    // going from 0 to 2 costs 1 + 2 = 3 gems.
    for (int32_t level = 0; level < 20; ++level) data.ngocKhamUpgrade.push_back(level);
    // Every level costs one point of exp, so exp reads directly as the level: 50 is well past the
    // level 40 limit of the unlock, and 39 is just below it.
    data.exps.assign(80, 1);
    Player()->exp = 50;
    CraftingMessageHandlers::Register(table);
  }

  std::shared_ptr<KhamNgocWindow> Open(int32_t extraKinds = 0) {
    auto window = MakeBagTabWindow<KhamNgocWindow>(screen.get(), u"Khảm ngọc", extraKinds);
    screen->OpenWindow(window);
    // Requests queued by the opening are dropped, so SentHex later shows what a click sent.
    TakeQueued();
    return window;
  }

  // Chooses a bag item through the popup's "Chọn", then goes back to the work tab.
  static void Choose(KhamNgocWindow& window, const ItemPtr& item) {
    window.tabs->selectedIndex = window.GetLastTabIndex();
    // A failed ASSERT_TRUE leaves this helper but not the test that called it, so the test would
    // go on with the bag tab still selected.
    ASSERT_TRUE(ItemMoves::RunMove(145, &window, item));
    window.tabs->selectedIndex = 0;
  }

  // Puts a sword in the bag with the given option text. Options are separated by semicolons; in a
  // gem option the first number is the option id, the second its value and the fourth the gem
  // level, so "199,10,-1,2" is level 2 worth 10.
  ItemPtr Equipment(int32_t cell, const std::u16string& options) {
    auto item = Put(0, cell, Sword);
    item->strOptions = options;
    return item;
  }

  static void Click(KhamNgocWindow& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  void Dispatch(int8_t cmd, const std::vector<uint8_t>& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }

  // The inlay answer: the used gem cells, then the new piece in the bag.
  static DataWriter Answer(const std::vector<int16_t>& used, int16_t cell, const std::u16string& options) {
    DataWriter w;
    w.WriteByte(static_cast<int8_t>(used.size()));
    for (const int16_t index : used) w.WriteShort(index);
    WriteEquipment(w, Sword, 0, cell, options);
    // The closing byte names the container the piece goes to, 0 being the bag. The bad-answer test
    // overwrites just this byte.
    w.WriteByte(0);
    return w;
  }

  CommandTable table;
};

TEST_F(KhamNgocWindowTest, TheInlayIsSentAndTheAnswerShowsTheNewPiece) {
  auto window = Open(2);
  auto sword = Equipment(3, u"");
  auto first = Put(0, 10, FireGem, 2);
  auto second = Put(0, 11, FireGem, 1);
  auto unused = Put(0, 12, FireGem, 1);
  for (const auto& item : {sword, first, second, unused}) Choose(*window, item);
  // A chosen item leaves the bag and is held by the window until it is used or given back; it must
  // never be in both places.
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(Player()->arrItemBag[10], nullptr);
  window->Update();
  ASSERT_NE(window->equipItems[KhamNgocWindow::PreviewSlot], nullptr);
  // The total adds up stack amounts, not filled cells: 2 + 1 + 1.
  EXPECT_EQ(window->TotalGemAmount(), 4);
  Click(*window, KhamNgocWindow::InlayAction);
  // D2 is command -46 and 000A the payload length of 10: a zero byte, the piece's cell 0003, the
  // count 03, then the gem cells 10, 11 and 12 in the order they were chosen.
  EXPECT_EQ(SentHex(),
            "D2000A0000030300"
            "0A000B000C");

  // The answer arrives under a dialog opened over the window; gem 12 was not used.
  screen->ShowConfirmDialog(u"?", 1, window.get());
  // Makes sure the dialog really is on top, so the handler has to find the inlay window underneath
  // it instead of relying on the top window.
  ASSERT_NE(screen->GetTopWindow(), window.get());
  // Level 2 costs 1 + 2 = 3 gems, which is what cells 10 and 11 hold together. The gem of cell 12
  // is surplus, so the answer does not list it and it has to return to the bag.
  Dispatch(-46, Answer({10, 11}, 3, u"199,10,-1,2").ToByteArray());
  // A reference, not a copy, so the checks after the close and the second answer still see the
  // live bag.
  const auto& bag = Player()->arrItemBag;
  EXPECT_EQ(bag[10], nullptr);
  EXPECT_EQ(bag[11], nullptr);
  EXPECT_EQ(bag[12], unused);
  // The window holds the new piece: its cell is empty until the window gives it back.
  EXPECT_EQ(bag[3], nullptr);
  const auto held = window->equipItems[KhamNgocWindow::EquipSlot];
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->strOptions, u"199,10,-1,2");
  EXPECT_EQ(held->index, 3);
  for (const auto& gem : window->gemItems) EXPECT_EQ(gem, nullptr);
  EXPECT_EQ(window->equipItems[KhamNgocWindow::PreviewSlot], nullptr);
  ASSERT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(window->resultEffect->templateId, 114);
  EXPECT_EQ(window->blinkTimer, 100);
  // With no gems there is no preview: the success line blinks.
  window->Update();
  EXPECT_EQ(window->InlayPreviewInfo(), std::nullopt);
  // A single frame could fall in the hidden part of the blink, so fourteen are sampled: eleven
  // must show the line and the other three are blank.
  int32_t shown = 0;
  for (int32_t tick = 0; tick < 14; ++tick) {
    const auto lines = window->PreviewLines();
    if (!lines.empty()) {
      EXPECT_EQ(lines, (std::vector<Line>{{u"- Khảm ngọc thành công.", 130, Yellow}}));
      ++shown;
    }
    window->Update();
  }
  EXPECT_EQ(shown, 11);
  EXPECT_EQ(BadCraftLines(), 0);

  // Closed, the window gives the piece back; a later answer only changes the bag.
  screen->CloseWindow(window.get());
  EXPECT_EQ(bag[3], held);
  Put(0, 5, FireGem, 3);
  Dispatch(-46, Answer({5}, 3, u"199,15,-1,3").ToByteArray());
  EXPECT_EQ(bag[5], nullptr);
  ASSERT_NE(bag[3], nullptr);
  EXPECT_EQ(bag[3]->strOptions, u"199,15,-1,3");
  // The test's pointer keeps the closed window alive, which lets this check that the second answer
  // did not put its piece into it.
  EXPECT_EQ(window->equipItems[KhamNgocWindow::EquipSlot], nullptr);
}

TEST_F(KhamNgocWindowTest, ThePreviewFollowsTheGemsAndTheLimitsOfThePiece) {
  struct Case {
    const char* name;
    std::u16string options;
    std::vector<std::pair<int16_t, int32_t>> gems;  // id, amount
    int32_t extraKinds;
    // The fields are the gem id, the current level, the level reached and the gems that uses:
    // {FireGem, 0, 2, 3} goes from 0 to 2 for three gems. It is empty when there is nothing to
    // preview.
    std::optional<KhamNgocWindow::PreviewInfo> info;
    // The preview piece appears only if the level rises. Info alone is not enough: {FireGem, 5, 5,
    // 0} has info and no piece.
    bool previewShown;
    std::vector<Line> lines;
    bool sends;  // else the click blinks (with gems) or toasts (without)
  };
  const std::u16string fire = u"Ngọc Lửa";
  // Gems are spent step by step from the current level. Four on an empty piece pay 1 + 2 and leave
  // one over, while three on a level 5 piece cannot pay the 6 that level 6 costs. A plain piece
  // stops at level 16, option 159 lifts that to 17 and option 361 to 18. Two kinds already on a
  // piece leave no room for a third until an extra kind is unlocked.
  const std::vector<Case> cases = {
      {"no gems", u"", {}, 0, std::nullopt, false, {}, false},
      {"gems affording nothing",
       u"199,25,-1,5",
       {{FireGem, 3}},
       0,
       KhamNgocWindow::PreviewInfo{FireGem, 5, 5, 0},
       false,
       {{u"- Khảm " + fire + u" cấp 6", 102, Red}, {u"- Cần 6 ngọc khảm", 116, Red}},
       false},
      {"surplus gems",
       u"",
       {{FireGem, 2}, {FireGem, 2}},
       0,
       KhamNgocWindow::PreviewInfo{FireGem, 0, 2, 3},
       true,
       {{u"- Khảm " + fire + u" cấp 2", 88, White},
        {u"- Cấp hiện tại: 0", 102, White},
        {u"- Cần 3 ngọc khảm", 116, White},
        {u"- Sử dụng nhiều hơn sẽ lãng phí", 130, Yellow}},
       true},
      {"level 16 is the top of a plain piece",
       u"199,100,-1,16",
       {{FireGem, 17}},
       0,
       KhamNgocWindow::PreviewInfo{FireGem, 16, 16, 0},
       false,
       {{u"- Khảm " + fire + u" đã đạt cấp tối đa", 102, Yellow}},
       false},
      {"a tier option first allows level 17",
       u"159,1;199,100,-1,16",
       {{FireGem, 17}},
       0,
       KhamNgocWindow::PreviewInfo{FireGem, 16, 17, 17},
       true,
       {{u"- Khảm " + fire + u" cấp 17", 88, White},
        {u"- Cấp hiện tại: 16", 102, White},
        {u"- Cần 17 ngọc khảm", 116, White},
        {u"- Khảm cấp 17: thu phí 300 vàng", 144, Yellow}},
       true},
      {"level 17 is the top of that tier",
       u"159,1;199,100,-1,17",
       {{FireGem, 18}},
       0,
       KhamNgocWindow::PreviewInfo{FireGem, 17, 17, 0},
       false,
       {{u"- Khảm " + fire + u" đã đạt cấp tối đa", 102, Yellow}},
       false},
      {"the six-paths tier allows level 18",
       u"361,1;199,100,-1,17",
       {{FireGem, 18}},
       0,
       KhamNgocWindow::PreviewInfo{FireGem, 17, 18, 18},
       true,
       {{u"- Khảm " + fire + u" cấp 18", 88, White},
        {u"- Cấp hiện tại: 17", 102, White},
        {u"- Cần 18 ngọc khảm", 116, White},
        {u"- Khảm cấp 17: thu phí 300 vàng", 144, Yellow},
        {u"- Khảm cấp 18: thu phí 900 vàng", 158, Yellow}},
       true},
      {"a new kind over the limit has no preview and is still sent",
       u"200,5,-1,1;201,5,-1,1",
       {{FireGem, 1}},
       0,
       std::nullopt,
       false,
       {},
       true},
      {"an unlocked kind makes room for it",
       u"200,5,-1,1;201,5,-1,1",
       {{FireGem, 1}},
       1,
       KhamNgocWindow::PreviewInfo{FireGem, 0, 1, 1},
       true,
       {{u"- Khảm " + fire + u" cấp 1", 88, White},
        {u"- Cấp hiện tại: 0", 102, White},
        {u"- Cần 1 ngọc khảm", 116, White}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Toasts live in a singleton and outlast a case; left in place, they would break the
    // comparison with exactly one toast below.
    ToastMessage::GetInstance().Clear();
    auto window = Open(c.extraKinds);
    Choose(*window, Equipment(3, c.options));
    int16_t cell = 10;
    // Gem stacks take bag cells from 10 upward, one each, so they never land on cell 3, the home
    // of the piece.
    for (const auto& [id, amount] : c.gems) Choose(*window, Put(0, cell++, id, amount));
    window->Update();
    EXPECT_EQ(window->InlayPreviewInfo(), c.info);
    EXPECT_EQ(window->equipItems[KhamNgocWindow::PreviewSlot] != nullptr, c.previewShown);
    EXPECT_EQ(window->PreviewLines(), c.lines);
    Click(*window, KhamNgocWindow::InlayAction);
    const std::string sent = SentHex();
    if (c.sends) {
      EXPECT_EQ(sent.substr(0, 2), "D2");
      // Two hex digits a byte: 3 bytes of command and length, 3 of zero byte and piece cell, 1 of
      // count and 2 per stack. Two stacks give 2 * (3 + 3 + 1 + 4) = 22 digits.
      EXPECT_EQ(sent.size(), 2 * (3 + 3 + 1 + 2 * c.gems.size()));
      EXPECT_EQ(window->blinkTimer, 0);
    } else if (c.gems.empty()) {
      EXPECT_EQ(sent, "");
      EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::needEquipmentAndGem});
      EXPECT_EQ(LastToastColor(), Red);
    } else {
      EXPECT_EQ(sent, "");
      EXPECT_EQ(window->blinkTimer, 100);
      // The refused click blinks the lines: hidden in the first ticks of each cycle.
      window->blinkTimer = 96;
      EXPECT_TRUE(window->PreviewLines().empty());
      window->blinkTimer = 99;
      EXPECT_EQ(window->PreviewLines(), c.lines);
    }
    screen->CloseWindow(window.get());
  }
}

TEST_F(KhamNgocWindowTest, AutoSelectionAndTheUnlockOfAGemKind) {
  auto window = Open();
  // Eighteen fire gems meet sixteen gem cells, so two must stay in the bag, and the water gems
  // must not be mixed in with them.
  for (int16_t cell = 0; cell < 18; ++cell) Put(0, cell, FireGem, 1);
  Put(0, 18, WaterGem, 1);
  window->gemItems[0] = Put(0, 19, WaterGem, 1);
  // Put also left the gem in bag cell 19. Emptying the cell makes the window its only holder, as
  // after a real choice, so finding it there later proves it was given back.
  Player()->arrItemBag[19] = nullptr;
  Click(*window, KhamNgocWindow::AutoSelectAction);
  const auto& bag = Player()->arrItemBag;
  // The held water gem went home first; the first sixteen fire gems fill the cells.
  EXPECT_NE(bag[19], nullptr);
  for (int16_t cell = 0; cell < 16; ++cell) {
    ASSERT_NE(window->gemItems[static_cast<size_t>(cell)], nullptr);
    EXPECT_EQ(window->gemItems[static_cast<size_t>(cell)]->index, cell);
    EXPECT_EQ(bag[static_cast<size_t>(cell)], nullptr);
  }
  EXPECT_NE(bag[16], nullptr);
  EXPECT_NE(bag[17], nullptr);

  struct Case {
    const char* name;
    int32_t extraKinds;
    int64_t exp;
    // Null means that no toast is expected and the confirm dialog must open instead.
    const std::u16string* toast;
    int32_t color;
  };
  // The values sit on both sides of each limit: five kinds may still ask while six may not, and
  // exp 40 passes where 39 fails. The asking case comes last and leaves its dialog open.
  const std::vector<Case> cases = {
      {"six kinds unlocked", 6, 50, &Caption::maxSixExtraGemTypes, Red},
      {"below level 40", 2, 39, &Caption::gemSlotsByLevelInfo, White},
      {"asks first", 5, 40, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToastMessage::GetInstance().Clear();
    window->extraGemSlots = c.extraKinds;
    Player()->exp = c.exp;
    Click(*window, KhamNgocWindow::ExpandAction);
    EXPECT_EQ(SentHex(), "");
    if (c.toast) {
      EXPECT_EQ(Toasts(), std::vector<std::u16string>{*c.toast});
      EXPECT_EQ(LastToastColor(), c.color);
    } else {
      auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->message, Caption::confirmExpandGemTypes);
    }
  }
  // The confirming action is clicked on the window directly, in place of the dialog's button.
  Click(*window, KhamNgocWindow::ConfirmExpandAction);
  // 85 is command -123, 0001 the payload length, and BB is -69, the same sub-command that opens
  // the server's reply below.
  EXPECT_EQ(SentHex(), "850001BB");
  // The server's count reaches the newest inlay window.
  GeneralMessages::Register(table);
  Dispatch(GeneralMessages::Family, {static_cast<uint8_t>(-69), 6});
  // The count in the reply replaces the old one and is not added to it: the last case left 5 and
  // the window now has 6.
  EXPECT_EQ(window->extraGemSlots, 6);
}

TEST_F(KhamNgocWindowTest, BadAnswersChangeNothingOrOnlyWhatWasWhole) {
  auto window = Open();
  auto sword = Equipment(3, u"");
  Choose(*window, sword);
  for (int16_t cell = 0; cell < 2; ++cell)
    Choose(*window, Put(0, static_cast<int16_t>(10 + cell), FireGem, 1));
  auto bagGem = Put(0, 0, FireGem, 1);
  // Five cells announced, two sent: zeros would empty bag cell 0.
  DataWriter five;
  five.WriteByte(5);
  five.WriteShort(10);
  five.WriteShort(11);
  // Five cells need ten bytes and four are left. The count is checked against them before the
  // first cell is touched, so even the two whole cells have no effect.
  Dispatch(-46, five.ToByteArray());
  EXPECT_EQ(Player()->arrItemBag[0], bagGem);
  EXPECT_EQ(window->equipItems[0], sword);
  EXPECT_EQ(BadCraftLines(), 1);
  EXPECT_TRUE(Logged("[Nuvero-Craft] bad message -46: count 5 does not fit the bytes left"));
  // A piece in a container without cells: nothing changes either.
  auto nowhere = Answer({0}, 3, u"");
  auto bytes = nowhere.ToByteArray();
  // The container is the last byte of the answer, so the used gems may be removed only after it
  // has been read and checked; cell 0 keeping its gem shows that order.
  bytes.back() = 9;
  Dispatch(-46, bytes);
  EXPECT_EQ(Player()->arrItemBag[0], bagGem);
  EXPECT_EQ(window->blinkTimer, 0);
  // A piece cut short: the used gem is gone, no template-0 item lands on cell 0... nor anywhere.
  Dispatch(-46, Cut(Answer({0}, 3, u""), 8));
  EXPECT_EQ(Player()->arrItemBag[0], nullptr);
  // Cell 3 was already empty because the window holds the sword. It must stay empty, since a
  // broken piece may not be placed there.
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(window->equipItems[0], sword);
  EXPECT_EQ(window->resultEffect, nullptr);
  EXPECT_EQ(BadCraftLines(), 3);

  // An answer for another piece: the held one goes home, the new one is held.
  Dispatch(-46, Answer({}, 5, u"199,10,-1,2").ToByteArray());
  EXPECT_EQ(Player()->arrItemBag[3], sword);
  ASSERT_NE(window->equipItems[0], nullptr);
  EXPECT_EQ(window->equipItems[0]->index, 5);
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
}

TEST_F(KhamNgocWindowTest, TheSlotsOpenThePopupOfTheirItemOrSendThePlayerToTheBag) {
  auto window = Open();
  // An empty piece slot: the bag tab and a white hint.
  Click(*window, KhamNgocWindow::FirstSlotAction + KhamNgocWindow::EquipSlot);
  EXPECT_EQ(window->GetSelectedTab(), window->GetLastTabIndex());
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::chooseEquipmentAndGem});
  EXPECT_EQ(LastToastColor(), White);
  EXPECT_EQ(window->popup, nullptr);
  Choose(*window, Put(0, 12, FireGem, 2));
  EXPECT_EQ(window->gemItems[0]->index, 12);
  // Moving the pointer leaves gem cell 0 null, so the popup must come from the selected cell and
  // not from the first one in the grid.
  window->gemItems[5] = std::move(window->gemItems[0]);
  // The gem cell released on is selected alone and opens its gem's popup.
  auto& gems = *window->slotGrids[KhamNgocWindow::GemGrid];
  // A leftover selection in another grid, so that the click has something to clear.
  window->slotGrids[KhamNgocWindow::PreviewSlot]->selectedIndex = 0;
  gems.selectedIndex = 5;
  Click(*window, KhamNgocWindow::FirstSlotAction + KhamNgocWindow::GemGrid);
  EXPECT_EQ(window->selectedSlotType, 3);
  EXPECT_EQ(gems.selectedIndex, 5);
  EXPECT_EQ(window->slotGrids[KhamNgocWindow::PreviewSlot]->selectedIndex, -1);
  EXPECT_NE(window->popup, nullptr);
  // A release outside every cell opens nothing.
  window->SetPopup(nullptr);
  gems.selectedIndex = -1;
  Click(*window, KhamNgocWindow::FirstSlotAction + KhamNgocWindow::GemGrid);
  EXPECT_EQ(window->popup, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::KhamNgocWindowTestFile
