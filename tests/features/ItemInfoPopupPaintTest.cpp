/*
 * Checks how an item popup shows the level of its item: star icons, tints, the highlight that
 * walks over the stars, level colours, touch regions and the recorded draw calls. The star rules
 * are first asked directly, as functions of level, slot, highlight and tick, and then through a
 * popup whose Update follows the tick in DataCenter. That tick and the client icons are shared
 * state, so the tests that change them set the tick back to zero and reset the icons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/RecordingDrawTarget.h"
#include "support/Fixtures.h"
#include "ui/ItemStarBands.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "views/ScreenshotCompare.h"

namespace Nuvero::Game::Testing::ItemInfoPopupPaintTestFile {
namespace {

using Nuvero::Testing::Bands;

constexpr int32_t EquipId = 10;
constexpr int32_t CloakId = 12;
constexpr int32_t None = ItemStarBands::NoIcon;

class ItemInfoPopupPaintTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    // The arguments are id, item type and required level. The returned pointer is the registered
    // template itself, so the name set here is the one later items show.
    AddTemplate(EquipId, 0, 1)->name = u"Nón";
    AddTemplate(CloakId, 12, 1)->name = u"Áo choàng";
  }
  std::shared_ptr<ItemInfoPopup> OpenAt(int32_t level, int32_t id = EquipId) {
    auto item = MakeItem(id);
    item->level = static_cast<int8_t>(level);
    return Open(Owner(), item);
  }
  // The star over each slot at a tick, with a highlighted slot.
  static std::vector<int32_t> Stars(int32_t level, int32_t tick, int32_t highlight) {
    std::vector<int32_t> icons;
    // SlotCount fixes the length of the list, so a comparison with the expected icons also checks
    // the number of slots: 8 at level 16, 9 at 17, 12 at 20.
    for (int32_t i = 0; i < ItemStarBands::SlotCount(level); ++i)
      icons.push_back(ItemStarBands::StarIcon(level, i, i == highlight, tick));
    return icons;
  }
  // The highlight after each of the ticks 1 .. count, starting unhighlighted.
  static std::vector<int32_t> HighlightWalk(int32_t level, int32_t count) {
    std::vector<int32_t> walk;
    int32_t highlight = ItemInfoPopup::NoHighlight;
    for (int32_t tick = 1; tick <= count; ++tick) {
      // Each result feeds the next call, so the ticks must come in order and without gaps. Entry i
      // holds the highlight after tick i + 1.
      highlight = ItemStarBands::NextHighlight(level, highlight, tick);
      walk.push_back(highlight);
    }
    return walk;
  }
  // Update is not called here, so the popup is painted with exactly the highlight and game tick
  // the caller has set.
  static std::vector<std::string> PaintLog(ItemInfoPopup& popup) {
    RecordingDrawTarget target(true);
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    popup.TranslateTo(g, popup.cx, popup.cy);
    popup.Paint(g);
    g.EndFrame();
    return target.Log();
  }
};

TEST_F(ItemInfoPopupPaintTest, StarsByLevelBand) {
  struct Case {
    int32_t level, tick, highlight;
    std::vector<int32_t> icons;
  };
  // Below level 17 one star stands for two levels: 7 gives three full stars (422) and a half one
  // (423), 9 gives four full (426) and a half (427). At level 9 the highlighted slot 2 keeps its
  // icon; at 17 and 20 the highlighted slot turns into 827.
  const std::vector<Case> cases = {
      {0, 0, -1, {None, None, None, None, None, None, None, None}},
      {1, 0, -1, {48, None, None, None, None, None, None, None}},
      {7, 0, -1, {422, 422, 422, 423, None, None, None, None}},
      {9, 0, 2, {426, 426, 426, 426, 427, None, None, None}},
      {16, 0, 8, {430, 430, 430, 430, 430, 430, 430, 430}},
      // frame 822 + (tick / 5) mod 5; the highlighted slot 827
      {17, 12, 3, {824, 824, 824, 827, 824, 824, 824, 824, 824}},
      // frame 545 + (tick / 3) mod 5
      {20, 14, 0, {827, 549, 549, 549, 549, 549, 549, 549, 549, 549, 549, 549}},
  };
  for (const auto& c : cases) EXPECT_EQ(Stars(c.level, c.tick, c.highlight), c.icons) << c.level;
  EXPECT_EQ(ItemStarBands::For(9)->tint, static_cast<int32_t>(0xFFFE91D6u));
  EXPECT_EQ(ItemStarBands::For(10)->tint, static_cast<int32_t>(0xFFFD2E2Eu));
  EXPECT_EQ(ItemStarBands::For(12)->tint, ItemStarBand::NoTint);
  const std::vector<std::pair<int32_t, int32_t>> hues = {{17, 0},   {18, 0},   {19, 10},   {20, 300},
                                                         {21, 600}, {22, 900}, {23, 1300}, {60, 1300}};
  for (const auto& [level, hue] : hues) EXPECT_EQ(ItemStarBands::For(level)->hueShift, hue) << level;
}

TEST_F(ItemInfoPopupPaintTest, TheHighlightWalksByBandAndRestartsFromZero) {
  EXPECT_EQ(HighlightWalk(7, 30), std::vector<int32_t>(30, -1));
  const auto nine = HighlightWalk(9, 30);
  // Level 9 moves on multiples of five: tick 5 gives 0, tick 25 gives 4, the half star, and tick
  // 30 starts again at 0.
  EXPECT_EQ(nine, (std::vector<int32_t>{-1, -1, -1, -1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2,
                                        2,  2,  2,  2,  3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 0}));
  std::vector<int32_t> sixteen;
  const auto walk = HighlightWalk(16, 40);
  // Level 16 moves every fourth tick, and index 3 is tick 4. The walk includes 8, one past the
  // last slot 7, so no star is highlighted during that step.
  for (size_t i = 3; i < walk.size(); i += 4) sixteen.push_back(walk[i]);
  EXPECT_EQ(sixteen, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
  // From 17 on every third tick over 0 .. level - 8.
  const auto twenty = HighlightWalk(20, 42);
  EXPECT_EQ(twenty[2], 0);
  // Index 38 is tick 39, the thirteenth move counted from 0. Level 20 has slots 0 to 11, so 12 is
  // again a step without a highlighted star.
  EXPECT_EQ(twenty[38], 12);
  EXPECT_EQ(twenty[41], 0);
}

TEST_F(ItemInfoPopupPaintTest, UpdateMovesTheHighlightOnTheGameClock) {
  auto popup = OpenAt(9);
  // This is a reference to the shared clock, so the loops below advance the game tick itself.
  auto& tick = DataCenter::GetInstance().gameTick;
  for (tick = 1; tick <= 5; ++tick) popup->Update();
  EXPECT_EQ(popup->HighlightedStarIndex(), 0);
  for (; tick <= 25; ++tick) popup->Update();
  EXPECT_EQ(popup->HighlightedStarIndex(), 4);
  popup->Update();
  // The clock jumps from 26 to 30. Update looks at the current tick alone, so this is a single
  // move, from 4 back to 0.
  tick = 30;
  popup->Update();
  EXPECT_EQ(popup->HighlightedStarIndex(), 0);
  tick = 0;
}

TEST_F(ItemInfoPopupPaintTest, LevelColorsAtTheEdgesOfEachBand) {
  const std::vector<std::pair<int32_t, uint32_t>> edges = {
      {-5, 0xFFFFFFFFu}, {0, 0xFFFFFFFFu},  {1, 0xFF028E7Fu},  {3, 0xFF028E7Fu},  {4, 0xFFE78D1Au},
      {7, 0xFFE78D1Au},  {8, 0xFFFA07A1u},  {9, 0xFFFA07A1u},  {10, 0xFFFF0200u}, {11, 0xFFFF0200u},
      {12, 0xFF0372EFu}, {13, 0xFF0372EFu}, {14, 0xFF5DF830u}, {15, 0xFF5DF830u}, {16, 0xFFFFF600u},
      {17, 0xFFF501FEu}, {18, 0xFF860117u}, {19, 0xFF348B79u}, {20, 0xFF800080u}, {21, 0xFF0000FFu},
      {22, 0xFF2D2D2Du}, {23, 0xFFCC00CCu}, {127, 0xFFCC00CCu}};
  for (const auto& [level, argb] : edges)
    EXPECT_EQ(ItemInfoPopup::GetLevelColor(level), static_cast<int32_t>(argb)) << level;
}

TEST_F(ItemInfoPopupPaintTest, ViewOnlyLeavesOnlyTheCloseButtonTouchable) {
  auto popup = OpenAt(3);
  for (int32_t id : {5, 6})
    popup->actionButtons.push_back(std::make_shared<Button>(0, 0, 0, 0, u"Nút", Owner(), id, 15));
  popup->buttonViews = Popup::CreateButtonViews(popup->actionButtons);
  std::vector<TouchRegion> regions;
  popup->CreateTouchRegions(regions);
  // One region for each button, plus two for scrolling the text: 1010 and 1011.
  ASSERT_EQ(regions.size(), popup->actionButtons.size() + 2);
  popup->SetViewOnly();
  popup->Update();
  for (size_t i = 1; i < popup->actionButtons.size(); ++i) EXPECT_TRUE(popup->actionButtons[i]->isHidden);
  regions.clear();
  popup->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_EQ(regions[0].actionId, 100);
  EXPECT_EQ(regions[1].actionId, 1010);
  const auto& text = *popup->TextView();
  EXPECT_EQ(regions[1].left, text.cx);
  EXPECT_EQ(regions[1].bottom, text.cy + text.height);
  EXPECT_EQ(regions[1].scrollView, popup->TextView());
  EXPECT_EQ(regions[2].actionId, 1011);
  EXPECT_EQ(regions[2].right, popup->width);
  EXPECT_EQ(regions[2].bottom, popup->height);
  EXPECT_EQ(regions[2].scrollView, popup->TextView());
}

TEST_F(ItemInfoPopupPaintTest, TheDrawCallsOfALevelNinePopupMatchTheFixture) {
  // The empty, full and half stars of the band, each of its own colour.
  for (const auto& [id, rgb] : {std::pair{420, 0x404040u}, {426, 0xE0A0C0u}, {427, 0xC08090u}})
    IconManager::clientIcons[id] = Bands(14, 14, rgb, 0xF0F0F0u, 4);
  auto popup = OpenAt(9);
  popup->highlightedStarIndex = 2;
  DataCenter::GetInstance().gameTick = 7;
  std::string text;
  for (const auto& line : PaintLog(*popup)) text += line + "\n";
  DataCenter::GetInstance().gameTick = 0;
  IconManager::ResetForTests();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text, Tests::TextFixture("item_info_popup_level9.txt", text));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemInfoPopupPaintTestFile
