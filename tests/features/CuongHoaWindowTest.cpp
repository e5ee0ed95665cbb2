// The enhancement window: its preview figures and lines, the enhance request, the stone choice,
// the server's answer and the automatic mode.
#include <gtest/gtest.h>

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
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/CuongHoaWindow.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "screens/SettingsTab.h"
#include "ui/ComboBox.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::CuongHoaWindowTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;
using Line = CuongHoaWindow::InfoLine;

// The colours are ARGB bit patterns above the int32_t maximum, so they are written unsigned and
// cast: 0xFFFF0000 becomes -65536. Tests compare them with the colour of a line or a toast.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Orange = static_cast<int32_t>(0xFFFF8700u);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int16_t Helmet = 20;  // clothing, level need 50
constexpr int16_t Sword = 21;   // weapon, level need 50
constexpr int16_t Ring = 22;    // accessory, level need 50
constexpr int16_t Talisman = 162;
constexpr int16_t Chest = 277;

// Gives each test a player with an empty bag, one piece of each kind, twelve stones and flat cost
// tables, so that expected rates can be worked out by hand. The tests fill the window's cells
// directly or through its clicks, then look at its lines, at the bytes queued for the server and
// at the bag.
class CuongHoaWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // Template writes by index without growing the list, so 300 entries must be there first; the
    // highest id used is 277.
    data.itemTemplates.assign(300, nullptr);
    Template(Helmet, 0, 50, false);
    Template(Sword, 1, 50, false);
    Template(Ring, 3, 50, false);
    for (int16_t id = 0; id <= 11; ++id) Template(id, 21, 0, true);
    Template(Talisman, 25, 0, true);
    Template(Chest, 25, 0, true);
    // Stone points by level: 1, 4, 16, ... ; costs and points by target level per kind.
    data.pointGhepDa.clear();
    // Stone id n is worth 4 to the power n, so id 2 gives 16 points and id 3 gives 64. Against the
    // 100 points a helmet needs, points and percent are the same number.
    for (int64_t p = 1, i = 0; i < 12; ++i, p *= 4) data.pointGhepDa.push_back(p);
    // The tables are indexed by the level being aimed at, and 101 entries make index 100 the last
    // one. Each kind has its own figures, so a lookup in the wrong table shows up at once.
    data.bacKhoaUpgradeTrangBi.assign(101, 5000);
    data.bacKhoaUpgradeVuKhi.assign(101, 7000);
    data.bacKhoaUpgradePhuKien.assign(101, 9000);
    data.pointUpgradeTrangBi.assign(101, 100);
    data.pointUpgradeVuKhi.assign(101, 200);
    data.pointUpgradePhuKien.assign(101, 400);
    auto& player = *Player();
    player.arrItemBag.assign(30, nullptr);
    player.arrItemBody.assign(16, nullptr);
    player.arrItemBody2.assign(16, nullptr);
    player.bac = 0;
    player.bacKhoa = 1'000'000;
    CraftingMessageHandlers::Register(table);
  }

  // The id must lie inside the list that SetUp sized. An existing template with the same id is
  // replaced.
  static void Template(int16_t id, int8_t type, int16_t levelNeed, bool stacks) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->isXepChong = stacks;
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
  }

  // Replaces whatever the cell held; a cell outside the bag throws through at(). The index is
  // stored on the item because Hold, and the tests that expect a piece back in its cell, depend on
  // it. The returned pointer is the one in the bag, so identity can be compared later.
  ItemPtr Put(int32_t cell, int16_t id, int32_t level = 0, int32_t amount = 1) {
    auto item = std::make_shared<Item>(id);
    item->level = static_cast<int8_t>(level);
    item->amount = amount;
    item->index = cell;
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = item;
    return item;
  }

  // The queue is taken after opening so that later checks of sent bytes see only what the test
  // itself causes.
  std::shared_ptr<CuongHoaWindow> Open() {
    auto window = MakeBagTabWindow<CuongHoaWindow>(screen.get(), Caption::blacksmithFunctions[1]);
    screen->OpenWindow(window);
    TakeQueued();
    return window;
  }

  // The piece held by the window straight from a bag cell, the way the popup's "Chọn" leaves it.
  void Hold(CuongHoaWindow& window, const ItemPtr& piece) {
    // The piece leaves the bag but keeps its index, which is how it can return to the same cell.
    // The preview is not refreshed here, so a test that presses the button next calls
    // UpdateEnhancePreview itself.
    Player()->arrItemBag[static_cast<size_t>(piece->index)].reset();
    window.enhanceItems[CuongHoaWindow::PieceCell] = piece;
  }

  template <class T>
  static void Click(T& target, int32_t action) {
    // Calls the handler straight away with an empty region that carries only the action, so
    // neither the layout nor the open tab has to put a button under the pointer.
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), 0, 0);
  }

  void Dispatch(int8_t cmd, const std::vector<uint8_t>& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }

  CommandTable table;
};

