/*
 * Draws the tab of the current map by copying the state of the MapWindow into retained nodes.
 * Build makes the nodes and resets the remembered values; Refresh then places picture, name, zone
 * lines and zone cells, and skips updates whose last applied value has not changed. In
 * PaintIslands the window paints its markers itself through a Graphics. Build has to come first,
 * since the other two use its nodes without a null check.
 */
#include "features/quests/views/UguiMapCurrentPage.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// Nodes are made in the order the fields are declared in the class, whatever the order written
// here. numberBelow has to come before number, so that the red number lies over the green one.
UguiMapCurrentPage::ZoneCell::ZoneCell(Node* parent, int32_t zoneIndex)
    : root(UguiDraw::Group(parent, "zone" + std::to_string(zoneIndex), 0, 0)),
      currentFill(UguiDraw::NewIcon(root, "current")),
      outline(UguiRectOutline::Create(root, "outline", OutlineRgb, 0, 0, 0, 0)),
      pressedOutline(UguiRectOutline::Create(root, "pressed", PressedOutlineRgb, 0, 0, 0, 0)),
      numberBelow(UguiDraw::Text(root, "numberBelow", *GameFont::large, DecimalParser::ToText(zoneIndex), 0,
                                 0, UguiDraw::AlignCenter, NumberColor)),
      number(UguiDraw::Text(root, "number", *GameFont::large, DecimalParser::ToText(zoneIndex), 0, 0,
                            UguiDraw::AlignCenter, NumberColor)),
      count(UguiDraw::Text(root, "count", *GameFont::small, u"", 0, 0, UguiDraw::AlignRight,
                           QuietCountColor)) {}

UguiMapCurrentPage::ZoneCell::~ZoneCell() = default;

void UguiMapCurrentPage::ZoneCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiMapCurrentPage::ZoneCell::Refresh(const GridView& grid, int32_t row, int32_t column,
                                           const ZonePopulation& zone, bool current, bool pressed) {
  // Each cell is drawn one unit inside its square. With a cell size of 20, column 2 starts at x =
  // 41 and the fill is 18 wide, ending at 59; the number is centred at 51 and the count is
  // right-aligned to 58.
  const int32_t c = grid.cellSize;
  const int32_t x = column * c + 1;
  const int32_t y = row * c + 1;
  const std::tuple<int32_t, int32_t, int32_t, int32_t> layout{x, y, c, UguiDraw::Zoom()};
  if (layout != appliedLayout) {
    appliedLayout = layout;
    UguiDraw::SetClientIconStretched(currentFill, CurrentFillIconId, 0, x, y, c - 2, c - 2);
    outline->Set(x, y, c - 2, c - 2);
    pressedOutline->Set(x, y, c - 2, c - 2);
    number->SetPosition(x + c / 2, y + c / 2);
    numberBelow->SetPosition(x + c / 2, y + c / 2);
    count->SetPosition(x + c - CountRightInset, y + c - CountBottomInset);
  }
  UguiDraw::SetVisible(currentFill->Node(), current);
  pressedOutline->SetVisible(pressed);
  const int32_t level = zone.GetCrowdLevel();
  number->SetColor(level == CrowdedLevel ? CrowdedNumberColor : NumberColor);
  UguiDraw::SetVisible(numberBelow->Node(), level == CrowdedLevel);
  UguiDraw::SetVisible(count->Node(), level < CrowdedLevel);
  // A crowded cell leaves appliedCount as it was, so a number that changed in the meantime is
  // still seen as different once the level drops.
  if (level >= CrowdedLevel) return;
  count->SetColor(level == BusyLevel ? BusyCountColor : QuietCountColor);
  if (zone.playerCount != appliedCount) {
    appliedCount = zone.playerCount;
    count->SetText(DecimalParser::ToText(appliedCount));
  }
}

UguiMapCurrentPage::UguiMapCurrentPage() : UguiTabPage<MapWindow>("currentMap", CurrentMapTab) {}

UguiMapCurrentPage::~UguiMapCurrentPage() = default;

void UguiMapCurrentPage::Build(Node* page) {
  picture = std::make_unique<UguiMapWindowPicture>(page);
  mapName = UguiDraw::Text(page, "mapName", *GameFont::large, u"", 0, 0, UguiDraw::AlignCenter, MapNameColor);
  info = UguiDraw::Group(page, "zoneInfo", InfoX, 0);
  const GameFont& regular = *GameFont::regular;
  position =
      UguiDraw::Text(info, "position", regular, u"", InfoTextX, PositionY, UguiDraw::AlignLeft, InfoColor);
  area = UguiDraw::Text(info, "area", regular, u"", InfoTextX, AreaY, UguiDraw::AlignLeft, InfoColor);
  population = UguiDraw::Text(info, "population", regular, u"", InfoTextX, PopulationY, UguiDraw::AlignLeft,
                              InfoColor);
  zoneArea = UguiScrollArea::Create(page, "zones");
  zoneBackground = UguiDraw::NewIcon(zoneArea->Content(), "background");
  zoneCells.clear();
  for (int32_t k = 0; k < ZoneCount; ++k)
    zoneCells.push_back(std::make_unique<ZoneCell>(zoneArea->Content(), k));
  markers = Island(page, "markers");
  // The labels above start out blank, so the remembered values must go back to ones that do not
  // match. Otherwise an unchanged position would stay unwritten after a second Build.
  appliedPosition = {INT_MIN, 0};
  appliedArea = {INT_MIN, 0, u""};
  appliedPopulation = {INT_MIN, u""};
  appliedBackground = {INT_MIN, 0, 0};
}

