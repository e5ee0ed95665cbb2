// The map window: its picture and views, the NPC combo, world travel, the zone list and grid,
// the territory rows and the placement rules of its painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "data/NpcTemplate.h"
#include "data/Party.h"
#include "data/WorldMapNode.h"
#include "features/MapWindowFixture.h"
#include "features/quests/MapWindow.h"
#include "features/quests/QuestMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "platform/PlatformTexture.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "render/SizedEntity.h"
#include "support/TempDataFolder.h"
#include "ui/ComboBox.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "world/CompositeEffect.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing::MapWindowTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

using MapWindowTest = MapWindowFixture;

// The cached picture is 1200 by 400 pixels and the scale is 4, so it measures 300 by 100 units.
// The view takes the full width of 215 and the picture's own height of 100.
TEST_F(MapWindowTest, OpeningAsksForTheZonesAndBuildsTheViewAtTheCachedPicturesSize) {
  CacheStore::Write("mapsmall_0", Png(1200, 400));
  Player()->SetXY(600, 240);
  Open();
  // 0xFA is command -6 as a signed byte, and the two zero bytes after it are an empty length:
  // opening the window asks for the zone list without a payload.
  EXPECT_EQ(TakeQueued(), (Bytes{0xFA, 0x00, 0x00}));
  ASSERT_NE(MapWindow::MapImage(), nullptr);
  const auto view = window->MapViewAt(0);
  ASSERT_NE(view, nullptr);
  // The expected places here and in the test of the missing picture fit an area of 215 by 166 at
  // (95, 48). A height of 100 is centred at 48 + (166 - 100) / 2 = 81.
  EXPECT_EQ((std::vector<int32_t>{view->cx, view->cy, view->width, view->height}),
            (std::vector<int32_t>{95, 81, 215, 100}));
  // The player at (150, 60) of the picture, in the middle of the view once it has eased there;
  // the picture is no taller than the view, which does not scroll up or down.
  for (int i = 0; i < 60; ++i) view->UpdateScroll();
  // 150 - 107 = 43, which lies inside the sideways range of 0 to 300 - 215 = 85, so the middle is
  // reached without being held at an edge.
  EXPECT_EQ(view->scrollOffset, 150 - 215 / 2);
  EXPECT_EQ(view->rowScrollIndex, 0);
  EXPECT_EQ(view->scrollOffsetY, 0);
  // Tab 2 has no map view, and an index outside the tabs gives null instead of reading out of
  // range.
  EXPECT_EQ(window->MapViewAt(2), nullptr);
  EXPECT_EQ(window->MapViewAt(-1), nullptr);
  EXPECT_EQ(window->MapViewAt(3), nullptr);
  // The grid starts with nine zones before any list has been read.
  EXPECT_EQ(window->zones.size(), 9u);
}

// The first pass has no stored picture; the second stores one but turns setting 18 on. Both must
// end in the same placeholder, so the setting wins over a picture that is in the cache.
TEST_F(MapWindowTest, AMissingOrSwitchedOffPictureLeavesAOnePixelViewCentredInItsArea) {
  for (const bool switchedOff : {false, true}) {
    GameSettings::GetInstance().WriteBoolean(18, switchedOff);
    if (switchedOff) CacheStore::Write("mapsmall_0", Png(1200, 400));
    Open();
    const auto view = window->MapViewAt(0);
    ASSERT_NE(view, nullptr);
    // A one-pixel view centred in the 215 by 166 area: 95 + 107 across and 48 + 82 down.
    EXPECT_EQ((std::vector<int32_t>{view->cx, view->cy, view->width, view->height}),
              (std::vector<int32_t>{95 + 214 / 2, 48 + 165 / 2, 1, 1}))
        << switchedOff;
    EXPECT_EQ(MapWindow::MapImage(), nullptr);
    // Once stored, the picture is taken on the next frame at its own size.
    if (!switchedOff) {
      CacheStore::Write("mapsmall_0", Png(400, 200));
      // Storing the picture is not enough: the window is told of it, and the frame logic that
      // follows gives the view its new size. 400 by 200 pixels at scale 4 make 100 by 50.
      window->OnMapImageLoaded();
      window->RunFrameLogic();
      EXPECT_EQ(window->MapViewAt(0)->width, 100);
      EXPECT_EQ(window->MapViewAt(0)->height, 50);
    }
    screen->CloseWindow(window.get());
  }
}

// Template 9 has an empty name and is left out. The others are sorted by name, so 8 (Anh) comes
// before 7 (Zed) although the screen holds them the other way round.
TEST_F(MapWindowTest, TheNpcComboListsTheMapsNpcsByNameAfterItsTitle) {
  DataCenter::GetInstance().npcTemplates[7]->name = u"Zed";
  DataCenter::GetInstance().npcTemplates[8]->name = u"Anh";
  DataCenter::GetInstance().npcTemplates[8]->detail = u"Tạp hoá";
  DataCenter::GetInstance().npcTemplates[9]->name = u"";
  // The first argument of 6 makes the NPC with template 8 the hidden one. It still gets its entry
  // in the combo; it is refused when it is picked.
  screen->vNpc = {std::make_shared<Npc>(0, 7, 300, 400), std::make_shared<Npc>(6, 8, 900, 400),
                  std::make_shared<Npc>(0, 9, 100, 400)};
  Open();
  const auto& options = *window->npcCombo->options;
  EXPECT_EQ(options.labels, (std::vector<std::u16string>{u"Danh sách NPC", u"Anh (Tạp hoá)", u"Zed"}));
  // The values are template ids in the order of the labels, with -1 for the title, so a picked row
  // leads back to its NPC without a search by name.
  EXPECT_EQ(options.values, (std::vector<int32_t>{-1, 8, 7}));

  // The title does nothing; a hidden NPC cannot be reached; a standing one is, and closes the window.
  window->npcCombo->SetSelectedIndex(0);
  window->OnAction(MapWindow::NpcComboAction, window->npcCombo->options, window->npcCombo.get());
  window->npcCombo->SetSelectedIndex(1);
  window->OnAction(MapWindow::NpcComboAction, window->npcCombo->options, window->npcCombo.get());
  // Checked after both picks, so it covers the title and the hidden NPC together; the toast below
  // comes from the hidden one and names it by its full label, detail included.
  EXPECT_EQ(screen->navTarget, nullptr);
  ASSERT_FALSE(ToastMessage::GetInstance().queue.empty());
  EXPECT_EQ(ToastMessage::GetInstance().queue.back()->text,
            u"Không tìm thấy Anh (Tạp hoá) trong khu vực này");
  window->npcCombo->SetSelectedIndex(2);
  window->OnAction(MapWindow::NpcComboAction, window->npcCombo->options, window->npcCombo.get());
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->npcId, 7);
  EXPECT_EQ(screen->navTarget->mapId, 0);
  EXPECT_EQ(screen->topWindow == window.get(), false);
}

// The first tap on a node selects it and a second tap on the same node starts a countdown of 12.
// The target is set on the eighth update and the window leaves the stack on the twelfth.
TEST_F(MapWindowTest, WorldTravelNeedsASecondTapOnTheSameNodeAndStartsOnTheEighthTick) {
  auto& data = DataCenter::GetInstance();
  UseTemplate(5, 1000, u"Làng");
  // The maps are out of order on purpose: the tap action carries the node's index, not its map id,
  // so node 1 must lead to map 5.
  for (const int16_t map : {0, 5, 3}) {
    auto node = std::make_shared<WorldMapNode>();
    node->mapId = map;
    node->x = static_cast<int16_t>(40 * map + 30);
    node->y = 50;
    data.worldMapNodes.push_back(node);
  }
  Open();
  window->SelectTab(1);
  window->RunFrameLogic();
  ASSERT_NE(window->MapViewAt(1), nullptr);
  // Tapping node 1 and then node 0 just moves the selection. If two taps on any nodes were enough,
  // the countdown would already run here.
  Tap(MapWindow::FirstWorldNodeAction + 1);
  Tap(MapWindow::FirstWorldNodeAction + 0);
  EXPECT_EQ(window->SelectedWorldNode(), 0);
  EXPECT_EQ(window->closeCountdown, 0);
  // Node 0 is selected at this point, so the first of these taps selects node 1 again and the
  // second confirms it.
  Tap(MapWindow::FirstWorldNodeAction + 1);
  Tap(MapWindow::FirstWorldNodeAction + 1);
  EXPECT_EQ(window->closeCountdown, 12);
  for (int tick = 1; tick <= 12; ++tick) {
    window->Update();
    if (tick == 7) {
      EXPECT_EQ(screen->navTarget, nullptr);
    }
    if (tick == 8) {
      ASSERT_NE(screen->navTarget, nullptr);
      EXPECT_EQ(screen->navTarget->mapId, 5);
      // The selection is cleared in the tick that sets the target, while the window itself stays
      // open for four more updates.
      EXPECT_EQ(window->SelectedWorldNode(), -1);
    }
    if (tick == 11) {
      EXPECT_NE(std::find(screen->windowStack.begin(), screen->windowStack.end(), window),
                screen->windowStack.end());
    }
  }
  EXPECT_EQ(std::find(screen->windowStack.begin(), screen->windowStack.end(), window),
            screen->windowStack.end());
}