// ---- The preview ---------------------------------------------------------------------------------

TEST_F(CuongHoaWindowTest, EachKindOfPieceTakesItsOwnTablesAtThePreviewLevel) {
  // Only index 4 of the weapon tables differs. A sword at +3 aims at +4 and must show 4444 and 44,
  // while one at +2 aims at +3 and keeps 7000 and 200; a lookup by the current level would swap
  // the two.
  auto& data = DataCenter::GetInstance();
  data.bacKhoaUpgradeVuKhi[4] = 4444;
  data.pointUpgradeVuKhi[4] = 44;
  struct Case {
    int16_t id;
    int32_t level;
    int32_t cost;
    int64_t points;
  };
  const Case cases[] = {
      {Helmet, 2, 5000, 100}, {Sword, 3, 4444, 44}, {Sword, 2, 7000, 200}, {Ring, 0, 9000, 400}};
  auto window = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " +" + std::to_string(c.level));
    window->enhanceItems[0] = std::make_shared<Item>(c.id);
    window->enhanceItems[0]->level = static_cast<int8_t>(c.level);
    window->UpdateEnhancePreview();
    ASSERT_NE(window->enhanceItems[1], nullptr);
    EXPECT_EQ(window->enhanceItems[1]->level, c.level + 1);
    EXPECT_TRUE(window->enhanceItems[1]->isLock);
    EXPECT_EQ(window->SilverCost(), c.cost);
    EXPECT_EQ(window->requiredPoints, c.points);
  }
  window->heldItems.Forget();
}

TEST_F(CuongHoaWindowTest, ASixPathsPieceStopsAtLevelOneHundred) {
  // The piece names option 361 in its option string, so the template list must reach that index.
  // From level 99 the preview is 100, the last index of the cost tables; at 100 there is no next
  // level, hence no preview piece, no readiness and a single line saying so.
  auto& options = DataCenter::GetInstance().itemOptionTemplates;
  options.resize(400);
  options[361] = std::make_shared<ItemOptionTemplate>(361);
  auto window = Open();
  auto piece = std::make_shared<Item>(Helmet);
  piece->strOptions = u"361,0";
  piece->level = 99;
  window->enhanceItems[0] = piece;
  window->UpdateEnhancePreview();
  ASSERT_NE(window->enhanceItems[1], nullptr);
  EXPECT_EQ(window->enhanceItems[1]->level, 100);
  piece->level = 100;
  window->UpdateEnhancePreview();
  EXPECT_EQ(window->enhanceItems[1], nullptr);
  EXPECT_FALSE(window->EnhanceReady());
  EXPECT_EQ(window->InfoLines(), (std::vector<Line>{{Caption::enhanceAlreadyMax, Yellow}}));
  window->heldItems.Forget();
}

