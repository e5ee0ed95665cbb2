// The table of map exits: one row links two maps in both directions.
#include <algorithm>

#include "data/DataCenter.h"
#include "data/GameDataCount.h"
#include "data/MapTemplate.h"
#include "core/DataReader.h"

namespace Nuvero::Game {

namespace {

constexpr size_t kRowLength = 14;
// The file gives map A, its zone and arrival point, then the same for map B.
constexpr size_t kFileOrder[kRowLength] = {0, 1, 2, 3, 4, 10, 11, 5, 6, 7, 8, 9, 12, 13};

// An exit this close to an edge becomes a strip along that edge.
constexpr int32_t kEdgeSnap = 180;
constexpr int32_t kEdgeStrip = 50;
constexpr int32_t kZoneGrowth = 35;
// Arrival points stay this far inside the map.
constexpr int32_t kArrivalSnap = 220;
constexpr int32_t kArrivalInset = 110;

int16_t Short(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value)));
}

// Zone indexes left, top, right, bottom, then the arrival y on the same map.
void NormalizeZone(std::vector<int16_t>& row, size_t left, size_t arrivalY, int32_t mapWidth) {
  int16_t& l = row[left];
  int16_t& top = row[left + 1];
  int16_t& r = row[left + 2];
  int16_t& bottom = row[left + 3];
  if (l < 0 || r < 0) return;
  if (l < kEdgeSnap) {
    l = 0;
    r = kEdgeStrip;
  } else if (mapWidth > 0 && r > mapWidth - kEdgeSnap) {
    l = Short(mapWidth - kEdgeStrip);
    r = Short(mapWidth);
  }
  const int16_t y = row[arrivalY];
  if (y > 0) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  top = Short(std::max(0, top - kZoneGrowth));
  bottom = Short(bottom + kZoneGrowth);
}

void NormalizeArrivalX(int16_t& x, int32_t mapWidth) {
  if (x < 0) return;
  if (x < kArrivalSnap) {
    x = kArrivalInset;
  } else if (mapWidth > 0 && x > mapWidth - kArrivalSnap) {
    x = Short(std::max(kArrivalInset, mapWidth - kArrivalInset));
  }
}

}  // namespace

void DataCenter::ReadWayPoints(DataReader& reader) {
  const size_t n = GameDataCount::Check(reader, reader.dis->ReadInt16(), 2 * kRowLength, "dataWayPoint");
  std::vector<std::vector<int16_t>> rows(n, std::vector<int16_t>(kRowLength));
  for (auto& row : rows) {
    for (size_t index : kFileOrder) row[index] = reader.dis->ReadInt16();
  }
  if (n > 0 || dataWayPoint.empty()) dataWayPoint = std::move(rows);
  NormalizeWayPoints();
}

void DataCenter::NormalizeWayPoints() {
  for (auto& row : dataWayPoint) {
    if (row.size() < kRowLength) continue;
    const int32_t widthA = MapTemplate::GetMapWidth(row[0]);
    const int32_t widthB = MapTemplate::GetMapWidth(row[5]);
    NormalizeZone(row, 1, 11, widthA);
    NormalizeZone(row, 6, 13, widthB);
    NormalizeArrivalX(row[10], widthA);
    NormalizeArrivalX(row[12], widthB);
  }
}

std::vector<std::vector<int16_t>*> DataCenter::GetWayPointList() {
  DataCenter& data = GetInstance();
  data.EnsureSupplementalDataLoaded();
  std::vector<std::vector<int16_t>*> rows;
  rows.reserve(data.dataWayPoint.size());
  for (auto& row : data.dataWayPoint) rows.push_back(&row);
  return rows;
}

}  // namespace Nuvero::Game