// The marker is kept in the picture's units, not the screen's: the tap's place within the view
// plus the view's scroll.
TEST_F(MapWindowTest, ATapOnTheCurrentMapWalksThereUnderTheMarker) {
  CacheStore::Write("mapsmall_0", Png(2000, 1000));
  Player()->SetXY(500, 400);
  Open();
  const auto view = window->MapViewAt(0);
  // The scroll is set by hand and no frame runs before the tap, so easing cannot move it. The
  // marker then falls at 30 + 20 = 50 and 40 + 10 = 50.
  view->scrollOffset = 20;
  view->scrollOffsetY = 10;
  Tap(MapWindow::MapViewAction, view->cx + 30, view->cy + 40, view);
  ASSERT_NE(window->targetMarker, nullptr);
  EXPECT_EQ(window->targetMarker->cx, 50);
  EXPECT_EQ(window->targetMarker->cy, 50);
  EXPECT_EQ(window->closeCountdown, 12);
  // The tap starts the same countdown of 12 as world travel; no target exists until the updates
  // have run.
  EXPECT_EQ(screen->navTarget, nullptr);
}

// GetMapLevel and MapLevelOf must agree. Neighbouring ids need not have similar levels: 55 gives 0
// and 56 gives 46.
TEST_F(MapWindowTest, MapLevels) {
  const std::vector<std::pair<int32_t, int32_t>> cases{{56, 46}, {106, 70}, {55, 0},
                                                       {200, 0}, {84, 0},   {75, 1}};
  for (const auto& [map, level] : cases) {
    EXPECT_EQ(MapWindow::GetMapLevel(map), level) << map;
    EXPECT_EQ(MapWindow::MapLevelOf(map), level) << map;
  }
}

