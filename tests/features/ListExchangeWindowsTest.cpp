// The list exchange windows: item delivery, equipment exchange, secret book and explosive tag
// exchange; what they hold, what they send and what their page says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ItemMessagesFixture.h"
#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/Task.h"
#include "features/crafting/DeliverItemsWindow.h"
#include "features/crafting/DoiBiKipWindow.h"
#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/EquipExchangeWindow.h"
#include "features/items/ItemMoveRules.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "testserver/ServerRecords.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;
using Tools::ServerRecords::BagItem;
using Tools::ServerRecords::WriteBagItem;
using ItemPtr = std::shared_ptr<Item>;

constexpr int16_t Fragment = 310;
constexpr int16_t Wood = 378;
constexpr int16_t Herb = 379;
constexpr int16_t Ore = 380;
// The item constants are template ids that double as indices into DataCenter's itemTemplates, so
// each must stay below the size SetUp gives that list.
constexpr int16_t Tag = 60;
constexpr int16_t Boots = 61;       // type 8: a Sharingan-type piece
constexpr int16_t Helmet = 62;      // type 0
constexpr int16_t Gloves = 63;      // type 2
constexpr int16_t CrystalGem = 64;  // worth 100 locked crystals
constexpr int32_t PixelsPerUnit = 4;
// An option string gives an option id and its value after a comma, and further options follow
// after a semicolon: a piece with both marks reads "159,1;361,1". Each id used here also needs a
// template from SetUp.
constexpr std::u16string_view SharinganMark = u"159,1";
constexpr std::u16string_view LucDaoMark = u"361,1";

