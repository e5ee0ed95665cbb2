// The Hokage gear upgrade windows and the tier upgrade: previews, costs, the requests and the answer.
#include <gtest/gtest.h>

#include <functional>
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
#include "features/crafting/HokageUpgradeWindows.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::HokageUpgradeWindowsTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;

// Checks the gear upgrade windows from slot to answer: gear goes into upgradeItems[0] and gems
// into gemItems, Update refreshes the preview and the costs, a press sends the request, and the
// dispatched answer puts the result into upgradeItems[1]. Templates and options are registered by
// the fixture, and several tests register a template again to change its level requirement, which
// picks the cost row and the preview rules. Items are placed in the slots by hand, so a test must
// keep the item's index and the bag array in step itself. Tables of cases run the same steps
// through the different windows.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int16_t Pants = 70;  // type 6
constexpr int16_t Pouch = 71;  // type 9
constexpr int16_t Blade = 72;  // type 1
constexpr int16_t ByakuganGem = 563;
constexpr int16_t SageGem = 353;
constexpr int16_t Shirt = 73;     // type 2
constexpr int16_t DartTube = 74;  // type 7
constexpr int16_t Shoes = 75;     // type 8
constexpr int16_t Headband = 76;  // type 0
constexpr int16_t SharinganGem = 565;
constexpr int16_t RinneganGem = 567;
// Option templates of kinds 2, 4, 7, 5 and 6.
constexpr int8_t OptionKinds[] = {0, 2, 4, 7, 5, 6};

// Adds gear, gems and option templates to the crafting fixture, and helpers that build items, open
// windows from a table, press the upgrade button and write the server's answer.
class HokageUpgradeWindowsTest : public CraftingWindowFixture {
 protected:
  void SetUp() override {
    CraftingWindowFixture::SetUp();
    // The arguments are id, item type, level requirement and name. The requirement of 25 matters
    // to the previews, where it decides which option kind the added lines follow.
    Template(Pants, 6, 25, u"Hokage");
    Template(Pouch, 9, 25, u"Hokage");
    Template(Blade, 1, 25, u"Hokage");
    Template(ByakuganGem, 32, 0, u"Ngọc Byakugan");
    Template(SageGem, 32, 0, u"Ngọc Myoboku");
    Template(Shirt, 2, 35, u"Áo Hokage");
    Template(DartTube, 7, 35, u"Ống tiêu Hokage");
    Template(Shoes, 8, 35, u"Giày Hokage");
    Template(Headband, 0, 25, u"Đai Hokage");
    Template(SharinganGem, 32, 0, u"Ngọc Sharingan");
    Template(RinneganGem, 32, 0, u"Ngọc Rinnegan");
    auto& options = DataCenter::GetInstance().itemOptionTemplates;
    options.clear();
    // Each template's id equals its place in the list, so options[173] is option 173. The list has
    // to reach past 380, the highest option id used by the tests.
    for (int16_t id = 0; id < 400; ++id) {
      auto option = std::make_shared<ItemOptionTemplate>(id);
      // Options 1 to 5 get kinds 2, 4, 7, 5 and 6; the ids above keep the default kind. Read the
      // option strings below with this mapping: "1,5;3,7" is a kind-2 option, then a kind-7 one.
      if (static_cast<size_t>(id) < std::size(OptionKinds)) option->type = OptionKinds[id];
      option->name = id == 163 ? u"Byakugan" : u"Chỉ số";
      if (id == 159) option->name = u"Sharingan";
      if (id == 164) option->name = u"Rinnegan";
      if (id == 165) option->name = u"Hiền Nhân";
      options.push_back(option);
    }
  }

  // Makes a loose item that lies in no bag cell. Options are written as id,value with an optional
  // third number, separated by semicolons.
  static ItemPtr Piece(int16_t id, std::u16string options, int32_t element = 0, int32_t level = 0) {
    auto item = std::make_shared<Item>(id);
    item->strOptions = std::move(options);
    item->he = static_cast<int8_t>(element);
    item->level = static_cast<int8_t>(level);
    return item;
  }