// The payload is the zone count, the current zone, the population and the number of entries, then
// pairs of zone and player count. In the first case: 9 zones, zone 2, 26 people, two entries, zone
// 0 with 5 and zone 1 with 21. Zones without an entry count 0. The population is taken as sent,
// not added up: the fourth case shows 3 beside counts of 11 and 2.
TEST_F(MapWindowTest, ZoneLists) {
  struct Case {
    const char* name;
    Bytes payload;
    std::vector<int32_t> counts;
    int32_t current;
    int32_t population;
    bool logged;
  };
  // In the fourth case the counts 7 and 1 of the unknown zones 30 and 40 must still be read, or
  // the pairs after them would shift by a byte. The last case promises four entries and ends after
  // the number of zone 3; the two complete entries are kept and the cut is logged.
  const std::vector<Case> cases{
      {"two entries",
       {0x09, 0x02, 0x1A, 0x02, 0x00, 0x05, 0x01, 0x15},
       {5, 21, 0, 0, 0, 0, 0, 0, 0},
       2,
       26,
       false},
      {"no zones", {0x00, 0x00, 0x00, 0x00}, {}, 0, 0, false},
      {"eight zones", {0x08, 0x07, 0x00, 0x00}, {0, 0, 0, 0, 0, 0, 0, 0}, 7, 0, false},
      {"zones 30 and 40 skipped with their counts, logged once",
       {0x09, 0x01, 0x03, 0x04, 0x1E, 0x07, 0x02, 0x0B, 0x28, 0x01, 0x04, 0x02},
       {0, 0, 11, 0, 2, 0, 0, 0, 0},
       1,
       3,
       true},
      {"cut after the second entry",
       {0x09, 0x02, 0x1A, 0x04, 0x00, 0x05, 0x01, 0x15, 0x03},
       {5, 21, 0, 0, 0, 0, 0, 0, 0},
       2,
       26,
       true},
  };
  Open();
  for (const auto& c : cases) {
    {
      // The log is cleared for each case so that its lines are counted alone. The lock ends with
      // this block and is not held while the list is read.
      std::lock_guard lock(logMutex);
      logLines.clear();
    }
    ZoneList(c.payload);
    EXPECT_EQ(Counts(), c.counts) << c.name;
    EXPECT_EQ(window->currentZone, c.current) << c.name;
    EXPECT_EQ(window->population, c.population) << c.name;
    size_t lines = 0;
    {
      std::lock_guard lock(logMutex);
      for (const auto& line : logLines) lines += line.find("[Nuvero-Map]") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, c.logged ? 1u : 0u) << c.name;
    // Three cells to a row, rounded up: 8 zones give (8 + 2) / 3 = 3 rows, and 0 zones give none.
    EXPECT_EQ(window->ZoneGrid()->itemCount, (static_cast<int32_t>(c.counts.size()) + 2) / 3) << c.name;
  }
  // Cut before its entry count: nothing changes.
  ZoneList({0x09, 0x02, 0x1A, 0x02, 0x00, 0x05, 0x01, 0x15});
  // Zone count 5, current zone 4 and population 9 are all present, yet none is taken over: the
  // header counts once the entry count has been read too.
  ZoneList({0x05, 0x04, 0x09});
  EXPECT_EQ(Counts(), (std::vector<int32_t>{5, 21, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(window->currentZone, 2);
  EXPECT_EQ(window->population, 26);

  // Another window on top: the list is not read.
  auto other = std::make_shared<FeatureWindow>(screen.get());
  // The handler goes by the window on top, so the open map window underneath keeps its nine zones
  // instead of shrinking to three.
  screen->topWindow = other.get();
  ZoneList({0x03, 0x01, 0x01, 0x00});
  EXPECT_EQ(window->zones.size(), 9u);
}

TEST_F(MapWindowTest, TheZoneBlockPaintsTheAreaLineAndACellPerZoneColouredByCrowd) {
  Open();
  window->SetXY(80, 17);
  // The texts the window paints, each with its fill colour.
  const auto texts = [&] {
    // Painting goes to a recording target whose log is then read back. A text entry has its text
    // between quotes from the seventh character on and its colour after the last closing bracket.
    // A multimap holds the result because the same text can be painted more than once.
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    window->Paint(g);
    g.EndFrame();
    std::multimap<std::string, std::string> out;
    for (const auto& line : target.Log()) {
      if (line.rfind("text '", 0) != 0) continue;
      const size_t end = line.find('\'', 6);
      out.emplace(line.substr(6, end - 6), line.substr(line.rfind(") ") + 2));
    }
    return out;
  };
  const std::string white = "1.00 1.00 1.00 1.00", yellow = "1.00 0.96 0.00 1.00",
                    red = "1.00 0.00 0.00 1.00";
  // Equal keys of a multimap keep the order they were put in, so the colours come back in painting
  // order and the last one is what ends up on top.
  const auto colours = [](const std::multimap<std::string, std::string>& all, const std::string& text) {
    std::vector<std::string> found;
    for (auto [it, end] = all.equal_range(text); it != end; ++it) found.push_back(it->second);
    return found;
  };

  ZoneList({0x00, 0x00, 0x00, 0x00});
  auto painted = texts();
  // The second figure is the highest zone number, not the number of zones, so an empty list reads
  // -1 and eight zones read 7.
  EXPECT_EQ(window->AreaText(), u"Khu vực: 0/-1");
  EXPECT_EQ(painted.count("0"), 0u);

  // Eight zones: three rows, no ninth cell.
  ZoneList({0x08, 0x00, 0x00, 0x00});
  painted = texts();
  EXPECT_EQ(window->AreaText(), u"Khu vực: 0/7");
  EXPECT_EQ(painted.count("7"), 1u);
  EXPECT_EQ(painted.count("8"), 0u);

  // 20 players: a white count; 21: a yellow one; 26: the number again in red and no count.
  ZoneList({0x03, 0x00, 0x43, 0x03, 0x00, 0x14, 0x01, 0x15, 0x02, 0x1A});
  painted = texts();
  EXPECT_EQ(colours(painted, "20"), std::vector<std::string>{white});
  EXPECT_EQ(colours(painted, "21"), std::vector<std::string>{yellow});
  EXPECT_TRUE(colours(painted, "26").empty());
  const auto two = colours(painted, "2");
  // The zone's number is painted once as for other cells and then again in red, so the red must be
  // the later of the two.
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two.back(), red);
  EXPECT_EQ(window->PopulationText(), u"Dân số: 67");
}

// Goes through the command table instead of calling the handler directly, so it fails if the
// registration is lost. The payload has four zones and one entry, zone 3 with 0x16 = 22 players.
TEST_F(MapWindowTest, TheZoneListIsTheHandlerOfCommandMinusSix) {
  CommandTable table;
  QuestMessageHandlers::Register(table);
  Open();
  Message msg(-6, {0x04, 0x01, 0x02, 0x01, 0x03, 0x16});
  table.Dispatch(msg);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{0, 0, 0, 22}));
}

TEST_F(MapWindowTest, ATapOnAZoneCellAsksForThatZoneOnly) {
  Open();
  // Drops the zone list request sent on opening, so that what is taken later comes from the taps
  // alone.
  TakeQueued();
  ZoneList({0x08, 0x01, 0x03, 0x00});
  // The current zone, a cell with no zone (the ninth of three rows), nothing selected.
  for (const int32_t cell : {1, 8, -1}) {
    // The tap action reads the grid's selected cell and not the touch's place, so the selection
    // has to be set first.
    window->ZoneGrid()->selectedIndex = cell;
    Tap(MapWindow::ZoneGridAction);
    EXPECT_TRUE(TakeQueued().empty()) << cell;
    EXPECT_FALSE(GameScreen::isWaitingForMap) << cell;
  }
  window->ZoneGrid()->selectedIndex = 2;
  Tap(MapWindow::ZoneGridAction);
  // Command -7, a length of 1 and the zone number.
  EXPECT_EQ(TakeQueued(), (Bytes{0xF9, 0x00, 0x01, 0x02}));
  EXPECT_TRUE(GameScreen::isWaitingForMap);
  // The flag is static and would outlive this test.
  GameScreen::isWaitingForMap = false;
}

// Up to 20 players is level 0, 21 to 25 is level 1, and 26 or more is level 2; these are the steps
// behind the white, yellow and red of the zone cells.
TEST_F(MapWindowTest, CrowdLevels) {
  const std::vector<std::pair<int32_t, int32_t>> cases{{20, 0}, {21, 1}, {25, 1}, {26, 2}};
  for (const auto& [count, level] : cases) {
    ZonePopulation zone;
    zone.playerCount = count;
    EXPECT_EQ(zone.GetCrowdLevel(), level) << count;
  }
}

// The scroll is held between 0 and the picture's width less the view's. 1200 pixels at zoom 4 are
// 300 units, so the limit is 300 - 215 = 85: a scroll of 200 becomes 85 and one of -30 becomes 0.
// Note the units: srcX stays in units like left, while srcWidth is in texture pixels, 215 * 4 =
// 860.
TEST_F(MapWindowTest, PictureCrops) {
  struct Case {
    const char* name;
    int32_t textureWidth, viewWidth, scroll;
    int32_t left, right, srcX, srcWidth;
  };
  // Zoom 4; the vertical rule is the same with the heights.
  const std::vector<Case> cases{
      {"narrower than its area: drawn whole", 400, 100, 0, 0, 100, 0, 400},
      {"scrolled inside", 1200, 215, 40, 40, 255, 40, 860},
      {"scrolled past the right edge", 1200, 215, 200, 85, 300, 85, 860},
      {"scrolled before the left edge", 1200, 215, -30, 0, 215, 0, 860},
  };
  for (const auto& c : cases) {
    // The same numbers are passed for both directions, so the vertical results can be held against
    // the horizontal expectations.
    const auto crop = MapWindow::CropPicture(c.textureWidth, c.textureWidth, 4, c.viewWidth, c.viewWidth,
                                             c.scroll, c.scroll);
    EXPECT_EQ((std::vector<int32_t>{crop.left, crop.right, crop.srcX, crop.srcWidth}),
              (std::vector<int32_t>{c.left, c.right, c.srcX, c.srcWidth}))
        << c.name;
    EXPECT_EQ((std::vector<int32_t>{crop.top, crop.bottom, crop.srcY, crop.srcHeight}),
              (std::vector<int32_t>{c.left, c.right, c.srcX, c.srcWidth}))
        << c.name;
  }
}

// Labels are sorted by x, whatever order they come in, and x is the middle of the label.
TEST_F(MapWindowTest, NpcLabelsLiftOverlapsButNotTheRightmostAndStayInsideTheMap) {
  using Label = MapWindow::NpcLabel;
  const auto label = [](int32_t id, int32_t x, int32_t y) { return Label{id, u"", x, y, 40, 10}; };
  // 1 and 2 overlap: 2 is lifted; 3 overlaps 2 too but is the rightmost.
  auto placed = MapWindow::PlaceNpcLabels({label(3, 150, 100), label(1, 100, 100), label(2, 120, 100)}, 500);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ((std::vector<int32_t>{placed[0].npcId, placed[1].npcId, placed[2].npcId}),
            (std::vector<int32_t>{1, 2, 3}));
  // Label 1 covers 80 to 120 and label 2 covers 100 to 140, so 2 goes up by 6. Label 3 starts at
  // 130 and still overlaps the lifted 2, but the last label in the row keeps its height.
  EXPECT_EQ((std::vector<int32_t>{placed[0].y, placed[1].y, placed[2].y}),
            (std::vector<int32_t>{100, 94, 100}));
  // At the edges: starts at x 3, ends 3 before the map's right.
  placed = MapWindow::PlaceNpcLabels({label(1, 10, 10), label(2, 495, 50)}, 500);
  // Half the width of 40 is 20, so the middle may not be nearer than 3 + 20 = 23 to the left edge
  // or pass 500 - 3 - 20 = 477 on the right.
  EXPECT_EQ(placed[0].x, 23);
  EXPECT_EQ(placed[1].x, 477);
}

