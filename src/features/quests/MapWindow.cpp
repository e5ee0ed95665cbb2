/*
 * Runs the map window's four tabs: the current map with its zones and NPC list, the world map, the
 * territories and the NPC finder. Choosing a tab just notes which picture is wanted; RunFrameLogic
 * loads it later and builds the scroll view that painting and taps rely on. The two maps share
 * mapImage, so loading one drops the other. CreateTouchRegions offers the selected tab's regions,
 * and OnClick acts on their ids. A tap that starts a journey also starts closeCountdown, which
 * Update runs down before closing the window.
 */
#include "features/quests/MapWindow.h"

#include <algorithm>
#include <exception>
#include <map>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "data/NpcTemplate.h"
#include "data/SpriteFrame.h"
#include "data/WorldMapNode.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "render/ResourceRequest.h"
#include "render/SizedEntity.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t NoMapPicturesSetting = 18;
constexpr int32_t MapViewLeft = 95;
constexpr int32_t MapViewAreaInset = 105;
constexpr int32_t NodeBoxHalf = 8;
constexpr int32_t NotFoundColor = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t ClassToastColor = static_cast<int32_t>(0xFFFFF600u);

// Requests of the small map picture publish nothing: the picture is read back from the cache.
ResourceRequest::ImageMap& NoTarget() {
  // Made on first use and never freed, so its address stays valid for a request that finishes
  // after the window is gone.
  static auto* none = new ResourceRequest::ImageMap();
  return *none;
}

const std::map<int32_t, int32_t>& MapLevels() {
  static const std::map<int32_t, int32_t> levels{
      {56, 46}, {57, 20}, {61, 16}, {62, 10}, {63, 28},  {64, 22},  {65, 30},  {66, 14}, {70, 36}, {71, 32},
      {72, 34}, {73, 60}, {74, 52}, {75, 1},  {76, 58},  {77, 24},  {78, 44},  {79, 50}, {80, 42}, {81, 48},
      {82, 5},  {83, 9},  {87, 40}, {88, 56}, {103, 62}, {104, 66}, {105, 68}, {106, 70}};
  return levels;
}

// Row i here describes the NPC in row i of QuickFindNpcIds, so the two tables must be reordered
// together. The entries are pointers, so BuildQuickFind copies whatever text the captions hold
// when a window is built.
const std::array<const std::vector<std::u16string>*, MapWindow::QuickFindRows>& ServiceCaptions() {
  static const std::array<const std::vector<std::u16string>*, MapWindow::QuickFindRows> captions{
      &Caption::npcServicesFoodForest,  &Caption::npcServicesGroceryDaily, &Caption::npcServicesTeleport,
      &Caption::npcServicesQuizWeekly,  &Caption::npcServicesStorage,      &Caption::npcServicesExchange,
      &Caption::npcServicesRepeatQuest, &Caption::npcServicesEvents,       &Caption::npcServicesDungeon,
      &Caption::npcServicesBeasts,      &Caption::npcServicesBlacksmith,   &Caption::npcServicesPharmacy};
  return captions;
}

// Fills the first {0} and then the first {1}; a format without a slot leaves that value out. "{0}
// ({1})" with "Cook" and "Food" reads "Cook (Food)".
std::u16string Format2(std::u16string format, const std::u16string& a, const std::u16string& b) {
  const auto replace = [&format](const std::u16string& slot, const std::u16string& value) {
    if (const auto at = format.find(slot); at != std::u16string::npos) format.replace(at, slot.size(), value);
  };
  replace(u"{0}", a);
  replace(u"{1}", b);
  return format;
}

// The scroll position a view eases to, in pixels (its items are one pixel each way); the view
// keeps it inside its content.
void ScrollTowards(ScrollView2D& view, int32_t x, int32_t y) {
  view.scrollIndex = view.targetOffset = x;
  view.rowScrollIndex = view.targetOffsetY = y;
}

}  // namespace

const std::array<int32_t, MapWindow::TerritoryRows>& MapWindow::TerritoryMapIds() {
  static const std::array<int32_t, TerritoryRows> ids{80, 78, 81, 79, 74, 88, 76, 73, 103, 104, 105, 106};
  return ids;
}