TEST_F(CuongHoaWindowTest, TheShownRateAndTheSilverLines) {
  struct RateCase {
    int64_t rate;
    bool talisman;
    int32_t previewLevel;
    int64_t shown;
  };
  // At preview level 11 a full rate without the talisman is shown as 99, while at level 10 it
  // stays 100. The talisman raises the figure, 40 to 43 here, and the result is held to 100, as
  // with 98 and 150.
  const RateCase rates[] = {{100, false, 11, 99},  {100, true, 11, 100}, {98, true, 11, 100},
                            {100, false, 10, 100}, {40, true, 5, 43},    {150, false, 3, 100}};
  for (const auto& c : rates)
    EXPECT_EQ(CuongHoaWindow::ShownRate(c.rate, c.talisman, c.previewLevel), c.shown)
        << c.rate << (c.talisman ? " with" : " without") << " at " << c.previewLevel;

  // The cost is raised to 5,000,000 so that locked silver can run out. Locked silver is spent
  // first and plain silver covers the rest: 3,000,000 locked leaves 2,000,000 to pay, and
  // 6,000,000 locked leaves 0.
  DataCenter::GetInstance().bacKhoaUpgradeTrangBi.assign(101, 5'000'000);
  auto window = Open();
  window->enhanceItems[0] = std::make_shared<Item>(Helmet);
  window->stoneItems[0] = std::make_shared<Item>(3);  // 64 points of 100
  struct SilverCase {
    int64_t locked;
    std::u16string silverLine;
    std::u16string lockedLine;
  };
  const SilverCase silver[] = {
      {3'000'000, u"- Tốn bạc: 2.000.000", u"- Tốn bạc khóa: 3.000.000"},
      {6'000'000, u"- Tốn bạc: 0", u"- Tốn bạc khóa: 5.000.000"},
  };
  for (const auto& c : silver) {
    // Plain silver is ample in both rows, so the lines show how the cost is split and not the
    // notice for too little silver.
    Player()->bac = 10'000'000;
    Player()->bacKhoa = c.locked;
    window->UpdateEnhancePreview();
    EXPECT_EQ(window->InfoLines(),
              (std::vector<Line>{
                  {u"- Tỉ lệ thành công: 64 %", Orange}, {c.silverLine, Orange}, {c.lockedLine, Orange}}));
  }
  window->heldItems.Forget();
}

// ---- Sending -------------------------------------------------------------------------------------

