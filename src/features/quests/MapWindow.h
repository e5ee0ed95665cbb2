#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ZonePopulation.h"
#include "render/ImageArrivals.h"
#include "ui/OptionList.h"
#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Button;
class ComboBox;
class CompositeEffect;
class GameImage;
class GridView;
class Message;
class ScrollView;
class ScrollView2D;
class SpriteFrame;

// The game screen's map: four tabs, the current map (walk to a point or an NPC, change zone), the
// world map (travel to another map), the clan territories and the quick finder of service NPCs.
// 320 x 235 legacy pixels; every position is relative to the window.
class MapWindow : public TabbedWindow, public ImageArrivalSubscriber {
 public:
  static constexpr int32_t WindowWidth = 320;
  static constexpr int32_t WindowHeight = 235;
  static constexpr int32_t QuickFindRows = 12;
  static constexpr int32_t TerritoryRows = 12;

  // Actions and regions.
  static constexpr int32_t TabListId = -1000;
  static constexpr int32_t NpcComboAction = -2000;
  static constexpr int32_t MapViewAction = -1001;
  static constexpr int32_t GuideLinkAction = -2001;
  static constexpr int32_t FindNpcAction = 1011;
  static constexpr int32_t FirstWorldNodeAction = 4000;
  static constexpr int32_t ZoneGridAction = 5001;
  static constexpr int32_t TerritoryViewAction = 8880;
  static constexpr int32_t QuickFindListAction = 9980;
  static constexpr int32_t QuickFindHeaderAction = 9981;
  static constexpr int32_t ServiceLinesAction = 9982;
  // A travel tap closes the window after this many ticks; the world travel starts with five left.
  static constexpr int32_t TravelCountdownTicks = 12;
  static constexpr int32_t WorldTravelStartsAt = 5;
  // The marker effect at a tapped point of the current map.
  static constexpr int32_t TargetMarkerEffect = 146;
  static constexpr int32_t OpenSoundSlot = 6;
  // The picture work of the next frame.
  static constexpr int32_t NoImageLoad = -1;
  static constexpr int32_t LoadCurrentMapImage = 0;
  static constexpr int32_t LoadWorldImages = 1;

  explicit MapWindow(MainScreen* screen);
  ~MapWindow() override;
  MapWindow(const MapWindow&) = delete;
  MapWindow& operator=(const MapWindow&) = delete;

  // ---- Window protocol ----------------------------------------------------------------
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;

  // ---- Pictures -----------------------------------------------------------------------
  // The picture work of one painted frame (both the legacy painting and a retained view run it).
  void RunFrameLogic();
  void LoadWorldMap();
  // The small map picture is in the cache: the next frame loads it and builds the view at its size.
  void OnMapImageLoaded();
  bool WantsSmallMapPicture() const override;
  void OnSmallMapPictureStored() override { OnMapImageLoaded(); }

  // ---- Zones (MapWindowZones.cpp) -----------------------------------------------------
  // The zone list (-6): ubyte zone count n, ubyte current zone, ubyte population, ubyte entry
  // count m, m x (ubyte zone number, ubyte player count). Read only while a map window is the
  // game screen's top window. An entry for a zone of n or more is skipped with its count; a
  // message that ends before m is dropped whole; one that ends among its entries keeps the
  // entries read before the end.
  static void OnReceiveZoneList(Message& msg);
  void ReadZoneList(Message& msg);
  void RebuildZoneGrid();
  // Whether the zone block is shown, and whether its grid takes taps, on the current map.
  static bool ShowsZoneBlock();
  static bool ZoneGridTakesTaps();
  // A tap on the grid: asks for the tapped zone unless it is the current one or holds no zone.
  void ChangeToSelectedZone();
  // The zone block's lines: the current zone of the highest zone number, and the population.
  std::u16string AreaText() const;
  std::u16string PopulationText() const;

  // ---- Territories --------------------------------------------------------------------
  void RebuildTerritoryViews();
  // The territory rows' texts and whether each is owned (the later owner entry of a map wins).
  struct TerritoryRow {
    std::u16string text;
    bool owned = false;
  };
  static std::vector<TerritoryRow> TerritoryRowTexts();
  // A territory row's text: the map, its level and its owner clan, or neutral without one.
  static std::u16string TerritoryText(int32_t mapId, const std::u16string* ownerClan);
  // A clan statistics row: the clan's name and how many territories it holds.
  static std::u16string ClanTerritoryText(const std::u16string& clanName, int32_t count);

  // ---- Tables -------------------------------------------------------------------------
  // The level shown beside a map's name; 0 for a map without one.
  static int32_t GetMapLevel(int32_t mapId);
  static int32_t MapLevelOf(int32_t mapId) { return GetMapLevel(mapId); }
  static const std::array<int32_t, TerritoryRows>& TerritoryMapIds();
  static const std::array<int32_t, QuickFindRows>& QuickFindNpcIds();

  // ---- Painting (MapWindowPaint.cpp) --------------------------------------------------
  void PaintMapMarkers(Graphics& g);
  void PaintWorldMap(Graphics& g, int32_t viewLeft, int32_t viewTop, int32_t viewRight, int32_t viewBottom);
  void PaintNpcPreview(Graphics& g);
  // The part of the picture a view shows: the picture's legacy size, the view's size and scroll.
  struct PictureCrop {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t srcWidth = 0;
    int32_t srcHeight = 0;
  };
  static PictureCrop CropPicture(int32_t textureWidth, int32_t textureHeight, int32_t zoom, int32_t viewWidth,
                                 int32_t viewHeight, int32_t scrollX, int32_t scrollY);
  // The NPC labels of the current map, placed as the markers draw them (sorted by x, overlaps
  // lifted, kept inside the map's width).
  struct NpcLabel {
    int32_t npcId = 0;
    std::u16string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t textWidth = 0;
    int32_t textHeight = 0;
  };
  static std::vector<NpcLabel> PlaceNpcLabels(std::vector<NpcLabel> labels, int32_t mapRight);
  // Where a map exit's arrow goes: none, or its position and transform.
  struct ExitArrow {
    bool shown = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t transform = 0;
  };
  static ExitArrow PlaceExitArrow(int32_t x, int32_t y, int32_t scale, int32_t maxX, int32_t maxY);
  // Whether the names of NPCs are drawn on this map.
  static bool ShowsNpcNames();
  // Whether the current map's world label shows at this tick (8 ticks in 20).
  static bool CurrentMapLabelShows(int32_t gameTick) { return gameTick % 20 <= 7; }

  // ---- Accessors ----------------------------------------------------------------------
  static const std::shared_ptr<GameImage>& MapImage() { return mapImage; }
  static const std::shared_ptr<GameImage>& WorldNodeImage() { return worldNodeImage; }
  const std::shared_ptr<GridView>& ZoneGrid() const { return zoneGrid; }
  int32_t SelectedWorldNode() const { return selectedWorldNode; }
  const std::array<std::shared_ptr<ScrollView>, 2>& TerritoryViews() const { return territoryViews; }
  const std::array<std::shared_ptr<ScrollView>, 3>& QuickFindViews() const { return quickFindViews; }
  const std::vector<IdTextItem>& QuickFindNpcs() const { return quickFindNpcs; }
  const std::vector<std::u16string>& NpcServiceLines() const { return npcServiceLines; }
  bool IsNpcDetailOpen() const { return isNpcDetailOpen; }
  int32_t SelectedNpcIndex() const { return selectedNpcIndex; }
  std::shared_ptr<ScrollView2D> MapViewAt(int32_t tabIndex) const;

  // ---- State --------------------------------------------------------------------------
  std::array<std::shared_ptr<ScrollView2D>, 3> mapViews;
  std::vector<ZonePopulation> zones;
  std::shared_ptr<GridView> zoneGrid;
  int32_t currentZone = 0;
  int32_t population = 0;
  int32_t closeCountdown = 0;
  int32_t selectedWorldNode = -1;
  std::shared_ptr<ComboBox> npcCombo;
  std::shared_ptr<CompositeEffect> targetMarker;
  int32_t pendingImageLoad = NoImageLoad;
  std::array<std::shared_ptr<ScrollView>, 2> territoryViews;
  std::array<std::shared_ptr<ScrollView>, 3> quickFindViews;
  std::vector<IdTextItem> quickFindNpcs;
  bool isNpcDetailOpen = false;
  std::shared_ptr<const SpriteFrame> npcPreviewFrame;
  int32_t selectedNpcIndex = 0;
  std::vector<std::u16string> npcServiceLines;
  std::array<int32_t, QuickFindRows> quickFindNpcIds{};
  std::array<std::vector<std::u16string>, QuickFindRows> npcServices;
  std::shared_ptr<Button> findNpcButton;

  // Shown by tabs 0 and 1: the current map's picture or the world picture.
  static inline std::shared_ptr<GameImage> mapImage;
  // Drawn on every world-map node.
  static inline std::shared_ptr<GameImage> worldNodeImage;
  // The last map window made; it does not keep the window alive.
  static inline std::weak_ptr<MapWindow> instance;

  // Makes a map window on the screen (the shared pointer `instance` refers to).
  static std::shared_ptr<MapWindow> Create(MainScreen* screen);
  static void ResetForTests();

 private:
  void BuildNpcCombo();
  void BuildQuickFind();
  // The scroll targets that put the player in the middle of the current-map view.
  void CentreOnPlayer(ScrollView2D& view) const;
  void OpenQuickFindRow(int32_t row);
  void TapCurrentMap(const TouchRegion& region, int32_t x, int32_t y);
  void PaintPicture(Graphics& g, ScrollView2D& view);
  void PaintCurrentMap(Graphics& g);
  void PaintZoneBlock(Graphics& g);
  void PaintTerritoryTab(Graphics& g);
  void PaintQuickFindTab(Graphics& g);
  void PaintMarkerDot(Graphics& g, int32_t x, int32_t y, int32_t s, const std::u16string* name, int32_t color,
                      bool border);
};

}  // namespace Nuvero::Game
