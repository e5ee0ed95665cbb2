#include "mapdata/SampleMaps.h"

#include <algorithm>

namespace Nuvero::Tools {

namespace {

using Point = MapDescription::Point;

int16_t S(int value) {
  return static_cast<int16_t>(value);
}

}  // namespace

MapDescription SampleMaps::Minimal() {
  MapDescription map;
  map.width = 2000;
  map.height = 600;
  map.AddFloor({{16, 400}, {1984, 400}});
  return map;
}

MapDescription SampleMaps::Village() {
  MapDescription map;
  map.width = 2000;
  map.height = 600;
  // 0: a tree whose trunk blocks; 1: a house without polygons; 2: a fence. None stands for an
  // effect (effect id -1), so each shows its picture, and all stand behind the figures (type 3).
  map.templates.push_back({60, 120, 3, -1, {{{{-10, -40}, {10, -40}, {10, 0}, {-10, 0}, {-10, -40}}}}});
  map.templates.push_back({200, 160, 3, -1, {}});
  map.templates.push_back({80, 30, 3, -1, {}});
  map.groups.push_back(
      {1, 2, {{0, 300, 400, 0}, {0, 360, 400, 7}}, {{{{280, 350}, {380, 350}, {380, 360}}}}});
  map.AddWall(900, 300, 960, 400);
  map.AddFloor({{16, 400}, {900, 400}});
  map.AddFloor({{960, 400}, {1984, 400}});
  map.AddFloor({{1200, 280}, {1500, 280}});
  // Two paths meeting at (1000, 380), a third leaving from there.
  map.AddPath({{100, 380}, {500, 380}, {1000, 380}});
  map.AddPath({{1003, 385}, {1500, 380}, {1900, 380}});
  map.AddPath({{1000, 380}, {1300, 270}});
  map.skipped = {1, 2, 3};
  map.Place(0, 300, 400);
  map.Place(0, 360, 400, 7);
  map.Place(0, 700, 400);
  map.Place(1, 1600, 400);
  map.Place(2, 1100, 400);
  map.Place(303, 500, 200);
  PaintVillage(map);
  return map;
}

void SampleMaps::PaintVillage(MapDescription& map) {
  // The pictures behind everything (type 3 draws furthest back, by the foot's height): the sky
  // and hills above the floor, grass and earth below it, the wall and the platform where the
  // obstacle and the upper floor are, and the village's small things along the floor. The sky
  // stands a pixel above the floor, so that it is drawn before whatever stands on the floor.
  const auto add = [&map](int16_t width, int16_t height) {
    map.templates.push_back({width, height, 3, -1, {}});
    return static_cast<int16_t>(map.templates.size() - 1);
  };
  const int16_t ground = add(200, 200), backdrop = add(400, 400), bush = add(50, 30), flowers = add(30, 14),
                rock = add(40, 24), lamp = add(20, 90), wall = add(60, 100), platform = add(300, 24);
  for (int x = 200; x < map.width + 200; x += 400) map.Place(backdrop, S(x), 399);
  for (int x = 100; x < map.width + 100; x += 200) map.Place(ground, S(x), 600);
  map.Place(wall, 930, 400);
  map.Place(platform, 1350, 304);
  for (int x : {150, 520, 820, 1250, 1700}) map.Place(bush, S(x), 402);
  for (int x : {240, 640, 1050, 1450, 1850}) map.Place(flowers, S(x), 401);
  for (int x : {780, 1560}) map.Place(rock, S(x), 403);
  for (int x : {480, 1150, 1750}) map.Place(lamp, S(x), 400);
}

MapDescription SampleMaps::Generated(int pathPoints) {
  // Each network is a trunk of 100 points, 40 px apart, with 8 branches of 5
  // points hanging from it; a branch's first point is a trunk point (a junction).
  // Networks stand two per row, 200 px apart, each over a floor of its own.
  constexpr int TrunkPoints = 100, Spacing = 40, Branches = 8, BranchPoints = 5, BranchStep = 30;
  constexpr int NetworkPoints = TrunkPoints + Branches * BranchPoints;
  constexpr int RowHeight = 200, NetworkWidth = 4200, Top = 200;
  const int networks = std::max(1, (pathPoints + NetworkPoints - 1) / NetworkPoints);
  const int rows = (networks + 1) / 2;

  MapDescription map;
  map.width = S(2 * NetworkWidth);
  map.height = S(Top + rows * RowHeight + 200);
  map.templates.push_back({60, 120, 2, 0, {{{{-10, -40}, {10, -40}, {10, 0}, {-10, 0}, {-10, -40}}}}});
  map.templates.push_back({80, 30, 3, 0, {}});

  int left = pathPoints;
  const auto take = [&left](std::vector<Point> points) {
    if (static_cast<int>(points.size()) > left) points.resize(static_cast<size_t>(std::max(left, 0)));
    left -= static_cast<int>(points.size());
    return points;
  };
  for (int n = 0; n < networks && left > 0; ++n) {
    const int x0 = (n % 2) * NetworkWidth;
    const int y0 = Top + (n / 2) * RowHeight;
    std::vector<Point> trunk;
    for (int k = 0; k < TrunkPoints; ++k) trunk.push_back({S(x0 + Spacing * (k + 1)), S(y0)});
    if (auto points = take(std::move(trunk)); points.size() > 1) map.AddPath(std::move(points));
    for (int b = 0; b < Branches && left > 0; ++b) {
      const int x = x0 + Spacing * (10 * (b + 1) + 1);
      std::vector<Point> branch;
      for (int j = 0; j < BranchPoints; ++j) branch.push_back({S(x), S(y0 + BranchStep * j)});
      if (auto points = take(std::move(branch)); points.size() > 1) map.AddPath(std::move(points));
    }
    const int floorY = y0 + BranchStep * BranchPoints + 10;
    map.AddFloor({{S(x0 + 16), S(floorY)}, {S(x0 + NetworkWidth - 16), S(floorY)}});
    if (n % 3 == 0) map.AddWall(S(x0 + 2000), S(floorY - 60), S(x0 + 2040), S(floorY));
    for (int t = 0; t < 10; ++t) map.Place(static_cast<int16_t>(t % 2), S(x0 + 200 + 380 * t), S(floorY));
  }
  return map;
}

}  // namespace Nuvero::Tools
