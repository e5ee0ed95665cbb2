#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class WayPoint;

// Routes across maps through the game data's exit rows. A row links two maps both ways: [0] the
// source map, [1]..[4] its exit zone, [5] the destination map, [6]..[9] the zone on that side; a
// zone with a negative value cannot be used. The search is depth first over the rows in table
// order; a row taken is left out of the rest of that route through a mask, and every row the
// search follows counts toward a cap shared by all the searches of one object, so that no table
// can keep the search going without end.
class MapRouteSearch {
 public:
  using ExitRow = std::vector<int16_t>;
  // One exit of a route, from the side the route uses it.
  struct Link {
    int16_t mapHere = 0;
    int16_t mapNext = 0;
    int16_t zone[4] = {};
  };
  using Route = std::vector<Link>;
  static constexpr int64_t DefaultVisitCap = 100'000;

  explicit MapRouteSearch(std::vector<ExitRow> rows, int64_t visitCap = DefaultVisitCap);

  // Every route with a different first link, each shortened when `optimize` is set; the first with
  // the fewest exits wins. Empty when none is found or the cap is reached. The two maps differ.
  Route FindMapRoute(int32_t fromMapId, int32_t toMapId, bool optimize);
  // One depth-first search over the rows `removed` leaves in; fills `route` on success.
  bool SearchMapRoute(int32_t fromMapId, int32_t toMapId, std::vector<char>& removed, Route& route);
  // From the route's third exit from the end down to its first, the part from there on is
  // replaced by a shorter route from the same map over the whole table.
  void ShortenMapRoute(Route& route, int32_t toMapId);

  // The route as map exits, built with the zone rules of route exits.
  static std::vector<std::shared_ptr<WayPoint>> ToWayPoints(const Route& route);

  // After a successful search: the position of the route's first link among the rows searched.
  int32_t LastFirstLinkIndex() const { return lastFirstLink; }
  int64_t Visits() const { return visits; }
  bool CapReached() const { return capReached; }

 private:
  bool Search(int32_t from, int32_t to, std::vector<char>& removed, Route& route, int32_t depth);
  Route Find(int32_t from, int32_t to, bool optimize);

  std::vector<ExitRow> rows;
  int64_t visitCap;
  int64_t visits = 0;
  bool capReached = false;
  int32_t lastFirstLink = 0;
};

}  // namespace Nuvero::Game
