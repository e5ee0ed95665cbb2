// GameScreen: joining a map (command -103) and the loading state around it.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/BackgroundThread.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/MapTemplate.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "platform/Log.h"
#include "render/ImageTasks.h"
#include "ui/LoadingProgressBar.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/PositionSender.h"
#include "world/WayPoint.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

// The clan battle maps keep their score text across a join.
bool KeepsClanScore(int16_t mapId) {
  return mapId >= 41 && mapId <= 43;
}

// Players are kept this far from an edge exit.
constexpr int32_t EdgeExitLimit = 51;
// Well beyond EdgeExitLimit, so a player moved away from an exit does not stand at it on arrival.
constexpr int32_t EdgeClearance = 110;
constexpr int32_t MapNameBannerColor = -2560;

// Reads up to `count` entries while bytes are left; an entry that fails or runs
// past the end is not added, is logged and ends its list.
template <typename ReadOne>
void ReadEntries(Message& msg, const char* kind, int32_t count, ReadOne readOne) {
  // A negative count reads nothing. Errors are caught here so that one bad entry does not reach
  // the handler in OnReceiveJoinMap, which would skip the rest of the join.
  for (int32_t i = 0; i < count; ++i) {
    if (msg.Available() < 1) return;
    try {
      readOne(i);
    } catch (const std::exception& error) {
      Log::Warning(std::string("[Nuvero-Map] Lỗi đọc ") + kind + " " + std::to_string(i) + "/" +
                   std::to_string(count) + ": " + error.what());
      return;
    }
  }
}

// Called before an entry is added to its list; the throw is what makes ReadEntries stop without
// keeping a half-read entry.
void ThrowIfCut(const Message& msg) {
  if (msg.RanPastEnd()) throw std::runtime_error("the message ends inside the entry");
}

}  // namespace

// More than a query: the first call that finds the map ready also shows the pending name banner.
bool GameScreen::IsMapReady() {
  if (isWaitingForMap || loadingBar || !isMapDataLoaded) return false;
  if (pendingMapNameBanner) {
    // Cleared before the template lookup, so a failed lookup is not tried again on each call.
    pendingMapNameBanner = false;
    try {
      if (const auto templ = GetMapTemplate()) {
        ShowMapNameBanner(templ->name + u"\n" + Localization::Caption::zonePrefix +
                              TextUtils::FromUtf8(std::to_string(zoneID)),
                          MapNameBannerColor);
      }
    } catch (const std::exception&) {
      // Without a map template no banner is shown.
    }
  }
  return true;
}

// Adds a character or replaces the one with the same id, so an id occurs once. A record that
// cannot be read returns false before vChar is touched.
bool GameScreen::AddChar(Message& msg) {
  const int32_t id = msg.ReadInt();
  auto character = std::make_shared<Character>(id);
  if (!character->Read(msg)) return false;
  if (character->IsTroThu()) character->isDeTu = true;
  const auto old = std::find_if(vChar.begin(), vChar.end(),
                                [id](const auto& entry) { return entry && entry->idEntity == id; });
  if (old != vChar.end()) {
    // Carries the clan over from the replaced entry. A tag waiting in clanTagPending is applied
    // afterwards and so wins, and is used up.
    character->clanInfo = (*old)->clanInfo;
    vChar.erase(old);
  }
  if (const auto pending = clanTagPending.find(id); pending != clanTagPending.end()) {
    character->clanInfo = pending->second;
    clanTagPending.erase(pending);
  }
  vChar.push_back(character);
  // Comes after the clan info is settled, so the width is measured on the final state.
  character->UpdateNameWidth();
  return true;
}

// Reads the position, then the lists, builds the map, ends the loading state and last reads the
// optional tail. Any error still leads out of the loading state through the handler at the end.
void GameScreen::OnReceiveJoinMap(Message& msg) {
  const auto player = Character::GetInstance();
  try {
    auto& data = DataCenter::GetInstance();
    data.EnsureSupplementalDataLoaded();
    player->CleanMove();
    player->idCharPk = -1;

    const int16_t zone = msg.ReadShort();
    const int16_t map = msg.ReadShort();
    const int16_t x = msg.ReadShort();
    const int16_t y = msg.ReadShort();
    // Checked before the ids and lists change, so a message cut this early leaves the previous
    // map's entities in place.
    if (msg.RanPastEnd()) throw std::runtime_error("the message ends before the player's position");
    zoneID = zone;
    mapID = map;
    // A dead player's repeated revive requests start over on the new map.
    DeathWindow::ResetRepeatedRequests();
    player->SetXY(x, y);
    // The sender's last known position is set to the server's, so the arrival itself does not
    // count as a move.
    PositionSender::syncedX = x;
    PositionSender::syncedY = y;
    vItemMap.clear();
    vChar.clear();
    vMob.clear();
    vNpc.clear();
    vWayPoint.clear();
    vItemMapPickUp.clear();

    if (msg.Available() >= 2) {
      const int32_t count = msg.ReadShort();
      ReadEntries(msg, "ItemMap", count, [&](int32_t) {
        auto item = std::make_shared<ItemMap>();
        item->idChar = msg.ReadInt();
        item->idEntity = msg.ReadShort();
        const int16_t ix = msg.ReadShort();
        const int16_t iy = msg.ReadShort();
        item->item = std::make_shared<Item>();
        item->item->Read(msg);
        ThrowIfCut(msg);
        item->SetXY(ix, iy);
        item->targetX = ix;
        item->targetY = iy;
        vItemMap.push_back(std::move(item));
      });
    }
    if (msg.Available() >= 1) {
      // An unsigned byte here, unlike the other counts: 200 characters arrive as -56 and the cast
      // restores 200.
      const int32_t count = static_cast<uint8_t>(msg.ReadByte());
      ReadEntries(msg, "Char", count, [&](int32_t) {
        if (!AddChar(msg)) throw std::runtime_error("the character record is not whole");
      });
    }
    if (msg.Available() >= 2) {
      const int32_t count = msg.ReadShort();
      ReadEntries(msg, "Mob", count, [&](int32_t) {
        auto mob = std::make_shared<Mob>();
        mob->Read(msg);
        ThrowIfCut(msg);
        vMob.push_back(std::move(mob));
      });
    }
    if (msg.Available() >= 2) {
      const int32_t count = msg.ReadShort();
      ReadEntries(msg, "Npc", count, [&](int32_t index) {
        const int8_t status = msg.ReadByte();
        const int16_t templateId = msg.ReadShort();
        const int16_t nx = msg.ReadShort();
        const int16_t ny = msg.ReadShort();
        ThrowIfCut(msg);
        auto npc = std::make_shared<Npc>(status, templateId, nx, ny);
        // The id is the position in the list, which later NPC messages use as their index. As
        // ReadEntries stops at the first failure, the positions have no gaps.
        npc->idEntity = index;
        vNpc.push_back(std::move(npc));
      });
    }

    // Needs the new mapID, which is set above.
    vWayPoint = BuildWayPoints(mapID, 4);
    for (const auto& mob : vMob) Mob::EnsureTemplateFrames(mob->GetMobTemplate());
    for (const auto& npc : vNpc) Npc::EnsureTemplateFrames(npc->GetNpcTemplate());
    Log::Info("<color=green>[Nuvero-Map] OnReceiveJoinMap OK: map=" + std::to_string(mapID) +
              ", zone=" + std::to_string(zoneID) + ", items=" + std::to_string(vItemMap.size()) +
              ", chars=" + std::to_string(vChar.size()) + ", mobs=" + std::to_string(vMob.size()) +
              ", npcs=" + std::to_string(vNpc.size()) + ", waypoints=" + std::to_string(vWayPoint.size()) +
              ", remBytes=" + std::to_string(msg.Available()) + "</color>");

    CreateMap();
    lastTimeChangeMap = Utils::Time();
    lastRequestChangeMapTime = secondsSinceStart ? secondsSinceStart() : 0.0f;

    const int32_t width = WayPointMapWidth();
    bool leftExit = false;
    bool rightExit = false;
    for (const auto& wp : vWayPoint) {
      // Clamped first, because the edge tests below use the clamped bounds.
      wp->ClampToMapEdge(width);
      leftExit = leftExit || wp->left < EdgeExitLimit;
      rightExit = rightExit || (width > 200 && wp->right >= width - 50);
    }
    // With an exit at the left edge, a player at 60 is moved to 110. On a map 1000 wide with a
    // right exit, one at 950 is moved to 890. The width test keeps the two limits from crossing:
    // at 220 both would be 110.
    if (leftExit && player->cx < EdgeClearance) {
      player->cx = static_cast<int16_t>(EdgeClearance);
      // The synced position follows the move, or the shift would look like a step the player made.
      PositionSender::syncedX = player->cx;
      PositionSender::syncedY = player->cy;
    } else if (width > 220 && rightExit && player->cx > width - EdgeClearance) {
      player->cx = static_cast<int16_t>(width - EdgeClearance);
      PositionSender::syncedX = player->cx;
      PositionSender::syncedY = player->cy;
    }

    prevCharX = player->cx;
    try {
      // Has its own handler so that a failure here does not keep the loading screen up.
      LoadAfterNextMap();
    } catch (const std::exception& error) {
      Log::Warning(std::string("[Nuvero-Map] Bỏ qua lỗi LoadAfterNextMap: ") + error.what());
    }
    HideLoading();
    OnMapLoadComplete();
    SnapCameraToPlayer();

    // The tail fields are read in order, each only if enough bytes are left, so a shorter message
    // keeps the old values of the rest.
    if (msg.Available() >= 1) player->typePK = msg.ReadByte();
    if (msg.Available() >= 8) timeStartHoatDong = msg.ReadLong();
    if (msg.Available() >= 4) timeHoatDong = msg.ReadInt();
    if (msg.Available() >= 1) isHoatDongTime = msg.ReadBoolean();
    if (msg.Available() >= 1) isTimeHoatDong = msg.ReadBoolean();

    if (!KeepsClanScore(mapID)) tiSoGiaToc.clear();
    // 0 means no exit direction is known, and the player then faces right.
    const int8_t facing = mapExitDirection != 0 ? mapExitDirection : Character::FacingRight;
    player->dir = facing;
    player->facing = facing;
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Nuvero-Map] Lỗi xử lý OnReceiveJoinMap: ") + error.what());
    CreateMap();
    HideLoading();
    OnMapLoadComplete();
  }
}

