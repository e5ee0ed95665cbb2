// MapWindow: the zone list of the current map, its grid, the zone change and the zone block.
#include <exception>
#include <string>

#include "core/DecimalParser.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/quests/MapWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Side of one square cell. A 3-column row therefore spans 78, and zone k sits at row k / 3, column
// k % 3: zone 7 lands in row 2, column 1.
constexpr int32_t CellSize = 26;
constexpr int32_t GridColumns = 3;
constexpr int32_t ZoneTextColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t ZoneTextBorder = static_cast<int32_t>(0xFF633600u);
constexpr int32_t GridFill = 0xE7CB99;
constexpr int32_t CellOutline = 0x864219;
constexpr int32_t ZoneNumberColor = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t CrowdedCountColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t FullZoneColor = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t CurrentZoneIcon = -7;

// Converting through uint8_t keeps counts above 127 positive: a byte read as -56 comes back as
// 200, so results stay within 0 to 255.
int32_t UnsignedByte(Message& msg) {
  return static_cast<uint8_t>(msg.ReadByte());
}

bool IsZoneBlockMap(int32_t mapId) {
  return mapId == 42 || mapId == 43 || mapId == 41 || mapId == 49 || mapId == 101;
}

}  // namespace

// The list is applied only while a MapWindow is the top window; with no game, or another window on
// top, it is dropped unread.
void MapWindow::OnReceiveZoneList(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  auto* window = dynamic_cast<MapWindow*>(game->topWindow);
  if (!window) return;
  window->ReadZoneList(msg);
}

// Parses a four-byte header (zone count, current zone, population, entry count), then one pair of
// bytes per entry. The entry count is independent of the zone count, so zones without an entry
// keep their default ZonePopulation, and a repeated zone takes its last value.
void MapWindow::ReadZoneList(Message& msg) {
  const int32_t n = UnsignedByte(msg);
  const int32_t current = UnsignedByte(msg);
  const int32_t people = UnsignedByte(msg);
  const int32_t m = UnsignedByte(msg);
  // Checked before the first member is written, so a truncated header leaves the previous list and
  // grid intact.
  if (msg.RanPastEnd()) {
    Utils::Println("[Nuvero-Map] zone list dropped: it ends before its entry count");
    return;
  }
  currentZone = current;
  population = people;
  // Filled aside and moved into zones after the loop, which keeps the member whole while entries
  // are still being read.
  std::vector<ZonePopulation> read(static_cast<size_t>(n));
  bool loggedOutside = false;
  for (int32_t i = 0; i < m; ++i) {
    // An entry needs both of its bytes. A short message ends the loop, but the entries already
    // read are still used.
    if (msg.Available() < 2) {
      Utils::Println("[Nuvero-Map] zone list ends after " + std::to_string(i) + " of its " +
                     std::to_string(m) + " entries");
      break;
    }
    const int32_t zone = UnsignedByte(msg);
    const int32_t count = UnsignedByte(msg);
    // Guards the index below: with n = 10 only zones 0 to 9 fit. Both bytes are already consumed,
    // so skipping keeps the next entry aligned.
    if (zone >= n) {
      if (!loggedOutside) {
        Utils::Println("[Nuvero-Map] zone list names zone " + std::to_string(zone) + " of " +
                       std::to_string(n) + " zones; skipped");
        loggedOutside = true;
      }
      continue;
    }
    read[static_cast<size_t>(zone)].playerCount = count;
  }
  zones = std::move(read);
  RebuildZoneGrid();
}

// Must run after zones and currentZone are set, since both shape the grid. Ten zones need
// CeilDiv(10, 3) = 4 rows, and current zone 7 scrolls to row 2. The grid object is new, so a
// selection held by the old one is not carried over.
void MapWindow::RebuildZoneGrid() {
  const int32_t rows = Utils::CeilDiv(static_cast<int32_t>(zones.size()), GridColumns);
  zoneGrid = std::make_shared<GridView>(1, 9, GetContentTop() + 60, 80, 80, CellSize, rows, GridColumns);
  zoneGrid->ScrollTo(currentZone / GridColumns);
}

// Activity maps hide the block except for the five listed ids; without a game it is shown.
bool MapWindow::ShowsZoneBlock() {
  const auto game = GameScreen::GetInstanceOrNull();
  return !game || !game->IsActivityMap() || IsZoneBlockMap(game->mapID);
}

// Narrower than ShowsZoneBlock: on activity maps 41, 42 and 43 the block is visible but its grid
// takes no taps.
bool MapWindow::ZoneGridTakesTaps() {
  const auto game = GameScreen::GetInstanceOrNull();
  return !game || !game->IsActivityMap() || game->mapID == 49 || game->mapID == 101;
}