TEST_F(CuongHoaWindowTest, ThePressChecksThePieceTheRateAndTheSilverBeforeSending) {
  // The press runs its checks in order, and each stage below removes one obstacle to reach the
  // next: no piece, no stones, too many stones, too little locked silver, too little silver of
  // both kinds.
  auto window = Open();
  window->UpdateEnhancePreview();
  Click(*window, CuongHoaWindow::EnhanceAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::placeEquipmentToEnhance});
  EXPECT_EQ(LastToastColor(), Red);

  // Toasts are compared as a whole list, so the first one must be gone before the second press.
  ToastMessage::GetInstance().Clear();
  Hold(*window, Put(2, Helmet, 1));
  window->UpdateEnhancePreview();
  Click(*window, CuongHoaWindow::EnhanceAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::needOnePercentToEnhance});

  // Stones from cells 5 (64 %) and 6 (16 %), then extra stones up to 121 %: past 120 % the
  // wasted stones are asked about before the short locked silver.
  Put(5, 3);
  Put(6, 2, 0, 4);
  // Each call moves one unit: the single stone of cell 5 leaves its cell empty, and cell 6 goes
  // from four to three. The held stones remember their cells, which the request names further
  // down.
  window->AddStone(Player()->arrItemBag[5]);
  window->AddStone(Player()->arrItemBag[6]);
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  EXPECT_EQ(Player()->arrItemBag[6]->GetAmount(), 3);
  Player()->bacKhoa = 100;
  Player()->bac = 10'000;
  struct Case {
    std::vector<int16_t> extra;
    int64_t rate;
    std::u16string question;
  };
  // The two stones from the bag give 64 + 16 = 80. The extras add 16 + 16 + 4 + 4 + 1 = 41 for
  // 121, or 40 without the last one for 120, which sits exactly on the limit and is not asked
  // about as waste.
  const Case cases[] = {
      {{2, 2, 1, 1, 0}, 121, Caption::tooManyStonesWasteful},
      {{2, 2, 1, 1}, 120, Caption::useSilverIfLockedSilverShort},
      {{}, 80, Caption::useSilverIfLockedSilverShort},
  };
  for (const auto& c : cases) {
    // Cells 0 and 1 keep the stones from the bag, so the extras start at 2. They are cleared after
    // each row, which leaves only the bag's stones for the request that is confirmed below.
    for (size_t i = 0; i < c.extra.size(); ++i)
      window->stoneItems[2 + i] = std::make_shared<Item>(c.extra[i]);
    window->UpdateEnhancePreview();
    EXPECT_EQ(window->SuccessRate(), c.rate);
    Click(*window, CuongHoaWindow::EnhanceAction);
    auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
    ASSERT_NE(dialog, nullptr) << c.rate;
    EXPECT_EQ(dialog->message, c.question) << c.rate;
    // Closing the question without agreeing must send nothing, which the empty queue confirms
    // after the loop.
    screen->CloseWindow(dialog);
    for (size_t i = 2; i < 16; ++i) window->stoneItems[i].reset();
  }
  window->UpdateEnhancePreview();
  EXPECT_EQ(SentHex(), "");
  // The agreed request: bag piece at 2, no talisman, stones from cells 5 and 6.
  Click(*window, CuongHoaWindow::ConfirmAction);
  // After the command byte 6B comes the length 000A, ten bytes: a zero byte, the piece's cell
  // 0002, FFFF for no talisman, the count 02 and the cells 0005 and 0006.
  EXPECT_EQ(SentHex(), "6B000A000002FFFF0200050006");

  // Short of silver altogether: the cost line blinks for 50 ticks and nothing goes.
  Player()->bac = 0;
  // Locked silver is still 100 against a cost of 5000, so with no plain silver left the question
  // about using it no longer applies.
  window->UpdateEnhancePreview();
  Click(*window, CuongHoaWindow::EnhanceAction);
  EXPECT_EQ(window->blinkTimer, 50);
  EXPECT_EQ(SentHex(), "");
  const std::vector<Line> need = {{u"Cần 5000 bạc khóa.", Red}};
  // The timer is set by hand to pick both phases of the blinking. In the off phase the list is
  // empty; the rate and silver lines do not come back in between.
  window->blinkTimer = 46;
  EXPECT_EQ(window->InfoLines(), need);
  window->blinkTimer = 45;
  EXPECT_TRUE(window->InfoLines().empty());
}

// ---- Choosing stones -----------------------------------------------------------------------------

TEST_F(CuongHoaWindowTest, TheAutomaticChoiceKeepsToTheComboAndTheSixteenCells) {
  // No piece is held, so the choice rests on the combo and the free cells alone. Index 0 lets in
  // stones of id 0 only: two from cell 3 and one from cell 4 fill three window cells with one unit
  // each, and the three stones of id 1 stay in the bag.
  auto window = Open();
  Put(1, 1, 0, 3);
  Put(3, 0, 0, 2);
  Put(4, 0, 0, 1);
  window->maxStoneLevelCombo->SetSelectedIndex(0);
  Click(*window, CuongHoaWindow::AutoSelectAction);
  int32_t held = 0;
  for (const auto& stone : window->stoneItems) {
    if (!stone) continue;
    ++held;
    EXPECT_EQ(stone->id, 0);
    EXPECT_EQ(stone->GetAmount(), 1);
  }
  EXPECT_EQ(held, 3);
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(Player()->arrItemBag[4], nullptr);
  EXPECT_EQ(Player()->arrItemBag[1]->GetAmount(), 3);

  // Thirteen more stones beside the three chosen fill all sixteen cells. The combo is then raised
  // so that id 1 would be allowed, which leaves the full cells as the only thing that stops the
  // choice.
  for (auto& cell : window->stoneItems) {
    if (!cell) cell = std::make_shared<Item>(1);
  }
  window->maxStoneLevelCombo->SetSelectedIndex(5);
  Click(*window, CuongHoaWindow::AutoSelectAction);
  EXPECT_EQ(Player()->arrItemBag[1]->GetAmount(), 3) << "sixteen held: nothing more is added";
  window->heldItems.Forget();
}

