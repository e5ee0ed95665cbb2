#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/BlockMap.h"
#include "world/MapLine.h"

namespace Nuvero::Game {

// The path chains of a map: from every free end of the path-line network, one
// chain per way through it to another dead end. Points are compared as objects
// (the map loader makes nearby path points one shared object), never by
// coordinates.
//
// Bounds against hostile or broken map files: a chain never takes a point it
// already holds (a loop ends the chain there), chains are grown with an explicit
// stack (no recursion), and a map gets at most MaxChainsPerMap chains (one log
// line at the cap). Without loops the chains are exactly the unbounded ones.
class PathChains {
 public:
  using Point = std::shared_ptr<XYEntity>;
  using Edge = std::array<Point, 2>;
  using Chains = std::vector<std::shared_ptr<BlockMap>>;

  static constexpr size_t MaxChainsPerMap = 4096;

  // The chains of the path lines, duplicates removed (of chains over the same
  // points the one nearest the end of the list stays).
  static Chains Build(const std::vector<MapLine>& pathLines);

  // Starts chains from one edge: none when both of its ends are shared with
  // other edges, the lone edge when neither is, else the chain grown from the
  // shared end. False once the cap is reached.
  static bool TraceChainFromEdge(const Point& edgeStart, const Point& edgeEnd, const std::vector<Edge>& edges,
                                 Chains& outSegments);
  // Grows the chain from its last point to every dead end reachable from it,
  // candidates in edge order, appending each finished chain. False once the cap
  // is reached.
  static bool ExtendPathChain(const std::vector<Edge>& edges, std::vector<Point> chain, Chains& outSegments);

  // Removes duplicate chains, walking from the last to the first; the key of a
  // chain is its points sorted by y, then x, each written "x,y;".
  static void RemoveDuplicates(Chains& chains);

  // A closed rectangle of five points: the border blocks that fence a map.
  static std::shared_ptr<BlockMap> CreateBlockMap(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // The six border blocks of a W x H map in their order at the end of the
  // obstacle array: right, bottom, left and top strips, top-right and top-left corners.
  static std::vector<std::shared_ptr<BlockMap>> CreateBorderBlocks(int32_t width, int32_t height);
};

}  // namespace Nuvero::Game