// Picking the zone the player is already in sends nothing. The waiting flag is raised before the
// request goes out, and an exception from sending is logged here instead of reaching the caller.
void MapWindow::ChangeToSelectedZone() {
  if (!zoneGrid) return;
  const int32_t zone = zoneGrid->selectedIndex;
  // A cell past the last zone holds none: it asks for nothing.
  if (zone < 0 || zone == currentZone || zone >= static_cast<int32_t>(zones.size())) return;
  GameScreen::isWaitingForMap = true;
  try {
    GameService::ChangeZone(zone);
  } catch (const std::exception& error) {
    Utils::Println(std::string("[Nuvero-Map] zone change not sent: ") + error.what());
  }
}

// Zones are numbered from 0, so the figure after the slash is the last zone number, not the count:
// zone 4 of 30 reads 4/29.
std::u16string MapWindow::AreaText() const {
  return Caption::areaPrefix + DecimalParser::ToText(currentZone) + u"/" +
         DecimalParser::ToText(static_cast<int32_t>(zones.size()) - 1);
}

std::u16string MapWindow::PopulationText() const {
  return Caption::populationPrefix + DecimalParser::ToText(population);
}

// Draws three text lines relative to the block's own origin, then the grid inside its scroll view.
// The text needs no grid, so it appears even before a zone list has created one.
void MapWindow::PaintZoneBlock(Graphics& g) {
  const auto player = Character::GetInstance();
  const int32_t originX = GetScreenX() + 3;
  const int32_t originY = GetScreenY() + GetContentTop() + 30;
  TranslateTo(g, originX, originY);
  const std::u16string position =
      u"XY: " + DecimalParser::ToText(player->cx) + u", " + DecimalParser::ToText(player->cy);
  GameFont::DrawString(GameFont::regular, g, position, 8, -3, 0, ZoneTextColor, ZoneTextBorder);
  const int32_t zoneCount = static_cast<int32_t>(zones.size());
  GameFont::DrawString(GameFont::regular, g, AreaText(), 8, 8, 0, ZoneTextColor, ZoneTextBorder);
  GameFont::DrawString(GameFont::regular, g, PopulationText(), 8, 19, 0, ZoneTextColor, ZoneTextBorder);
  // Moves the origin back to the window corner, so the scroll view does not inherit the text
  // block's offset.
  TranslateTo(g, GetScreenX(), GetScreenY());
  if (!zoneGrid) return;

  BeginScrollView(g, *zoneGrid);
  const int32_t rows = Utils::CeilDiv(zoneCount, GridColumns);
  g.SetColor(GridFill);
  g.FillRect(0, 0, zoneGrid->width - 1, CellSize * rows + 1);
  for (int32_t row = 0; row < rows; ++row) {
    if (!zoneGrid->IsItemVisible(row)) continue;
    for (int32_t column = 0; column < GridColumns; ++column) {
      const int32_t k = row * GridColumns + column;
      // The last row may be partly filled: 10 zones make 12 cells, and cells 10 and 11 stay bare.
      if (k >= zoneCount) continue;
      const int32_t d = column * CellSize + 1;
      const int32_t e = row * CellSize + 1;
      // Drawn first in the cell, so the outline, number and count stay on top of the icon.
      if (k == currentZone) ResourceUtils::DrawClientIconStretched(g, CurrentZoneIcon, 0, d, e, 24, 24);
      g.SetColor(CellOutline);
      g.DrawRect(d, e, 24, 24);
      if (k == zoneGrid->selectedIndex) {
        g.SetColor(White);
        g.DrawRect(d, e, 24, 24);
      }
      const std::u16string number = DecimalParser::ToText(k);
      GameFont::DrawString(GameFont::large, g, number, d + 13, e + 13, 2, ZoneNumberColor, Black);
      const auto& zone = zones[static_cast<size_t>(k)];
      const std::u16string count = DecimalParser::ToText(zone.playerCount);
      // Levels 0 and 1 differ only in the colour of the player count. Any other level shows no
      // count and paints the zone number again in red over the first one.
      switch (zone.GetCrowdLevel()) {
        case 0:
          GameFont::DrawString(GameFont::small, g, count, column * CellSize + 24, row * CellSize + 22, 1,
                               White, Black);
          break;
        case 1:
          GameFont::DrawString(GameFont::small, g, count, column * CellSize + 24, row * CellSize + 22, 1,
                               CrowdedCountColor, Black);
          break;
        default:
          GameFont::DrawString(GameFont::large, g, number, d + 13, e + 13, 2, FullZoneColor, Black);
          break;
      }
    }
  }
  EndScrollView(g);
}

}  // namespace Nuvero::Game
