// The map window through its retained view outside the whole client: the picture, the zone
// cells, the world map's labels, the territory rows and the quick finder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Message.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "data/NpcTemplate.h"
#include "data/Party.h"
#include "data/WorldMapNode.h"
#include "features/MapWindowFixture.h"
#include "features/quests/MapWindow.h"
#include "features/quests/views/UguiMapCurrentPage.h"
#include "features/quests/views/UguiMapQuickFindPage.h"
#include "features/quests/views/UguiMapTerritoryPage.h"
#include "features/quests/views/UguiMapView.h"
#include "features/quests/views/UguiMapWorldPage.h"
#include "features/shops/views/UguiShopViewsRegistration.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedElements.h"
#include "render/FontTestSupport.h"
#include "render/SizedEntity.h"
#include "support/TempDataFolder.h"
#include "ui/ScrollView.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing::UguiMapViewTestFile {
namespace {

using Bytes = std::vector<uint8_t>;
using Localization::Caption;

// Reads the node's own flag, so a node under a hidden parent can still count as shown. A null node
// counts as hidden.
bool Shown(const Engine::Platform::RetainedNode* node) {
  return node != nullptr && node->ActiveSelf();
}

// Puts the view on the map window by hand, without the registry or the client's loop. Tests change
// the window, screen or game data, run Frame and compare the page's nodes and labels with what the
// window itself reports.
class UguiMapViewTest : public MapWindowFixture {
 protected:
  // Lets the fixture run the inherited ResetAll at a point it chooses.
  struct RetainedResets : RenderTest {
    static void Run() { ResetAll(); }
  };
  // Does the same for ResetViews.
  struct ViewResets : ViewTest {
    static void Run() { ResetViews(); }
  };

  void SetUp() override {
    // Both resets come before the base SetUp, so the screen it builds meets no retained nodes or
    // views of an earlier test.
    RetainedResets::Run();
    ViewResets::Run();
    MapWindowFixture::SetUp();
  }
  void TearDown() override {
    // The view was bound to the window by raw pointer, so it is let go before the base fixture
    // takes its objects down.
    view.reset();
    MapWindowFixture::TearDown();
    ViewResets::Run();
    RetainedResets::Run();
  }

  // A map window on top of the game screen with its view bound; the first frame shown.
  void OpenWithView(int32_t tab = 0) {
    window = MapWindow::Create(screen.get());
    screen->OpenWindow(window);
    // The top window is set by hand, so the map counts as the front window without a screen update
    // having run.
    screen->topWindow = window.get();
    // The tab is chosen before the view exists, so the first frame already shows the wanted page.
    if (tab != 0) window->SelectTab(tab);
    view = std::make_shared<UguiMapView>();
    view->Show();
    // Passes a raw pointer: the fixture's `window` has to stay alive for as long as the view is
    // used.
    view->BindController(window.get());
    // Runs one frame at once, so tests can read the page straight after opening.
    Frame();
  }
  // One frame of the retained layer: the refresh, then the islands (with the window's picture
  // work).
  void Frame() {
    // The order matters: the refresh shows the state as it stands, and the picture work in
    // PaintIslands may then change it.
    view->Refresh();
    view->PaintIslands();
  }
  // The cast is not checked, so the page type has to match the tab number. The four accessors
  // below keep those pairs in one place.
  template <typename TPage>
  TPage& Page(int32_t tab) {
    return static_cast<TPage&>(*view->Pages()[static_cast<size_t>(tab)]);
  }
  UguiMapCurrentPage& Current() { return Page<UguiMapCurrentPage>(0); }
  UguiMapWorldPage& World() { return Page<UguiMapWorldPage>(1); }
  UguiMapTerritoryPage& Territory() { return Page<UguiMapTerritoryPage>(2); }
  UguiMapQuickFindPage& QuickFind() { return Page<UguiMapQuickFindPage>(3); }

  // The zone list of these players per zone, the player in `current`.
  void Zones(int32_t current, const std::vector<int32_t>& counts) {
    // Header of the zone list, followed by a pair of zone number and player count for each zone.
    // Zones(0, {1, 2}) sends 2, 0, 50, 2 and then 0, 1, 1, 2. Each value is cut to one byte, so
    // counts must stay below 256.
    Bytes payload{static_cast<uint8_t>(counts.size()), static_cast<uint8_t>(current), 50,
                  static_cast<uint8_t>(counts.size())};
    for (size_t k = 0; k < counts.size(); ++k) {
      payload.push_back(static_cast<uint8_t>(k));
      payload.push_back(static_cast<uint8_t>(counts[k]));
    }
    ZoneList(payload);
  }
  // The number has two readings: in territoryOwners it is the map the clan holds, in
  // clanTerritoryCounts it is how many maps the clan has.
  static std::shared_ptr<ClanTerritory> Clan(const std::u16string& name, int32_t mapOrCount) {
    auto entry = std::make_shared<ClanTerritory>();
    entry->clanName = name;
    entry->mapIdOrCount = mapOrCount;
    return entry;
  }

  std::shared_ptr<UguiMapView> view;
};

TEST_F(UguiMapViewTest, TheRegistrationShowsTheMapWindowThroughTheMapView) {
  UguiShopViewsRegistration::Register();
  // Asks for the view by the window's type; no window has to be opened for this.
  EXPECT_TRUE(UguiViews::HasView(std::type_index(typeid(MapWindow))));
}

TEST_F(UguiMapViewTest, APictureArrivingWhileShownIsShownInThatFrame) {
  OpenWithView();
  // A reference into the page, so the checks after the picture has arrived look at the same
  // picture object.
  auto& picture = *Current().Picture();
  // No picture: the view is one pixel, picture and frame hidden, the name shown over the view.
  EXPECT_FALSE(Shown(picture.Viewport()));
  EXPECT_FALSE(Shown(picture.Border()->Root()));
  EXPECT_TRUE(Shown(Current().MapName()->Node()));

  // The picture has to be in the cache under this name before the window is told that it has
  // loaded.
  CacheStore::Write("mapsmall_0", Png(1200, 400));
  window->OnMapImageLoaded();
  // The frame's refresh still sees the old view; the picture work builds the new one and the
  // view is refreshed again at once.
  view->Refresh();
  // Refresh and PaintIslands are called apart here, where Frame would join them, to look at the
  // state in between: the image has been announced, no map view exists yet and the name is hidden.
  EXPECT_EQ(window->MapViewAt(0), nullptr);
  EXPECT_FALSE(Shown(Current().MapName()->Node()));
  view->PaintIslands();
  ASSERT_NE(window->MapViewAt(0), nullptr);
  EXPECT_TRUE(Shown(picture.Viewport()));
  EXPECT_TRUE(Shown(picture.Border()->Root()));
  EXPECT_TRUE(Shown(Current().MapName()->Node()));
  const auto v = window->MapViewAt(0);
  // The part of the picture on show is as wide as the view itself. The picture is 400 pixels high
  // and the source ends at 100, a quarter of that.
  EXPECT_EQ(picture.SourceRight() - picture.SourceLeft(), v->width);
  EXPECT_EQ(picture.SourceBottom(), 100);
  // The name is centred on the visible part, so the scroll offset counts: its x is the offset plus
  // half the view's width, and its y lies 12 above the view's top offset.
  EXPECT_EQ(Current().MapName()->X(), v->cx + v->width / 2);
  EXPECT_EQ(Current().MapName()->Y(), v->cy - 12);
}

TEST_F(UguiMapViewTest, EveryZoneHasACellAndTheGridFollowsTheCrowd) {
  OpenWithView();
  // Twelve zones with the player in zone 1. Zones 1 and 2 start at 25 and 21 players, each one
  // step away from a change of colour.
  Zones(1, {3, 25, 21, 0, 0, 0, 0, 0, 0, 0, 7, 9});
  Frame();
  const auto& grid = *window->zoneGrid;
  const auto& cells = Current().ZoneCells();
  ASSERT_EQ(cells.size(), 12u);
  // Three cells share a grid row, so cell k follows the visibility of row k / 3: cells 9 to 11
  // belong to row 3.
  for (int32_t k = 0; k < 12; ++k)
    EXPECT_EQ(Shown(cells[static_cast<size_t>(k)]->Root()), grid.IsItemVisible(k / 3)) << k;
  // Cell 10 is read next, and its text is checked only once its row is known to be visible.
  ASSERT_TRUE(grid.IsItemVisible(3));
  EXPECT_EQ(cells[10]->Count()->Text(), u"7");
  EXPECT_TRUE(Shown(cells[1]->CurrentFill()->Node()));
  EXPECT_FALSE(Shown(cells[0]->CurrentFill()->Node()));
  // 25 players is still the busy colour with the count on show. One more player crosses the limit,
  // as the next list shows.
  EXPECT_EQ(cells[1]->Count()->Color(), UguiMapCurrentPage::ZoneCell::BusyCountColor);

  // 25 -> 26: the number turns red and the count goes; 21 -> 20: the count turns white.
  Zones(1, {3, 26, 20, 0, 0, 0, 0, 0, 0, 0, 7, 9});
  Frame();
  EXPECT_EQ(cells[1]->Number()->Color(), UguiMapCurrentPage::ZoneCell::CrowdedNumberColor);
  EXPECT_FALSE(Shown(cells[1]->Count()->Node()));
  EXPECT_EQ(cells[2]->Number()->Color(), UguiMapCurrentPage::ZoneCell::NumberColor);
  EXPECT_TRUE(Shown(cells[2]->Count()->Node()));
  EXPECT_EQ(cells[2]->Count()->Color(), UguiMapCurrentPage::ZoneCell::QuietCountColor);
  EXPECT_EQ(cells[2]->Count()->Text(), u"20");

  // Fewer zones: the cells past them hide and stay.
  Zones(0, {1, 2});
  Frame();
  // The list keeps its 12 cells when two zones are left. Code that walks the cells therefore has
  // to go by visibility and not by the size of the list.
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_TRUE(Shown(cells[1]->Root()));
  for (size_t k = 2; k < cells.size(); ++k) EXPECT_FALSE(Shown(cells[k]->Root())) << k;
}

TEST_F(UguiMapViewTest, TheZoneBlockShowsOnOrdinaryMapsAndOnlyTheListedActivityMaps) {
  struct Case {
    int16_t mapId;
    int8_t type;
    bool shown;
  };
  // Maps 41 and 40 share type 5 and differ in the result, so for that type the map id decides. Map
  // 0 has type 0 and shows the block as an ordinary map.
  for (const Case& c : {Case{0, 0, true}, Case{41, 5, true}, Case{40, 5, false}, Case{44, 11, true}}) {
    UseTemplate(c.mapId, 2000, u"Bản đồ")->type = c.type;
    // Template and map id are set before the window is made, and each case opens a new window and
    // view in place of the last.
    screen->mapID = c.mapId;
    OpenWithView();
    Zones(0, {1, 2, 3});
    Frame();
    EXPECT_EQ(Shown(Current().Info()), c.shown) << c.mapId;
    EXPECT_EQ(Shown(Current().ZoneArea()->Viewport()), c.shown) << c.mapId;
  }
}

TEST_F(UguiMapViewTest, TheZoneTextsAreSetAgainOnlyWhenWhatTheySayChanges) {
  OpenWithView();
  Zones(2, {1, 2, 3, 4});
  Frame();
  auto& page = Current();
  EXPECT_EQ(page.Position()->Text(), u"XY: 500, 400");
  EXPECT_EQ(page.Area()->Text(), window->AreaText());
  EXPECT_EQ(page.Population()->Text(), window->PopulationText());
  // Marked texts stay while their inputs stay.
  for (UguiLabel* label : {page.Position(), page.Area(), page.Population()}) label->SetText(u"kept");
  Frame();
  for (UguiLabel* label : {page.Position(), page.Area(), page.Population()})
    EXPECT_EQ(label->Text(), u"kept");
  // Changes the inputs of two of the three texts: the position through the player and the area
  // through its prefix. The population keeps the marker because nothing it depends on has moved.
  Player()->SetXY(510, 400);
  // The caption is static and shared with other tests, so the old text is put back at the end. The
  // checks in between do not stop the test, which lets that line be reached.
  const std::u16string oldPrefix = Caption::areaPrefix;
  Caption::areaPrefix = u"Khu ";
  Frame();
  EXPECT_EQ(page.Position()->Text(), u"XY: 510, 400");
  EXPECT_EQ(page.Area()->Text(), u"Khu 2/3");
  EXPECT_EQ(page.Population()->Text(), u"kept");
  Caption::areaPrefix = oldPrefix;
}

TEST_F(UguiMapViewTest, WorldLabelsTheSelectedNodeAlwaysAndThePlayersMapEightTicksInTwenty) {
  CacheStore::Write("mapmini_0", Png(800, 600));
  CacheStore::Write("mapmini_1", Png(4, 4));
  UseTemplate(1, 2000, u"Rừng");
  auto& data = DataCenter::GetInstance();
  // Three nodes for maps 0, 1 and 7. Their place in the list is the index the page uses, so node 1
  // is map 1, and node 2 is map 7, which has no template.
  for (const auto& [mapId, x, y] : {std::tuple{0, 100, 80}, std::tuple{1, 120, 90}, std::tuple{7, 60, 60}}) {
    auto node = std::make_shared<WorldMapNode>();
    node->mapId = static_cast<int16_t>(mapId);
    node->x = static_cast<int16_t>(x);
    node->y = static_cast<int16_t>(y);
    data.worldMapNodes.push_back(node);
  }
  OpenWithView(1);
  Frame();
  auto& page = World();
  ASSERT_EQ(page.NodeGroups().size(), 3u);
  // Map 7 has no template: no marker and no label.
  EXPECT_TRUE(Shown(page.NodeGroups()[0]));
  EXPECT_FALSE(Shown(page.NodeGroups()[2]));
  EXPECT_FALSE(page.NodeLabelTexts()[2].has_value());
  window->selectedWorldNode = 1;
  // The label of the player's map depends on the tick modulo 20 and shows for remainders 0 to 7:
  // 40 gives 0 and 47 gives 7, while 48 gives 8 and 59 gives 19, both hidden. At 60 the cycle
  // starts again.
  for (const auto& [tick, currentShown] : {std::pair{40, true}, std::pair{47, true}, std::pair{48, false},
                                           std::pair{59, false}, std::pair{60, true}}) {
    data.gameTick = tick;
    Frame();
    EXPECT_EQ(page.ShownLabel(0) != nullptr, currentShown) << tick;
    if (currentShown) {
      EXPECT_EQ(page.ShownLabel(0)->Color(), UguiMapWorldPage::CurrentColor);
    }
    // The selected node is checked at every tick of the list, including those where the other
    // label is off.
    ASSERT_NE(page.ShownLabel(1), nullptr) << tick;
    EXPECT_EQ(page.ShownLabel(1)->Color(), UguiMapWorldPage::SelectedColor);
    EXPECT_EQ(page.ShownLabel(1)->Text(), u"Rừng");
  }
  // The groups and widths are made once, and again when what they are made from changes.
  const int32_t builds = page.Builds();
  Frame();
  EXPECT_EQ(page.Builds(), builds);
  const std::u16string oldPrefix = Caption::levelPrefix;
  // The level prefix is part of the label texts, so a new prefix changes their widths and forces
  // one build.
  Caption::levelPrefix = u"Lv ";
  Frame();
  EXPECT_EQ(page.Builds(), builds + 1);
  Caption::levelPrefix = oldPrefix;
  // The prefix was restored just above and a node is removed now, both before the next frame, so
  // the two changes together cost a single build.
  data.worldMapNodes.pop_back();
  Frame();
  EXPECT_EQ(page.Builds(), builds + 2);
  // The group of the removed node is hidden and stays in the list, whereas the widths shrink to
  // the two nodes left.
  EXPECT_FALSE(Shown(page.NodeGroups()[2]));
  EXPECT_EQ(page.NodeLabelWidths().size(), 2u);
}

TEST_F(UguiMapViewTest, TerritoryRowsFollowTheirLaterOwnerAndTheClanRowsTheirCount) {
  // Two clans claim map 80, and the later entry wins: the row names the second clan.
  screen->territoryOwners = {Clan(u"Mây", 80), Clan(u"Gió", 80)};
  screen->clanTerritoryCounts = {Clan(u"A", 1), Clan(u"B", 2), Clan(u"C", 3), Clan(u"D", 4), Clan(u"E", 5)};
  OpenWithView(2);
  auto& page = Territory();
  // A reference into the page, so the checks after the next frame read the updated row without
  // fetching it again.
  const auto& line = page.TerritoryLines()[0];
  EXPECT_EQ(line.label->Argb(), UguiMapTerritoryPage::OwnedColor);
  EXPECT_NE(line.text.find(u"c#cyanGióc#yellow"), std::u16string::npos);
  EXPECT_EQ(line.text, MapWindow::TerritoryText(80, &screen->territoryOwners[1]->clanName));
  EXPECT_EQ(page.TerritoryLines()[1].label->Argb(), UguiMapTerritoryPage::NeutralColor);
  ASSERT_EQ(page.ClanLines().size(), 5u);

  // Map 80 loses its owner and map 79 gains one. Row 0 turns neutral and row 3, the row of map 79,
  // turns to the owned colour, so a row must be able to go back as well as forward.
  screen->territoryOwners = {Clan(u"Mây", 79)};
  screen->clanTerritoryCounts.resize(3);
  Frame();
  EXPECT_EQ(line.label->Argb(), UguiMapTerritoryPage::NeutralColor);
  EXPECT_EQ(line.text, MapWindow::TerritoryText(80, nullptr));
  EXPECT_NE(line.text.find(u" : khu vực trung lập"), std::u16string::npos);
  EXPECT_EQ(page.TerritoryLines()[3].label->Argb(), UguiMapTerritoryPage::OwnedColor);
  // Clan rows are kept once made: three clans are left, rows 3 and 4 are hidden, and the list
  // still has five.
  ASSERT_EQ(page.ClanLines().size(), 5u);
  for (size_t j = 0; j < 5; ++j) EXPECT_EQ(Shown(page.ClanLines()[j]->Root()), j < 3) << j;
  EXPECT_EQ(page.ClanLines()[2]->Text(), MapWindow::ClanTerritoryText(u"C", 3));

  // No statistics: the clan area and its bar hide.
  screen->clanTerritoryCounts.clear();
  Frame();
  EXPECT_FALSE(Shown(page.ClanArea()->Viewport()));
  EXPECT_FALSE(Shown(page.ClanScrollBar()->Root()));
}

TEST_F(UguiMapViewTest, QuickFindListsItsRowsAndThePressedHeaderShiftsAndDarkens) {
  OpenWithView(3);
  auto& page = QuickFind();
  EXPECT_TRUE(Shown(page.ListGroup()));
  EXPECT_FALSE(Shown(page.DetailGroup()));
  // Of the quick finder's two scroll views, the first is the list and the second the header of the
  // detail page.
  const auto& list = *window->QuickFindViews()[0];
  ASSERT_GT(page.ListRowCount(), 0u);
  const auto* first = page.ListRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name()->Text(), window->QuickFindNpcs()[0].text);
  EXPECT_EQ(first->Name()->Y(), 12);
  // A row may not have been made, so null rows are passed over; those that exist must agree with
  // the scroll view about being visible.
  for (int32_t r = 0; r < list.itemCount; ++r)
    if (const auto* row = page.ListRow(r)) {
      EXPECT_EQ(Shown(row->Root()), list.IsItemVisible(r)) << r;
    }

