/*
 * Declares the page that shows the current map, together with its layout constants and the
 * ZoneCell it repeats for each zone. The page owns its picture, scroll area, island and cells, and
 * holds plain pointers to the other nodes, which are null until Build. Next to the nodes it keeps
 * what was last written to them, and Refresh compares against that to avoid needless updates.
 */
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/ZonePopulation.h"
#include "features/quests/MapWindow.h"
#include "features/quests/views/UguiMapWindowPicture.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// Forward declarations are enough for the unique_ptr members because constructors and destructors
// are defined in the .cpp file, where the types are complete. Keep the destructors there.
class GridView;
class UguiIcon;
class UguiLabel;
class UguiRectOutline;
class UguiScrollArea;
class UguiWindowIsland;

// The current map's tab: the picture with the map's name above it, the zone block (the player's
// position, the zone line, the population and a cell per zone) and the markers drawn by the
// window itself.
class UguiMapCurrentPage : public UguiTabPage<MapWindow> {
 public:
  static constexpr int32_t CurrentMapTab = 0;
  static constexpr int32_t MapNameOffsetY = -12;
  // The unsigned literal and the cast are needed because a colour with its top bit set does not
  // fit into int32_t.
  static constexpr int32_t MapNameColor = static_cast<int32_t>(0xFFEEEE11u);
  static constexpr int32_t InfoX = 3;
  static constexpr int32_t InfoOffsetY = 30;
  static constexpr int32_t InfoTextX = 8;
  static constexpr int32_t PositionY = -3;
  static constexpr int32_t AreaY = 8;
  static constexpr int32_t PopulationY = 19;
  static constexpr int32_t InfoColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t ZoneBackgroundRgb = 0xE7CB99;
  // Cells made at the first build; more are made when a map has more zones.
  static constexpr int32_t ZoneCount = 9;
  static constexpr std::array<int32_t, 5> ZoneInfoMapIds{42, 43, 41, 49, 101};

  class ZoneCell {
   public:
    static constexpr int32_t CurrentFillIconId = -7;
    static constexpr int32_t OutlineRgb = 0x864219;
    static constexpr int32_t PressedOutlineRgb = static_cast<int32_t>(0xFFFFFFFFu);
    static constexpr int32_t NumberColor = static_cast<int32_t>(0xFF88CC22u);
    static constexpr int32_t CrowdedNumberColor = static_cast<int32_t>(0xFFFF0000u);
    static constexpr int32_t QuietCountColor = static_cast<int32_t>(0xFFFFFFFFu);
    static constexpr int32_t BusyCountColor = static_cast<int32_t>(0xFFFFF600u);
    static constexpr int32_t CountRightInset = 3;
    static constexpr int32_t CountBottomInset = 5;
    static constexpr int32_t QuietLevel = 0;
    static constexpr int32_t BusyLevel = 1;
    // The levels are compared by order: below this one the player count is shown, from this one on
    // it is hidden.
    static constexpr int32_t CrowdedLevel = 2;

    // The number text is written once here from zoneIndex and never by Refresh, so a cell must
    // keep standing for the same zone. The page ensures this by keeping cell k at index k.
    ZoneCell(Node* parent, int32_t zoneIndex);
    ~ZoneCell();
    ZoneCell(const ZoneCell&) = delete;
    ZoneCell& operator=(const ZoneCell&) = delete;

    void SetVisible(bool visible);
    void Refresh(const GridView& grid, int32_t row, int32_t column, const ZonePopulation& zone, bool current,
                 bool pressed);

    Node* Root() const { return root; }
    UguiIcon* CurrentFill() const { return currentFill; }
    UguiRectOutline* Outline() const { return outline.get(); }
    UguiRectOutline* PressedOutline() const { return pressedOutline.get(); }
    UguiLabel* Number() const { return number; }
    UguiLabel* NumberBelow() const { return numberBelow; }
    UguiLabel* Count() const { return count; }

   private:
    Node* root = nullptr;
    UguiIcon* currentFill = nullptr;
    std::unique_ptr<UguiRectOutline> outline;
    std::unique_ptr<UguiRectOutline> pressedOutline;
    // A crowded zone's red number is written over its green one, whose edges show around it.
    UguiLabel* numberBelow = nullptr;
    UguiLabel* number = nullptr;
    UguiLabel* count = nullptr;
    // x, y, cell size, zoom.
    std::tuple<int32_t, int32_t, int32_t, int32_t> appliedLayout{INT_MIN, 0, 0, 0};
    // Starts at a value no real count has, so that the first refresh below the crowded level
    // writes the text, even for 0 players.
    int32_t appliedCount = INT_MIN;
  };

  UguiMapCurrentPage();
  ~UguiMapCurrentPage() override;

  void Build(Node* page) override;
  void Refresh(MapWindow& window) override;
  void PaintIslands(MapWindow& window) override;
  // Depends on the game screen alone and needs no built page.
  static bool ShowsZoneInfo();

  UguiMapWindowPicture* Picture() const { return picture.get(); }
  UguiLabel* MapName() const { return mapName; }
  Node* Info() const { return info; }
  UguiLabel* Position() const { return position; }
  UguiLabel* Area() const { return area; }
  UguiLabel* Population() const { return population; }
  UguiScrollArea* ZoneArea() const { return zoneArea.get(); }
  UguiIcon* ZoneBackground() const { return zoneBackground; }
  const std::vector<std::unique_ptr<ZoneCell>>& ZoneCells() const { return zoneCells; }

 private:
  void RefreshMapName(const MapWindow& window, const ScrollView2D* view);
  void RefreshZoneInfo(const MapWindow& window);
  void RefreshZoneGrid(const MapWindow& window);

  std::unique_ptr<UguiMapWindowPicture> picture;
  UguiLabel* mapName = nullptr;
  Node* info = nullptr;
  UguiLabel* position = nullptr;
  UguiLabel* area = nullptr;
  UguiLabel* population = nullptr;
  std::unique_ptr<UguiScrollArea> zoneArea;
  UguiIcon* zoneBackground = nullptr;
  // The index is the zone number, counted row by row. The vector only grows between builds, so it
  // can be longer than the current map's zone list.
  std::vector<std::unique_ptr<ZoneCell>> zoneCells;
  std::unique_ptr<UguiWindowIsland> markers;
  std::tuple<int32_t, int32_t> appliedPosition{INT_MIN, 0};
  // Current zone, zone count and the prefix the line was made with.
  std::tuple<int32_t, int32_t, std::u16string> appliedArea{INT_MIN, 0, u""};
  // The population and the prefix it was shown with.
  std::tuple<int32_t, std::u16string> appliedPopulation{INT_MIN, u""};
  // Width - 1, height, zoom.
  std::tuple<int32_t, int32_t, int32_t> appliedBackground{INT_MIN, 0, 0};
};

}  // namespace Nuvero::Game
