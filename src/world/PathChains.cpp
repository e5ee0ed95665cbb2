/*
 * Turns a map's path lines into chains of points and makes its rectangular border blocks. Build
 * splits the lines into edges, indexes them by point in a Network, and runs Trace on each edge;
 * Trace picks the free end and Extend grows the chain from the other one. Every finished chain
 * passes through Append, which enforces the cap. Since a route is found once from each of its free
 * ends, RemoveDuplicates runs last.
 */
#include "world/PathChains.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/Utils.h"

namespace Nuvero::Game {

namespace {

using Point = PathChains::Point;
using Edge = PathChains::Edge;
using Chains = PathChains::Chains;

// Matches the edge in either direction, as edges have no orientation.
bool Joins(const Edge& edge, const Point& a, const Point& b) {
  return (edge[0] == a && edge[1] == b) || (edge[0] == b && edge[1] == a);
}

// The edges at each point, in edge-list order: the same answers as scanning the
// whole list, without scanning it for every step of every chain.
class Network {
 public:
  // Keeps a reference to the edge list, which must outlive the network. An edge with the same
  // point at both ends is listed once, not twice.
  explicit Network(const std::vector<Edge>& edges) : edges(edges) {
    for (size_t i = 0; i < edges.size(); ++i) {
      at[edges[i][0].get()].push_back(i);
      if (edges[i][1] != edges[i][0]) at[edges[i][1].get()].push_back(i);
    }
  }

  const std::vector<size_t>& EdgesAt(const Point& point) const {
    auto found = at.find(point.get());
    return found != at.end() ? found->second : none;
  }

  const std::vector<Edge>& edges;

 private:
  std::unordered_map<const XYEntity*, std::vector<size_t>> at;
  // An empty list that EdgesAt can return by reference for a point without edges.
  std::vector<size_t> none;
};

bool Append(std::vector<Point> chain, Chains& out) {
  // The cap counts chains before duplicates are removed. False tells the callers to stop tracing.
  if (out.size() >= PathChains::MaxChainsPerMap) return false;
  out.push_back(std::make_shared<BlockMap>(std::move(chain)));
  return true;
}

bool Extend(const Network& network, std::vector<Point> first, Chains& out) {
  std::vector<std::vector<Point>> pending;
  pending.push_back(std::move(first));
  std::vector<Point> candidates;
  while (!pending.empty()) {
    std::vector<Point> chain = std::move(pending.back());
    pending.pop_back();
    // The step below needs a previous and a last point, so a shorter chain is dropped without
    // output.
    if (chain.size() < 2) continue;
    const Point& prev = chain[chain.size() - 2];
    const Point& last = chain.back();
    candidates.clear();
    for (size_t index : network.EdgesAt(last)) {
      const Edge& edge = network.edges[index];
      // Skips the edge just walked, including any repeat of it in the list.
      if (Joins(edge, prev, last)) continue;
      const Point& other = edge[1] == last ? edge[0] : edge[1];
      // A point the chain already holds would loop: the chain ends before it.
      if (std::find(chain.begin(), chain.end(), other) != chain.end()) continue;
      candidates.push_back(other);
    }
    // A dead end, or a point whose onward edges all lead back into the chain: the chain is
    // finished.
    if (candidates.empty()) {
      if (!Append(std::move(chain), out)) return false;
      continue;
    }
    // Depth first, the first candidate's chains before the second's.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      std::vector<Point> longer;
      longer.reserve(chain.size() + 1);
      longer = chain;
      longer.push_back(*it);
      pending.push_back(std::move(longer));
    }
  }
  return true;
}

// For lines A-B-C, edge AB has only B shared and grows {A, B} into A, B, C; edge BC grows {C, B}
// into C, B, A. An edge shared at both ends adds nothing, as chains from the free ends pass
// through it.
bool Trace(const Network& network, const Point& start, const Point& end, Chains& out) {
  bool startShared = false;
  bool endShared = false;
  auto note = [&](const Point& point) {
    for (size_t index : network.EdgesAt(point)) {
      const Edge& edge = network.edges[index];
      if (Joins(edge, start, end)) continue;
      if (edge[0] == start || edge[1] == start) startShared = true;
      if (edge[0] == end || edge[1] == end) endShared = true;
    }
  };
  note(start);
  note(end);
  if (startShared && endShared) return true;
  if (startShared) return Extend(network, {end, start}, out);
  if (endShared) return Extend(network, {start, end}, out);
  return Append({start, end}, out);
}

// Sorting makes the key independent of walking direction: (30,10), (5,20), (10,10) gives
// "10,10;30,10;5,20;" from either end.
std::string ChainKey(const BlockMap& chain) {
  std::vector<const XYEntity*> points;
  points.reserve(chain.arrayXY.size());
  for (const auto& point : chain.arrayXY) points.push_back(point.get());
  std::stable_sort(points.begin(), points.end(), [](const XYEntity* a, const XYEntity* b) {
    return a->cy != b->cy ? a->cy < b->cy : a->cx < b->cx;
  });
  std::string key;
  for (const XYEntity* point : points) {
    key += std::to_string(point->cx);
    key += ',';
    key += std::to_string(point->cy);
    key += ';';
  }
  return key;
}

}  // namespace

bool PathChains::TraceChainFromEdge(const Point& edgeStart, const Point& edgeEnd,
                                    const std::vector<Edge>& edges, Chains& outSegments) {
  return Trace(Network(edges), edgeStart, edgeEnd, outSegments);
}

bool PathChains::ExtendPathChain(const std::vector<Edge>& edges, std::vector<Point> chain,
                                 Chains& outSegments) {
  return Extend(Network(edges), std::move(chain), outSegments);
}

void PathChains::RemoveDuplicates(Chains& chains) {
  std::unordered_set<std::string> seen;
  std::vector<bool> duplicate(chains.size(), false);
  // Going backwards, the last chain with a given key is seen first and is the one kept; C, B, A
  // above survives.
  for (size_t i = chains.size(); i-- > 0;) {
    if (!seen.insert(ChainKey(*chains[i])).second) duplicate[i] = true;
  }
  // Compacts in place, so the remaining chains keep their relative order.
  size_t kept = 0;
  for (size_t i = 0; i < chains.size(); ++i) {
    if (!duplicate[i]) chains[kept++] = std::move(chains[i]);
  }
  chains.resize(kept);
}

PathChains::Chains PathChains::Build(const std::vector<MapLine>& pathLines) {
  std::vector<Edge> edges;
  for (const MapLine& line : pathLines) {
    // Written as j + 1 < size because size - 1 would wrap around on an empty line. A null point
    // breaks the line there.
    for (size_t j = 0; j + 1 < line.arrayXY.size(); ++j) {
      if (line.arrayXY[j] && line.arrayXY[j + 1]) edges.push_back({line.arrayXY[j], line.arrayXY[j + 1]});
    }
  }
  Chains chains;
  const Network network(edges);
  for (const Edge& edge : edges) {
    // Chains found before the cap are kept and still go through duplicate removal.
    if (!Trace(network, edge[0], edge[1], chains)) {
      Utils::Println("[Nuvero-World] path chains: the map reached " + std::to_string(MaxChainsPerMap) +
                     " chains; the rest of its path network is not traced");
      break;
    }
  }
  RemoveDuplicates(chains);
  return chains;
}

// The fifth point repeats the first corner's coordinates to close the outline.
std::shared_ptr<BlockMap> PathChains::CreateBlockMap(int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom) {
  return std::make_shared<BlockMap>(BlockMap::Points{
      XYEntity::Create(left, top), XYEntity::Create(right, top), XYEntity::Create(right, bottom),
      XYEntity::Create(left, bottom), XYEntity::Create(left, top)});
}

std::vector<std::shared_ptr<BlockMap>> PathChains::CreateBorderBlocks(int32_t width, int32_t height) {
  const int32_t w = width, h = height;
  // Strips reach 15 px into the map and 50 px beyond it: at 1000 x 600 the right one spans x 985
  // to 1050 and y -50 to 650.
  return {CreateBlockMap(w - 15, -50, w + 50, h + 50), CreateBlockMap(-50, h - 15, w + 50, h + 50),
          CreateBlockMap(-50, -50, 15, h + 50),        CreateBlockMap(-50, -50, w + 50, 15),
          CreateBlockMap(w - 15, -50, w + 50, 15),     CreateBlockMap(-50, -50, 15, 15)};
}

}  // namespace Nuvero::Game