  // Sends the click to the window directly, with a region that carries the list view as its
  // argument.
  window->OnClick(
      TouchRegion(MapWindow::QuickFindListAction, 0, 0, 0, 0, window->QuickFindViews()[0], window.get()), 0,
      0);
  // Written after the click, so the detail page opens on the first entry whatever the click itself
  // selected.
  window->selectedNpcIndex = 0;
  window->isNpcDetailOpen = true;
  Frame();
  EXPECT_FALSE(Shown(page.ListGroup()));
  EXPECT_TRUE(Shown(page.DetailGroup()));
  auto& header = *window->QuickFindViews()[1];
  EXPECT_EQ(page.AppliedBackX(), header.width - 22);
  EXPECT_EQ(page.AppliedBackY(), 4);
  EXPECT_EQ(page.DetailRow()->Name()->Y(), 12);
  // Marks the header as pressed. Name and back icon then move by one pixel, the name from 12 to 13
  // and the icon from width - 22 to width - 21 and from 4 to 5.
  header.pressedIndex = 0;
  Frame();
  EXPECT_EQ(page.DetailRow()->Name()->Y(), 13);
  EXPECT_EQ(page.AppliedBackX(), header.width - 21);
  EXPECT_EQ(page.AppliedBackY(), 5);
  const auto tint = page.BackIcon()->GetImage()->GetColor();
  // The pressed tint has a red value of 0x9A, which is 154 of 255 or about 0.604. Alpha stays at
  // 1, so the icon darkens without becoming transparent.
  EXPECT_NEAR(tint.r, 0x9A / 255.0f, 0.01f);
  EXPECT_NEAR(tint.a, 1.0f, 0.01f);
  // An index of -1 means nothing is pressed, and the tint has to return to full brightness.
  header.pressedIndex = -1;
  Frame();
  EXPECT_NEAR(page.BackIcon()->GetImage()->GetColor().r, 1.0f, 0.01f);

  // A chosen row out of the list gives an empty header.
  window->selectedNpcIndex = 40;
  Frame();
  EXPECT_EQ(page.DetailRow()->Name()->Text(), u"");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiMapViewTestFile
