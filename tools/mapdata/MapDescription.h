#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Tools {

// A map file described in code: object templates and groups, size, obstacles,
// floor and path lines, the skipped block and the placed objects, in file order.
struct MapDescription {
  struct Point {
    int16_t x = 0, y = 0;
  };
  using Polygon = std::vector<Point>;
  // The polygon lists of templates and groups: lists of polygons, flattened by the reader.
  using PolygonLists = std::vector<std::vector<Polygon>>;

  struct Template {
    int16_t width = 0, height = 0;
    int8_t type = 0;
    int16_t idEff = 0;
    PolygonLists polygons;
  };
  struct GroupObject {
    int16_t templateId = 0, x = 0, y = 0;
    int8_t transform = 0;
  };
  struct Group {
    int16_t unknownShort1 = 0, unknownShort2 = 0;
    std::vector<GroupObject> objects;
    PolygonLists polygons;
  };
  struct Line {
    bool isFloorLine = false;
    std::vector<Point> points;
  };
  struct Entry {
    int16_t x = 0, y = 0;
    int8_t transform = 0;
  };
  // One run header and the entries written after it. The run length is written
  // as it stands, so a run may claim more or fewer entries than it carries.
  struct Run {
    int16_t templateId = 0;
    int16_t runLength = 0;
    std::vector<Entry> entries;
  };

  std::vector<Template> templates;
  std::vector<Group> groups;
  int16_t width = 0, height = 0;
  std::vector<Polygon> obstacles;
  std::vector<Line> lines;
  std::vector<int16_t> skipped;
  std::vector<Run> runs;

  // Appends a placed object: joins the last run when it has the same template, else starts one.
  void Place(int16_t templateId, int16_t x, int16_t y, int8_t transform = 0);
  // Adds a floor line or a path line.
  void AddFloor(std::vector<Point> points) { lines.push_back({true, std::move(points)}); }
  void AddPath(std::vector<Point> points) { lines.push_back({false, std::move(points)}); }
  // A closed rectangle (first point repeated at the end) as an obstacle.
  void AddWall(int16_t left, int16_t top, int16_t right, int16_t bottom);
};

}  // namespace Nuvero::Tools
