/*
 * Draws one frame of the game screen in a fixed order: image cache upkeep, the loading view, the
 * world under the camera offset, then the HUD in screen coordinates. The first two stages return a
 * bool, and false ends the frame there, so the world and HUD appear only once the map can be
 * shown. Flags carry work between frames, such as a cache purge requested in one Paint and done in
 * the next. Most stages guard their steps separately, so a failure costs one entity or panel and
 * not the whole frame.
 */
#include <algorithm>
#include <exception>
#include <vector>

#include "core/Guarded.h"
#include "core/StoryDialogPass.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/StartupState.h"
#include "game/FloatingText.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "screens/PreGameScreen.h"
#include "screens/SettingsTab.h"
#include "ui/LoadingProgressBar.h"
#include "world/Character.h"
#include "world/DataBlockMap.h"
#include "world/Entity.h"
#include "world/MapObject.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

namespace {

// Settings byte of the idle assist: it keeps no tree icons cached.
constexpr int32_t IdleAssistSetting = 18;
constexpr int32_t ExpBarIcon = 707;
// Measured up from the bottom edge: on a screen 320 high the status text is placed at y 246.
constexpr int32_t StatusLineRise = 74;
constexpr int32_t AnchorCentre = 3;

bool IsPreloaded(const std::vector<int16_t>& preloaded, int16_t id) {
  return std::find(preloaded.begin(), preloaded.end(), id) != preloaded.end();
}

// The image is copied out first, because erasing ends both the iterator and the map's own
// reference. Erasing before disposal means the cache never hands out a disposed image.
void RemoveAndDispose(IconManager::ImageMap& icons, IconManager::ImageMap::iterator it) {
  const auto image = it->second;
  icons.erase(it);
  ResourceUtils::DisposeQuietly(image);
}

// Every icon that is not preloaded.
void PurgeUnpreloaded(IconManager::ImageMap& icons, const std::vector<int16_t>& preloaded) {
  for (auto it = icons.begin(); it != icons.end();) {
    // RemoveAndDispose invalidates `it`, so the successor has to be taken beforehand.
    auto next = std::next(it);
    if (!IsPreloaded(preloaded, it->first)) RemoveAndDispose(icons, it);
    it = next;
  }
}

// Icons that are not preloaded, in key order, until fewer than `below` remain.
void TrimUnpreloaded(IconManager::ImageMap& icons, const std::vector<int16_t>& preloaded, size_t below) {
  // The size is tested again after each removal. Preloaded icons count toward it but are never
  // removed: with 5 icons and a limit of 3, three are dropped if none is preloaded, but only one
  // if four are.
  for (auto it = icons.begin(); it != icons.end() && icons.size() >= below;) {
    auto next = std::next(it);
    if (!IsPreloaded(preloaded, it->first)) RemoveAndDispose(icons, it);
    it = next;
  }
}

void ReleaseSourceBytes(const std::shared_ptr<GameImage>& image) {
  if (image) image->ReleaseSourceBytes();
}

// One step of the paint: a failure is logged and the frame goes on.
template <typename Step>
void PaintStep(const char* where, Step&& step) {
  Guarded(std::string_view(where), std::forward<Step>(step), Engine::Platform::LogLevel::Error);
}

}  // namespace

void GameScreen::Paint(Graphics& g) {
  if (!PaintImageHousekeeping()) return;
  if (!PaintLoadingScreen(g)) return;
  PaintWorld(g);
  PaintLegacyHud(g);
}

