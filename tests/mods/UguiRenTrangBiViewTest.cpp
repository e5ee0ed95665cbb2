// The disciple's equipment forge through its retained view: the cost texts rebuilt only when the
// number they show changes, their warning colours, the blinking success line, the result slot and
// the material cells, and a steady frame that writes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PhanThan.h"
#include "features/CharacterViewTestSupport.h"
#include "features/items/views/UguiCharacterSlotList.h"
#include "mods/ModTexts.h"
#include "mods/RenTrangBi.h"
#include "mods/views/UguiRenTrangBiView.h"
#include "platform/RetainedNode.h"
#include "views/UguiDraw.h"
#include "views/UguiItemGrid.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game::Testing {
namespace {

using ForgePage = UguiRenTrangBiForgePage;

// Each test starts with a forge window already open on the screen and a view that has been shown,
// bound to it and ticked once, so counters read in a test already include that first frame. Tests
// change the window's public fields, tick the view and compare the labels with the window.
class UguiRenTrangBiViewTest : public CharacterViewTest {
 protected:
  void SetUp() override {
    CharacterViewTest::SetUp();
    DataCenter::GetInstance().gameTick = 4;
    window = Window<RenTrangBi>();
    screen->OpenWindow(window);
    view = std::make_shared<UguiRenTrangBiView>();
    view->Show();
    view->BindController(window.get());
    view->Tick();
  }
  void TearDown() override {
    // The view was bound through window.get(), which does not keep the window alive, so the view
    // is released first.
    view.reset();
    window.reset();
    CharacterViewTest::TearDown();
  }
  // The cast is unchecked and relies on the forge page standing at index 1. The first test holds
  // that order through the page count and the name "forge".
  ForgePage& Forge() const { return static_cast<ForgePage&>(*view->Pages()[1]); }
  // Gives points to one slot kind only; `kind` is the index into pointRen. The other kinds keep
  // what a new PhanThan holds, which lets a test tell points of the right kind from points of
  // another.
  static std::shared_ptr<Character> DiscipleWithPoints(int32_t kind, int32_t points) {
    auto disciple = std::make_shared<Character>();
    disciple->infoPhanThan = std::make_shared<PhanThan>();
    disciple->infoPhanThan->pointRen[static_cast<size_t>(kind)] = points;
    return disciple;
  }

  std::shared_ptr<RenTrangBi> window;
  std::shared_ptr<UguiRenTrangBiView> view;
};

TEST_F(UguiRenTrangBiViewTest, CostTextsAreRebuiltOnlyWhenTheirNumberChanges) {
  ASSERT_EQ(view->ViewName(), "Nuvero Ren Trang Bi");
  ASSERT_EQ(view->Pages().size(), 2u);
  EXPECT_EQ(Forge().Name(), "forge");
  // The Tick() in SetUp built one text each for materials, silver and forge points.
  EXPECT_EQ(Forge().TextBuilds(), 3);
  struct Step {
    const char* what;
    int32_t slotKind, levelBand;
    int32_t builds;
  };
  // The steps build on each other: each count is the difference from the state the previous step
  // left. Going from band 0 to band 2 rebuilds all three texts, while a change of slot kind alone
  // costs one build, or none from kind 3 to 5, where the silver cost stays the same.
  const Step steps[] = {
      {"nothing changed", 0, 0, 0},
      {"another level band", 0, 2, 3},
      {"the weapon", 1, 2, 1},
      {"another odd slot kind", 3, 2, 1},
      {"a slot kind of the same silver cost", 5, 2, 0},
  };
  const int32_t top = window->GetContentTop();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const int32_t before = Forge().TextBuilds();
    window->typeTB = s.slotKind;
    window->levelTB = s.levelBand;
    view->Tick();
    EXPECT_EQ(Forge().TextBuilds() - before, s.builds);
    // Compared on the steps without a build too, so a rebuild wrongly skipped would show up as a
    // stale text.
    EXPECT_EQ(Forge().Materials()->Text(), window->MaterialsText());
    EXPECT_EQ(Forge().Silver()->Text(), window->SilverText());
    EXPECT_EQ(Forge().ForgePoints()->Text(), window->PointsText());
  }
  // These numbers belong to the last step, slot kind 5 in level band 2.
  EXPECT_EQ(Forge().Materials()->Text(), u"Nguyên liệu: 300 Mảnh, 45 Khoáng thạch, 1 Nước tinh luyện");
  EXPECT_EQ(Forge().Silver()->Text(), u"Bạc khóa: 750.000");
  EXPECT_EQ(Forge().ForgePoints()->Text(), u"Yêu cầu điểm rèn: 1.200");
  EXPECT_EQ(Forge().Hint()->Text(), RenTrangBi::HintText);
  EXPECT_EQ(Forge().Hint()->Y(), top + ForgePage::HintY);
  EXPECT_EQ(Forge().Materials()->Y(), top + ForgePage::MaterialsY);
  EXPECT_EQ(Forge().Silver()->Y(), top + ForgePage::SilverY);
  EXPECT_EQ(Forge().ForgePoints()->Y(), top + ForgePage::PointsY);
  // A steady frame writes nothing to the retained layer.
  const uint64_t writes = Engine::Platform::RetainedNode::Writes();
  view->Tick();
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

// With slot kind 2 in level band 1 the forge asks for 360000 locked silver and 500 points. Both
// limits are inclusive: the exact amount stays white and one less turns red. The two colours are
// judged separately.
TEST_F(UguiRenTrangBiViewTest, CostsTurnRedWhenThePlayerOrTheDiscipleFallsShort) {
  auto& me = *Character::GetInstance();
  window->typeTB = 2;
  window->levelTB = 1;
  struct Case {
    const char* what;
    int64_t lockedSilver;
    std::shared_ptr<Character> disciple;
    int32_t silverColor, pointsColor;
  };
  const int32_t white = ForgePage::WhiteColor, red = ForgePage::WarningColor;
  // Its infoPhanThan is never set here, so the view has to cope with a disciple that has no record
  // to read points from.
  auto recordless = std::make_shared<Character>();
  const Case cases[] = {
      {"no disciple", 360000, nullptr, white, red},
      {"a disciple without its record", 360000, recordless, white, red},
      {"points of another slot kind only", 360000, DiscipleWithPoints(1, 9000), white, red},
      {"one point short", 359999, DiscipleWithPoints(2, 499), red, red},
      {"enough of both", 360000, DiscipleWithPoints(2, 500), white, white},
  };
  // One view runs through all the cases, so a label that has turned red must also find its way
  // back to white.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    me.bacKhoa = c.lockedSilver;
    me.deTu = c.disciple;
    view->Tick();
    EXPECT_EQ(Forge().Silver()->Color(), c.silverColor);
    EXPECT_EQ(Forge().ForgePoints()->Color(), c.pointsColor);
    // The static check, asked with the window's own requirement, has to agree with the colour on
    // screen.
    EXPECT_EQ(ForgePage::HasForgePoints(*window, window->GetPointRen()), c.pointsColor == white);
  }
  me.deTu = DiscipleWithPoints(2, 500);
  EXPECT_TRUE(ForgePage::HasForgePoints(*window, 500));
  EXPECT_FALSE(ForgePage::HasForgePoints(*window, 501));
  // The player is shared through GetInstance(), so the disciple made here is taken off it again.
  me.deTu = nullptr;
}

TEST_F(UguiRenTrangBiViewTest, TheSuccessLineBlinksWhileItsCountRunsDown) {
  // For example, 200 is 14 * 14 + 4 and shows, 198 leaves 2 and is hidden, and 195 leaves 13 and
  // shows again. The last cases check the same edge at the end of the count: 17 leaves 3, 16
  // leaves 2.
  struct Case {
    int32_t ticks;
    bool shown;
  };
  // Hidden whenever the count mod 14 is 0, 1 or 2, and for good at 0.
  const Case cases[] = {{200, true}, {199, true}, {198, false}, {197, false}, {196, false},
                        {195, true}, {17, true},  {16, false},  {15, false},  {14, false},
                        {3, true},   {2, false},  {1, false},   {0, false}};
  for (const Case& c : cases) {
    window->successMessageTicks = c.ticks;
    view->Tick();
    EXPECT_EQ(Forge().Success()->Node()->ActiveSelf(), c.shown) << c.ticks;
    // Text, place and colour matter only on a visible frame; what a hidden label holds is left
    // open.
    if (c.shown) {
      EXPECT_EQ(Forge().Success()->Text(), ModTexts::forgeEquipmentSucceeded);
      EXPECT_EQ(Forge().Success()->Y(), window->GetContentTop() + ForgePage::SuccessY);
      EXPECT_EQ(Forge().Success()->Color(), ForgePage::SuccessColor);
    }
  }
}

TEST_F(UguiRenTrangBiViewTest, TheResultSlotAndTheMaterialCellsFollowTheWindow) {
  // The ore below is created with id 1, so its template is registered under that id first.
  DataCenter::GetInstance().itemTemplates[1] = std::make_shared<ItemTemplate>(int16_t{1});
  auto ore = std::make_shared<Item>(1);
  ore->amount = 15;
  window->nguyenLieu[1] = ore;
  window->GetSlotGrid(ForgePage::MaterialGrid)->selectedIndex = 1;
  view->Tick();
  auto& slots = Forge().EquipmentSlot();
  ASSERT_EQ(slots.Used(), 1);
  EXPECT_EQ(slots.SlotAt(0).EmptyLabel(0)->Text(), u"Trang");
  auto& cells = Forge().MaterialCells();
  ASSERT_EQ(cells.CellCount(), RenTrangBi::MaterialCount);
  for (int32_t i = 0; i < RenTrangBi::MaterialCount; ++i) {
    SCOPED_TRACE(i);
    const auto& cell = cells.CellAt(static_cast<size_t>(i));
    EXPECT_EQ(cell.GetItem(), window->nguyenLieu[static_cast<size_t>(i)]);
    // Cell 1 holds the ore, so only the other cells are expected to show the label of an empty
    // cell.
    if (i != 1) {
      EXPECT_EQ(cell.Slot().EmptyLabel(0)->Text(), u"Nguyên");
    }
  }
  EXPECT_EQ(ForgePage::MaterialLabel(7), ModTexts::forgeSlotHints[1]);
  // The bag tab hides the forge page.
  window->SelectTab(window->GetLastTabIndex());
  view->Tick();
  // The page is hidden, not removed: Forge() still finds it at index 1.
  EXPECT_FALSE(Forge().Root()->ActiveSelf());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
