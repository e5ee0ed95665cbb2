// The disciple's equipment forge: costs, the bag list, the craft request, the write-back of the
// materials and the timed bits of its painting.
#include "mods/RenTrangBi.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PhanThan.h"
#include "game/GameWorldFixture.h"
#include "mods/ModTexts.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotice.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// SetUp relies on these three ids being consecutive: it loops from Fragment to Water and works out
// each item type from the distance to Fragment.
constexpr int16_t Fragment = 6;
constexpr int16_t Ore = 7;
constexpr int16_t Water = 8;
// Valid cells run from 0 to 11. PutInBag indexes the bag without a bounds check, so a test that
// needs a higher cell has to raise this first.
constexpr size_t BagSize = 12;

// A test writes items into the player's bag with PutInBag, opens the window with Open, drives it
// through its own handlers and then compares the window's fields, the bag and the queued bytes.
// The bag and the window share the same Item objects, so comparing pointers tells a moved item
// from a replaced one. Game data and toasts live in singletons, which the window reads as it runs.
class RenTrangBiTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    Localization::Caption::LoadVN();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 270;
    // The type follows the id: Fragment gets FragmentType + 0, Ore FragmentType + 1 and Water
    // FragmentType + 2. The window can then tell the three kinds apart by type.
    for (int16_t id = Fragment; id <= Water; ++id) {
      auto templ = std::make_shared<ItemTemplate>(id);
      templ->type = static_cast<int8_t>(RenTrangBi::FragmentType + id - Fragment);
      data.itemTemplates.push_back(templ);
    }
    // The bag gets its full size here, with null for an empty cell, because PutInBag only replaces
    // cells and never adds one.
    Player()->arrItemBag.assign(BagSize, nullptr);
  }
  // The window was built with a raw pointer to the screen, so the fixture drops its reference
  // before the base class takes the world down.
  void TearDown() override {
    window.reset();
    GameWorldFixture::TearDown();
  }
  // Whatever opening the window queued is thrown away at the end, so a later TakeQueued shows only
  // what the test's own action sent.
  void Open() {
    window = MakeBagTabWindow<RenTrangBi>(screen.get());
    screen->OpenWindow(window);
    TakeQueued();
  }
  // The item's index has to match the cell it lies in, because the craft request and the return to
  // the bag both go by it. An item already in the cell is replaced without being touched, which
  // lets a test play a bag update from the server while the window still holds the old object.
  std::shared_ptr<Item> PutInBag(int16_t templateId, int32_t cell, int32_t amount = 1) {
    auto item = std::make_shared<Item>(templateId);
    item->index = cell;
    item->amount = amount;
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
    return item;
  }
  // The region has no area and goes straight to OnClick, so no hit test takes part and the action
  // id alone picks the button.
  void Click(int32_t actionId) {
    window->OnClick(TouchRegion(actionId, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  // Text and colour both have to match, and null entries in the queue are skipped.
  static bool Toasted(const std::u16string& text, int32_t color) {
    for (const auto& entry : ToastMessage::GetInstance().queue)
      if (entry && entry->text == text && entry->color == color) return true;
    return false;
  }
  std::shared_ptr<RenTrangBi> window;
};

// Points depend on the band alone, silver on kind and band together. Bands 0 to 5 are the six
// levels on offer. Outside them the point cost becomes 999999, while silver is still worked out
// for band 6 (2450000 for kind 1) and is 0 for band -1.
TEST_F(RenTrangBiTest, CostsOfEachKindAndBand) {
  struct Case {
    int32_t kind;
    int32_t band;
    int64_t silver;
    int32_t points;
  };
  for (const auto& c : {Case{1, 0, 350000, 0}, Case{2, 5, 1080000, 15000}, Case{9, 3, 1000000, 2500},
                        Case{0, 1, 360000, 500}, Case{3, 2, 750000, 1200}, Case{8, 4, 900000, 7500},
                        Case{1, 6, 2450000, 999999}, Case{0, -1, 0, 999999}}) {
    EXPECT_EQ(RenTrangBi::ForgeSilverCost(c.kind, c.band), c.silver) << c.kind << " " << c.band;
    EXPECT_EQ(RenTrangBi::ForgePointCost(c.band), c.points) << c.band;
  }
  Open();
  // Kind 2 at band 5 is also a row of the table above, so the window's getters must give the same
  // 1080000 and 15000. The text lines show those numbers with dots between groups of three digits.
  window->typeTB = 2;
  window->levelTB = 5;
  EXPECT_EQ(window->GetBacKhoa(), 1080000);
  EXPECT_EQ(window->GetPointRen(), 15000);
  EXPECT_EQ(window->MaterialsText(), u"Nguyên liệu: 600 Mảnh, 90 Khoáng thạch, 1 Nước tinh luyện");
  EXPECT_EQ(window->SilverText(), u"Bạc khóa: 1.080.000");
  EXPECT_EQ(window->PointsText(), u"Yêu cầu điểm rèn: 15.000");
}

// Each limit is tried one below and exactly on the cost, since having just enough counts: 349999
// fails and 350000 passes for kind 1 at band 0.
TEST_F(RenTrangBiTest, SilverAndPointLinesTurnRedWhenShort) {
  Open();
  window->typeTB = 1;
  window->levelTB = 0;
  Player()->bacKhoa = 349999;
  EXPECT_FALSE(window->HasSilver());
  Player()->bacKhoa = 350000;
  EXPECT_TRUE(window->HasSilver());
  // Band 0 needs no points, yet without a disciple (or its record) the line stays red.
  EXPECT_FALSE(window->HasForgePoints());
  Player()->deTu = std::make_shared<Character>();
  Player()->deTu->infoPhanThan = nullptr;
  EXPECT_FALSE(window->HasForgePoints());
  Player()->deTu->infoPhanThan = std::make_shared<PhanThan>();
  EXPECT_TRUE(window->HasForgePoints());
  // Band 2 costs 1200 points. With typeTB at 1 the test changes only entry 1 of pointRen, and
  // going from 1199 to 1200 turns the answer.
  window->levelTB = 2;
  Player()->deTu->infoPhanThan->pointRen[1] = 1199;
  EXPECT_FALSE(window->HasForgePoints());
  Player()->deTu->infoPhanThan->pointRen[1] = 1200;
  EXPECT_TRUE(window->HasForgePoints());
}

// The request names the materials by bag cell, not by template. After the command, 00 11 is 17,
// the number of bytes that follow; further on, 03 counts the materials and 00 04, 00 07 and 00 09
// are their cells.
TEST_F(RenTrangBiTest, CraftSendsTheMaterialsAndTheChoice) {
  PutInBag(Fragment, 4, 100);
  PutInBag(Ore, 7, 15);
  PutInBag(Water, 9);
  Open();
  window->typeTB = 1;
  // Placing an item empties its bag cell, so each one is looked up just before it is placed.
  for (int32_t cell : {4, 7, 9})
    ASSERT_TRUE(window->PlaceMaterial(Player()->arrItemBag[static_cast<size_t>(cell)]));
  Click(RenTrangBi::CraftAction);
  EXPECT_EQ(TakeQueued(), (Bytes{0xDD, 0x00, 0x11, 0x64, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x00,
                                 0x07, 0x00, 0x09, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00}));
  // Crafting only sends the request. The window keeps hold of the three materials until
  // OnForgedItem brings the result.
  EXPECT_NE(window->manhTB, nullptr);
  EXPECT_NE(window->khoangThach, nullptr);
  EXPECT_NE(window->nuocTinhLuyen, nullptr);
  EXPECT_FALSE(Toasted(ModTexts::notEnoughForgeMaterials, RenTrangBi::WarningColor));
}

// Three filled slots are not enough: two stacks of ore and one of fragments leave the water out.
// The check goes by kind, so nothing is queued and nuocTinhLuyen stays null.
TEST_F(RenTrangBiTest, MissingMaterialKindSendsNothing) {
  PutInBag(Ore, 2, 15);
  PutInBag(Ore, 3, 15);
  PutInBag(Fragment, 5, 100);
  Open();
  for (int32_t cell : {2, 3, 5})
    ASSERT_TRUE(window->PlaceMaterial(Player()->arrItemBag[static_cast<size_t>(cell)]));
  Click(RenTrangBi::CraftAction);
  EXPECT_TRUE(TakeQueued().empty());
  // The colour is opaque red. The literal is above the int32_t range, hence the cast from
  // unsigned.
  EXPECT_TRUE(Toasted(u"Nguyên liệu rèn chưa đủ", static_cast<int32_t>(0xFFFF0000u)));
  EXPECT_EQ(window->nuocTinhLuyen, nullptr);
}

TEST_F(RenTrangBiTest, BagTabListsMaterialsAndHidesTheChoices) {
  PutInBag(PlainItem, 0);
  PutInBag(Water, 2);
  PutInBag(Weapon, 3);
  PutInBag(Fragment, 6);
  PutInBag(Ore, 10);
  Open();
  EXPECT_EQ(window->GetSelectedTab(), RenTrangBi::ForgeTab);
  window->Update();
  for (const auto& box : {window->selectType, window->selectLevel, window->selectHe, window->selectGioiTinh})
    EXPECT_FALSE(box->isHidden);
  // Set by hand so that the reset made by the tab change can be seen.
  window->isForgeDone = true;
  window->SelectTab(window->GetLastTabIndex());
  EXPECT_FALSE(window->isForgeDone);
  window->Update();
  for (const auto& box : {window->selectType, window->selectLevel, window->selectHe, window->selectGioiTinh})
    EXPECT_TRUE(box->isHidden);
  // The list keeps the bag's size but packs the materials at the front in cell order: cells 2, 6
  // and 10 become entries 0, 1 and 2, and the rest is null. The plain item and the weapon are left
  // out.
  ASSERT_EQ(window->bagItems.size(), BagSize);
  const auto& bag = Player()->arrItemBag;
  EXPECT_EQ(window->bagItems[0], bag[2]);
  EXPECT_EQ(window->bagItems[1], bag[6]);
  EXPECT_EQ(window->bagItems[2], bag[10]);
  for (size_t i = 3; i < BagSize; ++i) EXPECT_EQ(window->bagItems[i], nullptr) << i;
  // A material the server adds shows at the next tick.
  PutInBag(Fragment, 11);
  window->Update();
  EXPECT_EQ(window->bagItems[3], bag[11]);
  // The addresses are compared to prove that the live bag is handed out, not a copy or the
  // filtered list. The call also rewrites the probe's containerType from 3 to 0.
  Item probe(Fragment);
  probe.containerType = 3;
  EXPECT_EQ(&window->GetActiveItemArray(probe), &Player()->arrItemBag);
  EXPECT_EQ(probe.containerType, 0);
}

TEST_F(RenTrangBiTest, ComboPicksSetTheChoice) {
  Open();
  struct Case {
    std::shared_ptr<ComboBox> box;
    int32_t pick;
    // A pointer into the window, so the same case reads the field both before and after the pick.
    const int32_t* field;
  };
  for (const auto& c :
       {Case{window->selectType, 9, &window->typeTB}, Case{window->selectLevel, 5, &window->levelTB},
        Case{window->selectHe, 4, &window->heTB}, Case{window->selectGioiTinh, 1, &window->gioiTinhTB}}) {
    EXPECT_EQ(*c.field, 0);
    // A pick is played in two steps: the option list gets its selectedIndex, then the window gets
    // the list's own action id with the list as its argument. The index becomes the field's value
    // unchanged, so the order of the labels carries meaning.
    c.box->options->selectedIndex = c.pick;
    window->OnAction(c.box->options->actionId, std::any(c.box->options), c.box.get());
    EXPECT_EQ(*c.field, c.pick) << c.box->options->actionId;
  }
  EXPECT_EQ(window->selectType->options->labels, ModTexts::forgeSlotOptions);
  EXPECT_EQ(window->selectLevel->options->labels, ModTexts::forgeLevelOptions);
  EXPECT_EQ(window->selectHe->options->actionId, 502);
  EXPECT_EQ(window->selectGioiTinh->options->actionId, 503);
}

TEST_F(RenTrangBiTest, ArrowStepsAndSuccessBlinks) {
  Open();
  // The arrow moves one pixel left every three ticks and starts over after nine: tick 8 gives 168,
  // tick 9 is back at 170.
  const int32_t expected[] = {170, 170, 170, 169, 169, 169, 168, 168, 168, 170};
  for (int32_t tick = 0; tick < 10; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    EXPECT_EQ(window->ArrowXNow(), expected[tick]) << tick;
  }
  window->OnForgedItem(std::make_shared<Item>(Weapon));
  EXPECT_EQ(window->successMessageTicks, 200);
  while (window->successMessageTicks > 0) {
    const int32_t count = window->successMessageTicks;
    // The message shows for 11 counts and hides for 3. From 200 down, 200 % 14 is 4 and 199 % 14
    // is 3, so it shows; 198, 197 and 196 leave 2, 1 and 0 and hide it; 195 leaves 13 and it is
    // back.
    EXPECT_EQ(window->ShowsSuccess(), count % 14 > 2) << count;
    window->Update();
  }
  EXPECT_FALSE(window->ShowsSuccess());
  // One more update at zero must not take the counter below zero.
  window->Update();
  EXPECT_EQ(window->successMessageTicks, 0);
}

// Closing, and sorting the bag, give each material back: to its own empty cell, to its own cell
// holding the same kind of item, or to the first empty cell when another item took its own.
TEST_F(RenTrangBiTest, MaterialsGoBackToTheBag) {
  for (bool sort : {false, true}) {
    // The first pass leaves its items in the bag, so each pass starts from empty cells.
    Player()->arrItemBag.assign(BagSize, nullptr);
    auto fragment = PutInBag(Fragment, 4, 100);
    auto ore = PutInBag(Ore, 7, 15);
    auto water = PutInBag(Water, 9);
    Open();
    for (const auto& item : {fragment, ore, water}) ASSERT_TRUE(window->PlaceMaterial(item));
    auto& bag = Player()->arrItemBag;
    EXPECT_EQ(bag[4], nullptr);
    // The returning ore overwrites this stack of 30: the cell ends up with the object that was
    // placed, not the newer one.
    PutInBag(Ore, 7, 30);                 // the server's newer stack of the same ore
    auto other = PutInBag(PlainItem, 9);  // another item took the water's cell
    // Cell 0 is taken too, so the first empty cell for the water is 1. Its index must change along
    // with it, or it would still name cell 9, where the other item lies.
    PutInBag(PlainItem, 0);
    if (sort) {
      window->SelectTab(window->GetLastTabIndex());
      Click(RenTrangBi::SortAction);
    } else {
      window->Close();
    }
    EXPECT_EQ(bag[4], fragment) << sort;
    EXPECT_EQ(bag[7], ore) << sort;
    EXPECT_EQ(bag[9], other) << sort;
    EXPECT_EQ(bag[1], water) << sort;
    EXPECT_EQ(water->index, 1) << sort;
    for (const auto& slot : window->nguyenLieu) EXPECT_EQ(slot, nullptr) << sort;
    // Sorting leaves the window open, so this pass still has to close it.
    if (sort) window->Close();
    TakeQueued();
  }
}

TEST_F(RenTrangBiTest, ForgedItemRefreshesTheMaterials) {
  auto fragment = PutInBag(Fragment, 4, 100);
  auto ore = PutInBag(Ore, 7, 15);
  Open();
  ASSERT_TRUE(window->PlaceMaterial(fragment));
  ASSERT_TRUE(window->PlaceMaterial(ore));
  ASSERT_FALSE(window->PlaceMaterial(PutInBag(PlainItem, 1)));
  PutInBag(Fragment, 4, 40);  // what is left of the stack
  PutInBag(PlainItem, 7);     // the ore is used up and the cell holds something else
  // Set by hand, as a craft click would leave it, to see the answer clear it.
  window->manhTB = fragment;
  auto forged = std::make_shared<Item>(Weapon);
  window->OnForgedItem(forged);
  EXPECT_EQ(window->itemTrangBi[0], forged);
  // The slot keeps its own object and only takes over the amount from the bag, 100 to 40. The
  // ore's cell now holds another kind, so that slot is emptied.
  EXPECT_EQ(window->nguyenLieu[0], fragment);
  EXPECT_EQ(fragment->amount, 40);
  EXPECT_EQ(window->nguyenLieu[1], nullptr);
  EXPECT_EQ(window->manhTB, nullptr);
}

TEST_F(RenTrangBiTest, SlotTapsSelectOneCellAndDescribeItsItem) {
  auto ore = PutInBag(Ore, 7, 15);
  Open();
  ASSERT_TRUE(window->PlaceMaterial(PutInBag(Fragment, 4, 100)));
  ASSERT_TRUE(window->PlaceMaterial(ore));
  // The regions are built anew on each call, so the answer follows the tab selected at that
  // moment.
  auto hasRegion = [this](int32_t action) {
    std::vector<TouchRegion> regions;
    window->CreateTouchRegions(regions);
    return std::any_of(regions.begin(), regions.end(),
                       [action](const auto& r) { return r.actionId == action; });
  };
  EXPECT_TRUE(hasRegion(RenTrangBi::MaterialGridAction));
  EXPECT_TRUE(hasRegion(RenTrangBi::ResultGridAction));
  auto& materials = *window->GetSlotGrid(0);
  auto& result = *window->GetSlotGrid(1);
  // Both grids start with a selection, so the click has something to clear: the grid that was
  // clicked keeps its cell and the other goes to -1.
  result.selectedIndex = 0;
  materials.selectedIndex = 1;
  window->OnClick(materials.CreateRegion(RenTrangBi::MaterialGridAction, window.get()), 0, 0);
  EXPECT_EQ(window->selectedSlotKind, 2);
  EXPECT_EQ(materials.selectedIndex, 1);
  EXPECT_EQ(result.selectedIndex, -1);
  ASSERT_NE(window->popup, nullptr);
  // An empty result slot only takes the selection.
  const auto described = window->popup;
  result.selectedIndex = 0;
  window->OnClick(result.CreateRegion(RenTrangBi::ResultGridAction, window.get()), 0, 0);
  EXPECT_EQ(materials.selectedIndex, -1);
  EXPECT_EQ(result.selectedIndex, 0);
  // The popup is still the object made for the ore, so the tap on the empty slot built no new one.
  EXPECT_EQ(window->popup, described);
  window->SelectTab(window->GetLastTabIndex());
  EXPECT_FALSE(hasRegion(RenTrangBi::MaterialGridAction));
  EXPECT_FALSE(hasRegion(RenTrangBi::ResultGridAction));
}

// Strings are compared exactly, accents included, so a changed label has to be changed here as
// well. The list sizes matter to code that picks by position, such as the ten slots and six levels
// of the combo boxes.
TEST(ModTextsTest, TextsAsTheGameSpellsThem) {
  EXPECT_EQ(ModTexts::discipleTabPrefix, u"Đệ ");
  EXPECT_EQ(ModTexts::forgeLevelOptions.size(), 6u);
  EXPECT_EQ(ModTexts::forgeLevelOptions[2], u"Cấp đọ 3x");
  EXPECT_EQ(ModTexts::forgeLevelOptions[1], u"Cấp độ 2x");
  ASSERT_EQ(ModTexts::tailedBeastTabs.size(), 3u);
  EXPECT_EQ(ModTexts::tailedBeastTabs[1], ModTexts::tailedBeastTabs[2]);
  EXPECT_EQ(ModTexts::equipSlotNames.size(), 19u);
  EXPECT_EQ(ModTexts::troThuInfoLabels.size(), 17u);
  EXPECT_EQ(ModTexts::forgeSlotOptions.size(), 10u);
  EXPECT_EQ(ModTexts::forgeTabs[0], u"Rèn TB");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