  using Factory = std::function<std::shared_ptr<HokageUpgradeWindow>(HokageUpgradeWindowsTest&)>;
  // Puts off opening the window, so a case table can be built before any window exists. The
  // arguments are captured by value and outlive the call. For LucDaoUpgradeWindow their type picks
  // the mode: none is six paths, a string heavenly, an int32_t infinity.
  template <class TWindow, class... Args>
  static Factory Make(Args... args) {
    return [=](HokageUpgradeWindowsTest& t) -> std::shared_ptr<HokageUpgradeWindow> {
      return t.Open<TWindow>(args...);
    };
  }

  // Calls the click handler directly, without asking whether the button's region is on show.
  void Press(HokageUpgradeWindow& window) {
    window.OnClick(TouchRegion(HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  // The answer to an upgrade: the item record of `id` at `index`, its container, then the cells.
  static Message Answer(int16_t id, int16_t index, int8_t container, int8_t count,
                        std::vector<int16_t> cells) {
    DataWriter w;
    w.WriteShort(id);
    w.WriteBoolean(true);
    w.WriteLong(-1);
    w.WriteByte(0);
    w.WriteByte(0);
    w.WriteUTF(u"2,10;159,0,-1");
    w.WriteShort(index);
    w.WriteByte(container);
    // The count is a parameter of its own and not taken from the cells, so a test can announce
    // more cells than it sends.
    w.WriteByte(count);
    for (const int16_t cell : cells) w.WriteShort(cell);
    return Message(-35, w.ToByteArray());
  }

  int32_t CraftLogLines() {
    // The log lines are shared with the code that writes them, so they are read under their mutex.
    std::lock_guard lock(logMutex);
    int32_t count = 0;
    for (const auto& line : logLines)
      count += line.find("[Nuvero-Craft] bad message -35") != std::string::npos;
    return count;
  }

  ItemPtr Put(int32_t cell, int16_t id) {
    auto item = std::make_shared<Item>(id);
    // The item must know its own cell, because requests send the item's index and do not search
    // the bag. An index outside the bag throws at the next line.
    item->index = cell;
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = item;
    return item;
  }
};

TEST_F(HokageUpgradeWindowsTest, PreviewsFollowTheOrderOfTheOptions) {
  struct Case {
    const char* name;
    const HokageUpgradeKind& kind;
    ItemPtr item;
    std::u16string options;
  };
  // In the first case 148 is removed, 166 and 173 go before the kind-2 option 1, and 32, 37 and 42
  // go after the kind-4 option 2. The marker 163 comes last. In the third case the kind-7 option
  // comes before the kind-4 one, so that middle block is not added at all.
  const Case cases[] = {
      {"pants: the kind-4 option before the first kind-7 one", ByakuganUpgradeWindow::UpgradeKind(),
       Piece(Pants, u"148,0;1,5;2,10;3,7", 2),
       u"166,60,-1;173,20,-1;1,5;2,10;32,20,-1;37,120,-1;42,20,-1;3,7;163,0,-1"},
      {"pouch of element 5", ByakuganUpgradeWindow::UpgradeKind(), Piece(Pouch, u"2,10", 5),
       u"2,10;33,20,-1;35,120,-1;42,20,-1;163,0,-1"},
      {"a kind-7 option first", ByakuganUpgradeWindow::UpgradeKind(), Piece(Pants, u"3,7;2,10;148,1", 2),
       u"3,7;2,10;163,0,-1"},
      {"sage weapon without element", HienNhanUpgradeWindow::UpgradeKind(), Piece(Blade, u"1,5;2,10", 0),
       u"254,10,-1;1,5;2,10;31,350,-1;41,120,-1;47,150,-1;165,0,-1"},
      {"sage weapon of element 3, kind 7 first", HienNhanUpgradeWindow::UpgradeKind(),
       Piece(Blade, u"3,7;1,5", 3), u"3,7;252,5,-1;261,80,-1;170,10,-1;254,10,-1;1,5;165,0,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.item->level = 4;
    const auto preview = HokageUpgradeWindow::BuildPreview(c.kind, *c.item);
    ASSERT_NE(preview, nullptr);
    // The whole string is compared, so the order of the options counts as much as their values.
    EXPECT_EQ(preview->strOptions, c.options);
    EXPECT_EQ(preview->level, 4);
    // The preview is locked although the piece put in was not.
    EXPECT_TRUE(preview->isLock);
  }
}

TEST_F(HokageUpgradeWindowsTest, CostLinesFollowTheLevelRequirement) {
  struct Case {
    int16_t levelNeed;
    std::u16string gems;
    std::u16string silver;
  };
  // The middle row comes first and the lowest last, so a cost kept from the case before would be
  // noticed.
  const Case cases[] = {
      {55, u"- Cần 500 Ngọc Byakugan", u"- Cần 30.000.000 bạc khóa"},
      {65, u"- Cần 700 Ngọc Byakugan", u"- Cần 40.000.000 bạc khóa"},
      {45, u"- Cần 400 Ngọc Byakugan", u"- Cần 25.000.000 bạc khóa"},
  };
  auto window = Open<ByakuganUpgradeWindow>();
  EXPECT_EQ(window->tabs->labels.front(), u"Byakugan");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelNeed);
    // The requirement sits on the template, so it is registered again before the piece is made;
    // Update then has to pick the new row without the window being opened again.
    Template(Pants, 6, c.levelNeed, u"Hokage");
    window->upgradeItems[0] = Piece(Pants, u"2,10");
    window->Update();
    EXPECT_TRUE(Painted(*window, c.gems));
    EXPECT_TRUE(Painted(*window, c.silver));
  }
  window->heldItems.Forget();
}

TEST_F(HokageUpgradeWindowsTest, TheUpgradeIsSentAndTheAnswerBlinksUntilAnotherTab) {
  auto window = Open<ByakuganUpgradeWindow>();
  auto pants = Put(2, Pants);
  pants->strOptions = u"148,0;2,10";
  window->upgradeItems[0] = pants;
  // Imitates a piece moved into the window: the cell is empty, but the item keeps index 2, which
  // the request needs.
  Player()->arrItemBag[2] = nullptr;
  // No gem: the red hint.
  window->OnClick(TouchRegion(HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::placeHokageEquipmentAnd + u"Ngọc Byakugan"});
  EXPECT_EQ(LastToastColor(), Red);
  EXPECT_EQ(SentHex(), "");
  window->gemItems[0] = Put(5, ByakuganGem);
  // Slots 1 and 2 stay empty to show that the request skips gaps.
  window->gemItems[3] = Put(6, ByakuganGem);
  window->OnClick(TouchRegion(HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  // Command -35 (DD), length 8, then container 0, gear cell 2, a count of 2 and gem cells 5 and 6.
  EXPECT_EQ(SentHex(), "DD00080000020200050006");

  // The answer: the upgraded pants back in bag cell 2, gem cells 5 and 6 emptied.
  auto msg = Answer(Pants, 2, 0, 2, {5, 6});
  table.Dispatch(msg);
  const auto& stored = Player()->arrItemBag[2];
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  EXPECT_TRUE(window->isUpgradeDone);
  // The result moves to slot 1 and slot 0 is freed. The item is the new one built from the answer,
  // not the pants that were put in.
  EXPECT_EQ(window->upgradeItems[0], nullptr);
  EXPECT_EQ(window->upgradeItems[1], stored);
  for (const auto& gem : window->gemItems) EXPECT_EQ(gem, nullptr);
  EXPECT_NE(window->resultEffect, nullptr);
  const std::u16string success = u"Đã luyện thành công Byakugan";
  EXPECT_TRUE(Painted(*window, success));
  int32_t shown = 0;
  // Each turn paints before it updates, so the first sees the timer at its full 200 and the last
  // Update brings it to 0. The bounds say that the notice blinks, yet is off for less than a
  // quarter of the time.
  for (int32_t tick = 0; tick < 200; ++tick) {
    shown += Painted(*window, success) ? 1 : 0;
    window->Update();
  }
  EXPECT_EQ(window->blinkTimer, 0);
  EXPECT_FALSE(Painted(*window, success));
  EXPECT_GT(shown, 150);
  EXPECT_LT(shown, 200);
  // The end of the blinking does not clear the result; only leaving the tab does.
  EXPECT_EQ(window->upgradeItems[1], stored);
  window->SelectTab(window->GetLastTabIndex());
  window->SelectTab(0);
  window->Update();
  EXPECT_EQ(window->upgradeItems[1], nullptr);
}

TEST_F(HokageUpgradeWindowsTest, EyePreviewsFollowTheirRows) {
  struct Case {
    const char* name;
    const HokageUpgradeKind& kind;
    int16_t id;
    int16_t levelNeed;
    std::u16string options;
    int32_t element;
    std::u16string preview;
  };
  const auto& sharingan = SharinganUpgradeWindow::UpgradeKind();
  // The requirement picks the option kind after which lines are added: 25 takes kind 4, 35 kind 5,
  // 45 kind 6, and 55 or 62 the first kind-7 option. So the shirt of 45 with options of kinds 5
  // and 4 gains only its marker. The element picks one more line, 36 for 1, 37 for 2 and 39 for 4;
  // element 7 has none and leaves just 42.
  const Case cases[] = {
      {"shirt 35 of element 2", sharingan, Shirt, 35, u"1,5;4,3;3,7", 2,
       u"162,1,-1;173,20,-1;1,5;4,3;37,120,-1;42,20,-1;3,7;159,0,-1"},
      {"shirt 55: the first kind-7 option only", sharingan, Shirt, 55, u"1,5;3,7;3,8", 0,
       u"162,1,-1;173,20,-1;1,5;3,7;253,2000,-1;3,8;159,0,-1"},
      {"shoes 62", sharingan, Shoes, 62, u"3,7", 0, u"3,7;253,2000,-1;304,300,-1;159,0,-1"},
      {"dart tube 62", sharingan, DartTube, 62, u"3,7", 0, u"3,7;253,2000,-1;324,250,-1;159,0,-1"},
      {"shirt 62", sharingan, Shirt, 62, u"3,7", 0, u"3,7;253,2000,-1;159,0,-1"},
      {"element 7", sharingan, Shirt, 35, u"4,3", 7, u"4,3;42,20,-1;159,0,-1"},
      {"no kind-2, band or kind-7 option", sharingan, Shirt, 45, u"4,3;2,1", 1, u"4,3;2,1;159,0,-1"},
      {"the Hokage marker goes", sharingan, DartTube, 25, u"148,0;1,5;2,1", 1,
       u"167,70,-1;173,20,-1;1,5;2,1;33,20,-1;36,120,-1;42,20,-1;159,0,-1"},
      {"Rinnegan headband", RinneganUpgradeWindow::UpgradeKind(), Headband, 25, u"1,5;2,1;148,0", 4,
       u"256,4,-1;173,20,-1;1,5;2,1;32,20,-1;39,120,-1;42,20,-1;164,0,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Registers the gear with the case's requirement. The type must stay the one SetUp gave that
    // id, since the added options depend on it: at 62 shoes gain 304 and a dart tube 324, but a
    // shirt neither.
    Template(c.id,
             static_cast<int8_t>(c.id == Shirt      ? 2
                                 : c.id == DartTube ? 7
                                 : c.id == Shoes    ? 8
                                                    : 0),
             c.levelNeed, u"Hokage");
    const auto preview = HokageUpgradeWindow::BuildPreview(c.kind, *Piece(c.id, c.options, c.element));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->strOptions, c.preview);
  }

  // Per-level values come off before the rewrite and go back onto every option after it.
  auto& options = DataCenter::GetInstance().itemOptionTemplates;
  // Each list holds the gain of one level after another, so at level 2 option 1 has gained 1 + 2 =
  // 3 and option 173 gains 4 + 6 = 10.
  options[1]->strOption = u"1;2";
  options[5]->strOption = u"3;3";
  options[173]->strOption = u"4;6";
  Template(Shirt, 2, 45, u"Hokage");
  const auto preview = HokageUpgradeWindow::BuildPreview(sharingan, *Piece(Shirt, u"1,10;5,4", 0, 2));
  ASSERT_NE(preview, nullptr);
  // Option 1 drops from 10 to 7 and returns to 10. Option 173 enters with 20 during the rewrite
  // and so ends at 30, which shows that added options get the gains as well. Option 162 has no
  // list and stays at 1.
  EXPECT_EQ(preview->strOptions, u"162,1,-1;173,30,-1;1,10;5,4;42,20,-1;159,0,-1");
  EXPECT_EQ(preview->level, 2);
  // The tier upgrade has no preview, so callers of BuildPreview must expect null.
  EXPECT_EQ(
      HokageUpgradeWindow::BuildPreview(LucDaoUpgradeWindow::UpgradeKind(LucDaoUpgradeWindow::Mode::SixPaths),
                                        *Piece(Shirt, u"1,10")),
      nullptr);
}

TEST_F(HokageUpgradeWindowsTest, EachRowShowsItsLabelsAndCosts) {
  struct Case {
    const char* name;
    Factory make;
    int16_t levelNeed;
    std::u16string tab;
    std::u16string hint;
    std::u16string gems;
    std::u16string silver;
  };
  const std::u16string sharinganHint = u"Đặt vào trang bị Hokage và Ngọc Sharingan";
  const std::u16string sixPathsHint =
      u"Đặt vào trang bị Hiền Nhân hoặc Sharingan hoặc Byakugan hoặc Rinnegan";
  // Sharingan and Rinnegan ask for the same gems, but Sharingan costs less silver at 45 and 55 (15
  // and 20 million against 25 and 30); at 65 both take 40 million. The tier window's costs grow
  // with its mode at the same requirement of 60.
  const Case cases[] = {
      {"Sharingan 45", Make<SharinganUpgradeWindow>(), 45, u"Sharingan", sharinganHint,
       u"- Cần 400 Ngọc Sharingan", u"- Cần 15.000.000 bạc khóa"},
      {"Sharingan 55", Make<SharinganUpgradeWindow>(), 55, u"Sharingan", sharinganHint,
       u"- Cần 500 Ngọc Sharingan", u"- Cần 20.000.000 bạc khóa"},
      {"Sharingan 65", Make<SharinganUpgradeWindow>(), 65, u"Sharingan", sharinganHint,
       u"- Cần 700 Ngọc Sharingan", u"- Cần 40.000.000 bạc khóa"},
      {"Rinnegan 45", Make<RinneganUpgradeWindow>(), 45, u"Rinnegan",
       u"Đặt vào trang bị Hokage và Ngọc Rinnegan", u"- Cần 400 Ngọc Rinnegan", u"- Cần 25.000.000 bạc khóa"},
      {"Rinnegan 55", Make<RinneganUpgradeWindow>(), 55, u"Rinnegan",
       u"Đặt vào trang bị Hokage và Ngọc Rinnegan", u"- Cần 500 Ngọc Rinnegan", u"- Cần 30.000.000 bạc khóa"},
      {"Rinnegan 65", Make<RinneganUpgradeWindow>(), 65, u"Rinnegan",
       u"Đặt vào trang bị Hokage và Ngọc Rinnegan", u"- Cần 700 Ngọc Rinnegan", u"- Cần 40.000.000 bạc khóa"},
      {"six paths 60", Make<LucDaoUpgradeWindow>(), 60, u"Lục Đạo", sixPathsHint,
       u"- Cần 750 ngọc cùng loại với trang bị", u"- Cần 75.000.000 bạc khóa"},
      {"heavenly 60", Make<LucDaoUpgradeWindow>(std::u16string(u"361")), 60, u"Thiên đạo",
       u"Đặt vào trang bị lục đạo", u"- Cần 2.750 ngọc cùng loại với trang bị",
       u"- Cần 175.000.000 bạc khóa"},
      {"infinity 60", Make<LucDaoUpgradeWindow>(int32_t{379}), 60, u"Vô cực", u"Đặt vào trang bị thiên đạo",
       u"- Cần 4.750 ngọc cùng loại với trang bị", u"- Cần 375.000.000 bạc khóa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = c.make(*this);
    EXPECT_EQ(window->tabs->labels.front(), c.tab);
    // Changed after the window was opened, so the costs must be looked up on Update and not once
    // at the start.
    Template(Shirt, 2, c.levelNeed, u"Hokage");
    window->upgradeItems[0] = Piece(Shirt, u"2,10");
    window->Update();
    EXPECT_TRUE(Painted(*window, c.hint));
    EXPECT_TRUE(Painted(*window, c.gems));
    EXPECT_TRUE(Painted(*window, c.silver));
    // Only the eye windows build a preview.
    EXPECT_EQ(window->upgradeItems[1] != nullptr,
              dynamic_cast<LucDaoUpgradeWindow*>(window.get()) == nullptr);
    window->heldItems.Forget();
    // The next case opens its window on an empty stack.
    screen->windowStack.clear();
  }
}

TEST_F(HokageUpgradeWindowsTest, UpgradesSendTheirRequests) {
  struct Case {
    const char* name;
    Factory make;
    std::u16string options;
    std::string sent;
  };
  const std::u16string eyeToast = u"Đặt vào trang bị Hokage và Ngọc Sharingan";
  // The tier window names the same gear in every mode.
  const std::u16string tierToast = u"Đặt vào trang bị Hiền Nhân hoặc Sharingan hoặc Byakugan hoặc Rinnegan";
  // Option 361 marks six-paths gear and 379 heavenly gear. Heavenly mode sends 8B for gear with
  // 361 but not 379, and infinity mode 8A for gear with 361 and 379; the other tier cases go out
  // as EF. The first byte is command -123 for the tier window and -35 for the eye window.
  const Case cases[] = {
      {"Sharingan", Make<SharinganUpgradeWindow>(), u"148,0;2,10", "DD0006020002010006"},
      {"six paths", Make<LucDaoUpgradeWindow>(), u"159,0", "850007EF020002010006"},
      {"heavenly on six-paths gear", Make<LucDaoUpgradeWindow>(std::u16string()), u"361,0",
       "8500078B020002010006"},
      {"infinity on heavenly gear", Make<LucDaoUpgradeWindow>(int32_t{0}), u"361,0;379,0",
       "8500078A020002010006"},
      {"heavenly on heavenly gear", Make<LucDaoUpgradeWindow>(std::u16string()), u"361,0;379,0",
       "850007EF020002010006"},
      {"infinity on infinity gear", Make<LucDaoUpgradeWindow>(int32_t{0}), u"379,0;380,0",
       "850007EF020002010006"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The toasts live in a singleton, so one left by the case before would be read as this one's
    // hint.
    ToastMessage::GetInstance().Clear();
    auto window = c.make(*this);
    // A worn shirt and a gem stack of bag cell 6.
    auto shirt = Piece(Shirt, c.options);
    // Container 2 and cell 2 are what the requests carry right before the gem count: 02, 0002, 01,
    // 0006.
    shirt->containerType = 2;
    shirt->index = 2;
    window->upgradeItems[0] = shirt;
    // Without a gem the press must send nothing and show the hint instead.
    Press(*window);
    EXPECT_EQ(SentHex(), "");
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{
                            dynamic_cast<LucDaoUpgradeWindow*>(window.get()) ? tierToast : eyeToast});
    EXPECT_EQ(LastToastColor(), Red);
    window->gemItems[0] = Put(6, SharinganGem);
    // The gem now lies only in the window's slot, so its cell in the request has to come from the
    // gem's own index.
    Player()->arrItemBag[6] = nullptr;
    Press(*window);
    EXPECT_EQ(SentHex(), c.sent);
    window->heldItems.Forget();
    screen->windowStack.clear();
  }
}

TEST_F(HokageUpgradeWindowsTest, TheAnswerShowsInEachUpgradeWindow) {
  struct Case {
    const char* name;
    Factory make;
    std::u16string notice;
  };
  // Every answer carries the same option 159, yet the notices differ, so the text comes from the
  // window and not from the item received. The tier window names Hiền Nhân in both modes tried
  // here.
  const Case cases[] = {
      {"sage", Make<HienNhanUpgradeWindow>(), u"Đã luyện thành công Hiền Nhân"},
      {"Sharingan", Make<SharinganUpgradeWindow>(), u"Đã luyện thành công Sharingan"},
      {"Byakugan", Make<ByakuganUpgradeWindow>(), u"Đã luyện thành công Byakugan"},
      {"Rinnegan", Make<RinneganUpgradeWindow>(), u"Đã luyện thành công Rinnegan"},
      {"six paths", Make<LucDaoUpgradeWindow>(), u"Đã luyện thành công Hiền Nhân"},
      {"heavenly", Make<LucDaoUpgradeWindow>(std::u16string()), u"Đã luyện thành công Hiền Nhân"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = c.make(*this);
    window->upgradeItems[0] = Put(2, Shirt);
    Player()->arrItemBag[2] = nullptr;
    window->gemItems[1] = Put(5, SharinganGem);
    auto msg = Answer(Shirt, 2, 0, 1, {5});
    table.Dispatch(msg);
    const auto stored = Player()->arrItemBag[2];
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Player()->arrItemBag[5], nullptr);
    EXPECT_TRUE(window->isUpgradeDone);
    EXPECT_EQ(window->blinkTimer, 200);
    ASSERT_NE(window->resultEffect, nullptr);
    EXPECT_EQ(window->upgradeItems[0], nullptr);
    EXPECT_EQ(window->upgradeItems[1], stored);
    for (const auto& gem : window->gemItems) EXPECT_EQ(gem, nullptr);
    // An Update with an empty gear slot would normally leave no preview; while the upgrade counts
    // as done, the result must stay in slot 1.
    window->Update();
    EXPECT_EQ(window->upgradeItems[1], stored);
    // The notice is shown at 200 and 199 and off for the next three ticks. The timer is set by
    // hand to test each value without running the frames between.
    const std::pair<int32_t, bool> blinks[] = {
        {200, true}, {199, true}, {198, false}, {197, false}, {196, false}};
    for (const auto& [timer, shown] : blinks) {
      window->blinkTimer = timer;
      EXPECT_EQ(Painted(*window, c.notice), shown) << timer;
    }
    // Changing the tab ends the done state, so the slots can take new gear.
    window->SelectTab(1);
    EXPECT_FALSE(window->isUpgradeDone);
    screen->windowStack.clear();
  }

  // With no upgrade window open only the arrays change.
  Put(7, SharinganGem);
  auto msg = Answer(Shirt, 3, 0, 1, {7});
  table.Dispatch(msg);
  EXPECT_NE(Player()->arrItemBag[3], nullptr);
  EXPECT_EQ(Player()->arrItemBag[7], nullptr);
  // An answer without a window is normal and must not be logged as a bad message.
  EXPECT_EQ(CraftLogLines(), 0);
}

TEST_F(HokageUpgradeWindowsTest, AnAnswerCutShortOrOutsideTheBag) {
  auto window = Open<SharinganUpgradeWindow>();
  const auto gem = Put(5, SharinganGem);
  // Four cells named, one sent: dropped whole and logged once.
  auto cut = Answer(Shirt, 2, 0, 4, {5});
  table.Dispatch(cut);
  // Neither the item nor the one cell that did arrive is applied, so the whole answer has to be
  // read before the bag is touched.
  EXPECT_EQ(Player()->arrItemBag[2], nullptr);
  EXPECT_EQ(Player()->arrItemBag[5], gem);
  EXPECT_FALSE(window->isUpgradeDone);
  EXPECT_EQ(CraftLogLines(), 1);
  // A cell outside the bag ends it: the item and the cells before it stay as applied.
  auto outside = Answer(Shirt, 2, 0, 2, {5, 99});
  table.Dispatch(outside);
  EXPECT_NE(Player()->arrItemBag[2], nullptr);
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  EXPECT_FALSE(window->isUpgradeDone);
  // The count runs over both answers: one line from the cut one and one from this.
  EXPECT_EQ(CraftLogLines(), 2);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::HokageUpgradeWindowsTestFile