TEST_F(CuongHoaWindowTest, AtTheQuestsEnhancementStepTheChoiceTakesAnyStoneWhenNoneIsBelowTheCombo) {
  auto window = Open();
  window->maxStoneLevelCombo->SetSelectedIndex(0);
  struct Case {
    int32_t task, step;
    bool lowStone;
    int32_t held;  // stones chosen
  };
  // Outside the step the combo's limit holds; at it, the bag's higher stones come only when
  // nothing below the limit was there.
  const Case cases[] = {{9, 9, false, 0}, {9, 10, false, 3}, {9, 10, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.task) + "/" + std::to_string(c.step) + (c.lowStone ? " low" : ""));
    screen->taskId = c.task;
    screen->idStep = c.step;
    // The bag and the stone cells start afresh in each row, or stones chosen in an earlier row
    // would be counted again.
    Player()->arrItemBag.assign(30, nullptr);
    for (auto& cell : window->stoneItems) cell.reset();
    // Three stones of id 3 lie above the combo's limit. At step 10 all three are taken, unless the
    // stone of id 0 is there: then that one alone is chosen.
    Put(2, 3, 0, 3);
    if (c.lowStone) Put(1, 0);
    Click(*window, CuongHoaWindow::AutoSelectAction);
    int32_t held = 0;
    for (const auto& stone : window->stoneItems) held += stone ? 1 : 0;
    EXPECT_EQ(held, c.held);
  }
  window->heldItems.Forget();
}

TEST_F(CuongHoaWindowTest, AtTheQuestsEnhancementStepTheHandPointsAtWhatToPressNext) {
  auto& data = DataCenter::GetInstance();
  // The pointer hangs on the DataCenter singleton, so it is taken off again at the end of the
  // test; otherwise later tests would find it there.
  auto pointer = std::make_shared<TutorialPointer>();
  data.tutorialPointer = pointer;
  auto window = Open();
  // The window is moved to a known place, and the expected positions are offsets from it. Its
  // height is read from the window because some targets are measured up from the bottom edge.
  window->SetXY(100, 50);
  const int32_t x = 100, y = 50, h = window->height;
  const int32_t bagTab = window->GetLastTabIndex();
  auto& bag = Player()->arrItemBag;
  auto& body = Player()->arrItemBody;
  // Clears all the cells before filling the first ones, so a row never inherits stones. The count
  // must not go past the sixteen cells, as the index is not checked.
  auto stones = [&](int32_t count, int16_t id) {
    for (auto& cell : window->stoneItems) cell.reset();
    for (int32_t k = 0; k < count; ++k)
      window->stoneItems[static_cast<size_t>(k)] = std::make_shared<Item>(id);
  };
  // One row is one state of the window and the place the hand must take in the next update. One
  // stone gives 16 of 200 points, 8 %, and thirteen give 208, 104 %. In the bag, 8 % still points
  // at the next stone, while 104 % points back at x + 85, the same place that rate 0 uses on tab
  // 1.
  struct Case {
    const char* what;
    bool piece, wornWeapon, bagStone;
    int32_t heldStones;  // of id 2: 16 points each against the sword's 200
    int32_t tab;
    bool popup;
    bool visible;
    int32_t px, py;
  };
  // Bag list: a level-0 sword at 0, the stone (when there) at 1.
  const Case cases[] = {
      {"no piece, tab 0", false, false, true, 0, 0, false, true, x + 170, y + 15},
      {"no piece, tab 1", false, false, true, 0, 1, false, true, x + 270, y + 50},
      {"no piece, worn +1 weapon, tab 0", false, true, true, 0, 0, false, true, x + 245, y + 15},
      {"no piece, worn +1 weapon, bag", false, true, true, 0, bagTab, false, true, x + 20, y + 45},
      {"rate 0, no stone left", true, false, false, 0, 0, false, false, 0, 0},
      {"rate 0, tab 0", true, false, true, 0, 0, false, true, x + 140, y + h - 15},
      {"rate 0, tab 1", true, false, true, 0, 1, false, true, x + 85, y + 15},
      {"rate 0, bag: the stone's cell", true, false, true, 0, bagTab, false, true, x + 32 + 15, y + 40},
      {"rate 8, tab 1", true, false, true, 1, 1, false, true, x + 245, y + 15},
      {"rate 8, bag: the stone's cell", true, false, true, 1, bagTab, false, true, x + 32 + 15, y + 40},
      {"rate 8, tab 0", true, false, true, 1, 0, false, true, x + 255, y + h - 15},
      {"rate 104, tab 0", true, false, true, 13, 0, false, true, x + 255, y + h - 15},
      {"rate 104, bag", true, false, true, 13, bagTab, false, true, x + 85, y + 15},
  };
  screen->taskId = CuongHoaWindow::TutorialTaskId;
  screen->idStep = CuongHoaWindow::TutorialStepId;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bag.assign(30, nullptr);
    body.assign(16, nullptr);
    // The sword stays in the bag even in rows where another one is held, so the stone in cell 1 is
    // second in the list. That is the 32 in its expected x.
    Put(0, Sword);
    if (c.bagStone) Put(1, 0);
    if (c.wornWeapon) {
      body[1] = std::make_shared<Item>(Sword);
      body[1]->level = 1;
    }
    window->enhanceItems[CuongHoaWindow::PieceCell] = c.piece ? std::make_shared<Item>(Sword) : nullptr;
    stones(c.heldStones, 2);
    window->SelectTab(c.tab);
    window->SetPopup(c.popup ? std::make_shared<Popup>() : nullptr);
    // The flag starts as the opposite of what is expected and the position at -1, so a row passes
    // only if the update really sets them.
    pointer->isVisible = !c.visible;
    pointer->x = pointer->y = -1;
    window->Update();
    EXPECT_EQ(pointer->isVisible, c.visible);
    if (c.visible) {
      EXPECT_EQ(pointer->x, c.px);
      EXPECT_EQ(pointer->y, c.py);
    }
  }
  // With a popup over the bag while a stone is wanted, or off the quest's step, the hand stays
  // where it was.
  stones(0, 2);
  // The last row left a piece held and a stone in the bag, so without the popup the hand would
  // move to that stone's cell. An untouched -1 shows that it did not.
  window->SelectTab(bagTab);
  window->SetPopup(std::make_shared<Popup>());
  pointer->x = pointer->y = -1;
  window->Update();
  EXPECT_EQ(pointer->x, -1);
  window->SetPopup(nullptr);
  screen->idStep = CuongHoaWindow::TutorialStepId + 1;
  window->Update();
  EXPECT_EQ(pointer->x, -1);
  window->enhanceItems[CuongHoaWindow::PieceCell].reset();
  stones(0, 2);
  window->heldItems.Forget();
  data.tutorialPointer.reset();
}

