// The treasure chest window: the lit cell's run, the result and the controls it leaves, the
// prize and crafting texts, the requests of its buttons, the messages that drive it, and the
// prize description popup with its retained widget.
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
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/RewardInfoPopup.h"
#include "features/events/views/UguiRewardInfoPopupWidget.h"
#include "game/GameScreen.h"
#include "game/GameWorldFixture.h"
#include "game/ShellGameState.h"
#include "net/CommandTable.h"
#include "platform/RetainedNode.h"
#include "render/GameFont.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/StandardActionId.h"
#include "ui/TouchRegion.h"
#include "views/UguiLabel.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

constexpr int16_t Shell = 176;
constexpr int16_t Crystal = 160;
// This is the highest of the three ids, so sizing the template table to it plus one in SetUp gives
// the other two a slot as well.
constexpr int16_t ByakuganStone = 562;

// Each test gets the chest window already open on the fixture's screen, with the event and
// crafting handlers registered in a command table. A test can act as the server through Dispatch,
// as the player through Click, or write the game state and bag directly, and then tick the window
// with Update. The run's outcome lives in the screen's ShellGameState, not in the window, so both
// sides have to be checked.
class BachBaoRuongWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    Localization::Caption::LoadVN();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 640;
    data.heightScreen = 360;
    // Stackable templates for the shells, the crystals and one eye stone.
    data.itemTemplates.resize(ByakuganStone + 1);
    // The table stays sparse: ids other than these three keep a null template. Only the eye stone
    // has a name of its own, which the crafting stock text is later compared with.
    for (const int16_t id : {Crystal, Shell, ByakuganStone}) {
      auto templ = std::make_shared<ItemTemplate>(id);
      templ->type = 30;
      templ->name = id == ByakuganStone ? u"Đá Byakugan" : u"Vật phẩm";
      data.itemTemplates[static_cast<size_t>(id)] = templ;
    }
    // The reward type picks the row and the prize level the column. The last row holds the shells
    // offered instead, whatever the type. Type 1 at level 1 therefore reads 2000 from the second
    // row and 4 from the last.
    data.dataGiftQuaySo = {{10, 20, 30}, {1000, 2000, 3000}, {5, 6, 7}, {7, 8, 9}, {2, 4, 1500}};
    // Ten cells make 0 to 9 the valid range. The message tests rely on this when they name cells
    // 40 and 99 as outside the bag.
    Player()->arrItemBag.assign(10, nullptr);
    DataCenter::GetInstance().SetScreen(screen);
    EventMessageHandlers::Register(table);
    CraftingMessageHandlers::Register(table);
    chest = MakeBagTabWindow<BachBaoRuongWindow>(screen.get());
    // A fixed bound makes the length of a run repeatable, so a test can count its steps exactly.
    chest->fastStepBound = [] { return 30; };
    screen->OpenWindow(chest);
    // Opening a window with a bag tab queues a report of the bag. Dropping it here lets the first
    // TakeQueued of a test return just what that test caused.
    TakeQueued();
  }
  void TearDown() override {
    // This is static and outlives the fixture, so a window still waiting to be reopened would
    // otherwise carry over into the next test. The global screen pointer is cleared for the same
    // reason.
    GameScreen::reopenAfterTimedAction = nullptr;
    DataCenter::GetInstance().SetScreen(nullptr);
    chest.reset();
    GameWorldFixture::TearDown();
  }
  ShellGameState& State() { return *screen->shellGameState; }
  // Goes through the command table rather than calling a handler, so the registration and the
  // reading of the body are tested along with the effect.
  void Dispatch(int8_t cmd, const DataWriter& body) {
    Message msg(cmd, body.ToByteArray());
    table.Dispatch(msg);
  }
  // These four fields open the body of both 72 and 73. For 72 the caller appends a short with the
  // number of item records, then the records.
  static DataWriter Outcome(int8_t level, int8_t stop, int8_t type, bool chestPrize) {
    DataWriter body;
    body.WriteByte(level);
    body.WriteByte(stop);
    body.WriteByte(type);
    body.WriteBoolean(chestPrize);
    return body;
  }
  // The region has no size and the window as its owner. Only the action id matters, since the
  // click is handed straight to the window without a hit test.
  void Click(int32_t action) { chest->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, chest.get()), 0, 0); }
  // Ticks until the lit cell has moved `steps` times.
  void Steps(int32_t steps) {
    // Counts changes of the cell, not ticks, because a slowed run needs several ticks for one
    // step. Call it during a run: if the cell does not move, the loop has no other way out.
    for (int32_t moved = 0; moved < steps;) {
      const int32_t before = chest->litCellIndex;
      chest->Update();
      if (chest->litCellIndex != before) ++moved;
    }
  }
  // Ticks the run out; the number of steps it took.
  int32_t RunToTheEnd() {
    int32_t steps = 0;
    // The guard turns a run that never stops into a failed expectation instead of a hanging test.
    // A step made on the very tick that ends the run is still counted, as the cell is compared
    // after Update.
    for (int32_t guard = 0; chest->IsSpinning() && guard < 10000; ++guard) {
      const int32_t before = chest->litCellIndex;
      chest->Update();
      if (chest->litCellIndex != before) ++steps;
    }
    return steps;
  }
  static std::string Hex(const Bytes& bytes) { return Tools::ToHex(bytes); }
  // A stack's item record: template, unlocked, expiry, amount, bag cell.
  static void WriteStack(DataWriter& body, int16_t templateId, int64_t expiry, int32_t amount, int16_t cell) {
    body.WriteShort(templateId);
    body.WriteBoolean(false);
    body.WriteLong(expiry);
    body.WriteInt(amount);
    body.WriteShort(cell);
  }
  // Writes the bag array directly, with no message involved. The item's index is set to the same
  // cell, and the cell must lie inside the ten that SetUp made.
  void PutInBag(int16_t templateId, int32_t amount, int32_t cell, bool locked = false) {
    auto item = std::make_shared<Item>(templateId, false, amount);
    item->isLock = locked;
    item->index = cell;
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
  }

  CommandTable table;
  // The test's own reference keeps the window alive after the screen has closed it, so its pointer
  // can still be passed to HasWindow.
  std::shared_ptr<BachBaoRuongWindow> chest;
};

TEST_F(BachBaoRuongWindowTest, ARunStartsFromCellTwoOnlyWithoutAPrize) {
  chest->litCellIndex = 7;
  chest->StartSpin(12);
  EXPECT_EQ(chest->LitCellIndex(), 2);
  EXPECT_TRUE(chest->IsSpinning());
  EXPECT_TRUE(chest->startButton->isDisabled);
  EXPECT_TRUE(chest->betRadios[0]->isDisabled);

  // Ends the run by hand, so that cell 7 can be set again and the second StartSpin differs from
  // the first only in the prize level. Level 0 already counts as a prize; no prize is -1.
  chest->isSpinning = false;
  chest->litCellIndex = 7;
  State().prizeLevel = 0;
  chest->StartSpin(12);
  EXPECT_EQ(chest->LitCellIndex(), 7);
}

TEST_F(BachBaoRuongWindowTest, ARunToItsOwnStartCellStillSlowsDownFully) {
  chest->StartSpin(2);
  // 30 + 30 fast steps, then 5, 5, 3 and 2 slower ones, then one every 8 ticks from cell 11
  // round to cell 2.
  EXPECT_EQ(RunToTheEnd(), 75 + 13);
  EXPECT_FALSE(chest->IsSpinning());
  EXPECT_EQ(chest->LitCellIndex(), 2);
  EXPECT_EQ(chest->StepDelay(), BachBaoRuongWindow::StoppingStepDelay);
  EXPECT_TRUE(chest->ShowsLitCell());
}