const std::array<int32_t, MapWindow::QuickFindRows>& MapWindow::QuickFindNpcIds() {
  static const std::array<int32_t, QuickFindRows> ids{99, 100, 45, 21, 47, 97, 102, 32, 59, 98, 28, 93};
  return ids;
}

// Returns 0 for a map that has no entry: map 78 gives 44, map 60 gives 0.
int32_t MapWindow::GetMapLevel(int32_t mapId) {
  const auto it = MapLevels().find(mapId);
  return it == MapLevels().end() ? 0 : it->second;
}

// The constructor does not touch instance, so a window made without this method is not recorded
// there.
std::shared_ptr<MapWindow> MapWindow::Create(MainScreen* screen) {
  auto window = std::make_shared<MapWindow>(screen);
  instance = window;
  return window;
}

void MapWindow::ResetForTests() {
  mapImage.reset();
  worldNodeImage.reset();
  instance.reset();
}

MapWindow::MapWindow(MainScreen* screen) : TabbedWindow(screen) {
  ImageArrivals::Subscribe(this);
  quickFindNpcIds = QuickFindNpcIds();
  // The size comes first because the controls and views built below are placed from width and
  // height.
  SetWindowSize(WindowWidth, WindowHeight);
  hasFooterBar = false;

  auto tabList = std::make_shared<OptionList>(TabListId, Caption::mapViewTabs);
  SetupTabs(tabList, 255, 72, 4);

  // Nine blank zones give the grid its cells until the answer to the request at the end of this
  // constructor comes in.
  zones.assign(9, ZonePopulation{});
  RebuildZoneGrid();
  BuildNpcCombo();

  // SelectTab does nothing more when the tab is unchanged. Clearing the selection makes tab 0
  // count as a change, and without that no map picture would be scheduled on opening.
  tabs->selectedIndex = -1;
  SelectTab(0);

  auto& sound = SoundManager::GetInstance();
  // A sound that fails is logged and dropped, so the rest of the window is still built.
  if (!sound.isPaused) {
    try {
      sound.PlayBankSound(OpenSoundSlot);
    } catch (const std::exception& error) {
      Utils::Println(std::string("[Nuvero-Map] map window sound failed: ") + error.what());
    }
  }
  BuildQuickFind();
  RebuildTerritoryViews();
  GameService::RequestZoneList();
}

// Pairs with the Subscribe in the constructor; without it a picture arriving later would be
// reported to a destroyed window.
MapWindow::~MapWindow() {
  ImageArrivals::Unsubscribe(this);
}

// Fills the box with the NPCs of the current map, labelled "name (detail)" when the template has a
// detail. An NPC with neither text is left out, and without a game screen the box holds just its
// heading.
void MapWindow::BuildNpcCombo() {
  std::vector<IdTextItem> items;
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    for (const auto& npc : game->vNpc) {
      if (!npc) continue;
      std::u16string label = npc->GetDisplayName().value_or(u"");
      if (const auto templ = npc->GetNpcTemplate(); templ && !templ->detail.empty())
        label += u" (" + templ->detail + u")";
      if (label.empty()) continue;
      items.emplace_back(npc->idd, std::move(label));
    }
  }
  // The sort is stable, so NPCs with the same label keep the order they have in vNpc.
  std::stable_sort(items.begin(), items.end(), [](const IdTextItem& a, const IdTextItem& b) {
    return IdTextItem::textComparator.Compare(a, b) < 0;
  });
  // The heading goes in after the sort so that it stays at index 0, whatever the names are.
  // OnAction relies on this and ignores index 0.
  items.insert(items.begin(), IdTextItem(-1, Caption::mapNpcList));
  std::vector<int32_t> values;
  std::vector<std::u16string> labels;
  for (auto& item : items) {
    values.push_back(item.id);
    labels.push_back(std::move(item.text));
  }
  auto options = std::make_shared<OptionList>(NpcComboAction, std::move(values), std::move(labels));
  npcCombo = AddComboBox(6, height - 47, 84, 7, options, this, 1);
  npcCombo->SetSelectedIndex(0);
  // Moves the box from the window's general controls to tab 0, so that it belongs to that tab
  // alone. The find button below is moved to tab 3 in the same way.
  RemoveControl(npcCombo.get());
  AddTabControl(npcCombo, 0);
}

void MapWindow::BuildQuickFind() {
  const auto& templates = DataCenter::GetInstance().npcTemplates;
  quickFindNpcs.clear();
  for (size_t i = 0; i < QuickFindRows; ++i) {
    const int32_t id = quickFindNpcIds[i];
    std::shared_ptr<NpcTemplate> templ;
    // An id outside the template list, or an empty slot in it, takes the default template. The row
    // is kept, because skipping it would shift the later rows away from their ids and services.
    if (id >= 0 && static_cast<size_t>(id) < templates.size()) templ = templates[static_cast<size_t>(id)];
    if (!templ) templ = Npc::DefaultNpcTemplate();
    quickFindNpcs.emplace_back(id, Format2(u"{0} ({1})", templ->name, templ->detail));
    npcServices[i] = *ServiceCaptions()[i];
  }
  const int32_t top = GetContentTop();
  // The list shows 189 / 27 = 7 rows at a time. The second view is the single header row of the
  // detail page; the third is built by OpenQuickFindRow when a row is opened.
  quickFindViews[0] = std::make_shared<ScrollView>(1, 13, top + 9, width - 26, 189, 27, QuickFindRows);
  quickFindViews[1] = std::make_shared<ScrollView>(1, 13, top + 9, width - 26, 27, 27, 1);
  findNpcButton = AddButton(width - 75, height - 37, Caption::findNpc, this, FindNpcAction, -8);
  RemoveControl(findNpcButton.get());
  AddTabControl(findNpcButton, 3);
}

void MapWindow::RebuildTerritoryViews() {
  const int32_t top = GetContentTop();
  territoryViews[0] = std::make_shared<ScrollView>(1, 6, top + 9, width - 116, 182, 13, TerritoryRows);
  // The clan view gets its row count when it is built, so a change in clanTerritoryCounts shows up
  // in it after another call of this method.
  int32_t clans = 0;
  if (const auto game = GameScreen::GetInstanceOrNull())
    clans = static_cast<int32_t>(game->clanTerritoryCounts.size());
  territoryViews[1] = std::make_shared<ScrollView>(1, width - 94, top + 27, 85, 156, 13, clans);
}

void MapWindow::SelectTab(int32_t tabIndex) {
  // Has to be read before the base class switches tabs, or the comparison below would find no
  // change.
  const int32_t previous = GetSelectedTab();
  TabbedWindow::SelectTab(tabIndex);
  if (tabIndex == previous) return;
  // Tabs 2 and 3 need no picture and leave a load that is already waiting as it is.
  if (tabIndex == 1) pendingImageLoad = LoadWorldImages;
  if (tabIndex == 0) pendingImageLoad = LoadCurrentMapImage;
}

// Null means either that the index has no map view or that its view has not been built yet, so
// callers must check.
std::shared_ptr<ScrollView2D> MapWindow::MapViewAt(int32_t tabIndex) const {
  if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(mapViews.size())) return nullptr;
  return mapViews[static_cast<size_t>(tabIndex)];
}

bool MapWindow::WantsSmallMapPicture() const {
  const auto game = GameScreen::GetInstanceOrNull();
  return game != nullptr && game->topWindow == this;
}

void MapWindow::OnMapImageLoaded() {
  pendingImageLoad = LoadCurrentMapImage;
  mapViews[0].reset();
}

// Turns the player's map position into picture pixels and steps back half a view: at x = 1200 with
// a scale of 8 and a 100-pixel view, 150 - 50 = 100. The scale is held at 1 or more so that it can
// be divided by. A missing game screen is allowed for, but a player must exist.
void MapWindow::CentreOnPlayer(ScrollView2D& view) const {
  const auto game = GameScreen::GetInstanceOrNull();
  const int32_t scale = std::max<int32_t>(1, game ? game->miniMapScale : 1);
  const auto player = Character::GetInstance();
  ScrollTowards(view, player->cx / scale - view.width / 2, player->cy / scale - view.height / 2);
}

// Handles one pending load per call and clears the request before working on it, so a load that
// finds no picture is not repeated on every frame.
void MapWindow::RunFrameLogic() {
  if (pendingImageLoad == LoadWorldImages) {
    pendingImageLoad = NoImageLoad;
    if (mapImage) mapImage->Dispose();
    mapImage.reset();
    LoadWorldMap();
    return;
  }
  if (pendingImageLoad != LoadCurrentMapImage) return;
  pendingImageLoad = NoImageLoad;
  if (mapImage) mapImage->Dispose();
  mapImage.reset();
  int32_t w = 1, h = 1;
  const auto game = GameScreen::GetInstanceOrNull();
  const int32_t mapId = game ? game->mapID : 0;
  // With this setting on, the picture is neither read from the cache nor requested, and the view
  // keeps the 1 by 1 size set above.
  if (!GameSettings::GetInstance().ReadBoolean(NoMapPicturesSetting)) {
    const std::string key = SizedEntity::MapImageCacheKey(false, mapId);
    mapImage = CacheStore::CreateImage(key);
    if (mapImage) {
      mapImage->ReleaseSourceBytes();
      w = IconManager::GetImageWidth(mapImage);
      h = IconManager::GetImageHeight(mapImage);
    } else {
      // On a cache miss the picture is requested under the same key and nothing is shown yet.
      // OnMapImageLoaded schedules the next attempt.
      auto request = std::make_shared<ResourceRequest>();
      request->id = static_cast<int16_t>(mapId);
      request->remotePath = SizedEntity::MapImageRemotePath(false, mapId);
      request->cacheKey = key;
      request->targetCache = &NoTarget();
      SizedEntity::RequestImage(std::move(request));
    }
  }
  // An existing view is kept along with its scroll position; just the picture was loaded again.
  if (mapViews[0]) return;
  const int32_t top = GetContentTop();
  const int32_t ch = GetContentHeight() - 36;
  const int32_t d = width - MapViewAreaInset;
  // A picture smaller than the area is centred in it, and a larger one starts at the edge and
  // scrolls. With 295 pixels free, a 195-pixel picture starts at 95 + 50 = 145, while a 600-pixel
  // one starts at 95 in a view 295 wide.
  const int32_t x = w < d ? MapViewLeft + (d - w) / 2 : MapViewLeft;
  const int32_t y = h < ch ? top + 19 + (ch - h) / 2 : top + 19;
  auto view = std::make_shared<ScrollView2D>(2, x, y, std::min(w, d), std::min(h, ch), std::max(1, w),
                                             std::max(1, h));
  CentreOnPlayer(*view);
  mapViews[0] = std::move(view);
}

void MapWindow::LoadWorldMap() {
  int32_t contentWidth = -1, contentHeight = 0;
  try {
    mapImage = CacheStore::CreateImage("mapmini_0");
    worldNodeImage = CacheStore::CreateImage("mapmini_1");
    if (!mapImage) throw std::runtime_error("no world picture");
    mapImage->ReleaseSourceBytes();
    contentWidth = IconManager::GetImageWidth(mapImage);
    contentHeight = IconManager::GetImageHeight(mapImage);
  } catch (const std::exception&) {
    // A width of -1 means it was never read; a width that was read before the failure is kept.
    if (contentWidth < 0) contentWidth = width;
    contentHeight = height - GetContentHeight();
  }
  if (mapViews[1]) return;
  const int32_t top = GetContentTop();
  auto view = std::make_shared<ScrollView2D>(2, 10, top + 4, width - 20, GetContentHeight() - 22,
                                             contentWidth, contentHeight);
  // A starting position, replaced when a node stands for the player's map. The first such node is
  // centred: at x = 500 in a 300-pixel view the position becomes 500 - 150 = 350.
  ScrollTowards(*view, contentWidth / 2, contentHeight / 2);
  const auto game = GameScreen::GetInstanceOrNull();
  for (const auto& node : DataCenter::GetInstance().worldMapNodes) {
    if (!node || !game || node->mapId != game->mapID) continue;
    ScrollTowards(*view, node->x - view->width / 2, node->y - view->height / 2);
    break;
  }
  mapViews[1] = std::move(view);
}

void MapWindow::Update() {
  TabbedWindow::Update();
  const auto game = GameScreen::GetInstanceOrNull();
  if (zoneGrid) zoneGrid->UpdateScroll();
  if (npcCombo) npcCombo->SetHidden(game && game->IsActivityMap());
  if (findNpcButton) findNpcButton->SetHidden(!isNpcDetailOpen);
  for (const auto& view : quickFindViews)
    if (view) view->UpdateScroll();

  const int32_t tab = GetSelectedTab();
  if (const auto view = MapViewAt(tab); view && tab <= 1) {
    const bool pressed = touchRegions && touchRegions->pressedIndex >= 0;
    // The map follows the player while they walk, but not while a region is pressed, so it can be
    // dragged. Once the player stands still, the scroll position is left where it is.
    if (tab == 0 && Character::GetInstance()->IsMoving() && !pressed) CentreOnPlayer(*view);
    view->UpdateScroll();
  }

  // A count of 3 makes before 3 and leaves 2 in the field. World travel sets its target at the
  // first step where before is down to WorldTravelStartsAt, and clearing selectedWorldNode keeps
  // that from happening twice. The window closes when the count reaches 0.
  if (closeCountdown > 0) {
    const int32_t before = closeCountdown--;
    const auto& nodes = DataCenter::GetInstance().worldMapNodes;
    if (selectedWorldNode >= 0 && before <= WorldTravelStartsAt) {
      if (game && static_cast<size_t>(selectedWorldNode) < nodes.size() &&
          nodes[static_cast<size_t>(selectedWorldNode)])
        game->navTarget =
            std::make_shared<NavigationTarget>(nodes[static_cast<size_t>(selectedWorldNode)]->mapId, 0, 0);
      selectedWorldNode = -1;
    }
    if (closeCountdown == 0) {
      Close();
      SettingsTab::GetInstance()->SetAutoTrain(false);
    }
  }

  for (const auto& view : territoryViews)
    if (view) view->UpdateScroll();
  if (targetMarker) {
    targetMarker->Update();
    if (targetMarker->IsFinished()) targetMarker.reset();
  }
}

void MapWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  TabbedWindow::CreateTouchRegions(regions);
  const int32_t top = GetContentTop();
  const int32_t contentHeight = GetContentHeight();
  const auto viewRegion = [&](const std::shared_ptr<ScrollView2D>& view) {
    if (view)
      regions.emplace_back(MapViewAction, view->cx, view->cy, view->cx + view->width, view->cy + view->height,
                           view, this);
  };
  switch (GetSelectedTab()) {
    case 0:
      if (zoneGrid && ZoneGridTakesTaps()) regions.push_back(zoneGrid->CreateRegion(ZoneGridAction, this));
      viewRegion(mapViews[0]);
      break;
    case 1: {
      const auto& view = mapViews[1];
      const auto& nodes = DataCenter::GetInstance().worldMapNodes;
      const auto templates = static_cast<int32_t>(DataCenter::GetInstance().mapTemplates.size());
      if (view) {
        for (size_t i = 0; i < nodes.size(); ++i) {
          const auto& node = nodes[i];
          // A node whose map has no template gets no box and cannot be chosen.
          if (!node || node->mapId < 0 || node->mapId >= templates) continue;
          // Moves the node from picture to window position: x = 400 in a view at 10 scrolled by
          // 300 gives 110, and a box from 102 to 118.
          const int32_t nx = node->x + view->cx - view->scrollOffset;
          const int32_t ny = node->y + view->cy - view->scrollOffsetY;
          int32_t left = nx - NodeBoxHalf, right = nx + NodeBoxHalf;
          int32_t boxTop = ny - NodeBoxHalf, bottom = ny + NodeBoxHalf;
          // Boxes wholly outside the content area are skipped and the others are cut to it, so a
          // node scrolled out of sight cannot catch taps. At nx = 0 the box from -8 to 8 becomes 4
          // to 8.
          if (right < 4 || left > width - 4 || bottom < top || boxTop > top + contentHeight) continue;
          left = std::max(left, 4);
          right = std::min(right, width - 4);
          boxTop = std::max(boxTop, top);
          bottom = std::min(bottom, top + contentHeight);
          // The action id carries the node's index in worldMapNodes, not a count of the boxes
          // added, so OnClick finds the right node even when some were skipped. The boxes are
          // listed ahead of the view beneath them.
          regions.emplace_back(FirstWorldNodeAction + static_cast<int32_t>(i), left, boxTop, right, bottom,
                               view, this);
        }
      }
      viewRegion(view);
      break;
    }
    case 2:
      regions.emplace_back(GuideLinkAction, width - 46, top + contentHeight - 17, width - 12,
                           top + contentHeight - 7, nullptr, this);
      for (const auto& view : territoryViews)
        if (view) regions.push_back(view->CreateRegion(TerritoryViewAction, this));
      break;
    case 3:
      // The list and the detail page cover the same area, so one or the other gets regions. The
      // services view is null for an NPC without services.
      if (!isNpcDetailOpen) {
        if (quickFindViews[0]) regions.push_back(quickFindViews[0]->CreateRegion(QuickFindListAction, this));
      } else {
        if (quickFindViews[1])
          regions.push_back(quickFindViews[1]->CreateRegion(QuickFindHeaderAction, this));
        if (quickFindViews[2]) regions.push_back(quickFindViews[2]->CreateRegion(ServiceLinesAction, this));
      }
      break;
    default:
      break;
  }
}

void MapWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  TabbedWindow::OnClick(region, x, y);
  try {
    const auto game = GameScreen::GetInstance();
    const auto player = Character::GetInstance();
    const auto& nodes = DataCenter::GetInstance().worldMapNodes;
    const int32_t action = region.actionId;
    // Node ids form a range as long as the node list, so they are tested before the switch.
    if (action >= FirstWorldNodeAction &&
        action < FirstWorldNodeAction + static_cast<int32_t>(nodes.size())) {
      const int32_t node = action - FirstWorldNodeAction;
      // The first tap on a node selects it, and a second tap on the same node starts the
      // countdown. A tap on another node moves the selection. Each of these taps also stops the
      // player and drops the current target.
      if (node == selectedWorldNode) closeCountdown = TravelCountdownTicks;
      selectedWorldNode = node;
      player->StandStill();
      game->navTarget.reset();
      return;
    }
    switch (action) {
      case FindNpcAction:
        if (player->idhe != 0) {
          // A selection outside the list is pulled to its nearest end, so -1 searches for the NPC
          // in row 0.
          const size_t row = static_cast<size_t>(std::clamp(selectedNpcIndex, 0, QuickFindRows - 1));
          GameScreen::NavigateToNpc(quickFindNpcIds[row]);
          Close();
        } else {
          ToastMessage::GetInstance().AddMessage(Caption::onlyAfterJoiningClass, GameFont::regular,
                                                 ClassToastColor);
        }
        break;
      case ZoneGridAction:
        ChangeToSelectedZone();
        break;
      case QuickFindListAction:
        if (quickFindViews[0]) OpenQuickFindRow(quickFindViews[0]->selectedIndex);
        break;
      case QuickFindHeaderAction:
        isNpcDetailOpen = false;
        break;
      case GuideLinkAction:
        SoundManager::GetInstance().PlayClickSound();
        // Takes away the previous popup first, so repeated taps do not stack them.
        if (popup) RemoveControl(popup.get());
        popup = SizedEntity::ShowTextPopup(Caption::territoryBonusInfo, this, 296, GetContentHeight(), 205);
        break;
      case MapViewAction:
        // The world map's view uses the same action id, and a tap there between the nodes is
        // ignored.
        if (GetSelectedTab() == 0) TapCurrentMap(region, x, y);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    // A failing tap does nothing.
  }
}

// Fills the detail page for one row: the wrapped service lines, their scroll view and the preview
// frame. A row outside the list, such as -1 for no selection, changes nothing.
void MapWindow::OpenQuickFindRow(int32_t row) {
  if (row < 0 || row >= QuickFindRows) return;
  selectedNpcIndex = row;
  npcServiceLines.clear();
  for (const auto& text : npcServices[static_cast<size_t>(row)]) {
    for (auto& line : GameFont::WrapWords(GameFont::regular, text, width - 168))
      npcServiceLines.push_back(std::move(line));
  }
  // Cleared first so that an NPC without services does not keep the previous one's lines. The new
  // view has one row per wrapped line, not per service, and shows 105 / 15 = 7 of them at a time.
  quickFindViews[2].reset();
  if (!npcServices[static_cast<size_t>(row)].empty()) {
    quickFindViews[2] = std::make_shared<ScrollView>(1, 18, GetContentTop() + 48, width - 140, 105, 15,
                                                     static_cast<int32_t>(npcServiceLines.size()));
  }
  // A temporary NPC, made just to look up the template for this id. An NPC without frames leaves
  // the preview empty.
  const Npc npc(0, quickFindNpcIds[static_cast<size_t>(row)], 0, 0);
  npcPreviewFrame.reset();
  if (const auto templ = npc.GetNpcTemplate(); templ && !templ->frames.empty())
    npcPreviewFrame = templ->frames[0];
  isNpcDetailOpen = true;
}

void MapWindow::TapCurrentMap(const TouchRegion& region, int32_t x, int32_t y) {
  const auto game = GameScreen::GetInstance();
  const auto player = Character::GetInstance();
  closeCountdown = TravelCountdownTicks;
  game->navTarget.reset();
  // The old target and movement are cleared before NavigateTo sets the new course; stopping the
  // player afterwards would work against it.
  player->StandStill();
  const auto* view = dynamic_cast<const ScrollView2D*>(region.scrollView.get());
  if (!view) return;
  // Turns the tap into a position on the picture, the reverse of CentreOnPlayer: x = 200 in a view
  // at 95 scrolled by 40 gives 145. The marker takes picture positions, while the player needs map
  // ones, so a scale of 8 sends them to 1160.
  const int32_t px = x + view->scrollOffset - view->cx;
  const int32_t py = y + view->scrollOffsetY - view->cy;
  targetMarker = std::make_shared<CompositeEffect>(TargetMarkerEffect, px, py, 1);
  player->NavigateTo(px * game->miniMapScale, py * game->miniMapScale);
}

void MapWindow::OnAction(int32_t actionId, std::any data, UiComponent*) {
  if (actionId != NpcComboAction) return;
  // The pointer form of any_cast gives null for another type instead of throwing, and the combo
  // box's own options are used in that case.
  const auto* options = std::any_cast<std::shared_ptr<OptionList>>(&data);
  const OptionList* list =
      options && *options ? options->get() : (npcCombo ? npcCombo->options.get() : nullptr);
  if (!list) return;
  const int32_t index = list->selectedIndex;
  // Index 0 is the heading row and a negative index means no selection; neither names an NPC.
  if (index <= 0 || static_cast<size_t>(index) >= list->values.size()) return;
  if (GameScreen::TryNavigateToNpc(list->values[static_cast<size_t>(index)])) {
    Close();
    return;
  }
  // Reached when the NPC cannot be walked to: the window stays open, and the first # in the
  // message is replaced by the label that was picked.
  std::u16string text = Caption::notFoundInAreaFormat;
  if (const auto at = text.find(u'#'); at != std::u16string::npos)
    text.replace(
        at, 1,
        index < static_cast<int32_t>(list->labels.size()) ? list->labels[static_cast<size_t>(index)] : u"");
  GameScreen::GetInstance()->ShowMessage(text, NotFoundColor);
}

void MapWindow::OnClose() {
  if (mapImage) mapImage->Dispose();
  mapImage.reset();
  if (worldNodeImage) worldNodeImage->Dispose();
  worldNodeImage.reset();
}

}  // namespace Nuvero::Game