// Drives the windows without touch positions or a real server. A test fills cells with Put, opens
// a window with Open, moves items into it with Choose and presses its button with Agree; it then
// reads the request with SentHex, or feeds an answer in with Send. The templates, tasks and player
// arrays are shared state that SetUp writes before a window opens, and TearDown undoes what would
// reach into the next test.
class ListExchangeWindowsTest : public ItemMessagesFixture {
 protected:
  void SetUp() override {
    ItemMessagesFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // Windows open in the middle of the screen: inside the painted frame.
    data.widthScreen = 480;
    data.heightScreen = 270;
    // Template stores by index without growing the list, so the resize has to come first. It
    // leaves room for the token ids as well, such as 565 and 567.
    data.itemTemplates.resize(600);
    Template(Fragment, 20, 0, true, u"Mảnh bí kíp");
    Template(Wood, 20, 0, true, u"Gỗ");
    Template(Herb, 20, 0, true, u"Thảo dược");
    Template(Ore, 20, 0, true, u"Quặng");
    Template(Tag, Item::TypeBuaNo, 0, false, u"Bùa nổ");
    Template(Boots, 8, 55, false, u"Giày");
    Template(Helmet, 0, 65, false, u"Mũ");
    Template(Gloves, 2, 10, false, u"Bao tay");
    // The detail text is what gives the gem its worth: one gem adds 100 crystals in the totals
    // test and two add 200.
    Template(CrystalGem, Item::TypeCrystalValued, 0, false, u"Ngọc").detail = u"100";
    // Each token's name carries its own id, so an expected line such as "Lệnh 565" shows which
    // token was picked and not just that one was.
    for (const int16_t id : EquipExchangeWindow::TokenTemplateIds)
      Template(id, 20, 0, true, u"Lệnh " + DecimalParser::ToText(id));
    data.itemOptionTemplates.resize(400);
    // 159, 163, 164 and 165 are the marks the equipment exchange tells gear apart by, 361 is the
    // second mark in the totals test, and 1 and 2 are the upgrade options of the tags.
    for (const int32_t id : {1, 2, 159, 163, 164, 165, 361}) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      option->type = 0;
      data.itemOptionTemplates[static_cast<size_t>(id)] = option;
    }
    auto& player = *Player();
    // Put reaches cells with at(), so a cell outside these sizes throws: the bag takes 0 to 29 and
    // the worn sets 0 to 15.
    player.arrItemBag.assign(30, nullptr);
    player.arrItemBody.assign(16, nullptr);
    player.arrItemBody2.assign(16, nullptr);
    savedStep = Task::currentStep;
    // The step comes from the screen's field, so a test moves to another step just by assigning
    // idStep. The function captures this fixture, which is why TearDown must put the saved one
    // back before the fixture is gone.
    Task::currentStep = [this] { return screen->idStep; };
    // Drops whatever set-up has queued, so that a test's first SentHex shows the test's own
    // request.
    TakeQueued();
  }
  void TearDown() override {
    Task::currentStep = savedStep;
    // DataCenter is one object for the whole test program, so tasks and option templates left here
    // would be seen by the next test.
    DataCenter::GetInstance().tasks.clear();
    DataCenter::GetInstance().itemOptionTemplates.clear();
    ItemMessagesFixture::TearDown();
  }

  static ItemTemplate& Template(int16_t id, int8_t type, int16_t levelNeed, bool stacks,
                                std::u16string name) {
    // Builds a fresh template and replaces the one stored under the same id. The returned
    // reference lets the caller set further fields, as the gem's detail does; it stays valid while
    // the list holds that template.
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->isXepChong = stacks;
    templ->name = std::move(name);
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
    return *templ;
  }

  ItemPtr Put(int32_t container, int32_t cell, int16_t id, std::u16string_view options = u"",
              int32_t amount = 1) {
    // Writes straight into the player's array, with no message involved, and replaces whatever the
    // cell held. The index and container must agree with the real cell, because the requests quote
    // them: Put(2, 13, ...) later shows up as container 02 and cell 000D.
    auto item = std::make_shared<Item>(id);
    item->amount = amount;
    item->index = cell;
    item->containerType = container;
    item->strOptions = std::u16string(options);
    Player()->GetItemArray(container)->at(static_cast<size_t>(cell)) = item;
    return item;
  }
  std::vector<ItemPtr>& Bag() { return Player()->arrItemBag; }

  template <class TWindow, class... Args>
  std::shared_ptr<TWindow> Open(Args&&... args) {
    auto window = MakeBagTabWindow<TWindow>(screen.get(), std::forward<Args>(args)...);
    screen->OpenWindow(window);
    // Messages queued by the opening itself are taken away here, so the next SentHex holds just
    // what the test's own presses send.
    TakeQueued();
    return window;
  }
  static void Click(UiContainer& window, int32_t action) {
    // The region has no size and the click is at 0, 0: the action id alone decides what happens,
    // so these tests do not depend on where a button is painted.
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // Sets the index and nothing more. A test that needs the tab's cell list filled has to run
  // RunFrameLogic afterwards, as the tag test does.
  static void SelectTab(TabbedWindow& window, int32_t tab) { window.tabs->selectedIndex = tab; }
  // Chooses through the item popup's move, from the tab given.
  static void Choose(BagTabWindow& window, int32_t tab, int32_t move, const ItemPtr& item) {
    SelectTab(window, tab);
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the item
    // still unmoved; the first failure reported is the one to look at.
    ASSERT_TRUE(ItemMoves::RunMove(move, &window, item));
  }
  void Agree(UiContainer& window) {
    // The button belongs to tab 0, while Choose leaves the window on the tab it took the item
    // from, so the tab is switched back before the press. The same action id serves all four
    // windows. The cast throws if the window has no tabs.
    SelectTab(dynamic_cast<TabbedWindow&>(window), 0);
    Click(window, DeliverItemsWindow::AgreeAction);
  }

  // The texts painted on tab 0 with their y in window units (the frame draws four pixels a unit).
  static std::vector<std::pair<std::string, int32_t>> PaintedTexts(UiContainer& window) {
    // Paints into a target that logs each draw call instead of making a picture; the texts are
    // then picked out of that log.
    RecordingDrawTarget target(true);
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    window.Paint(g);
    g.EndFrame();
    std::vector<std::pair<std::string, int32_t>> texts;
    // Group 1 is the text, group 2 the x and group 3 the y. The text group is greedy, so an
    // apostrophe inside a painted text does not cut it short.
    const std::regex line("text '(.*)' at \\(([-0-9.]+), ([-0-9.]+)\\)");
    for (const auto& entry : target.Log()) {
      std::smatch m;
      if (std::regex_search(entry, m, line))
        texts.emplace_back(m[1], static_cast<int32_t>(std::stod(m[3])) / PixelsPerUnit);
    }
    return texts;
  }
  // The y of a painted text; -1 when it was not painted.
  static int32_t YOf(const std::vector<std::pair<std::string, int32_t>>& texts, const std::u16string& text) {
    // The log holds UTF-8, so the wanted text is converted before comparing. The whole text must
    // match, and the first match wins if it was painted twice. A missing line cannot pass a
    // distance check by accident: with a label at 0 or more, -1 minus the label is negative.
    const auto utf8 = TextUtils::ToUtf8(text);
    for (const auto& [painted, y] : texts) {
      if (painted == utf8) return y;
    }
    return -1;
  }

  std::function<int32_t()> savedStep;
};

// ---- Delivery ------------------------------------------------------------------------------

std::shared_ptr<Task> MakeTask(const std::vector<std::array<int32_t, 3>>& steps) {
  auto task = std::make_shared<Task>();
  // Each triple is kind, item id and required amount. Kinds 1 and 2 count as item steps in the
  // tests below, while {0, 0, 0} stands for a step that asks for no item.
  for (const auto& [kind, item, require] : steps) {
    auto step = std::make_shared<Step>();
    step->id = kind;
    step->idItem = item;
    step->require = require;
    task->vStep.push_back(step);
  }
  return task;
}

TEST_F(ListExchangeWindowsTest, AutoChoiceGathersTheWantedItemsUpToSixteen) {
  auto& tasks = DataCenter::GetInstance().tasks;
  // The screen's taskId picks from this list by index, so 0 is the short task and 1 the one with
  // three item steps.
  tasks = {MakeTask({{1, Wood, 20}, {0, 0, 0}}),
           MakeTask({{1, Wood, 5}, {0, 0, 0}, {2, Herb, 3}, {1, Ore, 2}})};
  {
    SCOPED_TRACE("the current step's item, twenty stacks");
    screen->taskId = 0;
    screen->idStep = 0;
    // Twenty stacks of one against a requirement of twenty: the window's sixteen places run out
    // first, so sixteen are placed. They are taken from the lowest cells up, which leaves cells 16
    // to 19 in the bag.
    for (int32_t i = 0; i < 20; ++i) Put(0, i, Wood);
    Put(0, 25, Herb);
    auto window = Open<DeliverItemsWindow>();
    Click(*window, DeliverItemsWindow::AutoSelectAction);
    EXPECT_EQ(std::count(window->deliverItems.begin(), window->deliverItems.end(), nullptr), 0);
    EXPECT_EQ(window->CountPlacedAmount(Wood), 16);
    for (int32_t i = 16; i < 20; ++i) EXPECT_NE(Bag()[static_cast<size_t>(i)], nullptr) << i;
    EXPECT_NE(Bag()[25], nullptr);
    screen->CloseWindow(window.get());
    // Closing gives the sixteen held stacks back, so all twenty wood stacks and the herb are in
    // the bag again: 21 cells filled, 9 empty.
    EXPECT_EQ(std::count(Bag().begin(), Bag().end(), nullptr), 30 - 21);
  }
  {
    SCOPED_TRACE("every step passed: every item step's item, and one line per item step");
    // The first part left its 21 items in the bag, and they would be gathered here too.
    std::fill(Bag().begin(), Bag().end(), nullptr);
    screen->taskId = 1;
    // The task has four steps, numbered 0 to 3, so step 4 lies past the last one.
    screen->idStep = 4;
    // The bag order differs from the step order on purpose of the checks below: items are placed
    // as they lie in the bag (ore, wood, herb), while the page lists them as the steps do (wood,
    // herb, ore).
    Put(0, 2, Ore);
    Put(0, 5, Wood);
    Put(0, 7, Herb);
    Put(0, 8, Fragment);
    auto window = Open<DeliverItemsWindow>();
    Click(*window, DeliverItemsWindow::AutoSelectAction);
    EXPECT_EQ(window->deliverItems[0]->id, Ore);
    EXPECT_EQ(window->deliverItems[1]->id, Wood);
    EXPECT_EQ(window->deliverItems[2]->id, Herb);
    EXPECT_EQ(window->deliverItems[3], nullptr);
    EXPECT_NE(Bag()[8], nullptr);
    const auto texts = PaintedTexts(*window);
    const int32_t label = YOf(texts, Caption::itemsToDeliverLabel);
    ASSERT_GE(label, 0);
    // The lines follow the label at 15 units each, so the distance also proves their order.
    EXPECT_EQ(YOf(texts, u"- 5 Gỗ") - label, 15);
    EXPECT_EQ(YOf(texts, u"- 3 Thảo dược") - label, 30);
    EXPECT_EQ(YOf(texts, u"- 2 Quặng") - label, 45);
  }
}

TEST_F(ListExchangeWindowsTest, TheAutoChoiceGathersWhatThePageListsOnEitherSideOfTheLastStep) {
  DataCenter::GetInstance().tasks = {MakeTask({{1, Wood, 5}, {0, 0, 0}, {2, Herb, 3}, {1, Ore, 2}})};
  screen->taskId = 0;
  // Steps 2 and 3 are current item steps and give their own item, the last step included. From 4
  // on, just past the end or well past it, all item steps count, and step 1 is left out because it
  // asks for no item.
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {
      {2, {Herb}}, {3, {Ore}}, {4, {Wood, Herb, Ore}}, {9, {Wood, Herb, Ore}}};
  for (const auto& [step, wanted] : cases) {
    SCOPED_TRACE(step);
    screen->idStep = step;
    // Both functions are static and take the step from the screen, so no window has to be open.
    // They are compared with the same list because the choice and the page must not disagree about
    // what is wanted.
    EXPECT_EQ(DeliverItemsWindow::WantedItemIds(), wanted);
    std::vector<int32_t> listed;
    for (const auto& line : DeliverItemsWindow::RequirementSteps())
      listed.push_back(line->GetRequiredItemId());
    EXPECT_EQ(listed, wanted);
  }
}

TEST_F(ListExchangeWindowsTest, DeliverySendsTheHeldCellsAndTheAnswerClosesTheWindow) {
  auto window = Open<DeliverItemsWindow>();
  Agree(*window);
  // The bytes are command 0A, a two-byte length and the content. Here the content is a single
  // count of 00: the delivery is sent even with nothing held.
  EXPECT_EQ(SentHex(), "0A000100");
  Choose(*window, window->GetLastTabIndex(), 129, Put(0, 3, Wood, u"", 4));
  Choose(*window, window->GetLastTabIndex(), 129, Put(0, 8, Herb));
  EXPECT_EQ(Bag()[3], nullptr);
  Agree(*window);
  // The count 02 is followed by each held item's cell as two bytes, 0003 and 0008. The wood's
  // amount of 4 is not sent; a cell stands for its whole stack.
  EXPECT_EQ(SentHex(), "0A00050200030008");
  // The server takes both and says which cells it emptied.
  DataWriter removed;
  removed.WriteByte(2);
  removed.WriteShort(3);
  removed.WriteShort(8);
  Send(10, removed);
  EXPECT_NE(screen->GetTopWindow(), window.get());
  // Closing by hand would put both stacks back. After this answer the cells stay empty and the
  // window holds nothing, so the delivered items do not reappear in the bag.
  EXPECT_EQ(Bag()[3], nullptr);
  EXPECT_EQ(Bag()[8], nullptr);
  EXPECT_EQ(std::count(window->deliverItems.begin(), window->deliverItems.end(), nullptr), 16);
}