// Needs repeated calls: the first one during loading notes the time, later ones compare against
// it, and a finished load resets it to 0, which means not timing.
void GameScreen::ForceExitLoadingIfTimedOut() {
  if (!loadingBar && !isWaitingForMap && isMapDataLoaded) {
    loadingScreenEnteredMillis = 0;
    return;
  }
  const int64_t now = Utils::Time();
  if (loadingScreenEnteredMillis == 0) {
    loadingScreenEnteredMillis = now;
    return;
  }
  if (now - loadingScreenEnteredMillis < MaxLoadingScreenWaitMillis) return;
  Log::Warning("[Nuvero-Map] Quá " + std::to_string(MaxLoadingScreenWaitMillis) +
               "ms ở màn hình Loading (mapID=" + std::to_string(mapID) +
               ") -> tự động ép thoát màn hình chờ vào GameScreen ngay lập tức!");
  if (!isMapDataLoaded) ApplyFallbackMapGeometry();
  EnsureHudInitialized();
  HideLoading();
  OnMapLoadComplete();
  if (onHideLoadingBarView) onHideLoadingBarView();
}

// Ends the loading state at once, without the fallback geometry or the HUD setup of the timed
// exit.
void GameScreen::StopLoadMap() {
  HideLoading();
  OnMapLoadComplete();
}

}  // namespace Nuvero::Game