TEST_F(CuongHoaWindowTest, APieceAtItsCeilingAndTheSortPressGiveThingsBack) {
  auto window = Open();
  // Level 16 is as far as this helmet goes. Choosing the equipment tab puts it back in cell 2, and
  // the comparison is by pointer, so it must be the very same item and not a copy.
  auto maxed = Put(2, Helmet, 16);
  Hold(*window, maxed);
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  EXPECT_EQ(window->enhanceItems[0], nullptr);
  EXPECT_EQ(Player()->arrItemBag[2], maxed);

  auto piece = Put(2, Helmet, 3);
  Hold(*window, piece);
  // The talisman is split by hand: of two units one is held and one stays in cell 7. Giving it
  // back must merge the units to two again, and the same holds for the stones of cell 8.
  Put(7, Talisman, 0, 2);
  window->enhanceItems[2] = Player()->arrItemBag[7]->Copy();
  window->enhanceItems[2]->SetAmount(1);
  Player()->arrItemBag[7]->SetAmount(1);
  Put(8, 4, 0, 2);
  window->AddStone(Player()->arrItemBag[8]);
  window->SelectTab(window->GetLastTabIndex());
  TakeQueued();
  Click(*window, BagTabWindow::SortAction);
  EXPECT_EQ(Player()->arrItemBag[2], piece);
  EXPECT_EQ(Player()->arrItemBag[7]->GetAmount(), 2);
  EXPECT_EQ(Player()->arrItemBag[8]->GetAmount(), 2);
  EXPECT_TRUE(window->heldItems.IsEmpty());
  // The sort request is the only message: command 75, length 0001 and one zero byte. Everything
  // held is back in the bag by then, so nothing is left out of the sorting.
  EXPECT_EQ(SentHex(), "75000100");
}

// ---- The answer ----------------------------------------------------------------------------------

TEST_F(CuongHoaWindowTest, TheAnswerBlinksItsLinesAndEmptiesTheCells) {
  auto window = Open();
  // A piece, a stone and a talisman are held so that the answer has something to clear from every
  // kind of cell. Only the first row finds them filled; the later rows check that the cells stay
  // empty.
  Hold(*window, Put(2, Helmet, 3));
  Put(5, 3);
  window->AddStone(Player()->arrItemBag[5]);
  window->enhanceItems[2] = std::make_shared<Item>(Talisman);
  window->UpdateEnhancePreview();
  struct Case {
    bool success;
    bool dropped;
    std::vector<Line> lines;
  };
  // The two flags alone choose the lines. The message carries the same piece at +4 in each row,
  // even for the lowered level, so the text cannot come from comparing levels.
  const Case cases[] = {
      {true, false, {{Caption::enhanceSucceeded, Yellow}, {Caption::equipmentLeveledUp, Yellow}}},
      {false, false, {{Caption::enhanceFailed, White}, {Caption::equipmentUnchanged, White}}},
      {false, true, {{Caption::enhanceFailed, White}, {Caption::enhanceLevelDecreased, White}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back().text.size());
    // The order of the writes is the message format: the two flags, silver, locked silver, the
    // number of stones with their cells, the talisman's cell or -1, and then the piece.
    DataWriter w;
    w.WriteBoolean(c.success);
    w.WriteBoolean(c.dropped);
    w.WriteLong(900);
    w.WriteLong(800);
    w.WriteByte(1);
    w.WriteShort(5);
    w.WriteShort(-1);
    w.WriteShort(Helmet);  // the piece, at +4 in bag cell 2
    w.WriteBoolean(true);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(4);
    w.WriteUTF(u"");
    w.WriteShort(2);
    w.WriteByte(0);
    Dispatch(107, w.ToByteArray());
    EXPECT_EQ(Player()->bac, 900);
    EXPECT_EQ(Player()->bacKhoa, 800);
    EXPECT_EQ(window->blinkTimer, 100);
    ASSERT_NE(window->resultEffect, nullptr);
    EXPECT_EQ(window->resultEffect->templateId, 114);
    for (const auto& stone : window->stoneItems) EXPECT_EQ(stone, nullptr);
    EXPECT_EQ(window->enhanceItems[1], nullptr);
    EXPECT_EQ(window->enhanceItems[2], nullptr) << "a held talisman of one unit is used up";
    ASSERT_NE(window->enhanceItems[0], nullptr);
    EXPECT_EQ(window->enhanceItems[0]->level, 4);
    EXPECT_EQ(Player()->arrItemBag[2], nullptr) << "the window holds the new piece";
    window->blinkTimer = 99;  // 99 mod 14 = 1: off
    EXPECT_TRUE(window->InfoLines().empty());
    window->blinkTimer = 92;  // 92 mod 14 = 8: on
    EXPECT_EQ(window->InfoLines(), c.lines);
  }
  // An answer cut inside its stone list changes nothing.
  DataWriter cut;
  // The count promises three stone cells but only one follows. Silver must stay at 900 rather than
  // become 1, and the stone in cell 4 must survive, so the message has to be read to its end
  // before anything is applied.
  cut.WriteBoolean(true);
  cut.WriteBoolean(false);
  cut.WriteLong(1);
  cut.WriteLong(1);
  cut.WriteByte(3);
  cut.WriteShort(4);
  Put(4, 2);
  Dispatch(107, cut.ToByteArray());
  EXPECT_EQ(Player()->bac, 900);
  EXPECT_NE(Player()->arrItemBag[4], nullptr);
  // Closing gives the held piece back to the cell named in the answer, with its new level.
  screen->CloseWindow(window.get());
  ASSERT_NE(Player()->arrItemBag[2], nullptr);
  EXPECT_EQ(Player()->arrItemBag[2]->level, 4);
}

// ---- The automatic mode ----------------------------------------------------------------------------

TEST_F(CuongHoaWindowTest, TheAutomaticModeEnhancesToItsTargetAndRestoresTheSettings) {
  // The settings block belongs to a singleton and the automatic mode writes into it while it runs.
  // Two nonzero values are planted so that both the overwriting and the later restoring can be
  // seen.
  auto& block = SettingsTab::GetInstance()->autoSettings;
  block[7] = 255;
  block[15] = 9;
  auto window = Open();
  window->SelectTab(0);
  Hold(*window, Put(2, Helmet, 1));
  // Level 3 stones are worth 64 % each: two of them pass 99 %.
  Put(10, 3, 0, 3);
  Click(*window, CuongHoaWindow::AskAutoEnhanceAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, CuongHoaWindow::AutoEnhanceQuestion);
  screen->CloseWindow(dialog);
  // The choice counts from +1, so index 2 means a target of +3, two steps above the piece.
  window->autoTargetIndex = 2;  // up to +3
  Click(*window, CuongHoaWindow::StartAutoEnhanceAction);
  ASSERT_TRUE(window->isAutoCuongHoa);
  EXPECT_EQ(window->levelCuongHoa, 3);

  window->Update();
  // The stones point the automatic combining at the lowest usable level: 16 % (id 2) is usable.
  EXPECT_EQ(block[7], 0);
  EXPECT_EQ(block[15], 0);
  const auto sent = Sent(0x6B);
  ASSERT_EQ(sent.size(), 1u);
  // Cell 000A appears twice because both stones come from the same pile: 64 + 64 = 128 % passes 99
  // %, and one of the three stones stays behind.
  EXPECT_EQ(sent[0], (Bytes{0x6B, 0x00, 0x0A, 0x00, 0x00, 0x02, 0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00, 0x0A}));
  EXPECT_EQ(Player()->arrItemBag[10]->GetAmount(), 1);
  window->Update();
  EXPECT_TRUE(Sent(0x6B).empty()) << "at most one request every 100 ms";

  // The answer: +2, both stones used. The one stone left falls short: chests are opened, at
  // most one a second.
  window->enhanceItems[0]->level = 2;
  for (auto& stone : window->stoneItems) stone.reset();
  Player()->arrItemBag[10].reset();
  Put(11, 2, 0, 1);
  Put(12, Chest, 0, 5);
  Advance(100);
  window->Update();
  EXPECT_EQ(Sent(0x74).size(), 1u);
  // The first chest request went out one step earlier. After 100 ms the next is still held back;
  // after 900 more the full second has passed and it is sent.
  Advance(100);
  window->Update();
  EXPECT_TRUE(Sent(0x74).empty());
  Advance(900);
  window->Update();
  EXPECT_EQ(Sent(0x74).size(), 1u);
  EXPECT_TRUE(window->isAutoCuongHoa);

  // The target reached: the mode ends and the settings get their bytes back.
  window->enhanceItems[0]->level = 3;
  Advance(100);
  window->Update();
  EXPECT_FALSE(window->isAutoCuongHoa);
  EXPECT_EQ(block[7], 255);
  EXPECT_EQ(block[15], 9);

  // With no usable stone id (every stone worth less than 7 % of the need) it stops too.
  auto& data = DataCenter::GetInstance();
  // Every stone is now worth 1 point of 100. The piece goes back to +1, below its target, so it is
  // the lack of usable stones that ends the mode in its first update.
  data.pointGhepDa.assign(12, 1);
  window->enhanceItems[0]->level = 1;
  Click(*window, CuongHoaWindow::StartAutoEnhanceAction);
  window->Update();
  EXPECT_FALSE(window->isAutoCuongHoa);
  EXPECT_EQ(block[7], 255);
  window->heldItems.Forget();
}

}  // namespace
}  // namespace Nuvero::Game::Testing::CuongHoaWindowTestFile
