// Routes across maps over hand-built exit rows: which of several routes is taken, shortening,
// unusable zones, rows used backwards, and the cap on rows looked at.
#include "game/MapRouteSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/WayPoint.h"

namespace Nuvero::Game::Testing {
namespace {

using Row = MapRouteSearch::ExitRow;

// A row between two maps; each side's zone starts at the map's id times ten.
Row Link(int16_t a, int16_t b) {
  const auto za = static_cast<int16_t>(a * 10);
  const auto zb = static_cast<int16_t>(b * 10);
  return {a, za, za, za, za, b, zb, zb, zb, zb, 0, 0, 0, 0};
}

// The maps a route passes, "from>to" per exit.
std::string Maps(const MapRouteSearch::Route& route) {
  std::string text;
  for (const auto& link : route) {
    if (!text.empty()) text += ' ';
    text += std::to_string(link.mapHere) + ">" + std::to_string(link.mapNext);
  }
  return text;
}

TEST(MapRouteSearchTest, RouteChoiceOverExitTables) {
  Row oneWayOnly = Link(1, 2);
  oneWayOnly[1] = -1;  // the zone on map 1 cannot be used
  Row noWayBack = Link(1, 2);
  noWayBack[9] = -1;
  const struct {
    const char* name;
    std::vector<Row> rows;
    int16_t from, to;
    bool optimize;
    std::string route;
  } cases[] = {
      {"equal lengths keep the earlier first link",
       {Link(1, 2), Link(1, 3), Link(2, 4), Link(3, 4)},
       1,
       4,
       true,
       "1>2 2>4"},
      {"the earlier first link in the other order",
       {Link(1, 3), Link(1, 2), Link(2, 4), Link(3, 4)},
       1,
       4,
       true,
       "1>3 3>4"},
      {"a shorter later first link wins",
       {Link(1, 2), Link(2, 3), Link(3, 4), Link(1, 4)},
       1,
       4,
       false,
       "1>4"},
      {"a tail with a shortcut is shortened",
       {Link(1, 2), Link(2, 3), Link(3, 4), Link(4, 5), Link(2, 5)},
       1,
       5,
       true,
       "1>2 2>5"},
      {"without shortening the first route found",
       {Link(1, 2), Link(2, 3), Link(3, 4), Link(4, 5), Link(2, 5)},
       1,
       5,
       false,
       "1>2 2>3 3>4 4>5"},
      {"a row used from its destination side", {Link(2, 1), Link(3, 2)}, 1, 3, true, "1>2 2>3"},
      {"a negative zone on the side used", {oneWayOnly}, 1, 2, true, ""},
      {"the other side of that row still works", {oneWayOnly}, 2, 1, true, "2>1"},
      {"a negative zone on the far side", {noWayBack}, 2, 1, true, ""},
      {"no row reaches the map", {Link(1, 2), Link(3, 4)}, 1, 4, true, ""},
  };
  for (const auto& c : cases) {
    MapRouteSearch search(c.rows);
    EXPECT_EQ(Maps(search.FindMapRoute(c.from, c.to, c.optimize)), c.route) << c.name;
    EXPECT_FALSE(search.CapReached()) << c.name;
  }
}

TEST(MapRouteSearchTest, ExitsCarryTheZoneOfTheSideUsed) {
  MapRouteSearch search({Link(2, 1)});
  const auto route = search.FindMapRoute(1, 2, true);
  ASSERT_EQ(route.size(), 1u);
  EXPECT_EQ(route[0].zone[0], 10);
  EXPECT_EQ(route[0].zone[3], 10);
  const auto exits = MapRouteSearch::ToWayPoints(route);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]->mapHere, 1);
  EXPECT_EQ(exits[0]->mapNext, 2);
}

TEST(MapRouteSearchTest, FirstLinkIsCountedAmongTheRowsLeft) {
  // The second route's first link is row 3 of the table, the second row left after row 1 went.
  MapRouteSearch search({Link(5, 6), Link(1, 2), Link(2, 4), Link(1, 4)});
  std::vector<char> removed(4, 0);
  MapRouteSearch::Route route;
  ASSERT_TRUE(search.SearchMapRoute(1, 4, removed, route));
  EXPECT_EQ(search.LastFirstLinkIndex(), 1);
  removed[1] = 1;
  route.clear();
  ASSERT_TRUE(search.SearchMapRoute(1, 4, removed, route));
  EXPECT_EQ(search.LastFirstLinkIndex(), 2);
  EXPECT_EQ(Maps(route), "1>4");
}

TEST(MapRouteSearchTest, TwoExitRoutesAreNotSearchedAgain) {
  const std::vector<Row> rows{Link(1, 2), Link(2, 3), Link(1, 5), Link(5, 6)};
  MapRouteSearch plain(rows);
  MapRouteSearch shortened(rows);
  EXPECT_EQ(Maps(plain.FindMapRoute(1, 3, false)), "1>2 2>3");
  EXPECT_EQ(Maps(shortened.FindMapRoute(1, 3, true)), "1>2 2>3");
  EXPECT_EQ(shortened.Visits(), plain.Visits());
}

TEST(MapRouteSearchTest, ADenseTableStopsAtTheVisitCap) {
  // Every pair of 12 maps linked, the target on none of them: the trails through them are far
  // more than the cap.
  std::vector<Row> rows;
  for (int16_t a = 1; a <= 12; ++a) {
    for (auto b = static_cast<int16_t>(a + 1); b <= 12; ++b) rows.push_back(Link(a, b));
  }
  MapRouteSearch search(rows);
  EXPECT_TRUE(search.FindMapRoute(1, 99, true).empty());
  EXPECT_TRUE(search.CapReached());
  EXPECT_EQ(search.Visits(), MapRouteSearch::DefaultVisitCap + 1);

  // A reachable target behind the same table: a small cap also ends with no route.
  rows.push_back(Link(12, 99));
  MapRouteSearch capped(rows, 50);
  EXPECT_TRUE(capped.FindMapRoute(1, 99, true).empty());
  EXPECT_TRUE(capped.CapReached());
  EXPECT_EQ(capped.Visits(), 51);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