// World places are divided by the scale and then shifted by the arrow's direction. At the top 800
// / 4 - 5 = 195; in the left half 400 / 4 - 5 = 95; in the right half 1600 / 4 - 10 = 390. An exit
// at y 1010 lies below the map's height of 1000 and gets no arrow, so the zeros of that row are
// not compared.
TEST_F(MapWindowTest, ExitArrows) {
  struct Case {
    const char* name;
    int32_t x, y;
    bool shown;
    int32_t ax, ay, transform;
  };
  // Scale 4 on a 2000 x 1000 map.
  const std::vector<Case> cases{
      {"near the top", 800, 40, true, 195, 10, -270},
      {"left half", 400, 424, true, 95, 100, -360},
      {"right half", 1600, 424, true, 390, 100, 0},
      {"near the bottom", 1600, 1010, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto arrow = MapWindow::PlaceExitArrow(c.x, c.y, 4, 2000, 1000);
    EXPECT_EQ(arrow.shown, c.shown) << c.name;
    if (!c.shown) continue;
    EXPECT_EQ((std::vector<int32_t>{arrow.x, arrow.y, arrow.transform}),
              (std::vector<int32_t>{c.ax, c.ay, c.transform}))
        << c.name;
  }
}

TEST_F(MapWindowTest, NpcNamesAreHiddenOnMapType9AndInReviewMode) {
  auto templ = DataCenter::GetInstance().mapTemplates[0];
  EXPECT_TRUE(MapWindow::ShowsNpcNames());
  templ->type = 9;
  EXPECT_FALSE(MapWindow::ShowsNpcNames());
  // Put back before review mode is tried, so that the mode alone hides the names.
  templ->type = 0;
  DataCenter::isReviewMode = true;
  EXPECT_FALSE(MapWindow::ShowsNpcNames());
  DataCenter::isReviewMode = false;
}

// Places on the mini-map are world places divided by the scale, so a zero must be replaced before
// the first division. The four is stored in the screen itself, not just used for this painting.
TEST_F(MapWindowTest, MarkersWithScaleZeroUseFour) {
  Open();
  screen->miniMapScale = 0;
  RecordingDrawTarget target{false};
  Graphics g(&target);
  g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
  window->PaintMapMarkers(g);
  g.EndFrame();
  EXPECT_EQ(screen->miniMapScale, 4);
}

// The label shows in ticks 0 to 7 of a cycle of 20, so two cycles give 16, and tick 20 starts the
// next showing.
TEST_F(MapWindowTest, TheCurrentMapsWorldLabelShowsEightTicksInTwenty) {
  int32_t shown = 0;
  for (int32_t tick = 0; tick < 40; ++tick) shown += MapWindow::CurrentMapLabelShows(tick) ? 1 : 0;
  EXPECT_EQ(shown, 16);
  EXPECT_TRUE(MapWindow::CurrentMapLabelShows(7));
  EXPECT_FALSE(MapWindow::CurrentMapLabelShows(8));
  EXPECT_TRUE(MapWindow::CurrentMapLabelShows(20));
}

TEST_F(MapWindowTest, TerritoryOwnersTheLaterOwnerOfAMapIsShown) {
  UseTemplate(80, 1000, u"Rừng");
  UseTemplate(78, 1000, u"Núi");
  Open();
  // Two owners of map 80, one of map 78, and a second clan: counts per clan.
  DataWriter body;
  // This leading byte is read off before the handler is called; the handler itself starts at the
  // number of entries.
  body.WriteByte(-37);
  body.WriteByte(3);
  for (const auto& [clan, map] :
       std::vector<std::pair<std::u16string, int16_t>>{{u"Mây", 80}, {u"Gió", 80}, {u"Mây", 78}}) {
    body.WriteUTF(clan);
    body.WriteShort(map);
  }
  bool refreshed = false;
  // The hook is static and captures a local by reference, so it must be cleared before the test
  // ends.
  GameScreen::onTerritoryOwnersRead = [&] { refreshed = true; };
  Message msg(-123, body.ToByteArray());
  msg.ReadByte();
  screen->OnReceiveTerritoryOwners(msg);
  GameScreen::onTerritoryOwnersRead = nullptr;
  EXPECT_TRUE(refreshed);
  ASSERT_EQ(screen->clanTerritoryCounts.size(), 2u);
  EXPECT_EQ(screen->clanTerritoryCounts[0]->clanName, u"Mây");
  // The field mapIdOrCount holds a map id in territoryOwners and a number of territories here. The
  // first clan still counts 2, with map 80 included, although the row for that map shows the later
  // owner.
  EXPECT_EQ(screen->clanTerritoryCounts[0]->mapIdOrCount, 2);
  EXPECT_EQ(screen->clanTerritoryCounts[1]->mapIdOrCount, 1);
  const auto rows = MapWindow::TerritoryRowTexts();
  // There are twelve rows whatever the message lists; a map without an owner gets the neutral
  // text. The third row starts with a blank because its map has not been given a name here.
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].text, u"Rừng (cấp 42) : gia tộc c#cyanGióc#yellow chiếm đóng");
  EXPECT_TRUE(rows[0].owned);
  EXPECT_EQ(rows[1].text, u"Núi (cấp 44) : gia tộc c#cyanMâyc#yellow chiếm đóng");
  EXPECT_FALSE(rows[2].owned);
  EXPECT_EQ(rows[2].text, u" (cấp 48) : khu vực trung lập");
  window->RebuildTerritoryViews();
  EXPECT_EQ(window->TerritoryViews()[1]->itemCount, 2);

  // Cut inside its second entry: both lists stay as they were.
  DataWriter cut;
  // The first entry is complete and the second lacks its map id. Unlike a cut zone list, which
  // keeps the entries read so far, this message is dropped whole.
  cut.WriteByte(2);
  cut.WriteUTF(u"Lửa");
  cut.WriteShort(81);
  cut.WriteUTF(u"Nước");
  Message shortened(-123, cut.ToByteArray());
  screen->OnReceiveTerritoryOwners(shortened);
  ASSERT_EQ(screen->territoryOwners.size(), 3u);
  EXPECT_EQ(screen->territoryOwners[2]->mapIdOrCount, 78);
  ASSERT_EQ(screen->clanTerritoryCounts.size(), 2u);
  EXPECT_TRUE(Logged("territory owners dropped: the message ends after 1 of 2"));

  // A message cut before its count changes nothing.
  Message empty(-123, Bytes{0xDB});
  empty.ReadByte();
  screen->OnReceiveTerritoryOwners(empty);
  EXPECT_EQ(screen->territoryOwners.size(), 3u);

  // A count of 0 or less: no territories, in the open window too.
  for (const int8_t none : {int8_t{0}, int8_t{-1}}) {
    Message noTerritories(-123, Bytes{static_cast<uint8_t>(none)});
    screen->OnReceiveTerritoryOwners(noTerritories);
    EXPECT_TRUE(screen->territoryOwners.empty()) << int{none};
    EXPECT_TRUE(screen->clanTerritoryCounts.empty()) << int{none};
    window->RebuildTerritoryViews();
    EXPECT_EQ(window->TerritoryViews()[1]->itemCount, 0);
    EXPECT_FALSE(MapWindow::TerritoryRowTexts()[0].owned);
    // Fills the lists again, so that the second pass also has something to clear.
    Message again(-123, body.ToByteArray());
    again.ReadByte();
    screen->OnReceiveTerritoryOwners(again);
  }
}

// The owner list keeps repeated maps as sent; choosing the later owner is left to the row texts.
// The counts follow the order in which the clans first appear.
TEST_F(MapWindowTest, TerritoryOwnersKeepMessageOrderAndCountEveryListing) {
  // Clans A, B, A on maps 1, 2, 3, then map 1 listed twice.
  DataWriter body;
  body.WriteByte(5);
  for (const auto& [clan, map] : std::vector<std::pair<std::u16string, int16_t>>{
           {u"A", 1}, {u"B", 2}, {u"A", 3}, {u"B", 1}, {u"a", 1}}) {
    body.WriteUTF(clan);
    body.WriteShort(map);
  }
  Message msg(-123, body.ToByteArray());
  screen->OnReceiveTerritoryOwners(msg);
  std::vector<std::pair<std::u16string, int32_t>> owners, counts;
  for (const auto& owner : screen->territoryOwners) owners.emplace_back(owner->clanName, owner->mapIdOrCount);
  for (const auto& clan : screen->clanTerritoryCounts)
    counts.emplace_back(clan->clanName, clan->mapIdOrCount);
  using Pairs = std::vector<std::pair<std::u16string, int32_t>>;
  EXPECT_EQ(owners, (Pairs{{u"A", 1}, {u"B", 2}, {u"A", 3}, {u"B", 1}, {u"a", 1}}));
  // Names are told apart by case.
  EXPECT_EQ(counts, (Pairs{{u"A", 2}, {u"B", 2}, {u"a", 1}}));
}

TEST_F(MapWindowTest, QuickFindRowsOpenTheirServicesAndTheHeaderGoesBack) {
  Open();
  ASSERT_EQ(window->QuickFindNpcs().size(), 12u);
  EXPECT_EQ(window->QuickFindNpcs()[2].id, 45);
  // The list's tap action takes its row from the selected index, so it is set before the tap.
  window->QuickFindViews()[0]->selectedIndex = 3;
  Tap(MapWindow::QuickFindListAction);
  EXPECT_TRUE(window->IsNpcDetailOpen());
  EXPECT_EQ(window->SelectedNpcIndex(), 3);
  // Three services, each a line or more once wrapped.
  EXPECT_GE(window->NpcServiceLines().size(), 3u);
  ASSERT_NE(window->QuickFindViews()[2], nullptr);
  EXPECT_EQ(window->QuickFindViews()[2]->itemCount, static_cast<int32_t>(window->NpcServiceLines().size()));
  // Without a class the finder only tells so.
  Player()->idhe = 0;
  Tap(MapWindow::FindNpcAction);
  EXPECT_EQ(screen->navTarget, nullptr);
  EXPECT_EQ(ToastMessage::GetInstance().queue.back()->text, u"Chỉ sử dụng được sau khi đã gia nhập lớp.");
  // The detail paints its header, preview frame and service lines.
  window->SelectTab(3);
  window->SetXY(80, 17);
  RecordingDrawTarget target{true};
  Graphics g(&target);
  g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
  g.ResetClip();
  window->Paint(g);
  g.EndFrame();
  size_t serviceLines = 0;
  for (const auto& line : target.Log()) serviceLines += line.rfind("text '-  ", 0) == 0 ? 1 : 0;
  // The painted lines with the dash in front must equal the lines held by the window, so a wrapped
  // line lost in painting would be noticed.
  EXPECT_EQ(serviceLines, window->NpcServiceLines().size());
  Tap(MapWindow::QuickFindHeaderAction);
  EXPECT_FALSE(window->IsNpcDetailOpen());
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapWindowTestFile
