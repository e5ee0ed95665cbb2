// MapWindow: the painting of its four tabs, the markers of the current map and the NPC preview.
#include <algorithm>
#include <map>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/Party.h"
#include "data/SpriteFrame.h"
#include "data/WorldMapNode.h"
#include "features/quests/MapWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/ScrollView.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/WayPoint.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// These unsigned literals exceed the int32_t range because their top byte is FF. The cast keeps
// the bit pattern, so the constants are negative numbers and must not be compared by size.
constexpr int32_t MapNameColor = static_cast<int32_t>(0xFFEEEE11u);
constexpr int32_t TextBorder = static_cast<int32_t>(0xFF633600u);
constexpr int32_t HintColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t NpcColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t MobColor = static_cast<int32_t>(0xFF01FB6Bu);
constexpr int32_t ExitTint = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t ExitNameColor = static_cast<int32_t>(0xFFFF4400u);
constexpr int32_t PartyColor = static_cast<int32_t>(0xFF00FFFFu);
constexpr int32_t AttackableColor = static_cast<int32_t>(0xFFCC00FFu);
constexpr int32_t MarkerBorder = static_cast<int32_t>(0xFF313131u);
constexpr int32_t PlayerBlinkColor = static_cast<int32_t>(0xFF239CFFu);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t SelectedNodeColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t CurrentNodeColor = static_cast<int32_t>(0xFF00FFFFu);
constexpr int32_t OwnedColor = static_cast<int32_t>(0xFFFFF600u);
// An icon number; the equal 95 of AlwaysLabelledNpc below is an NPC id, so the two change
// independently.
constexpr int32_t ExitArrowIcon = 95;
constexpr int32_t ExitArrowPercent = 40;
// Shown whatever its status.
constexpr int32_t AlwaysLabelledNpc = 95;
// A map of this type loses the NPC names; the NPC dots are still painted.
constexpr int32_t NamelessMapType = 9;

// Replaces the first '#' and does not scan again, so a '#' inside the inserted value survives.
// TerritoryText depends on this, since the value it passes contains "c#cyan" and "c#yellow". A
// text without '#' comes back unchanged.
std::u16string ReplaceHash(std::u16string text, const std::u16string& value) {
  if (const auto at = text.find(u'#'); at != std::u16string::npos) text.replace(at, 1, value);
  return text;
}

// The map id is the index into mapTemplates. An id outside the table gives null, and a slot may
// itself hold null, so callers test the result.
std::shared_ptr<MapTemplate> TemplateOfMap(int32_t mapId) {
  const auto& templates = DataCenter::GetInstance().mapTemplates;
  if (mapId < 0 || static_cast<size_t>(mapId) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(mapId)];
}

// A map without a template gets an empty name, which lets the painters draw its row or label
// without a special case.
std::u16string MapName(int32_t mapId) {
  const auto templ = TemplateOfMap(mapId);
  return templ ? templ->name : u"";
}

}  // namespace