TEST_F(ListExchangeWindowsTest, TheSortPressGivesTheHeldStacksBackFirst) {
  auto window = Open<DoiBiKipWindow>();
  const auto stack = Put(0, 6, Fragment, u"", 30);
  Choose(*window, window->GetLastTabIndex(), 141, stack);
  EXPECT_EQ(Bag()[6], nullptr);
  Click(*window, BagTabWindow::SortAction);
  // The same stack is back in the cell it came from, so a held stack is neither lost nor left
  // behind when the bag is sorted. The check on the message asks just that something was sent, not
  // for its bytes.
  EXPECT_EQ(Bag()[6], stack);
  EXPECT_EQ(std::count(window->fragmentItems.begin(), window->fragmentItems.end(), nullptr), 16);
  EXPECT_NE(SentHex(), "");
}

TEST_F(ListExchangeWindowsTest, TheTutorialHandPointsAtTheBagTabThenTheButton) {
  auto& data = DataCenter::GetInstance();
  data.tutorialPointer = std::make_shared<TutorialPointer>(screen.get());
  screen->taskId = 1;
  screen->idStep = 1;
  auto window = Open<DeliverItemsWindow>();
  struct Case {
    const char* name;
    bool bagTab;
    bool holdsWood;
    int32_t dx;
    int32_t dy;
  };
  // The offsets count from the window's corner, and the last two are measured up from its bottom
  // edge, so they follow the window's size.
  const Case cases[] = {
      {"bag tab", true, false, 70, 10},
      {"tab 0, nothing held", false, false, 35, window->height - 40},
      {"tab 0, the wood held", false, true, window->width / 2, window->height - 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectTab(*window, c.bagTab ? window->GetLastTabIndex() : 0);
    // The wood goes straight into the window without leaving a bag cell, since the hand's target
    // depends on what is held and not on how it got there.
    window->deliverItems[0] = c.holdsWood ? std::make_shared<Item>(Wood) : nullptr;
    // Cleared in each round, so that a case cannot pass on the pointer shown by the case before.
    data.tutorialPointer->isVisible = false;
    data.tutorialPointer->lastTargetKey = 0;
    window->Update();
    EXPECT_TRUE(data.tutorialPointer->isVisible);
    EXPECT_EQ(data.tutorialPointer->x, window->cx + c.dx);
    EXPECT_EQ(data.tutorialPointer->y, window->cy + c.dy);
  }
  // Takes out the item that never had a cell, then the pointer, which was made for this test's
  // screen and sits in shared data.
  window->deliverItems[0] = nullptr;
  data.tutorialPointer = nullptr;
}

// ---- Equipment exchange ------------------------------------------------------------------------

TEST_F(ListExchangeWindowsTest, EachFunctionIdHasItsHeaderGoldAndGear) {
  struct Case {
    int8_t id;
    const std::u16string* header;
    std::u16string gold;
    std::u16string_view accepted;
  };
  // 60 to 63 change gear for tokens, 68 to 71 change its element for gold, and 78 is for crystals.
  // Mind the order when adding a row: 62 takes mark 163 and 63 takes 164, but 70 takes 164 and 71
  // takes 163.
  const Case cases[] = {
      {60, &Caption::chooseSageGearForToken, u"", u"165,1"},
      {61, &Caption::chooseKazekageGearForToken, u"", SharinganMark},
      {62, &Caption::chooseMizukageGearForToken, u"", u"163,1"},
      {63, &Caption::chooseTsuchikageGearForToken, u"", u"164,1"},
      {68, &Caption::chooseSageGearForElement, u"Cần 350 vàng", u"165,1"},
      {69, &Caption::chooseKazekageGearForElement, u"Cần 200 vàng", SharinganMark},
      {70, &Caption::chooseTsuchikageGearForElement, u"Cần 200 vàng", u"164,1"},
      {71, &Caption::chooseMizukageGearForElement, u"Cần 200 vàng", u"163,1"},
      {78, &Caption::chooseCrystalExchangeableGear, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    auto window = Open<EquipExchangeWindow>(u"Đổi", c.id);
    const auto texts = PaintedTexts(*window);
    const int32_t header = YOf(texts, *c.header);
    EXPECT_GE(header, 0);
    // The element combo exists exactly for the ids with a gold price, so an empty gold text also
    // means there is no combo to read.
    EXPECT_EQ(window->elementCombo != nullptr, !c.gold.empty());
    if (!c.gold.empty()) {
      EXPECT_EQ(YOf(texts, c.gold) - header, 12);
      EXPECT_EQ(YOf(texts, Caption::chooseElementToChange) - header, 24);
    }
    Item marked(Gloves);
    marked.strOptions = std::u16string(c.accepted);
    // The crystal exchange has no mark to look for and goes by the item's worth, so a gem replaces
    // the gloves. The expiry is set after this, because the assignment overwrites the whole item.
    if (c.id == EquipExchangeWindow::ForCrystals) marked = Item(CrystalGem);
    marked.expiry = -1;
    EXPECT_TRUE(window->Accepts(marked));
    // Gloves with no mark and no crystal worth are refused under each of the ids.
    EXPECT_FALSE(window->Accepts(Item(Gloves)));
    screen->CloseWindow(window.get());
  }
}

TEST_F(ListExchangeWindowsTest, TheExchangeRequestsNameTheirPieces) {
  {
    SCOPED_TRACE("element change: a second piece replaces the first, the element is the combo's index");
    auto window = Open<EquipExchangeWindow>(u"Đổi hệ", int8_t{69});
    const auto first = Put(0, 2, Gloves, SharinganMark);
    const auto second = Put(0, 4, Boots, SharinganMark);
    Choose(*window, window->GetLastTabIndex(), 135, first);
    Choose(*window, window->GetLastTabIndex(), 135, second);
    // The window takes one piece for this exchange. The second choice lands in the first place,
    // and the piece it pushes out returns to its own bag cell.
    EXPECT_EQ(window->exchangeItems[0], second);
    EXPECT_EQ(window->exchangeItems[1], nullptr);
    EXPECT_EQ(Bag()[2], first);
    window->elementCombo->SetSelectedIndex(2);
    EXPECT_EQ(Caption::elementNames[2], u"Thủy");
    Agree(*window);
    // After the command and the length 0006 come 45 (function id 69), the count 01, container 00,
    // cell 0004 and the element index 02.
    EXPECT_EQ(SentHex(),
              "D900064501000004"
              "02");
    screen->CloseWindow(window.get());
  }
  {
    SCOPED_TRACE("token exchange of a worn piece");
    auto window = Open<EquipExchangeWindow>(u"Đổi lệnh bài", int8_t{61});
    // Container 2 is the worn set, so the piece leaves arrItemBody and not the bag.
    const auto worn = Put(2, 2, Gloves, SharinganMark);
    Choose(*window, EquipBagTabWindow::EquipmentTab, 135, worn);
    EXPECT_EQ(Player()->arrItemBody[2], nullptr);
    Agree(*window);
    // 3D is function id 61, then count 01, container 02 and cell 0002. No element byte follows,
    // which makes the content five bytes against six for the element change.
    EXPECT_EQ(SentHex(), "DE00053D01020002");
    screen->CloseWindow(window.get());
    // Nothing answered the request, so closing puts the piece back on the body, in the cell it was
    // taken from.
    EXPECT_EQ(Player()->arrItemBody[2], worn);
  }
  {
    SCOPED_TRACE("crystal exchange");
    auto window = Open<EquipExchangeWindow>(u"Đổi tinh thạch", EquipExchangeWindow::ForCrystals);
    auto gem = Put(0, 4, CrystalGem);
    gem->expiry = -1;
    Choose(*window, window->GetLastTabIndex(), 135, gem);
    Agree(*window);
    // This request carries no function id: its four bytes are count 01, container 00 and cell
    // 0004.
    EXPECT_EQ(SentHex(),
              "EC0004010000"
              "04");
    screen->CloseWindow(window.get());
  }
}

TEST_F(ListExchangeWindowsTest, TotalsCountTokensOnlyForPiecesWorthCrystals) {
  const auto piece = [](int16_t id, std::u16string options) {
    auto item = std::make_shared<Item>(id);
    item->strOptions = std::move(options);
    return item;
  };
  struct Case {
    const char* name;
    std::vector<ItemPtr> items;
    int64_t crystals;
    std::vector<std::u16string> lines;
  };
  auto gem = std::make_shared<Item>(CrystalGem);
  gem->expiry = -1;
  const std::u16string second = u" Lệnh 565 (khóa)";
  // Tokens count once something in the list is worth crystals. The boots (level need 55) then add
  // 400 of token 565, or 800 with the second mark, and the helmet (65) adds 600 of token 567. The
  // same gem listed twice counts twice.
  const Case cases[] = {
      {"no crystal value: no totals", {piece(Boots, std::u16string(SharinganMark))}, 0, {}},
      {"requirement 55, advanced marker",
       {gem, piece(Boots, std::u16string(SharinganMark))},
       100,
       {u"- 100 ", u"- 400" + second}},
      {"with the Luc Dao marker too",
       {gem, piece(Boots, std::u16string(SharinganMark) + u";" + std::u16string(LucDaoMark))},
       100,
       {u"- 100 ", u"- 800" + second}},
      {"requirement 65, a Rinnegan-type piece",
       {gem, gem, piece(Helmet, std::u16string(SharinganMark))},
       200,
       {u"- 200 ", u"- 600 Lệnh 567 (khóa)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto totals = EquipExchangeWindow::Sum(c.items);
    EXPECT_EQ(totals.crystals, c.crystals);
    EXPECT_EQ(EquipExchangeWindow::TotalLines(totals), c.lines);
  }
  // Calls TotalLines directly to reach what the cases above do not: thousands are split with a
  // dot, the first token place prints as token 353, and places holding zero print no line.
  EXPECT_EQ(EquipExchangeWindow::TotalLines({.crystals = 1500, .tokens = {2000, 0, 0, 0}}),
            (std::vector<std::u16string>{u"- 1.500 ", u"- 2.000 Lệnh 353 (khóa)"}));
  // Marked pieces below level need 10 are worth -100 each: such a total gives no line.
  EXPECT_EQ(EquipExchangeWindow::TotalLines({.crystals = 100, .tokens = {-100, 400, 0, 0}}),
            (std::vector<std::u16string>{u"- 100 ", u"- 400 Lệnh 565 (khóa)"}));
}

// ---- Secret book and explosive tag ------------------------------------------------------------

TEST_F(ListExchangeWindowsTest, FragmentsAreSentByTheirCellsAndTheFeeLinesArePainted) {
  auto window = Open<DoiBiKipWindow>();
  // One stack more than the window's sixteen places.
  for (int32_t cell = 0; cell < 17; ++cell) Put(0, cell, Fragment, u"", 50);
  Put(0, 20, Wood);
  SelectTab(*window, window->GetLastTabIndex());
  EXPECT_FALSE(window->Accepts(*Bag()[20]));
  for (int32_t cell = 0; cell < 16; ++cell) ASSERT_TRUE(ItemMoves::RunMove(141, window.get(), Bag()[cell]));
  // No result is expected from the seventeenth move; what matters is that the stack is still in
  // its cell.
  ItemMoves::RunMove(141, window.get(), Bag()[16]);
  EXPECT_NE(Bag()[16], nullptr);
  // Closing returns the sixteen stacks, which is what makes cells 3 and 4 usable for the second
  // window.
  screen->CloseWindow(window.get());

  window = Open<DoiBiKipWindow>();
  Choose(*window, window->GetLastTabIndex(), 141, Bag()[3]);
  Choose(*window, window->GetLastTabIndex(), 141, Bag()[4]);
  Agree(*window);
  // AA is followed by the count 02 and the cells 0003 and 0004, with no container byte. The two
  // stacks hold 100 fragments, short of the 1.000 the page names, and the request is still sent.
  EXPECT_EQ(SentHex(), "850006AA0200030004");
  const auto texts = PaintedTexts(*window);
  const int32_t first = YOf(texts, u"- Đặt vào 1.000 mảnh bí kíp");
  ASSERT_GE(first, 0);
  EXPECT_EQ(YOf(texts, u"- Lệ phí: 500.000 bạc") - first, 15);
  EXPECT_EQ(YOf(texts, u"- Phần thưởng: bí kíp cao cấp") - first, 30);
}

TEST_F(ListExchangeWindowsTest, OneMaxedTagIsSentFromItsContainer) {
  // Each option here is id, current value and highest value. Both are full, 5 of 5 and 3 of 3; the
  // tag in cell 6 stands at 4 of 5 and is therefore not offered.
  constexpr std::u16string_view Maxed = u"1,5,5;2,3,3";
  auto window = Open<DoiBuaNoWindow>();
  Agree(*window);
  // Unlike the delivery, an empty tag window sends nothing.
  EXPECT_EQ(SentHex(), "");
  const auto bagTag = Put(0, 5, Tag, Maxed);
  Put(0, 6, Tag, u"1,4,5;2,3,3");
  SelectTab(*window, window->GetLastTabIndex());
  // The offered list is built by the frame logic for the selected tab. It is packed from the
  // front, so the tag from cell 5 shows in place 0.
  window->RunFrameLogic();
  EXPECT_EQ(window->bagItems[0], bagTag);
  EXPECT_EQ(window->bagItems[1], nullptr);
  Choose(*window, window->GetLastTabIndex(), 163, bagTag);
  const auto worn = Put(2, 13, Tag, Maxed);
  Choose(*window, EquipBagTabWindow::EquipmentTab, 163, worn);
  // The worn tag replaces the one from the bag, which goes back to cell 5. The list has sixteen
  // places, but one tag is held at a time.
  EXPECT_EQ(window->tagItems[0], worn);
  EXPECT_EQ(std::count(window->tagItems.begin(), window->tagItems.end(), nullptr), 15);
  EXPECT_EQ(Bag()[5], bagTag);
  Agree(*window);
  // D0 is followed by container 02 and cell 000D, which is 13. There is no count, so the 02 here
  // is not a number of items as it is in the secret book's request.
  EXPECT_EQ(SentHex(), "850004D002000D");
  const auto texts = PaintedTexts(*window);
  const int32_t first = YOf(texts, u"- Bùa nổ đã nâng cấp tối đa");
  ASSERT_GE(first, 0);
  EXPECT_EQ(YOf(texts, u"- Lệ phí: 1.000.000 bạc") - first, 15);
}

// Nothing answers these two windows: a held stack whose cell the server rewrites is dropped, so
// closing leaves the server's cell as it was written; until then each press sends again.
TEST_F(ListExchangeWindowsTest, AServerWriteIntoAHeldCellDropsTheHeldStack) {
  auto window = Open<DoiBiKipWindow>();
  Choose(*window, window->GetLastTabIndex(), 141, Put(0, 3, Fragment, u"", 600));
  Choose(*window, window->GetLastTabIndex(), 141, Put(0, 4, Fragment, u"", 400));
  Agree(*window);
  EXPECT_EQ(SentHex(), "850006AA0200030004");
  // The first press leaves both stacks in the window, so the second sends the very same cells.
  Agree(*window);
  EXPECT_EQ(SentHex(), "850006AA0200030004");
  DataWriter added;
  added.WriteShort(1);
  // The new stack of 7 goes into cell 3, the cell the held stack of 600 came from.
  WriteBagItem(added, BagItem{.templateId = Fragment, .amount = 7, .bagIndex = 3});
  Send(120, added);
  EXPECT_EQ(window->fragmentItems[0], nullptr);
  // The other stack keeps its place 1; the list does not close up over the dropped one.
  ASSERT_NE(window->fragmentItems[1], nullptr);
  screen->CloseWindow(window.get());
  ASSERT_NE(Bag()[3], nullptr);
  // Had the stack of 600 still been held, closing would have put it over the server's 7. The stack
  // of 400, whose cell was not written, returns as usual.
  EXPECT_EQ(Bag()[3]->GetAmount(), 7);
  ASSERT_NE(Bag()[4], nullptr);
  EXPECT_EQ(Bag()[4]->GetAmount(), 400);
  {
    SCOPED_TRACE("the delivery window keeps what it holds: its answer closes it");
    auto deliver = Open<DeliverItemsWindow>();
    Choose(*deliver, deliver->GetLastTabIndex(), 129, Bag()[4]);
    Send(120, added);
    EXPECT_NE(deliver->deliverItems[0], nullptr);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
