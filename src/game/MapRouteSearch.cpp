/*
 * Finds a chain of map exits between two maps by depth-first backtracking. Find runs Search again
 * and again, each time masking the first link of the route just found, and keeps the shortest
 * result. With optimize set, ShortenMapRoute calls Find once more for the tails of each candidate.
 * The visit count and the cap flag belong to the object and are not reset, so once the cap is
 * reached FindMapRoute gives empty routes from then on.
 */
#include "game/MapRouteSearch.h"

#include <algorithm>
#include <cstddef>

#include "world/WayPoint.h"

namespace Nuvero::Game {

namespace {

constexpr size_t RowFields = 10;

bool ZoneUsable(const MapRouteSearch::ExitRow& row, size_t first) {
  for (size_t i = first; i < first + 4; ++i) {
    if (row[i] < 0) return false;
  }
  return true;
}

MapRouteSearch::Link MakeLink(const MapRouteSearch::ExitRow& row, size_t here, size_t next, size_t zone) {
  MapRouteSearch::Link link;
  link.mapHere = row[here];
  link.mapNext = row[next];
  for (size_t i = 0; i < 4; ++i) link.zone[i] = row[zone + i];
  return link;
}

}  // namespace

MapRouteSearch::MapRouteSearch(std::vector<ExitRow> rowsIn, int64_t cap)
    : rows(std::move(rowsIn)), visitCap(cap) {
  // A row too short to name both sides cannot be used; it keeps its place so indices stay those of
  // the table.
  for (auto& row : rows) {
    // Filled with -1, the row fails ZoneUsable on both sides, so Search skips it.
    if (row.size() < RowFields) row.assign(RowFields, -1);
  }
}

bool MapRouteSearch::SearchMapRoute(int32_t fromMapId, int32_t toMapId, std::vector<char>& removed,
                                    Route& route) {
  return Search(fromMapId, toMapId, removed, route, 0);
}

bool MapRouteSearch::Search(int32_t from, int32_t to, std::vector<char>& removed, Route& route,
                            int32_t depth) {
  if (from == to) return true;
  int32_t position = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (removed[i]) continue;
    // Counts only rows the mask leaves in. With row 0 masked, a first link at table row 2 has
    // position 1, and Find counts the same way to locate it again.
    const int32_t here = position++;
    const ExitRow& row = rows[i];
    Link link;
    int32_t next = 0;
    if (row[0] == from && ZoneUsable(row, 1)) {
      link = MakeLink(row, 0, 5, 1);
      next = row[5];
    } else if (row[5] == from && ZoneUsable(row, 6)) {
      link = MakeLink(row, 5, 0, 6);
      next = row[0];
    } else {
      continue;
    }
    if (++visits > visitCap) {
      capReached = true;
      return false;
    }
    // Masked only during the recursion: this route cannot take the row twice, while other branches
    // may still use it.
    removed[i] = 1;
    const bool found = Search(next, to, removed, route, depth + 1);
    removed[i] = 0;
    if (found) {
      if (depth == 0) lastFirstLink = here;
      // Links are added while the recursion unwinds, last exit first, so inserting at the front
      // gives travel order.
      route.insert(route.begin(), link);
      return true;
    }
    if (capReached) return false;
  }
  return false;
}

MapRouteSearch::Route MapRouteSearch::FindMapRoute(int32_t fromMapId, int32_t toMapId, bool optimize) {
  Route best = Find(fromMapId, toMapId, optimize);
  if (capReached) best.clear();
  return best;
}

MapRouteSearch::Route MapRouteSearch::Find(int32_t from, int32_t to, bool optimize) {
  std::vector<char> removed(rows.size(), 0);
  std::vector<Route> found;
  // Ends because every pass masks one more row. Equal maps would succeed without taking a row,
  // hence the rule that they differ.
  for (;;) {
    Route route;
    if (!Search(from, to, removed, route, 0)) break;
    found.push_back(std::move(route));
    // Leave out the route's first link: the next route starts another way.
    int32_t position = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (removed[i]) continue;
      if (position++ == lastFirstLink) {
        removed[i] = 1;
        break;
      }
    }
  }
  if (capReached) return {};
  Route* best = nullptr;
  for (auto& route : found) {
    if (optimize) ShortenMapRoute(route, to);
    if (capReached) return {};
    // The strict comparison keeps the earliest route among equals.
    if (!best || route.size() < best->size()) best = &route;
  }
  return best ? *best : Route{};
}

void MapRouteSearch::ShortenMapRoute(Route& route, int32_t toMapId) {
  // The nested Find calls overwrite lastFirstLink.
  const int32_t savedFirstLink = lastFirstLink;
  // For 5 links, a starts at 2 with a tail of 3; a 2-link replacement leaves 4 links and a
  // restarts at 1. Under 3 links a is negative and nothing runs.
  for (auto a = static_cast<std::ptrdiff_t>(route.size()) - 3; a >= 0;) {
    const auto tailLength = route.size() - static_cast<size_t>(a);
    Route shorter = Find(route[static_cast<size_t>(a)].mapHere, toMapId, false);
    if (capReached) break;
    if (!shorter.empty() && shorter.size() < tailLength) {
      route.erase(route.begin() + a, route.end());
      route.insert(route.end(), shorter.begin(), shorter.end());
      a = static_cast<std::ptrdiff_t>(route.size()) - 3;
    } else {
      --a;
    }
  }
  lastFirstLink = savedFirstLink;
}

std::vector<std::shared_ptr<WayPoint>> MapRouteSearch::ToWayPoints(const Route& route) {
  std::vector<std::shared_ptr<WayPoint>> exits;
  exits.reserve(route.size());
  for (const auto& link : route) {
    exits.push_back(WayPoint::CreateForRoute(link.mapHere, link.mapNext, link.zone[0], link.zone[1],
                                             link.zone[2], link.zone[3]));
  }
  return exits;
}

}  // namespace Nuvero::Game