TEST_F(BachBaoRuongWindowTest, TheTrailGrowsOverTheFirstStepsAndGoesWhenTheCellSlows) {
  // With a prize pending the run goes on from the lit cell, so it really starts at 19 and not at
  // 2. Four steps then pass 20, 21, 0 and 1, which takes the trail across the end of the ring.
  State().prizeLevel = 0;
  chest->litCellIndex = 19;
  chest->StartSpin(10);
  const std::vector<size_t> trailAfterStep = {0, 1, 2, 3};
  for (size_t step = 0; step < trailAfterStep.size(); ++step) {
    Steps(1);
    EXPECT_EQ(chest->TrailCells().size(), trailAfterStep[step]) << "step " << step + 1;
  }
  EXPECT_EQ(chest->LitCellIndex(), 1);
  // The newest cell comes first. The lit cell itself is not part of the trail, and neither is 19,
  // where the run began.
  EXPECT_EQ(chest->TrailCells(), (std::vector<int32_t>{0, 21, 20}));
  while (chest->StepDelay() < 2) chest->Update();
  // A step delay of 2 is the first slowdown, and the trail is already gone by then.
  EXPECT_TRUE(chest->TrailCells().empty());
}

TEST_F(BachBaoRuongWindowTest, TheResultShowsOnTheFourthTickAndALossOnlyAfterAPrize) {
  // A first loss: nothing was shown, so nothing is.
  chest->StartSpin(2);
  RunToTheEnd();
  for (int i = 0; i < 10; ++i) chest->Update();
  // resultLevel holds the level of the shown prize, -1 when nothing is shown, or -2 for the loss
  // text.
  EXPECT_EQ(chest->resultLevel, -1);

  State().prizeLevel = 3;
  State().rewardType = 1;
  chest->StartSpin(5);
  RunToTheEnd();
  for (int tick = 1; tick <= 3; ++tick) {
    chest->Update();
    EXPECT_EQ(chest->resultLevel, -1) << "tick " << tick;
  }
  // The delay counts from the end of the run: three ticks leave the result hidden and the fourth
  // copies level and type from the game state.
  chest->Update();
  EXPECT_EQ(chest->resultLevel, 3);
  EXPECT_EQ(chest->resultRewardType, 1);

  // The next run loses: the loss text replaces the prize, and goes when a run starts.
  State().prizeLevel = -1;
  chest->StartSpin(9);
  // Starting a run leaves the earlier prize on show. The loss text below behaves differently: it
  // is gone after the first tick of the next run.
  EXPECT_EQ(chest->resultLevel, 3);
  RunToTheEnd();
  for (int i = 0; i < 4; ++i) chest->Update();
  EXPECT_EQ(chest->resultLevel, -2);
  chest->StartSpin(4);
  chest->Update();
  EXPECT_EQ(chest->resultLevel, -1);

  // 74 resets the state and what the window shows.
  chest->isSpinning = false;
  chest->resultLevel = 2;
  State().prizeLevel = 2;
  State().hasChestReward = true;
  // 74 is also the command the claim buttons send, 4A in hex. Coming from the server with an empty
  // body, it resets the outcome.
  Dispatch(74, DataWriter());
  EXPECT_EQ(State().prizeLevel, -1);
  EXPECT_EQ(State().stopCell, -1);
  EXPECT_EQ(State().rewardType, -1);
  EXPECT_FALSE(State().hasChestReward);
  EXPECT_EQ(chest->resultLevel, -1);
  EXPECT_EQ(chest->resultRewardType, -1);
}

TEST_F(BachBaoRuongWindowTest, TheControlsFollowTheGameState) {
  struct Case {
    bool chestPrize;
    int32_t level;
    const std::u16string* text;
    bool start, claim, stakes;
  };
  // A chest prize outranks the level: at level 3 it offers the chest alone, with no claim and no
  // stakes. Without one, level 6 can only be claimed, levels 0 and 5 can be claimed or played on,
  // and -1 is the one case where the stake can be chosen.
  const Case cases[] = {
      {true, 3, &Caption::receiveChest, true, false, false},
      {false, 6, &Caption::victory, false, true, false},
      {false, -1, &Caption::start, true, false, true},
      {false, 0, &Caption::next, true, true, false},
      {false, 5, &Caption::next, true, true, false},
  };
  for (const auto& c : cases) {
    State().hasChestReward = c.chestPrize;
    State().prizeLevel = c.level;
    // The state was written directly, so the tick is what brings the buttons into line with it.
    chest->Update();
    EXPECT_EQ(chest->startButton->text, *c.text) << c.level;
    EXPECT_EQ(!chest->startButton->isDisabled, c.start) << c.level;
    EXPECT_EQ(!chest->claimRewardButton->isDisabled, c.claim) << c.level;
    for (const auto& radio : chest->betRadios) EXPECT_EQ(!radio->isDisabled, c.stakes) << c.level;
  }
}

TEST_F(BachBaoRuongWindowTest, TheButtonsSendTheirRequestsAndARunIgnoresClicksButClose) {
  chest->SelectBet(1);
  Click(BachBaoRuongWindow::StartAction);
  // A frame is the command byte, two bytes of body length, then the body. Here that is 72 with one
  // byte, the chosen bet index 1.
  EXPECT_EQ(Hex(TakeQueued()), "48 00 01 01");
  State().hasChestReward = true;
  // The same button now sends 74 with an empty body, because a chest prize is waiting. The two
  // claim buttons send 74 with one byte, 0 for the reward and 1 for the shells.
  Click(BachBaoRuongWindow::StartAction);
  EXPECT_EQ(Hex(TakeQueued()), "4A 00 00");
  Click(BachBaoRuongWindow::ClaimRewardAction);
  EXPECT_EQ(Hex(TakeQueued()), "4A 00 01 00");
  Click(BachBaoRuongWindow::ClaimShellsAction);
  EXPECT_EQ(Hex(TakeQueued()), "4A 00 01 01");
  chest->SelectTab(1);
  chest->recipeCombo->SetSelectedIndex(5);
  Click(BachBaoRuongWindow::CraftAction);
  // E8 is -24 as a signed byte, the command that also brings the crafting result. Its one byte is
  // the recipe index.
  EXPECT_EQ(Hex(TakeQueued()), "E8 00 01 05");

  chest->SelectTab(0);
  chest->StartSpin(3);
  Click(BachBaoRuongWindow::StartAction);
  Click(BachBaoRuongWindow::FirstCellAction + 4);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(chest->selectedCellIndex, -1);
  // Closing takes the path through DispatchAction with the close button as its source, and it
  // still works while the cell is running.
  chest->DispatchAction(StandardActionId::CloseWindow, {}, chest->closeButton.get());
  EXPECT_FALSE(screen->HasWindow(chest.get()));
}

TEST_F(BachBaoRuongWindowTest, ATappedCellShowsItsPrizeOnTheScreen) {
  // Cell 3 (column 3, row 0) beside the cell; cell 10 (column 6, row 4) would pass the right
  // edge of a narrow screen and goes to the cell's left.
  DataCenter::GetInstance().widthScreen = chest->cx + 320;
  DataCenter::GetInstance().heightScreen = chest->cy + 400;
  Click(BachBaoRuongWindow::FirstCellAction + 3);
  ASSERT_NE(chest->popup, nullptr);
  EXPECT_EQ(chest->selectedCellIndex, 3);
  // A cell is 32 units wide, and the popup starts 27 units into it. The popup is 180 wide, so from
  // 123 it ends at 303 and fits within the 320 available.
  EXPECT_EQ(chest->popup->cx, 32 * 3 + 27);
  EXPECT_EQ(chest->popup->cy, 27);
  auto* info = dynamic_cast<RewardInfoPopup*>(chest->popup.get());
  ASSERT_NE(info, nullptr);
  // Line breaks depend on the width, so the expected lines come from a popup built with the same
  // width of 180.
  EXPECT_EQ(info->lines, RewardInfoPopup(0, 0, 180, nullptr, 220).lines);
  Click(BachBaoRuongWindow::FirstCellAction + 10);
  // To the right, the popup would run from 219 to 399, past 320. On the left it starts at 36
  // instead, and its height needs no change.
  EXPECT_EQ(chest->popup->cx, 32 * 6 + 24 - 180);
  EXPECT_EQ(chest->popup->cy, 32 * 4 + 27);
  // Cell 17 (column 0, row 5) would pass the bottom edge: it ends there.
  DataCenter::GetInstance().heightScreen = chest->cy + 200;
  Click(BachBaoRuongWindow::FirstCellAction + 17);
  EXPECT_EQ(chest->popup->cx, 27);
  // Beside the cell the popup would reach from 187 to 267. With 200 units available, it moves up
  // by its height of 80 and starts at 120.
  EXPECT_EQ(chest->popup->cy, 200 - 80);
  chest->SelectTab(1);
  EXPECT_EQ(chest->selectedCellIndex, -1);
}

TEST_F(BachBaoRuongWindowTest, TheResultTextNamesThePrizeOrItsShells) {
  struct Case {
    int32_t level, type;
    std::u16string text;
  };
  // Amounts are grouped with dots, so 1500 reads 1.500. For type 3 the text gives a stone level
  // one above the table's number: 7 becomes "đá cấp 8".
  const Case cases[] = {
      {0, 0, u"Thưởng:  10 hoạt lực hoặc 2 vỏ sò"},
      {1, 1, u"Thưởng:  2.000 bạc khóa hoặc 4 vỏ sò"},
      {2, 2, u" 7 vàng khóa hoặc 1.500 vỏ sò"},
      {0, 3, u" đá cấp 8 hoặc 2 vỏ sò"},
      {1, 4, u"Thưởng: "},
      // A level the table does not hold: the prefix alone.
      {6, 0, u""},
  };
  for (const auto& c : cases) {
    chest->resultLevel = c.level;
    chest->resultRewardType = c.type;
    EXPECT_EQ(chest->BuildResultRewardText(), c.text) << c.level << " " << c.type;
  }
}

TEST_F(BachBaoRuongWindowTest, TheBadgesFollowTheMaskAndLeaveTheBagTab) {
  struct Case {
    int32_t shells, stamina, crystals;
    bool locked;
    int32_t mask;
  };
  // Bit 1 of the mask needs two shells; bit 2 needs 5 stamina and an unlocked crystal. With 2
  // shells and 4 stamina only bit 1 is left, and a locked crystal does not count at all.
  const Case cases[] = {
      {2, 5, 1, false, 3}, {2, 4, 1, false, 1}, {1, 5, 1, false, 2}, {1, 5, 1, true, 0}, {0, 0, 0, false, 0},
  };
  // Set by hand before the loop, to show that Update writes the first two badges and leaves the
  // third alone.
  chest->tabBadges[2] = true;
  for (const auto& c : cases) {
    Player()->arrItemBag.assign(10, nullptr);
    if (c.shells > 0) PutInBag(Shell, c.shells, 0);
    if (c.crystals > 0) PutInBag(Crystal, c.crystals, 1, c.locked);
    Player()->hoatLuc = c.stamina;
    EXPECT_EQ(GameScreen::GetBachBaoRuongBadgeMask(), c.mask);
    chest->Update();
    EXPECT_EQ(chest->tabBadges[0], (c.mask & 1) != 0) << c.mask;
    EXPECT_EQ(chest->tabBadges[1], (c.mask & 2) != 0) << c.mask;
    EXPECT_TRUE(chest->tabBadges[2]);
  }
}

TEST_F(BachBaoRuongWindowTest, TheCraftTextsShowLevelStockAndCost) {
  PutInBag(Crystal, 4, 0);
  // The locked stack is there to be ignored: the stock text must say 4, not 13.
  PutInBag(Crystal, 9, 1, true);
  PutInBag(ByakuganStone, 3, 2);
  Player()->hoatLuc = 1200;
  struct Case {
    int32_t progress, recipe;
    std::u16string level, experience, stock;
  };
  // Each level takes 100 points. 250 points make level 250 / 100 + 1 = 3 with 50 left over, and 99
  // is the last value still at level 1.
  const Case cases[] = {
      {0, 0, u"- Cấp chế tạo: 1", u"- Kinh nghiệm chế tạo: 0/100", u"- 4 tinh thạch không khóa"},
      {250, 5, u"- Cấp chế tạo: 3", u"- Kinh nghiệm chế tạo: 50/100", u"- 3 Đá Byakugan"},
      {99, 8, u"- Cấp chế tạo: 1", u"- Kinh nghiệm chế tạo: 99/100", u"- 0 "},
  };
  for (const auto& c : cases) {
    Player()->levelCheTao = c.progress;
    chest->recipeCombo->SetSelectedIndex(c.recipe);
    const auto texts = chest->BuildCraftPanelTexts();
    // The texts are optional, and a recipe that cannot be told yields none, so this is checked
    // before they are read.
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], c.level);
    EXPECT_EQ((*texts)[1], c.experience);
    EXPECT_EQ((*texts)[2], u"Hiện có:");
    EXPECT_EQ((*texts)[3], u"- 1.200 hoạt lực");
    EXPECT_EQ((*texts)[4], c.stock);
    EXPECT_EQ((*texts)[5], Caption::craftRequirements[static_cast<size_t>(c.recipe)]);
  }
  // A recipe outside the list cannot be told: the window closes.
  chest->SelectTab(1);
  chest->recipeCombo->SetSelectedIndex(-1);
  chest->RunFrameLogic();
  EXPECT_FALSE(screen->HasWindow(chest.get()));
}

TEST_F(BachBaoRuongWindowTest, TheCraftResultUpdatesThePlayerAndKeepsTheRecipe) {
  PutInBag(Crystal, 4, 3);
  chest->recipeCombo->SetSelectedIndex(4);
  DataWriter body;
  body.WriteInt(250);
  body.WriteInt(77);
  // The body holds the crafting progress, the stamina and the number of records, then the records
  // themselves.
  body.WriteShort(2);
  // The crystals used up (expiry 0), a new stack of shells in cell 5.
  WriteStack(body, Crystal, 0, 4, 3);
  WriteStack(body, Shell, -1, 10, 5);
  Dispatch(-24, body);
  EXPECT_EQ(Player()->levelCheTao, 250);
  EXPECT_EQ(Player()->hoatLuc, 77);
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  ASSERT_NE(Player()->arrItemBag[5], nullptr);
  EXPECT_EQ(Player()->arrItemBag[5]->GetAmount(), 10);
  // The handler also refreshes the open window. The recipe list must come out complete with the
  // player's choice still selected.
  EXPECT_EQ(chest->recipeCombo->options->selectedIndex, 4);
  EXPECT_EQ(chest->recipeCombo->options->labels.size(), Caption::shellGameRewardTiers.size());

  // A record of no item is passed over; a cell outside the bag stops the message, logged, and
  // what came before it stays.
  DataWriter outside;
  outside.WriteInt(260);
  outside.WriteInt(70);
  outside.WriteShort(3);
  // The template id -1 is the entire record. No further fields follow, so the next record starts
  // right after this short.
  outside.WriteShort(-1);
  WriteStack(outside, Shell, -1, 3, 6);
  WriteStack(outside, Shell, -1, 4, 40);
  Dispatch(-24, outside);
  // Progress and stamina are applied before the records are read, so the bad third record does not
  // undo them, nor the stack already put in cell 6.
  EXPECT_EQ(Player()->levelCheTao, 260);
  ASSERT_NE(Player()->arrItemBag[6], nullptr);
  EXPECT_EQ(Player()->arrItemBag[6]->GetAmount(), 3);
  EXPECT_TRUE(Logged("OnReceiveCheTaoResult"));
}

TEST_F(BachBaoRuongWindowTest, ATimedActionBegunOverTheChestOpensItAgain) {
  // Empties the recipe list, so that a full list at the end proves reopening the window filled it
  // again.
  chest->recipeCombo->options = std::make_shared<OptionList>(0);
  chest->recipeCombo->SetSelectedIndex(2);
  DataWriter start;
  start.WriteInt(1000);
  start.WriteUTF(u"Chế tạo");
  start.WriteByte(4);
  Message startMsg(4, start.ToByteArray());
  screen->OnReceiveActionProgressStart(startMsg);
  ASSERT_NE(screen->GetTopWindow(), chest.get());
  DataWriter end;
  // The message names the entity whose action has ended. It must be the player's own for this
  // test.
  end.WriteInt(Player()->idEntity);
  Message endMsg(7, end.ToByteArray());
  screen->OnReceiveActionProgressEnd(endMsg);
  EXPECT_EQ(screen->GetTopWindow(), chest.get());
  EXPECT_EQ(chest->recipeCombo->options->labels.size(), Caption::shellGameRewardTiers.size());
}

TEST_F(BachBaoRuongWindowTest, SpinMessagesStartTheRunAndAStopCellOffTheRingIsDropped) {
  // 73: the outcome, then the run.
  Dispatch(73, Outcome(0, 9, 2, false));
  EXPECT_EQ(State().prizeLevel, 0);
  EXPECT_EQ(State().stopCell, 9);
  EXPECT_EQ(State().rewardType, 2);
  EXPECT_TRUE(chest->IsSpinning());
  EXPECT_EQ(chest->targetCellIndex, 9);
  RunToTheEnd();

  // 72: the outcome and its bag cells, then the run; a cell outside the bag is skipped, logged.
  PutInBag(Shell, 12, 4);
  PutInBag(Shell, 3, 5);
  DataWriter spin = Outcome(1, 15, 0, false);
  spin.WriteShort(3);
  WriteStack(spin, Shell, -1, 2, 4);
  WriteStack(spin, Shell, -1, 9, 99);
  // Comes after the bad record on purpose. 72 skips a cell outside the bag and reads on, so cell 5
  // is still emptied, whereas -24 stops at such a cell.
  WriteStack(spin, Shell, 0, 1, 5);
  logLines.clear();
  Dispatch(72, spin);
  EXPECT_EQ(State().prizeLevel, 1);
  EXPECT_EQ(Player()->arrItemBag[4]->GetAmount(), 2);
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  EXPECT_TRUE(Logged("bag cell 99"));
  EXPECT_EQ(chest->targetCellIndex, 15);
  RunToTheEnd();
  // The result appears on the fourth tick after the run, so the window is settled before the next
  // messages arrive.
  for (int i = 0; i < 4; ++i) chest->Update();

  // Stop cell 22: logged once, nothing stored, no run, the controls as they were.
  logLines.clear();
  Dispatch(73, Outcome(4, 22, 1, true));
  DataWriter far = Outcome(4, 22, 1, true);
  far.WriteShort(0);
  Dispatch(72, far);
  // These are still the values of the 72 above. The stop cell is checked before any field is
  // stored, so neither level 4 nor the chest prize gets through.
  EXPECT_EQ(State().prizeLevel, 1);
  EXPECT_EQ(State().stopCell, 15);
  EXPECT_FALSE(State().hasChestReward);
  EXPECT_FALSE(chest->IsSpinning());
  EXPECT_FALSE(chest->startButton->isDisabled);
  EXPECT_FALSE(chest->claimRewardButton->isDisabled);
  int dropped = 0;
  for (const auto& line : logLines) dropped += line.find("stop cell 22") != std::string::npos ? 1 : 0;
  // One line for each of the two messages, 73 and 72.
  EXPECT_EQ(dropped, 2);

  // A 73 cut before its stop cell: zeros, one line, a run to cell 0.
  logLines.clear();
  DataWriter cut;
  cut.WriteByte(2);
  Dispatch(73, cut);
  EXPECT_EQ(State().prizeLevel, 2);
  // The missing bytes read as 0. Cell 0 is on the ring, so the message counts as valid and starts
  // a run.
  EXPECT_EQ(State().stopCell, 0);
  EXPECT_EQ(State().rewardType, 0);
  EXPECT_TRUE(Logged("short message 73"));
  EXPECT_EQ(chest->targetCellIndex, 0);

  // StartSpin itself refuses a cell off the ring.
  chest->isSpinning = false;
  chest->StartSpin(-1);
  EXPECT_FALSE(chest->IsSpinning());
}