// Only the logout countdown can end the frame here; a failure in the guarded upkeep is logged and
// the result is still true.
bool GameScreen::PaintImageHousekeeping() {
  if (!PreGameScreen::TickLogoutCountdown()) return false;
  PaintStep("GameScreen.Paint images", [this] {
    while (!pendingDisposeImages.empty()) {
      const auto image = std::move(pendingDisposeImages.back());
      // The image leaves the queue before its bytes are released, so one that fails is not tried
      // again and cannot block the queue on later frames.
      pendingDisposeImages.pop_back();
      ReleaseSourceBytes(image);
    }
    if (SettingsTab::pendingImageCachePurge) {
      // Cleared before the work, so a purge that fails is not repeated on each frame. Unlike the
      // trims below, this purge ignores the cache sizes.
      SettingsTab::pendingImageCachePurge = false;
      PurgeUnpreloaded(IconManager::clientIcons, IconManager::preloadedClientIconIds);
      PurgeUnpreloaded(IconManager::charIcons, IconManager::preloadedCharIconIds);
      IconManager::DisposeTreeIcons();
    } else {
      ResourceUtils::DisposeImages(MainScreen::imagesToDispose);
      if (GameSettings::GetInstance().ReadBoolean(IdleAssistSetting)) {
        if (!IconManager::treeIcons.empty()) IconManager::DisposeTreeIcons();
      } else {
        // One count starts the trim and another ends it: nothing happens below
        // ClientIconTrimCount, and once started the trim runs toward TrimmedIconCount.
        if (IconManager::clientIcons.size() >= ClientIconTrimCount)
          TrimUnpreloaded(IconManager::clientIcons, IconManager::preloadedClientIconIds, TrimmedIconCount);
        if (IconManager::charIcons.size() >= CharIconTrimCount)
          TrimUnpreloaded(IconManager::charIcons, IconManager::preloadedCharIconIds, TrimmedIconCount);
      }
    }
    if (!initialImagePurgeDone) {
      // The flag was already tested above in this frame, so the purge requested here runs in the
      // next Paint.
      SettingsTab::pendingImageCachePurge = true;
      initialImagePurgeDone = true;
      ReleaseSourceBytes(StartupState::GetInstance().loginBackground);
      ReleaseSourceBytes(StartupState::GetInstance().loadingBarFill);
    }
    if (!oldTreeIcons.empty()) ResourceUtils::DisposeImages(oldTreeIcons);
    if (purgeMapImagesPending) PurgeMapImages();
  });
  return true;
}

void GameScreen::PurgeMapImages() {
  for (const int16_t id : DataCenter::GetInstance().mobNpcImageIds) {
    const auto it = IconManager::charIcons.find(id);
    if (it != IconManager::charIcons.end()) RemoveAndDispose(IconManager::charIcons, it);
  }
  // Tree icons stay cached and only give up their source bytes, except those of objects with an
  // effect, which the loop below removes entirely.
  for (const auto& [id, image] : IconManager::treeIcons) ReleaseSourceBytes(image);
  for (const auto& object : mapObjects) {
    if (!object) continue;
    const auto templ = MapObjectTemplate(object->templateId);
    if (!templ || templ->idEff < 1) continue;
    const auto it = IconManager::treeIcons.find(object->templateId);
    // Several objects may share a template; the first one removes the icon and the others find
    // nothing.
    if (it != IconManager::treeIcons.end()) RemoveAndDispose(IconManager::treeIcons, it);
  }
  // Cleared last, so a failure above leaves it set and the purge is tried again on the next frame.
  purgeMapImagesPending = false;
}

bool GameScreen::PaintLoadingScreen(Graphics& g) {
  TranslateTo(g, 0, 0);
  ForceExitLoadingIfTimedOut();
  if (loadingBar) {
    // The bar's own completion may drop the screen's reference while it paints.
    const auto bar = loadingBar;
    // The hook returns true when it has painted the bar itself; without a hook, or on false, the
    // bar paints itself.
    if (!paintHooks.renderLoadingBar || !paintHooks.renderLoadingBar(*bar, g)) bar->Paint(g);
    const int64_t now = Utils::Time();
    if (now - loadingKeepAliveTime >= MapReloadIntervalMillis) {
      // The time is stored before the request, so a request that fails also waits a full interval
      // before the next one.
      loadingKeepAliveTime = now;
      PaintStep("GameScreen.Paint map reload", [] { GameService::RequestMapReload(); });
    }
    return false;
  }
  if (onHideLoadingBarView) onHideLoadingBarView();
  // A map that is ready passes even while isWaitingForMap is still set. One that is not ready
  // passes only when nothing is awaited and its data is loaded.
  if (!IsMapReady() && (isWaitingForMap || !isMapDataLoaded)) {
    mapShownHandled = false;
    if (loadingScreenImage) {
      const auto& data = DataCenter::GetInstance();
      g.DrawRegionScaled(loadingScreenImage, 0, 0, loadingScreenImage->width, loadingScreenImage->height, 0,
                         data.widthScreen / 2, data.heightScreen / 2, Graphics::GetDisplayWidth(),
                         Graphics::GetDisplayHeight(), AnchorCentre);
    }
    return false;
  }
  // Runs once each time the map comes into view, so that the image is at hand for the next wait;
  // the branch above arms it again.
  if (!mapShownHandled) {
    mapShownHandled = true;
    PreloadLoadingScreenImage();
  }
  return true;
}

void GameScreen::PaintWorld(Graphics& g) {
  const auto& data = DataCenter::GetInstance();
  // The negative offset turns map positions into screen positions: with cameraX at 400, an entity
  // at x 500 appears at 100.
  TranslateTo(g, -data.cameraX, -data.cameraY);
  // Painting switches no screen: every entity's question has the pass's answer.
  const StoryDialogPass storyPass;
  const bool storyShowing = Utils::IsStoryDialogShowing();
  // Painting edits no polygon or line of the map: the shadows' ground searches check
  // them once for the whole pass.
  const XYBlockMap::SteadyGeometryScope steadyGeometry;
  // Bodies first, then every name and bar above all of them. One entity that
  // fails is skipped for that pass.
  for (const auto& entity : drawList) {
    if (!entity) continue;
    try {
      // A story dialog suppresses the bodies of sprite effects only; the second loop still calls
      // their PaintInfo.
      if (entity->IsSpriteEffect()) {
        if (!storyShowing) entity->PaintEntity(g);
      } else if (entity->isBodyHidden) {
        entity->PaintInfo(g);
      } else {
        entity->PaintEntity(g);
      }
    } catch (const std::exception&) {
    }
  }
  for (const auto& entity : drawList) {
    if (!entity) continue;
    try {
      entity->PaintInfo(g);
    } catch (const std::exception&) {
    }
  }
  FloatingText::PaintAll(g);
}

void GameScreen::PaintLegacyHud(Graphics& g) {
  auto& data = DataCenter::GetInstance();
  const bool onTop = IsHudOnTop();
  const bool hudImagesPending = paintHooks.hasPendingHudImages && paintHooks.hasPendingHudImages();
  // A missing hook counts as no pending images. Setting hudBackgroundReady here lets the
  // background be painted in this same frame.
  if (!isHudHidden && !data.isHudCached && onTop && !hudImagesPending) {
    data.isHudCached = true;
    hudBackgroundReady = true;
  }
  // The hook is asked even when the HUD is covered. If it returns true it replaces everything
  // below, the auto-play lines included.
  if ((paintHooks.renderHud && paintHooks.renderHud(*this, g)) || !onTop) return;
  const int32_t savedX = g.translateX;
  const int32_t savedY = g.translateY;
  TranslateTo(g, 0, 0);
  PaintStep("GameScreen.Paint HUD", [&] {
    if (!isHudHidden) {
      if (hudBackgroundReady) PaintHudBackground(g);
      PaintStatusLine(g);
    }
    // The bar is drawn even while the HUD is hidden; its text is not.
    PaintExpBar(g);
    if (!isHudHidden) PaintExpText(g);
    UpdateHudButtonVisibility();
  });
  // Restored outside the guarded step, so the offset comes back even if that step failed halfway.
  g.translateX = savedX;
  g.translateY = savedY;
  if (!isHudHidden) {
    // The order of the list is the paint order, so later panels cover earlier ones. Each has its
    // own guard, and a missing panel is skipped.
    for (const auto* panel : {&joystickChatPanel, &pkFlagPanel, &questPartyPanel, &skillButtonPanel,
                              &effectIconPanel, &miniMapPanel, &featureIconPanel}) {
      if (*panel) PaintStep("HudPanel.Paint", [&] { (*panel)->Paint(g); });
    }
  }
  if (paintHooks.paintAutoPlayLines) paintHooks.paintAutoPlayLines(g);
}

std::optional<GameScreen::StatusShine> GameScreen::CurrentStatusShine() const {
  const auto player = Character::GetInstance();
  if (!player) return std::nullopt;
  StatusShine shine;
  const auto settings = SettingsTab::GetInstance();
  // The order of the tests is the priority, and only one text is shown: a download hides the
  // auto-attack text even while training goes on.
  if (SizedEntity::isDownloadingFullImages) {
    shine = {&Localization::Caption::loadingHdImages, static_cast<int32_t>(0xFFFFF600u), 2};
  } else if (isEscortingMob) {
    shine = {&Localization::Caption::autoFollow, static_cast<int32_t>(0xFFFF80C0u), 4};
  } else if (player->IsAutoNavigating()) {
    shine = {&Localization::Caption::autoFindPath, static_cast<int32_t>(0xFFFFF600u), 4};
  } else if (settings && settings->IsAutoTraining()) {
    shine = {&Localization::Caption::autoAttack, static_cast<int32_t>(0xFF00FF80u), 4};
  } else {
    return std::nullopt;
  }
  return shine;
}

void GameScreen::PaintStatusShine(Graphics& g, const StatusShine& shine) {
  const auto& data = DataCenter::GetInstance();
  GameFont::DrawShineString(GameFont::regular, g, *shine.text, data.widthScreen / 2,
                            data.heightScreen - StatusLineRise, Graphics::AlignCenter, shine.color,
                            shine.frameDelay, 1);
}

void GameScreen::PaintStatusLine(Graphics& g) {
  if (const auto shine = CurrentStatusShine()) PaintStatusShine(g, *shine);
}

// exp is the total, and exps holds the amount needed for each level. With exp 250 and exps 100,
// 200, 300, the first level takes 100, and 150 of 200 gives 75.
int32_t GameScreen::ExperiencePercent(int64_t exp, const std::vector<int64_t>& exps) {
  size_t i = 0;
  while (i < exps.size() && exp >= exps[i]) {
    exp -= exps[i];
    ++i;
  }
  // A total beyond the table shows 0, not 100. The second test also keeps the division below from
  // dividing by zero.
  if (i >= exps.size() || exps[i] < 1) return 0;
  return static_cast<int32_t>(exp * 100 / exps[i]);
}

// Each segment stands for 10 percent. With 25 percent and segments 30 wide, the first two are
// filled with 30 and the third with 30 * 5 / 10 = 15; the rest stay 0.
std::array<int32_t, GameScreen::ExpSegmentCount> GameScreen::ExpSegmentFills(int32_t percent,
                                                                             int32_t barWidth) {
  std::array<int32_t, ExpSegmentCount> fills{};
  const int32_t segment = barWidth / ExpSegmentCount;
  int32_t p = percent;
  for (int32_t j = 0; j < ExpSegmentCount && p >= 1; ++j) {
    // The last segment takes the pixels lost in the integer division, so the segments add up to
    // barWidth exactly.
    const int32_t width = j == ExpSegmentCount - 1 ? barWidth - (ExpSegmentCount - 1) * segment : segment;
    p -= 10;
    // p is already reduced by 10 here, so p + 10 restores what was left for this segment.
    fills[static_cast<size_t>(j)] = p >= 0 ? width : width * (p + 10) / 10;
  }
  return fills;
}

void GameScreen::PaintExpBar(Graphics& g) {
  const auto player = Character::GetInstance();
  const int32_t percent = ExperiencePercent(player->exp, DataCenter::GetInstance().exps);
  const auto fills = ExpSegmentFills(percent, width);
  const int32_t segment = width / ExpSegmentCount;
  for (int32_t j = 0; j < ExpSegmentCount; ++j) {
    const int32_t fill = fills[static_cast<size_t>(j)];
    // Segments fill from the left, so the first empty one ends the bar.
    if (fill <= 0) break;
    // The start moved by 1 and the width cut by 2 leave a pixel free on either side: a full
    // segment of 30 starting at x 30 covers 31 to 58.
    ResourceUtils::DrawClientIconStretched(g, ExpBarIcon, 0, j * segment + 1, height - 3, fill - 2, 2);
  }
}

}  // namespace Nuvero::Game