// Activity maps show the zone block only when their id is in ZoneInfoMapIds; other maps always do.
// With no game screen the answer is true as well.
bool UguiMapCurrentPage::ShowsZoneInfo() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || !game->IsActivityMap()) return true;
  return std::find(ZoneInfoMapIds.begin(), ZoneInfoMapIds.end(), game->mapID) != ZoneInfoMapIds.end();
}

void UguiMapCurrentPage::Refresh(MapWindow& window) {
  const auto view = window.MapViewAt(CurrentMapTab);
  picture->Refresh(view.get());
  RefreshMapName(window, view.get());
  const bool shown = ShowsZoneInfo();
  UguiDraw::SetVisible(info, shown);
  // The early return leaves the texts and cells at their last state, and the next Refresh that
  // shows the block brings them up to date.
  if (!shown) {
    zoneArea->Refresh(nullptr);
    return;
  }
  zoneArea->Refresh(window.zoneGrid.get());
  UguiDraw::MoveGroup(info, InfoX, window.GetContentTop() + InfoOffsetY);
  RefreshZoneInfo(window);
  RefreshZoneGrid(window);
}

// Without a view there is nothing to centre on, so the name is hidden. A view at cx 10 with width
// 200 puts it at x = 110, and 12 above the view's top.
void UguiMapCurrentPage::RefreshMapName(const MapWindow&, const ScrollView2D* view) {
  UguiDraw::SetVisible(mapName->Node(), view != nullptr);
  if (view == nullptr) return;
  const auto game = GameScreen::GetInstanceOrNull();
  const auto templ = game ? game->GetMapTemplate() : nullptr;
  if (templ) {
    mapName->SetText(templ->name);
  } else {
    mapName->SetText(std::u16string());
  }
  mapName->SetPosition(view->cx + view->width / 2, view->cy + MapNameOffsetY);
}

void UguiMapCurrentPage::RefreshZoneInfo(const MapWindow& window) {
  if (const auto player = Character::GetInstance()) {
    const std::tuple<int32_t, int32_t> at{player->cx, player->cy};
    if (at != appliedPosition) {
      appliedPosition = at;
      position->SetText(u"XY: " + DecimalParser::ToText(player->cx) + u", " +
                        DecimalParser::ToText(player->cy));
    }
  }
  const int32_t zoneCount = static_cast<int32_t>(window.zones.size());
  // The caption prefix is compared too, so the line is rewritten when the caption changes even
  // though the numbers are the same.
  if (std::get<0>(appliedArea) != window.currentZone || std::get<1>(appliedArea) != zoneCount ||
      std::get<2>(appliedArea) != Caption::areaPrefix) {
    appliedArea = {window.currentZone, zoneCount, Caption::areaPrefix};
    area->SetText(window.AreaText());
  }
  if (std::get<0>(appliedPopulation) != window.population ||
      std::get<1>(appliedPopulation) != Caption::populationPrefix) {
    appliedPopulation = {window.population, Caption::populationPrefix};
    population->SetText(window.PopulationText());
  }
}

void UguiMapCurrentPage::RefreshZoneGrid(const MapWindow& window) {
  size_t reached = 0;
  // Zero columns would make the division below fail, so such a grid is treated like a missing one:
  // reached stays 0 and the last loop hides the cells.
  if (const auto& grid = window.zoneGrid; grid && grid->columns > 0) {
    const int32_t zoneCount = static_cast<int32_t>(window.zones.size());
    // Ten zones in four columns give 3 rows and 12 cells. Cells 10 and 11 have no zone and are
    // hidden; the k < zoneCount test also keeps the index into zones in range.
    const int32_t rows = Utils::CeilDiv(zoneCount, grid->columns);
    const std::tuple<int32_t, int32_t, int32_t> background{grid->width - 1, grid->cellSize * rows + 1,
                                                           UguiDraw::Zoom()};
    if (background != appliedBackground) {
      appliedBackground = background;
      UguiDraw::SetFill(zoneBackground, UguiDraw::OpaqueRgb(ZoneBackgroundRgb), 0, 0, std::get<0>(background),
                        std::get<1>(background));
    }
    // Every zone has its cell, as the window's own painting draws them.
    while (static_cast<int32_t>(zoneCells.size()) < rows * grid->columns) {
      const int32_t k = static_cast<int32_t>(zoneCells.size());
      zoneCells.push_back(std::make_unique<ZoneCell>(zoneArea->Content(), k));
    }
    // Rows scrolled out of view are walked as well, because their cells may still be visible from
    // an earlier refresh.
    for (int32_t row = 0; row < rows; ++row) {
      const bool rowShown = grid->IsItemVisible(row);
      for (int32_t column = 0; column < grid->columns; ++column) {
        const int32_t k = row * grid->columns + column;
        ZoneCell& cell = *zoneCells[static_cast<size_t>(k)];
        reached = static_cast<size_t>(k) + 1;
        const bool shown = rowShown && k < zoneCount;
        cell.SetVisible(shown);
        if (shown) {
          cell.Refresh(*grid, row, column, window.zones[static_cast<size_t>(k)], k == window.currentZone,
                       k == grid->selectedIndex);
        }
      }
    }
  }
  // Cells left from a map with more zones are kept for reuse and only hidden.
  for (size_t k = reached; k < zoneCells.size(); ++k) zoneCells[k]->SetVisible(false);
}

void UguiMapCurrentPage::PaintIslands(MapWindow& window) {
  Graphics& g = markers->Begin();
  // Catching here lets End follow Begin even when the window's painting throws a std::exception.
  try {
    if (window.MapViewAt(CurrentMapTab)) window.PaintMapMarkers(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiMapCurrentPage.PaintIslands");
  }
  markers->End();
}

}  // namespace Nuvero::Game
