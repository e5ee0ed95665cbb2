/*
 * Draws the reduced map picture with coloured dots on top. When no picture is held, Paint calls
 * LoadPicture, which looks in the cache, starts a download if needed and picks up the result on a
 * later paint. The picture and the download table are static and so shared by all mini-maps, while
 * the picture key and the dot list belong to each object. CollectDots rebuilds the dots for every
 * frame, and PaintDots draws them in that order.
 */
#include "game/MiniMap.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Party.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceRequest.h"
#include "render/SizedEntity.h"
#include "world/Character.h"
#include "world/Npc.h"
#include "world/WayPoint.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t DotHalf = MiniMap::DotSize / 2;
constexpr int32_t NameRise = 7;
constexpr int32_t NameColor = static_cast<int32_t>(0xFF00FFFFu);
constexpr int32_t NameBorderColor = static_cast<int32_t>(0xFF313131u);
// Of every 30 game ticks the player's dot has PlayerColor in ticks 0 to 9 and PlayerBlinkColor in
// 10 to 29.
constexpr int32_t BlinkPeriodTicks = 30;
constexpr int32_t BlinkOnTicks = 10;

// Mini-map requests publish nothing: the picture is read back from the cache when it is stored.
ResourceRequest::ImageMap& NoTarget() {
  // Made once and never deleted, so the address stored in a request stays valid however late the
  // request ends.
  static auto* none = new ResourceRequest::ImageMap();
  return *none;
}

}  // namespace

MiniMap::MiniMap(int32_t unusedX, int32_t y, int32_t unusedWidth, int32_t unusedHeight, UiContainer* owner)
    : UiControl(0, y, Width, Height, owner) {
  (void)unusedX;
  (void)unusedWidth;
  (void)unusedHeight;
}

void MiniMap::SetMap(int32_t mapId) {
  // A negative id makes Paint fall back to the map of the game screen.
  pendingMapId = mapId;
  mapImage.reset();
}

std::string MiniMap::PictureKey(int32_t mapId) {
  return SizedEntity::MapImageCacheKey(true, mapId);
}

void MiniMap::ResetForTests() {
  mapImage.reset();
  downloads.clear();
}

int64_t MiniMap::PictureAskedAgainAt(const std::string& key) {
  const auto it = downloads.find(key);
  return it == downloads.end() ? 0 : it->second.pausedUntil;
}

// With w = 84 and maxX = 840 the scale is 0.1: px 500 gives 50, px 5 gives 0 and is moved to 2, px
// 840 gives 84 and is moved to 82. A map size below 1 uses scale 1, which avoids a division by
// zero. The box must measure at least DotSize each way, or the clamp bounds would cross.
MiniMap::Point MiniMap::DotCentre(int32_t px, int32_t py, int32_t maxX, int32_t maxY, int32_t w, int32_t h) {
  const float sx = maxX < 1 ? 1.0f : static_cast<float>(w) / static_cast<float>(maxX);
  const float sy = maxY < 1 ? 1.0f : static_cast<float>(h) / static_cast<float>(maxY);
  return {std::clamp(static_cast<int32_t>(sx * static_cast<float>(px)), DotHalf, w - DotHalf),
          std::clamp(static_cast<int32_t>(sy * static_cast<float>(py)), DotHalf, h - DotHalf)};
}

void MiniMap::LoadPicture(int32_t mapId) {
  if (pictureKey.empty() || pictureKeyMapId != mapId) {
    pictureKey = PictureKey(mapId);
    pictureKeyMapId = mapId;
  }
  const std::string& key = pictureKey;
  // The first use of a key creates its entry, with nothing in flight and no pause.
  DownloadState& state = downloads[key];
  if (state.inFlight) {
    if (IconManager::IsRequestPending(key)) return;
    // The download ended and stored nothing (a stored picture resets the map and is found below).
    state.inFlight = false;
    // One look in the cache decides how the download ended: a picture is used at once, a miss
    // starts the pause. Without the pause a picture the server lacks would be requested again on
    // the next paint.
    if (!(mapImage = CacheStore::CreateImage(key)))
      state.pausedUntil = Utils::Time() + FailedDownloadPauseMillis;
    return;
  }
  // The pause holds back the cache lookup too; meanwhile Paint draws the dots without a picture.
  if (Utils::Time() < state.pausedUntil) return;
  if ((mapImage = CacheStore::CreateImage(key))) return;
  // A download of the key already under way is waited for, not looked for in the cache every frame.
  state.inFlight = true;
  if (!IconManager::TryBeginRequest(key)) return;
  auto request = std::make_shared<ResourceRequest>();
  request->remotePath = SizedEntity::MapImageRemotePath(true, mapId);
  request->cacheKey = key;
  request->id = static_cast<int16_t>(mapId);
  request->targetCache = &NoTarget();
  SizedEntity::RequestImage(std::move(request));
}

void MiniMap::Paint(Graphics& g) {
  // Tested first, so a hidden mini-map neither loads nor downloads a picture.
  if (GameSettings::GetInstance().ReadBoolean(HiddenSetting)) return;
  const auto screen = GameScreen::GetInstanceOrNull();
  if (!screen) return;
  const int32_t mapId = pendingMapId >= 0 ? pendingMapId : screen->mapID;
  if (!mapImage) {
    // A failure while loading must not keep the dots from being painted.
    try {
      LoadPicture(mapId);
    } catch (const std::exception&) {
      // The next paint tries again.
    }
  }
  TranslateTo(g, GetScreenX(), GetScreenY());
  g.SetClip(0, 0, width, height);
  // The destination size is in pixels.
  if (mapImage) {
    g.DrawRegionScaled(mapImage, 0, 0, mapImage->width, mapImage->height, 0, 0, 0, width * Graphics::Zoom(),
                       height * Graphics::Zoom(), 0);
  }
  PaintDots(g);
  // The whole surface again, from its origin: reset at the mini-map's corner, the clip would
  // leave everything left of and above it cut away for the panels painted after it.
  TranslateTo(g, 0, 0);
  g.ResetClip();
  TranslateTo(g, GetScreenX(), GetScreenY());
}

// Needs a game screen, which Paint has checked for. Later dots cover earlier ones, so the player
// ends up on top. Names are pointers into the party's members, so use the list before the party
// can change.
const std::vector<MiniMap::Dot>& MiniMap::CollectDots() {
  dots.clear();
  const auto& screen = *GameScreen::GetInstance();
  const auto add = [&](int32_t px, int32_t py, int32_t color, const std::u16string* name = nullptr) {
    dots.push_back({DotCentre(px, py, screen.maxX, screen.maxY, width, height), color, name});
  };
  for (const auto& wp : screen.vWayPoint)
    if (wp) add(wp->cx, wp->cy, WayPointColor);
  for (const auto& npc : screen.vNpc)
    if (npc) add(npc->cx, npc->cy, NpcColor);
  const auto player = Character::GetInstance();
  if (screen.party) {
    for (const auto& member : screen.party->members) {
      // The player is usually a party member too and is left out here, having a dot of its own
      // below.
      if (!member || (player && member->name == player->name)) continue;
      // Members not found among the characters of this screen get no dot.
      if (const auto other = screen.FindOtherCharByName(member->name))
        add(other->cx, other->cy, PartyColor, &member->name);
    }
  }
  if (player) {
    add(player->cx, player->cy,
        DataCenter::GetInstance().gameTick % BlinkPeriodTicks < BlinkOnTicks ? PlayerColor
                                                                             : PlayerBlinkColor);
  }
  return dots;
}

void MiniMap::PaintDots(Graphics& g) {
  for (const Dot& dot : CollectDots()) {
    g.SetColor(dot.color);
    // The clamp in DotCentre keeps the square inside the box: centre 82 covers 80 to 83 of a width
    // of 84.
    g.FillRect(dot.centre.x - DotHalf, dot.centre.y - DotHalf, DotSize, DotSize);
    if (dot.name) {
      GameFont::DrawString(GameFont::small, g, *dot.name, dot.centre.x, dot.centre.y - NameRise,
                           Graphics::AlignCenter, NameColor, NameBorderColor);
    }
  }
}

}  // namespace Nuvero::Game