// Works out the visible part in legacy pixels (left to bottom) and the source region to draw.
// Example across: texture 800, zoom 2, view 300, scroll 150. The picture is 400 wide, 150 + 300
// passes its end, so right becomes 400 and left 100; srcX is 100 and srcWidth 600.
MapWindow::PictureCrop MapWindow::CropPicture(int32_t textureWidth, int32_t textureHeight, int32_t zoom,
                                              int32_t viewWidth, int32_t viewHeight, int32_t scrollX,
                                              int32_t scrollY) {
  // A zoom of zero or less would divide by zero or flip the sizes.
  const int32_t z = std::max(1, zoom);
  const int32_t pw = textureWidth / z;
  const int32_t ph = textureHeight / z;
  PictureCrop crop;
  crop.left = std::max(0, scrollX);
  crop.right = crop.left + viewWidth;
  // Scrolling past the end pins the view to the picture's far edge. When the picture is narrower
  // than the view, left turns negative: 200 wide in a view of 300 gives -100.
  if (crop.right > pw) {
    crop.right = pw;
    crop.left = pw - viewWidth;
  }
  crop.top = std::max(0, scrollY);
  crop.bottom = crop.top + viewHeight;
  if (crop.bottom > ph) {
    crop.bottom = ph;
    crop.top = ph - viewHeight;
  }
  // True exactly when the picture is narrower than the view, the case in which left is negative.
  // The whole texture is then taken from 0, so srcX cannot be negative.
  if (textureWidth < z * viewWidth) {
    crop.srcX = 0;
    crop.srcWidth = textureWidth;
  } else {
    crop.srcX = crop.left;
    crop.srcWidth = z * (crop.right - crop.left);
  }
  if (textureHeight < z * viewHeight) {
    crop.srcY = 0;
    crop.srcHeight = textureHeight;
  } else {
    crop.srcY = crop.top;
    crop.srcHeight = z * (crop.bottom - crop.top);
  }
  return crop;
}

// Draws with the origin moved to the view's corner, then puts it back at the window's corner,
// because the frame that Paint draws next uses window coordinates.
void MapWindow::PaintPicture(Graphics& g, ScrollView2D& view) {
  if (!mapImage) return;
  const int32_t z = DataCenter::GetInstance().zoomLevel();
  const auto crop = CropPicture(mapImage->width, mapImage->height, z, view.width, view.height,
                                view.scrollOffset, view.scrollOffsetY);
  TranslateTo(g, GetScreenX() + view.cx, GetScreenY() + view.cy);
  // The offsets are legacy pixels (the region scales them by the zoom), the sizes texture pixels.
  g.DrawRegion(mapImage, crop.srcX, crop.srcY, crop.srcWidth, crop.srcHeight, 0, 0, 0, 0);
  TranslateTo(g, GetScreenX(), GetScreenY());
}

void MapWindow::Paint(Graphics& g) {
  TabbedWindow::Paint(g);
  // Runs before the tabs are painted, so the checks of mapImage below see whatever picture state
  // this frame's work leaves.
  RunFrameLogic();
  TranslateTo(g, GetScreenX(), GetScreenY());
  const int32_t tab = GetSelectedTab();
  if (tab == 0 || tab == 1) {
    if (const auto view = MapViewAt(tab); view && mapImage) {
      PaintPicture(g, *view);
      PaintFrame(g, view->cx - 3, view->cy - 3, view->width + 6, view->height + 6, 0, 55, 56);
    }
  }
  switch (tab) {
    case 0:
      PaintCurrentMap(g);
      break;
    case 1:
      GameFont::DrawString(GameFont::regular, g, Caption::doubleTapMapToAutoFind, width / 2, height - 11, 2,
                           HintColor, TextBorder);
      if (const auto& view = mapViews[1]) {
        // The same crop as PaintPicture uses, here giving PaintWorldMap the visible bounds for its
        // labels. Without a picture the bounds stay zero, so labels are limited to nodes close to
        // the map's origin.
        PictureCrop crop;
        if (mapImage) {
          crop = CropPicture(mapImage->width, mapImage->height, DataCenter::GetInstance().zoomLevel(),
                             view->width, view->height, view->scrollOffset, view->scrollOffsetY);
        }
        BeginScrollView(g, *view);
        PaintWorldMap(g, crop.left, crop.top, crop.right, crop.bottom);
        EndScrollView(g);
      }
      break;
    case 2:
      PaintTerritoryTab(g);
      break;
    case 3:
      PaintQuickFindTab(g);
      break;
    default:
      break;
  }
}

void MapWindow::PaintCurrentMap(Graphics& g) {
  const auto& view = mapViews[0];
  const auto game = GameScreen::GetInstanceOrNull();
  if (view && game) {
    if (const auto templ = game->GetMapTemplate()) {
      GameFont::DrawString(GameFont::large, g, templ->name, view->cx + view->width / 2, view->cy - 12, 2,
                           MapNameColor, TextBorder);
    }
  }
  if (ShowsZoneBlock()) PaintZoneBlock(g);
  // The markers start from the window's origin, whatever origin the zone block's painting ended
  // with.
  TranslateTo(g, GetScreenX(), GetScreenY());
  PaintMapMarkers(g);
}

std::vector<MapWindow::NpcLabel> MapWindow::PlaceNpcLabels(std::vector<NpcLabel> labels, int32_t mapRight) {
  // Sorting by x makes the result independent of the NPC order, except that labels with equal x
  // keep theirs.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const NpcLabel& a, const NpcLabel& b) { return a.x < b.x; });
  const size_t count = labels.size();
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j + 1 < count; ++j) {
      const auto& a = labels[i];
      auto& b = labels[j];
      // Boxes are centred on x and run down from y. With widths of 40 and heights of 10, a at
      // (100, 50) and b at (110, 52) overlap, so b.y becomes 44. The new height is measured from
      // a, not from b's old place, and b keeps it when it is later compared as a. Earlier pairs
      // are not tested again.
      if (a.x - a.textWidth / 2 < b.x + b.textWidth / 2 && a.x + a.textWidth / 2 > b.x - b.textWidth / 2 &&
          a.y < b.y + b.textHeight && a.y + a.textHeight > b.y) {
        b.y = a.y - 6;
      }
    }
  }
  // Runs after the lifting, which compares the unshifted x. With a width of 40, x 15 becomes 23;
  // on a map 200 wide, x 190 becomes 177. The right edge is applied last, so it wins for a label
  // too wide for the map.
  for (auto& label : labels) {
    const int32_t half = label.textWidth / 2;
    if (label.x - half <= 2) label.x = half + 3;
    if (label.x + half + 3 > mapRight) label.x = mapRight - half - 3;
  }
  return labels;
}

// Takes world pixels and returns map pixels. With scale 4 and a map of 800 x 400, an exit at (780,
// 300) is in the right half and gives (185, 69) with transform 0; at (20, 300) it gives (0, 69)
// with -360.
MapWindow::ExitArrow MapWindow::PlaceExitArrow(int32_t x, int32_t y, int32_t scale, int32_t maxX,
                                               int32_t maxY) {
  const int32_t s = std::max(1, scale);
  const int32_t a = (y - 24) / s;
  // Near the top edge the arrow is held at y 10 and gets its own transform, whichever half the
  // exit is in. At scale 4, y 60 gives 9 and lands here.
  if (a < 10) return {true, (x - 20) / s, 10, -270};
  // An exit this far below the map's bottom gets no arrow; PaintMapMarkers still draws its name.
  if (a > (maxY - 20) / s) return {};
  if (x <= maxX / 2) return {true, (x - 20) / s, a, -360};
  return {true, (x - 40) / s, a, 0};
}

// With no game screen or no map template the names are shown; it takes a template of the nameless
// type, or review mode, to hide them.
bool MapWindow::ShowsNpcNames() {
  if (DataCenter::isReviewMode) return false;
  const auto game = GameScreen::GetInstanceOrNull();
  const auto templ = game ? game->GetMapTemplate() : nullptr;
  return !templ || templ->type != NamelessMapType;
}

// x and y are world pixels and s is the map scale, which must not be zero. The dot is 4 x 4 around
// the scaled point and the name sits 7 above it. A null name gives a bare dot, as for the player.
void MapWindow::PaintMarkerDot(Graphics& g, int32_t x, int32_t y, int32_t s, const std::u16string* name,
                               int32_t color, bool border) {
  g.SetColor(color);
  g.FillRect(x / s - 2, y / s - 2, 4, 4);
  if (!name) return;
  if (border) {
    GameFont::DrawString(GameFont::small, g, *name, x / s, y / s - 7, 2, color, MarkerBorder);
  } else {
    GameFont::DrawString(GameFont::small, g, *name, x / s, y / s - 7, 2, color);
  }
}

// Paints in layers, later ones covering earlier ones: NPCs, mobs, exits, party members, attackable
// characters, the player and the target marker. World positions are divided by the map scale, and
// the scroll view moves them with the picture.
void MapWindow::PaintMapMarkers(Graphics& g) {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto view = MapViewAt(GetSelectedTab());
  if (!game || !view) return;
  // Stored back in the game screen, so the default of 4 stays in force after this call. It also
  // protects the divisions below from a zero scale.
  if (game->miniMapScale < 1) game->miniMapScale = 4;
  const int32_t s = game->miniMapScale;
  BeginScrollView(g, *view);

  g.SetColor(NpcColor);
  std::vector<NpcLabel> labels;
  for (const auto& npc : game->vNpc) {
    if (!npc) continue;
    g.FillRect(npc->cx / s - 2, npc->cy / s - 2, 4, 4);
    // The dot is already drawn at this point; an NPC with a non-zero status loses just its label,
    // apart from the exempted id.
    if (npc->status != 0 && npc->idd != AlwaysLabelledNpc) continue;
    const auto templ = npc->GetNpcTemplate();
    NpcLabel label;
    label.npcId = npc->idd;
    label.name = templ ? templ->name : u"";
    label.x = npc->cx / s;
    label.y = npc->cy / s;
    label.textWidth = GameFont::GetWidth(GameFont::small, label.name);
    label.textHeight = GameFont::GetLineHeight(GameFont::small) - 1;
    labels.push_back(std::move(label));
  }
  // Labels are placed after all NPCs are collected, because overlaps can be judged only between
  // complete sets, and drawn after the dots so that no NPC dot covers a name.
  labels = PlaceNpcLabels(std::move(labels), game->maxX / s);
  if (ShowsNpcNames()) {
    for (const auto& label : labels)
      GameFont::DrawString(GameFont::small, g, label.name, label.x, label.y - 7, 2, NpcColor);
  }

  for (const auto& mob : game->vMob) {
    // A mob is marked when flagged for the map or when its boss level is above zero. The dot uses
    // the home position, so it does not follow the mob as it moves.
    if (!mob || !(mob->isPaintMiniMap || mob->levelBoss > 0)) continue;
    const auto templ = mob->GetMobTemplate();
    const std::u16string name = templ ? templ->name : u"";
    PaintMarkerDot(g, mob->homeX, mob->homeY, s, &name, MobColor, false);
  }

  // The tint stays on the graphics object until cleared, so it must be removed after the loop,
  // before the party and player dots.
  g.SetTint(ExitTint);
  for (const auto& exit : game->vWayPoint) {
    if (!exit) continue;
    int32_t x = exit->cx, y = exit->cy;
    // Where ground is found below the exit, both the arrow and the name are placed from that
    // point; otherwise the exit's own position serves.
    if (const auto ground = Character::FindGroundBelow(x, y)) {
      x = ground->cx;
      y = ground->cy;
    }
    const auto arrow = PlaceExitArrow(x, y, s, game->maxX, game->maxY);
    if (arrow.shown)
      ResourceUtils::DrawClientIconScaled(g, ExitArrowIcon, arrow.transform, arrow.x, arrow.y,
                                          ExitArrowPercent, 0);
    const std::u16string name = MapName(exit->mapNext);
    const int32_t w = GameFont::GetWidth(GameFont::small, name);
    // The name goes 48 world pixels above the exit and is kept 5 map pixels inside the edges. A
    // name too near the top is moved down by 12: at scale 4, y 60 gives 3, drawn at 15, while y
    // 300 gives 63 and stays.
    int32_t ly = (y - 48) / s;
    if (ly > game->maxY / s - 5) ly = game->maxY / s - 5;
    int32_t lx = x / s;
    if (lx - w / 2 < 5) lx = w / 2 + 5;
    if (lx > game->maxX / s - w / 2 - 5) lx = game->maxX / s - w / 2 - 5;
    GameFont::DrawString(GameFont::small, g, name, lx, ly > 11 ? ly : ly + 12, 2, ExitNameColor);
  }
  g.ClearTint();

  const auto player = Character::GetInstance();
  if (game->party) {
    for (const auto& member : game->party->members) {
      // The player is skipped by name, since the player's own dot is painted separately below. A
      // member whose character the game screen cannot find gets no dot.
      if (!member || member->name == player->name) continue;
      const auto other = game->FindOtherCharByName(member->name);
      if (!other) continue;
      PaintMarkerDot(g, other->cx, other->cy, s, &member->name, PartyColor, true);
    }
  }
  for (const auto& other : game->vChar) {
    if (!other || !game->CanAttackChar(*other)) continue;
    PaintMarkerDot(g, other->cx, other->cy, s, &other->name, AttackableColor, true);
  }
  // White for 10 ticks of every 30 and blue for the other 20. The player comes after the other
  // characters so that their dots cannot hide it.
  const bool bright = DataCenter::GetInstance().gameTick % 30 < 10;
  PaintMarkerDot(g, player->cx, player->cy, s, nullptr, bright ? White : PlayerBlinkColor, false);
  if (targetMarker) targetMarker->PaintEntity(g);
  EndScrollView(g);
}

// Draws the node pictures, then at most one label per node. It expects the scroll view to be open
// already, and the bounds are in the same legacy pixels as the node positions.
void MapWindow::PaintWorldMap(Graphics& g, int32_t viewLeft, int32_t viewTop, int32_t viewRight,
                              int32_t viewBottom) {
  const auto& data = DataCenter::GetInstance();
  const auto game = GameScreen::GetInstanceOrNull();
  const int32_t templates = static_cast<int32_t>(data.mapTemplates.size());
  const int32_t viewWidth = mapViews[1] ? mapViews[1]->width : width;
  for (size_t i = 0; i < data.worldMapNodes.size(); ++i) {
    const auto& node = data.worldMapNodes[i];
    if (!node || node->mapId < 0 || node->mapId >= templates) continue;
    if (worldNodeImage) g.DrawImage(worldNodeImage, node->x - 2, node->y - 2);
    // The label's margin is 50 across and 14 down, so a name whose node lies just outside the view
    // can still reach into it. The node picture above is drawn without this test.
    if (node->x < viewLeft - 50 || node->x > viewRight + 50 || node->y < viewTop - 14 ||
        node->y > viewBottom + 14)
      continue;
    int32_t color = 0;
    // Selection is tested first, so a selected node that is also the current map keeps a steady
    // label instead of a blinking one.
    if (static_cast<int32_t>(i) == selectedWorldNode) {
      color = SelectedNodeColor;
    } else if (game && node->mapId == game->mapID && CurrentMapLabelShows(data.gameTick)) {
      color = CurrentNodeColor;
    } else {
      continue;
    }
    std::u16string text = MapName(node->mapId);
    // A level of 0 means the map has none, so the brackets are left out here; TerritoryText prints
    // the level even when it is 0.
    if (const int32_t level = GetMapLevel(node->mapId); level > 0)
      text += u" (" + Caption::levelPrefix + DecimalParser::ToText(level) + u")";
    const int32_t w = GameFont::GetWidth(GameFont::regular, text);
    int32_t x = node->x;
    if (x < w / 2 + 2) x = w / 2 + 2;
    if (x > viewWidth - w / 2 - 2) x = viewWidth - w / 2 - 2;
    GameFont::DrawString(GameFont::regular, g, text, x, node->y - 1, 2, color);
  }
}

// Indexes the owners by map id, then walks the fixed territory list, so the row order does not
// depend on the order of the owner entries. Owners of maps outside that list add no row.
std::vector<MapWindow::TerritoryRow> MapWindow::TerritoryRowTexts() {
  std::map<int32_t, std::u16string> owners;
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    for (const auto& owner : game->territoryOwners)
      if (owner) owners[owner->mapIdOrCount] = owner->clanName;
  }
  std::vector<TerritoryRow> rows;
  for (const int32_t mapId : TerritoryMapIds()) {
    TerritoryRow row;
    const auto owner = owners.find(mapId);
    row.owned = owner != owners.end();
    row.text = TerritoryText(mapId, row.owned ? &owner->second : nullptr);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::u16string MapWindow::ClanTerritoryText(const std::u16string& clanName, int32_t count) {
  return clanName + ReplaceHash(Caption::territoriesFormat, DecimalParser::ToText(count));
}

// The colour words around the clan name switch the colour inside the row and back again; they take
// effect through DrawRichString, so this text should not go to the plain drawing calls.
std::u16string MapWindow::TerritoryText(int32_t mapId, const std::u16string* ownerClan) {
  std::u16string text =
      MapName(mapId) + ReplaceHash(Caption::levelFormatSuffix, DecimalParser::ToText(GetMapLevel(mapId)));
  if (ownerClan != nullptr) {
    text += ReplaceHash(Caption::occupiedByClanFormat, u"c#cyan" + *ownerClan + u"c#yellow");
  } else {
    text += Caption::neutralAreaSuffix;
  }
  return text;
}

void MapWindow::PaintTerritoryTab(Graphics& g) {
  const int32_t top = GetContentTop();
  const int32_t contentHeight = GetContentHeight();
  if (const auto& list = territoryViews[0]) {
    BeginScrollView(g, *list);
    const auto rows = TerritoryRowTexts();
    // Rows are 13 apart from 7 down, so row 3 is at y 46. The scroll bar is painted before the
    // view is closed.
    for (size_t i = 0; i < rows.size(); ++i) {
      GameFont::DrawRichString(GameFont::small, g, rows[i].text, 9, 7 + 13 * static_cast<int32_t>(i), 0,
                               rows[i].owned ? OwnedColor : White, 0);
    }
    list->PaintScrollBar(g, -5, -10);
    EndScrollView(g);
  }
  PaintFrame(g, width - 97, top + 11, 92, contentHeight - 27, -11, 22, 23, 1, 1);
  if (const auto& stats = territoryViews[1]) {
    GameFont::DrawRichString(GameFont::small, g, Caption::statistics, stats->cx + stats->width / 2, top + 18,
                             2, White, 0);
    const auto game = GameScreen::GetInstanceOrNull();
    if (game && !game->clanTerritoryCounts.empty()) {
      BeginScrollView(g, *stats);
      // Counts painted clans rather than entries, so a null entry leaves no gap. In these entries
      // mapIdOrCount holds the number of territories, whereas in territoryOwners it holds a map
      // id.
      int32_t j = 0;
      for (const auto& clan : game->clanTerritoryCounts) {
        if (!clan) continue;
        GameFont::DrawRichString(GameFont::small, g, ClanTerritoryText(clan->clanName, clan->mapIdOrCount), 3,
                                 6 + 13 * j++, 0, OwnedColor, 0);
      }
      stats->PaintScrollBar(g, -12, -10);
      EndScrollView(g);
    }
  }
  const int32_t linkY = top + contentHeight - 12;
  GameFont::DrawString(GameFont::small, g, Caption::guide, width - 44, linkY, 0, White);
  // DrawLine takes no colour argument, so the underline needs the current colour set first. It is
  // as wide as the measured caption and therefore fits any translation.
  g.SetColor(White);
  g.DrawLine(width - 44, top + contentHeight - 8,
             width - 44 + GameFont::GetWidth(GameFont::small, Caption::guide), top + contentHeight - 8);
}

// Paints either the NPC list or the detail of the selected NPC, never both. The detail consists of
// a header, a framed preview and the service lines.
void MapWindow::PaintQuickFindTab(Graphics& g) {
  if (!isNpcDetailOpen) {
    const auto& list = quickFindViews[0];
    if (!list) return;
    BeginScrollView(g, *list);
    for (int32_t r = 0; r < static_cast<int32_t>(quickFindNpcs.size()); ++r) {
      // Rows have a pitch of 27 and a height of 26, leaving a gap of one pixel; row 2 starts at y
      // 54. Rows outside the view are skipped, and a pressed row's text drops by one pixel.
      if (!list->IsItemVisible(r)) continue;
      PaintFrame(g, 0, 27 * r, list->width, 26, -17, 84, 5, 1, 1);
      IconManager::DrawClientIcon(g, 395, 0, 15, 27 * r + 13, 3);
      GameFont::DrawPlainString(g, quickFindNpcs[static_cast<size_t>(r)].text, 26,
                                27 * r + (list->pressedIndex == r ? 13 : 12), 0, White);
    }
    list->PaintScrollBar(g, -5, -10);
    EndScrollView(g);
    return;
  }
  // The clamp keeps a bad index within the row range, and the size test on the next line covers a
  // list that is shorter than that, giving an empty title.
  const size_t row = static_cast<size_t>(std::clamp(selectedNpcIndex, 0, QuickFindRows - 1));
  const std::u16string& title = row < quickFindNpcs.size() ? quickFindNpcs[row].text : u"";
  if (const auto& header = quickFindViews[1]) {
    BeginScrollView(g, *header);
    PaintFrame(g, 0, 0, header->width, 26, -17, 84, 5, 1, 1);
    // Index 0 is the header's one row. While it is pressed, the title and the right-hand icon
    // shift by a pixel and the icon is darkened; BeginDarken must be paired with EndDarken or
    // later drawing would be affected.
    if (header->pressedIndex != 0) {
      GameFont::DrawPlainString(g, title, 26, 12, 0, White);
      IconManager::DrawClientIcon(g, 398, 0, header->width - 22, 4, 20);
    } else {
      GameFont::DrawPlainString(g, title, 26, 13, 0, White);
      g.BeginDarken(30);
      IconManager::DrawClientIcon(g, 398, 0, header->width - 21, 5, 20);
      g.EndDarken();
    }
    IconManager::DrawClientIcon(g, 396, 0, 15, 13, 3);
    EndScrollView(g);
  }
  PaintFrame(g, 12, GetContentTop() + 40, width - 24, GetContentHeight() - 78, 4, 55, 56);
  PaintNpcPreview(g);
  if (const auto& lines = quickFindViews[2]) {
    BeginScrollView(g, *lines);
    // Bounded by both the view's item count and the stored lines, so a view built for a different
    // number of lines cannot cause a read past the end.
    for (int32_t l = 0; l < lines->itemCount && l < static_cast<int32_t>(npcServiceLines.size()); ++l)
      GameFont::DrawPlainString(g, u"-  " + npcServiceLines[static_cast<size_t>(l)], 7, 15 * l + 7, 0, White);
    lines->PaintScrollBar(g, -12, -10);
    EndScrollView(g);
  }
}

// Assembles the NPC from the parts of one sprite frame, each placed by its offset from a shared
// anchor. In the 320-wide window the anchor's x is 250, so a part with offsetX -10 is drawn at
// 240.
void MapWindow::PaintNpcPreview(Graphics& g) {
  if (!npcPreviewFrame) return;
  g.rotateAroundCenter = true;
  for (const auto& part : npcPreviewFrame->parts) {
    IconManager::DrawCharIcon(g, part.imageId, Utils::GetTransformAngle(part.transform),
                              part.offsetX + width / 2 + 90, GetContentTop() + part.offsetY + 130, 33);
  }
  // The flag lives on the shared graphics object, so it is reset before the service lines and
  // later painting use it.
  g.rotateAroundCenter = false;
}

}  // namespace Nuvero::Game
