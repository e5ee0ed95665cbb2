/*
 * Turns a map description into one byte array, written strictly in sequence: block templates and
 * groups, map size, obstacles, lines, skipped values, then placed objects. Lists are preceded by
 * their count, checked by TableCount, which throws when a list is too long, so no partial array is
 * returned. Place and AddWall are helpers for filling a description before it is written.
 */
#include "mapdata/MapDataWriter.h"

#include <stdexcept>
#include <string>

#include "core/DataWriter.h"
#include "gamedata/TableCount.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

constexpr size_t UByteMax = 255, SByteMax = 127, ShortMax = 32767, UShortMax = 65535;

void WritePoint(DataWriter& w, const MapDescription::Point& p) {
  w.WriteShort(p.x);
  w.WriteShort(p.y);
}

// Template and group polygons count coordinates, two per point.
void WritePolygonLists(DataWriter& w, const MapDescription::PolygonLists& lists) {
  w.WriteByte(TableCount(lists.size(), UByteMax, "polygon lists"));
  for (const auto& list : lists) {
    w.WriteByte(TableCount(list.size(), UByteMax, "polygons of a list"));
    for (const auto& polygon : list) {
      // Half of 127 rounds down to 63 points, so the doubled count is at most 126 and still fits a
      // signed byte.
      w.WriteByte(2 * TableCount(polygon.size(), SByteMax / 2, "points of a polygon"));
      for (const auto& p : polygon) WritePoint(w, p);
    }
  }
}

void WriteBlockObjects(DataWriter& w, const MapDescription& map) {
  w.WriteShort(TableCount(map.templates.size(), UShortMax, "templates"));
  for (const auto& t : map.templates) {
    w.WriteShort(t.width);
    w.WriteShort(t.height);
    w.WriteByte(t.type);
    w.WriteShort(t.idEff);
    WritePolygonLists(w, t.polygons);
  }
  w.WriteShort(TableCount(map.groups.size(), UShortMax, "groups"));
  for (const auto& g : map.groups) {
    w.WriteShort(g.unknownShort1);
    w.WriteShort(g.unknownShort2);
    w.WriteByte(TableCount(g.objects.size(), UByteMax, "objects of a group"));
    for (const auto& o : g.objects) {
      w.WriteShort(o.templateId);
      w.WriteShort(o.x);
      w.WriteShort(o.y);
      w.WriteByte(o.transform);
    }
    WritePolygonLists(w, g.polygons);
  }
}

}  // namespace

void MapDescription::Place(int16_t templateId, int16_t x, int16_t y, int8_t transform) {
  // Extends the last run only if it has the same template, its stored length matches its entries
  // and it is not full. Placing templates 5, 5, 7, 5 gives three runs of lengths 2, 1 and 1, which
  // keeps the placing order.
  if (runs.empty() || runs.back().templateId != templateId ||
      runs.back().runLength != static_cast<int16_t>(runs.back().entries.size()) ||
      runs.back().runLength == ShortMax) {
    runs.push_back({templateId, 0, {}});
  }
  runs.back().entries.push_back({x, y, transform});
  runs.back().runLength = static_cast<int16_t>(runs.back().entries.size());
}

void MapDescription::AddWall(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  // The first corner is repeated to close the outline, so a wall counts as five points.
  obstacles.push_back({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

std::vector<uint8_t> MapDataWriter::Write(const MapDescription& map) {
  DataWriter w;
  WriteBlockObjects(w, map);

  w.WriteShort(map.width);
  w.WriteShort(map.height);

  // Obstacles count points, not coordinates.
  w.WriteByte(TableCount(map.obstacles.size(), UByteMax, "obstacles"));
  for (const auto& polygon : map.obstacles) {
    w.WriteByte(TableCount(polygon.size(), UByteMax, "points of an obstacle"));
    for (const auto& p : polygon) WritePoint(w, p);
  }

  w.WriteShort(TableCount(map.lines.size(), ShortMax, "lines"));
  for (const auto& line : map.lines) {
    w.WriteBoolean(line.isFloorLine);
    w.WriteShort(TableCount(line.points.size(), ShortMax, "points of a line"));
    for (const auto& p : line.points) WritePoint(w, p);
  }

  w.WriteShort(TableCount(map.skipped.size(), ShortMax, "skipped values"));
  for (int16_t v : map.skipped) w.WriteShort(v);

  // The total precedes the runs, so it is summed first; its limit of 32,767 applies to all runs
  // together.
  size_t objectCount = 0;
  for (const auto& run : map.runs) objectCount += run.entries.size();
  w.WriteShort(TableCount(objectCount, ShortMax, "placed objects"));
  for (const auto& run : map.runs) {
    w.WriteShort(run.templateId);
    // The stored length is written as it stands, whereas the total above counts actual entries.
    w.WriteShort(run.runLength);
    for (const auto& e : run.entries) {
      w.WriteShort(e.x);
      w.WriteShort(e.y);
      w.WriteByte(e.transform);
    }
  }
  return w.ToByteArray();
}

}  // namespace Nuvero::Tools
