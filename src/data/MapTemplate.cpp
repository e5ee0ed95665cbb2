/*
 * Answers how large a map is, from the loaded template or from a built-in table of sizes. A new
 * template starts with the built-in size, which loading may overwrite; GetMapWidth and
 * GetMapHeight later read the template from DataCenter and fall back to the built-in size where it
 * has none. An id known to neither source gives 0, so callers must be ready for a zero size.
 */
#include "data/MapTemplate.h"

#include <array>

#include "data/DataCenter.h"
#include "data/GameTable.h"

namespace Nuvero::Game {

namespace {

// One size with the maps that share it: the row with ids 42, 43, 99 and 100 makes each of them 800
// by 540.
struct DefaultSize {
  // Up to four map ids sharing the size; unused entries are -1.
  std::array<int32_t, 4> ids;
  // Both dimensions must stay within the int16_t range, because the MapTemplate constructor
  // narrows them to that type.
  int32_t width;
  int32_t height;
};

// Map sizes built into the client, for maps whose template carries none.
const DefaultSize kDefaultSizes[] = {
    {{0, 46, -1, -1}, 4500, 900},   {{1, -1, -1, -1}, 1032, 824},   {{2, 4, 17, 101}, 1312, 780},
    {{5, -1, -1, -1}, 3300, 2372},  {{6, 19, -1, -1}, 2025, 1000},  {{7, -1, -1, -1}, 3250, 782},
    {{8, 32, -1, -1}, 3300, 3300},  {{10, -1, -1, -1}, 1880, 1680}, {{11, -1, -1, -1}, 2238, 1752},
    {{12, -1, -1, -1}, 1256, 592},  {{13, -1, -1, -1}, 3877, 1910}, {{14, -1, -1, -1}, 2500, 2363},
    {{16, -1, -1, -1}, 3150, 2267}, {{18, -1, -1, -1}, 2400, 966},  {{21, -1, -1, -1}, 1670, 992},
    {{22, 26, 31, -1}, 1200, 925},  {{25, -1, -1, -1}, 2680, 1935}, {{28, -1, -1, -1}, 3018, 2219},
    {{29, -1, -1, -1}, 1650, 1650}, {{33, -1, -1, -1}, 2609, 1760}, {{35, -1, -1, -1}, 2768, 1559},
    {{37, 39, 40, -1}, 1200, 950},  {{38, -1, -1, -1}, 1988, 1585}, {{41, -1, -1, -1}, 4000, 820},
    {{42, 43, 99, 100}, 800, 540},  {{44, 45, 49, -1}, 1000, 620},  {{47, -1, -1, -1}, 3000, 1000},
    {{48, -1, -1, -1}, 820, 540},   {{53, -1, -1, -1}, 3944, 1955}, {{54, 55, -1, -1}, 1770, 1038},
    {{56, -1, -1, -1}, 1125, 602},  {{57, -1, -1, -1}, 1165, 532},  {{58, 90, 91, 92}, 1400, 850},
    {{59, -1, -1, -1}, 1750, 706},  {{60, -1, -1, -1}, 1960, 505},  {{61, -1, -1, -1}, 1820, 576},
    {{62, -1, -1, -1}, 1820, 878},  {{63, -1, -1, -1}, 1820, 650},  {{64, -1, -1, -1}, 1820, 563},
    {{65, -1, -1, -1}, 1102, 590},  {{66, -1, -1, -1}, 1820, 500},  {{67, -1, -1, -1}, 1250, 925},
    {{68, -1, -1, -1}, 1890, 596},  {{69, -1, -1, -1}, 2237, 730},  {{70, -1, -1, -1}, 1820, 675},
    {{71, -1, -1, -1}, 1300, 820},  {{72, -1, -1, -1}, 1282, 717},  {{73, -1, -1, -1}, 1792, 600},
    {{74, 76, 77, -1}, 1820, 630},  {{75, 751, -1, -1}, 1570, 456}, {{78, -1, -1, -1}, 2050, 654},
    {{79, -1, -1, -1}, 1250, 654},  {{80, -1, -1, -1}, 1251, 838},  {{81, -1, -1, -1}, 1820, 768},
    {{82, -1, -1, -1}, 1312, 830},  {{83, -1, -1, -1}, 1312, 832},  {{84, -1, -1, -1}, 1312, 794},
    {{85, -1, -1, -1}, 1300, 790},  {{86, -1, -1, -1}, 2504, 760},  {{87, -1, -1, -1}, 1207, 540},
    {{88, -1, -1, -1}, 1000, 582},  {{89, -1, -1, -1}, 1200, 520},  {{93, -1, -1, -1}, 1500, 1135},
    {{94, -1, -1, -1}, 2300, 610},  {{95, -1, -1, -1}, 2500, 600},  {{96, -1, -1, -1}, 2500, 700},
    {{97, -1, -1, -1}, 3250, 560},  {{98, -1, -1, -1}, 3400, 460},  {{102, -1, -1, -1}, 1500, 1100},
    {{103, -1, -1, -1}, 1820, 720}, {{104, -1, -1, -1}, 1940, 628}, {{105, -1, -1, -1}, 1820, 750},
    {{106, -1, -1, -1}, 2070, 750},
};

const DefaultSize* FindDefault(int32_t mapId) {
  // Negative ids are refused first because -1 fills the unused places: looking up -1 would
  // otherwise match the first row and return 4500 by 900.
  if (mapId < 0) return nullptr;
  // The first row that lists the id wins, so an id should appear in one row only. The returned
  // pointer refers to static data and does not expire.
  for (const DefaultSize& size : kDefaultSizes)
    for (int32_t id : size.ids)
      if (id == mapId) return &size;
  return nullptr;
}

// Returns a plain pointer without ownership, null when the id has no template. It is valid only
// while the table holds the template, so the callers read it at once and don't store it.
const MapTemplate* FindTemplate(int32_t mapId) {
  return GameTable::Find(DataCenter::GetInstance().mapTemplates, mapId).get();
}

}  // namespace

// Inside the initializers id means the full 32-bit parameter, not the narrowed member, so the size
// lookup sees the id as it was passed.
MapTemplate::MapTemplate(int32_t id)
    : id(static_cast<int16_t>(id)),
      maxX(static_cast<int16_t>(GetDefaultMapWidth(id))),
      maxY(static_cast<int16_t>(GetDefaultMapHeight(id))) {}

// Map 751 gives 1570; map 3 is in no row and gives 0.
int32_t MapTemplate::GetDefaultMapWidth(int32_t mapId) {
  const DefaultSize* size = FindDefault(mapId);
  return size ? size->width : 0;
}

int32_t MapTemplate::GetDefaultMapHeight(int32_t mapId) {
  const DefaultSize* size = FindDefault(mapId);
  return size ? size->height : 0;
}

// Width and height fall back independently: if the template of map 1 has maxX 2000 and maxY 0, the
// result is 2000 by the built-in 824.
int32_t MapTemplate::GetMapWidth(int32_t mapId) {
  const MapTemplate* templ = FindTemplate(mapId);
  return templ && templ->maxX > 0 ? templ->maxX : GetDefaultMapWidth(mapId);
}

int32_t MapTemplate::GetMapHeight(int32_t mapId) {
  const MapTemplate* templ = FindTemplate(mapId);
  return templ && templ->maxY > 0 ? templ->maxY : GetDefaultMapHeight(mapId);
}

}  // namespace Nuvero::Game