TEST_F(BachBaoRuongWindowTest, APendingPrizeLightsItsCellInANewWindow) {
  State().prizeLevel = 2;
  State().stopCell = 17;
  auto again = MakeBagTabWindow<BachBaoRuongWindow>(screen.get());
  EXPECT_TRUE(again->ShowsLitCell());
  // The outcome is kept by the screen, so a window built later picks up the prize and its cell
  // without a message.
  EXPECT_EQ(again->LitCellIndex(), 17);
  State().stopCell = 40;
  auto offRing = MakeBagTabWindow<BachBaoRuongWindow>(screen.get());
  EXPECT_FALSE(offRing->ShowsLitCell());
  // 40 is not on the ring, so the new window falls back to cell 2 and lights nothing.
  EXPECT_EQ(offRing->LitCellIndex(), 2);
}

TEST_F(BachBaoRuongWindowTest, ThePrizePopupAndItsWidgetShowTheSameLines) {
  struct Case {
    int32_t rewardId;
    std::vector<std::u16string> lines;
  };
  // 580 units of wrapping width: 72 characters of the test font.
  const Case cases[] = {
      {291, {u"Đá lớn", u"Khi quay trúng cùng loại sẽ tăng thêm 3 sao phần thưởng"}},
      {220,
       {u"Rương vừa đẹp vừa cao quý", u"Mở ra sẽ nhận được ngẫu nhiên đá cấp 8 hoặc cấp 9 hoặc cấp 10.",
        u"Mỗi tuần mở tối đa được 8 rương"}},
      {221, {}},
  };
  auto root = Engine::Platform::RetainedNode::Create("root", nullptr);
  UguiRewardInfoPopupWidget widget(root.get());
  // One widget serves the three popups in turn. Going from three lines to none shows that lines
  // left from an earlier popup are hidden.
  for (const auto& c : cases) {
    RewardInfoPopup popup(10, 20, 600, chest.get(), c.rewardId);
    EXPECT_EQ(popup.lines, c.lines) << c.rewardId;
    EXPECT_EQ(popup.height, 80);
    widget.Bind(&popup);
    widget.Refresh();
    size_t shown = 0;
    for (size_t k = 0; k < widget.Lines().size(); ++k) {
      const auto* label = widget.Lines()[k];
      // Labels are kept for reuse, so there can be more of them than lines. Skipping the inactive
      // ones also keeps c.lines[k] within its range.
      if (!label->Node()->ActiveSelf()) continue;
      ++shown;
      EXPECT_EQ(label->Text(), c.lines[k]);
      EXPECT_EQ(label->X(), 8);
      EXPECT_EQ(label->Y(), 5 + 13 * static_cast<int32_t>(k));
    }
    EXPECT_EQ(shown, c.lines.size()) << c.rewardId;
    widget.Unbind();
  }
  ASSERT_GE(widget.Lines().size(), 2u);
  EXPECT_EQ(widget.Lines()[0]->FontType(), GameFont::seagull->fontType);
  // The first line is the title and has its own font. The lines after it use the regular one.
  EXPECT_EQ(widget.Lines()[1]->FontType(), GameFont::regular->fontType);

  // A long text scrolls inside the popup's 65-unit view.
  RewardInfoPopup narrow(0, 0, 50, chest.get(), 220);
  // Lines are 13 units apart, so the 65-unit view holds five. More than five are needed for the
  // text to scroll.
  EXPECT_GT(narrow.lines.size(), 5u);
  EXPECT_EQ(narrow.TextView()->itemCount, static_cast<int32_t>(narrow.lines.size()));
  EXPECT_EQ(narrow.TextView()->height, 65);
  std::vector<TouchRegion> regions;
  narrow.CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0].actionId, 2000);
  EXPECT_EQ(regions[1].actionId, 1011);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
