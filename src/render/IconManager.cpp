/*
 * Finds, fetches and draws the icons of three families (client, char and tree), each with its own
 * map from a 16-bit id to an image. A draw looks in its family's map first; on a miss RequestIcon
 * tries the store, then local files, then queues a request, and nothing is painted until a usable
 * image is in the map. The request records are shared under pendingLock and decide when a missing
 * icon may be asked for again. The image maps have no lock here, so the reset routines post their
 * changes to them through MainThread.
 */
#include "render/IconManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "core/BuildFlags.h"
#include "core/MainThread.h"
#include "core/OnceLog.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/IconImageInfo.h"
#include "render/FallbackDraws.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"

namespace Nuvero::Game {

using Engine::Platform::MainThread;

namespace {

// The families' names, made once: every paint of an icon passes one.
const std::string ClientType{"client"};
const std::string CharType{"char"};
const std::string TreeType{"tree"};

// The ids of the list with its runs written as inclusive ranges.
std::vector<int16_t> Expand(std::initializer_list<std::pair<int16_t, int16_t>> runs) {
  std::vector<int16_t> ids;
  for (auto [first, last] : runs) {
    // The counter is wider than the ids, so a run ending at 32767 would still stop instead of
    // wrapping round. {55, 57} gives 55, 56 and 57.
    for (int32_t id = first; id <= last; ++id) ids.push_back(static_cast<int16_t>(id));
  }
  return ids;
}

// Returns a copy of the shared pointer, which keeps the image alive even if its map entry is
// replaced while the caller still uses it.
template <typename Map>
typename Map::mapped_type Find(const Map* map, int16_t id) {
  if (map == nullptr) return nullptr;
  auto it = map->find(id);
  return it == map->end() ? nullptr : it->second;
}

// The entry itself, not a copy (null when there is none): for the draws, which
// only read it.
template <typename Map>
typename Map::mapped_type::element_type* Peek(const Map* map, int16_t id) {
  if (map == nullptr) return nullptr;
  auto it = map->find(id);
  // The raw pointer owns nothing: it holds only as long as the map's entry does, so it must not be
  // kept beyond the draw.
  return it == map->end() ? nullptr : it->second.get();
}

// The families are passed as the constants above: the address answers first.
bool IsFamily(const std::string& iconType, const std::string& family) {
  // A string with the same text at another address still matches, through the second comparison.
  return &iconType == &family || iconType == family;
}

// Gives the same text as IconCacheKey for the client family, so an icon stored by the preload is
// found by RequestIcon too. Change both together.
std::string ClientIconKey(int32_t iconId) {
  return "client_icon_" + std::to_string(iconId);
}

// A second key for client icons, read by the preload routines only when ClientIconKey has nothing.
std::string CustomClientIconKey(int32_t iconId) {
  return "custom_client_icon_" + std::to_string(iconId);
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char may hold.
std::string AsciiLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Pixels per logical unit. Callers divide by it, so it must not be zero.
int32_t Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

// The whole image at its own pixel size, whatever the image scale.
void DrawAtImageSize(Graphics& g, const std::shared_ptr<GameImage>& img, int32_t rotation, int32_t x,
                     int32_t y, int32_t anchor) {
  // The flag belongs to the context, not to this draw, so the caller's value is put back
  // afterwards.
  const bool saved = g.ignoreImageScale;
  g.ignoreImageScale = true;
  g.DrawRegion(img, 0, 0, img->width, img->height, rotation, x, y, anchor);
  g.ignoreImageScale = saved;
}

// A character image at the size its index gives (its own size without an entry); with a crop,
// only its bottom cropWidth x cropHeight units. A negative turn mirrors it when the context turns
// about centres. Inlined into its callers: every character picture of a frame comes here.
// The data is passed in: the character draws read it from one look-up of the instance.
[[gnu::always_inline]] inline void DrawCharImage(Graphics& canvas, const std::shared_ptr<GameImage>& img,
                                                 int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                                 int32_t cropWidth, int32_t cropHeight, int32_t anchor,
                                                 const IconManager::InfoMap* iconInfos,
                                                 const DataCenter& data) {
  const auto id = static_cast<int16_t>(iconId);
  const int32_t z = data.zoomLevel();
  const IconImageInfo* info = Peek(iconInfos, id);
  // The index passed in wins; the general size table is asked only when the index has no entry.
  if (info == nullptr) info = Peek(&data.charImageSizes, id);
  int32_t w2 = img->width / z;
  int32_t h2 = img->height / z;
  int32_t dw = img->width;
  int32_t dh = img->height;
  // At zoom 4 a 120x160 image without an entry counts as 30x40 units and is drawn at 120x160
  // pixels; with an entry of 25x40 it is squeezed to 100x160.
  if (info) {
    w2 = info->width;
    h2 = info->height;
    dw = z * w2;
    dh = z * h2;
  }
  int32_t sy = 0;
  int32_t sh = img->height;
  // Crop sizes of zero mean no crop, and a crop larger than the picture is ignored, so the whole
  // image is drawn. The test on h2 also keeps the division below from dividing by zero.
  if (h2 >= 1 && (cropWidth >= 1 || cropHeight >= 1) && cropWidth <= w2 && cropHeight <= h2) {
    sy = h2 - cropHeight;
    sh = cropHeight * img->height / h2;
    dw = cropWidth * z;
    dh = cropHeight * z;
  }
  if (canvas.rotateAroundCenter && rotation < 0) {
    canvas.DrawRegionMirrored(img, 0, sy, img->width, sh, rotation, x, y, dw, dh, anchor);
  } else {
    canvas.DrawRegionScaled(img, 0, sy, img->width, sh, rotation, x, y, dw, dh, anchor);
  }
}

}  // namespace

// clang-format off
const std::vector<int16_t> IconManager::PreloadedClientIconIds = Expand({
    {1, 1}, {2, 2}, {5, 5}, {14, 14}, {16, 16}, {17, 17}, {19, 19}, {20, 20}, {29, 29}, {34, 34},
    {36, 36}, {38, 38}, {49, 49}, {55, 57}, {59, 59}, {67, 73}, {75, 78}, {81, 81}, {82, 82},
    {84, 84}, {87, 90}, {94, 94}, {98, 98}, {99, 99}, {305, 305}, {375, 375}, {376, 376},
    {553, 553}, {554, 554}, {642, 646}, {504, 506}, {647, 647}, {648, 648}, {660, 660},
    {687, 687}, {705, 705}, {706, 706}, {751, 751}, {752, 752}, {1023, 1026}, {1171, 1173},
    {1180, 1180}, {1181, 1181}, {460, 460}, {329, 359}, {620, 628}, {924, 932}, {979, 984},
    {461, 503}});
// clang-format on

std::shared_ptr<GameImage> IconManager::emptyImage = CacheStore::CreateImage(1, 1);

IconManager::ImageMap IconManager::clientBitmaps;
IconManager::ImageMap IconManager::treeBitmaps;
IconManager::ImageMap IconManager::charBitmaps;
// The three maps that the draws read and RequestIcon fills. Queued requests keep a pointer to one
// of them, so the maps must live as long as the program does.
IconManager::ImageMap IconManager::clientIcons;
IconManager::ImageMap IconManager::treeIcons;
IconManager::ImageMap IconManager::charIcons;
// The ids of the last published preload, including those that came without a usable image.
std::vector<int16_t> IconManager::preloadedClientIconIds;
std::vector<int16_t> IconManager::preloadedCharIconIds;
// Direction and position of the pulse of icon 713, shared by every place that draws it.
bool IconManager::pulseDecreasing = false;
int32_t IconManager::pulseOffset = 0;
// Guards the three request records below. It is not recursive, so a method that holds it must not
// call one that takes it.
std::mutex IconManager::pendingLock;
// Keys that have been claimed for a request and not yet reported through OnRequestFinished.
std::set<std::string> IconManager::pendingRequestKeys;
std::map<std::string, int64_t> IconManager::requestedAtByCacheKey;
// An entry is made by the first failure, so its mere presence means that the key has failed at
// least once.
std::map<std::string, int32_t> IconManager::failedFetchesByCacheKey;

// Tree keys have a shorter form: "tree" with 7 gives "tree_7", while "char" with 12 gives
// "char_icon_12". Stored icons are found by this text, so changing it orphans them.
std::string IconManager::IconCacheKey(const std::string& iconType, int32_t iconId) {
  const bool tree = AsciiLower(iconType).find("tree") != std::string::npos;
  return iconType + (tree ? "_" : "_icon_") + std::to_string(iconId);
}

// Upper-cases the first letter of the family: "client" with 5 gives "iconClient/5.png". The same
// path serves to list the local candidates and to name the remote image.
std::string IconManager::IconRemotePath(const std::string& iconType, int32_t iconId) {
  std::string family = iconType;
  if (!family.empty()) family[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(family[0])));
  return "icon" + family + "/" + std::to_string(iconId) + ".png";
}

// A 1x1 image counts as a placeholder. One side of 2 or more is enough, so a 1x8 strip is usable.
bool IconManager::IsUsableIcon(const std::shared_ptr<GameImage>& img) {
  return img && img != emptyImage && (img->width >= 2 || img->height >= 2);
}

// Ids that are painted by Graphics::DrawColorIcon and have no image to fetch. The range runs from
// -1999 to -2, both included; -1 and -2000 are outside it. Draws must test this first, since
// RequestIcon refuses negative ids.
bool IconManager::IsColorIcon(int32_t iconId) {
  return iconId == 3 || iconId == 4 || iconId == 24 || iconId == 80 || (iconId >= -1999 && iconId <= -2);
}

// Returns a reference into the map, or to emptyImage, so it must not be held across anything that
// removes or replaces the entry.
const std::shared_ptr<GameImage>& IconManager::GetClientIcon(int32_t iconId) {
  const auto id = static_cast<int16_t>(iconId);
  const ImageMap& icons = clientIcons;
  if (auto it = icons.find(id); it != icons.end() && IsUsableIcon(it->second)) return it->second;
  RequestIcon(iconId, ClientType, &clientIcons);
  // Looked up again because RequestIcon may have filled the entry at once, from the store or a
  // local file.
  const auto it = icons.find(id);
  // Both arms name stored pointers, so the returned reference does not point at a temporary that
  // dies on return.
  const std::shared_ptr<GameImage>& img = it != icons.end() && it->second ? it->second : emptyImage;
  if (!IsUsableIcon(img)) NoteIfFoundNowhere(IconCacheKey(ClientType, iconId));
  return img;
}

// The counterpart of GetClientIcon for characters, but it returns a copy, which stays valid when
// the map changes. A missing entry gives emptyImage instead of null.
std::shared_ptr<GameImage> IconManager::ReqestIconChar(int32_t iconId) {
  const auto id = static_cast<int16_t>(iconId);
  auto img = Find(&charIcons, id);
  if (IsUsableIcon(img)) return img;
  RequestIcon(iconId, CharType, &charIcons);
  img = Find(&charIcons, id);
  if (!IsUsableIcon(img)) NoteIfFoundNowhere(IconCacheKey(CharType, iconId));
  return img ? img : emptyImage;
}

// Goes to the store on each call and neither reads nor fills clientIcons.
std::shared_ptr<GameImage> IconManager::LoadClientIconUncached(int32_t iconId) {
  return CacheStore::CreateImage(ClientIconKey(iconId));
}

// Converts pixels to logical units, rounding down: 50 pixels at zoom 4 give 12. A null image has
// width 0.
int32_t IconManager::GetImageWidth(const std::shared_ptr<GameImage>& img) {
  return img ? img->width / Zoom() : 0;
}

int32_t IconManager::GetImageHeight(const std::shared_ptr<GameImage>& img) {
  return img ? img->height / Zoom() : 0;
}

std::vector<std::shared_ptr<GameImage>> IconManager::GetTreeImages() {
  std::vector<std::shared_ptr<GameImage>> images;
  for (const auto& [id, img] : treeIcons) {
    if (img) images.push_back(img);
  }
  return images;
}

bool IconManager::IsRequestHeld(const std::string& cacheKey, int64_t now) {
  std::lock_guard lock(pendingLock);
  return IsRequestHeldLocked(cacheKey, now);
}

// The caller must already hold pendingLock; IsRequestHeld is the form for callers that do not.
bool IconManager::IsRequestHeldLocked(const std::string& cacheKey, int64_t now) {
  // A pending key is held however long ago it was requested; the cool-down matters only after it
  // has finished.
  if (pendingRequestKeys.count(cacheKey) != 0) return true;
  auto it = requestedAtByCacheKey.find(cacheKey);
  if (it == requestedAtByCacheKey.end()) return false;
  int64_t cooldown = IconRetryCooldownMs;
  // One failure leaves the cool-down as it is, two double it, three make it four times as long, up
  // to the cap. An entry counts at least 1, so the shift is not negative.
  if (auto failed = failedFetchesByCacheKey.find(cacheKey); failed != failedFetchesByCacheKey.end())
    cooldown <<= std::min(failed->second - 1, MaxCooldownDoublings);
  return now - it->second < cooldown;
}

// Null stands for empty bytes and for an image too small to use, so the caller can simply go on to
// its next candidate.
std::shared_ptr<GameImage> IconManager::DecodeUsable(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  auto img = CacheStore::CreateImage(Utils::DescrambleResource(bytes));
  return IsUsableIcon(img) ? img : nullptr;
}

// Works from the cheapest source to the dearest. The first two fill the map before returning; the
// last only queues a request, so the caller must look in the map again and be ready to find
// nothing.
void IconManager::RequestIcon(int32_t iconId, const std::string& iconType, ImageMap* imageCache) {
  if (iconId < 0 || iconType.empty() || imageCache == nullptr) return;
  const auto id = static_cast<int16_t>(iconId);
  const std::string key = IconCacheKey(iconType, iconId);
  // An icon that no source had is not looked for again until its cool-down has
  // passed, so that drawing it every frame touches no file.
  if (IsRequestHeld(key, Utils::Time())) return;

  auto cached = CacheStore::CreateImage(key);
  if (IsUsableIcon(cached)) {
    (*imageCache)[id] = cached;
    // A hit leaves no request time behind, so the key is not held back by a cool-down later.
    return;
  }
  const std::string remote = IconRemotePath(iconType, iconId);
  for (const auto& candidate : ResourceUtils::LocalImageCandidates(remote)) {
    try {
      auto bytes = ResourceUtils::ReadLocalFile(candidate);
      if (!bytes) continue;
      auto img = DecodeUsable(*bytes);
      // A file that does not decode is passed over before the write below, so it never lands in
      // the store.
      if (!img) continue;
      (*imageCache)[id] = img;
      // The bytes are stored as they were read, under the key that the next call tries first.
      CacheStore::Write(key, *bytes);
      return;
    } catch (const std::exception&) {
      // The next candidate is tried.
    }
  }

  {
    // The lock was not held while files were read, so another caller may have claimed the key
    // since the first check. Testing and claiming under one lock lets only one of them queue the
    // request.
    std::lock_guard lock(pendingLock);
    const int64_t now = Utils::Time();
    if (IsRequestHeldLocked(key, now)) return;
    // Time and claim are recorded before the request is queued, so that a quick finish finds the
    // claim and can erase it.
    requestedAtByCacheKey[key] = now;
    pendingRequestKeys.insert(key);
  }
  auto request = std::make_shared<ResourceRequest>();
  request->targetCache = imageCache;
  request->id = id;
  request->remotePath = remote;
  request->cacheKey = key;
  // The lock is released by now, so OnRequestFinished and OnRequestFailed can take it even if they
  // are called from here.
  SizedEntity::RequestImage(std::move(request));
}

// Only the claim is dropped. The request time stays, so a key without an image still waits out its
// cool-down before it is asked for again.
void IconManager::OnRequestFinished(const std::string& cacheKey) {
  std::lock_guard lock(pendingLock);
  pendingRequestKeys.erase(cacheKey);
}

// Only counts the failure; the key stays pending until OnRequestFinished is called as well.
void IconManager::OnRequestFailed(const std::string& cacheKey) {
  std::lock_guard lock(pendingLock);
  int32_t& failed = failedFetchesByCacheKey[cacheKey];
  // The count stops at MaxCooldownDoublings + 1, which already gives the longest cool-down, so it
  // cannot grow without end.
  if (failed <= MaxCooldownDoublings) ++failed;
}

// Tests and claims in one step: of several callers with the same key only the first gets true. It
// looks at no cool-down and records no request time, and the claim must be released by
// OnRequestFinished.
bool IconManager::TryBeginRequest(const std::string& cacheKey) {
  std::lock_guard lock(pendingLock);
  return pendingRequestKeys.insert(cacheKey).second;
}

bool IconManager::IsRequestPending(const std::string& cacheKey) {
  std::lock_guard lock(pendingLock);
  return pendingRequestKeys.count(cacheKey) != 0;
}

// Unlike the getters above, it answers null and not emptyImage when there is nothing to draw. The
// returned copy keeps the image alive for the whole draw.
std::shared_ptr<GameImage> IconManager::UsableImageFor(int32_t iconId, const std::string& iconType,
                                                       ImageMap& imageCache) {
  const auto id = static_cast<int16_t>(iconId);
  auto img = Find(&imageCache, id);
  if (IsUsableIcon(img)) return img;
  RequestIcon(iconId, iconType, &imageCache);
  img = Find(&imageCache, id);
  if (IsUsableIcon(img)) return img;
  NoteIfFoundNowhere(IconCacheKey(iconType, iconId));
  return nullptr;
}

void IconManager::NoteIfFoundNowhere(const std::string& cacheKey) {
  bool failed = false;
  {
    // Held only for the look-up, so FallbackDraws::Note runs without it. A key whose first request
    // is still under way has no failure yet and is not noted.
    std::lock_guard lock(pendingLock);
    failed = failedFetchesByCacheKey.count(cacheKey) != 0;
  }
  if (failed) FallbackDraws::Note(cacheKey);
}

// The common path of most draws: the callback runs at most once, before this returns, and only
// with a context and a usable image. The size returned is that of the image in pixels, not the
// size drawn. Exceptions end here, so a bad icon does not stop the frame.
template <typename Draw>
IconManager::Size IconManager::ResolveAndDraw(Graphics* g, int32_t iconId, const std::string& iconType,
                                              ImageMap& imageCache, Draw&& draw) {
  const auto drawn = [&](const std::shared_ptr<GameImage>& img) -> Size {
    // A null context paints nothing, but the look-up has still been made, so such a call can serve
    // to fetch an icon early.
    if (g == nullptr) return {0, 0};
    const Size size{static_cast<int16_t>(img->width), static_cast<int16_t>(img->height)};
    draw(*g, img);
    return size;
  };
  try {
    // The usual draw finds its image in the map: drawn from there, without a copy.
    if (auto it = std::as_const(imageCache).find(static_cast<int16_t>(iconId));
        it != imageCache.end() && IsUsableIcon(it->second)) [[likely]] {
      // This passes a reference into the map, so the callback must not change that map.
      return drawn(it->second);
    }
    const std::shared_ptr<GameImage> fetched = UsableImageFor(iconId, iconType, imageCache);
    return fetched ? drawn(fetched) : Size{0, 0};
  } catch (const std::exception& error) {
    OnceLog::Println(error, "Icon not drawn");
    return {0, 0};
  }
}

IconManager::Size IconManager::DrawClientIcon(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                              int32_t y, int32_t anchor) {
  if (iconId == 713) {
    // The pulse moves on calls made while the tick is a multiple of 7, whether or not there is a
    // context.
    if (DataCenter::GetInstance().gameTick % 7 == 0) {
      // Runs from 0 to 40 in ten steps of 4 and back again. At 20 the icon is drawn with alpha 90
      // at 80 percent, at 40 with alpha 80 at 60 percent.
      pulseOffset += pulseDecreasing ? -4 : 4;
      if (pulseOffset >= 40) pulseDecreasing = true;
      if (pulseOffset <= 0) pulseDecreasing = false;
    }
    if (g != nullptr) {
      g->SetAlpha(100 - pulseOffset / 2);
      ResourceUtils::DrawClientIconScaled(*g, 713, rotation, x + 4, y + 4, 100 - pulseOffset, 3);
      // Alpha is set to 100, not to what it was before the call.
      g->SetAlpha(100);
    }
    // The pulsing icon reports no size even when it has been painted, so callers cannot lay out by
    // it.
    return {0, 0};
  }
  if (IsColorIcon(iconId)) {
    // The side is in pixels, 80 at zoom 4, while the size returned is in units.
    const int32_t side = 20 * Zoom();
    if (g != nullptr) Graphics::DrawColorIcon(*g, iconId, rotation, x, y, side, side);
    return {20, 20};
  }
  return DrawIcon(g, iconId, rotation, x, y, 0, 0, anchor, ClientType, clientIcons, 0, &clientBitmaps,
                  &DataCenter::GetInstance().clientImageIndex);
}

// The character family is known here: its draws go straight to the character image, without
// DrawIcon's choice of family.
IconManager::Size IconManager::DrawCharIcon(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                            int32_t y, int32_t anchor) {
  return ResolveAndDraw(
      g, iconId, CharType, charIcons, [&](Graphics& canvas, const std::shared_ptr<GameImage>& img) {
        const DataCenter& data = DataCenter::GetInstance();
        DrawCharImage(canvas, img, iconId, rotation, x, y, 0, 0, anchor, &data.charImageIndex, data);
      });
}

IconManager::Size IconManager::DrawCharIconPartial(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                                   int32_t y, int32_t, int32_t visibleHeight, int32_t) {
  // The crop is 51 units wide and visibleHeight high, and the anchor is fixed. A picture narrower
  // than 51 units, or lower than visibleHeight, fails the crop test in DrawCharImage and is drawn
  // whole.
  return ResolveAndDraw(
      g, iconId, CharType, charIcons, [&](Graphics& canvas, const std::shared_ptr<GameImage>& img) {
        const DataCenter& data = DataCenter::GetInstance();
        DrawCharImage(canvas, img, iconId, rotation, x, y, 51, visibleHeight, 33, &data.charImageIndex, data);
      });
}

IconManager::Size IconManager::DrawCharIconMirrored(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                                    int32_t y, int32_t) {
  // The caller's anchor is ignored; 3 is always used.
  return DrawIconMirrored(g, iconId, rotation, x, y, 3, CharType, charIcons, 1, &charBitmaps,
                          &DataCenter::GetInstance().charImageIndex);
}

IconManager::Size IconManager::DrawCharIconScaled(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                                  int32_t y, int32_t anchor, float scale) {
  try {
    const auto id = static_cast<int16_t>(iconId);
    auto img = Find(&charIcons, id);
    // The request comes before the test for a null context, so a call without one still starts the
    // fetch.
    if (!IsUsableIcon(img)) {
      RequestIcon(iconId, CharType, &charIcons);
      img = Find(&charIcons, id);
    }
    if (g == nullptr || !img || (img->width <= 1 && img->height <= 1)) return {0, 0};
    auto& data = DataCenter::GetInstance();
    auto info = Find(&data.charImageIndex, id);
    if (!info) info = Find(&data.charImageSizes, id);
    const int32_t z = data.zoomLevel();
    const float w = info ? static_cast<float>(z * info->width) : static_cast<float>(img->width);
    const float h = info ? static_cast<float>(z * info->height) : static_cast<float>(img->height);
    // The scale applies to the recorded size at the zoom: a 25x40 record at zoom 4 is 100x160
    // pixels, and scale 0.5 gives 50x80. Unlike the draws through ResolveAndDraw, this one returns
    // the size drawn.
    const auto dw = static_cast<int32_t>(w * scale);
    const auto dh = static_cast<int32_t>(h * scale);
    if (rotation < 0 && g->rotateAroundCenter) {
      g->DrawRegionMirrored(img, 0, 0, img->width, img->height, rotation, x, y, dw, dh, anchor);
    } else {
      g->DrawRegionScaled(img, 0, 0, img->width, img->height, rotation, x, y, dw, dh, anchor);
    }
    return {static_cast<int16_t>(dw), static_cast<int16_t>(dh)};
  } catch (const std::exception&) {
    return {0, 0};
  }
}

IconManager::Size IconManager::DrawClientIconScaled(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                                    int32_t y, int32_t scalePercent, int32_t anchor) {
  return DrawIconScaled(g, iconId, rotation, x, y, scalePercent, anchor, ClientType, clientIcons);
}

IconManager::Size IconManager::DrawClientIconRegion(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                                    int32_t y, int32_t destWidth, int32_t destHeight,
                                                    int32_t srcX, int32_t srcY, int32_t srcWidth,
                                                    int32_t srcHeight, int32_t anchor) {
  // Colour icons fill the destination but report 20x20 whatever its size, and the source rectangle
  // plays no part.
  if (IsColorIcon(iconId)) {
    if (g != nullptr) Graphics::DrawColorIcon(*g, iconId, rotation, x, y, destWidth, destHeight);
    return {20, 20};
  }
  return DrawIconRegion(g, iconId, rotation, x, y, destWidth, destHeight, srcX, srcY, srcWidth, srcHeight,
                        anchor, ClientType, clientIcons);
}

IconManager::Size IconManager::DrawTreeIcon(Graphics* g, int32_t treeId, int32_t rotation, int32_t x,
                                            int32_t y, int32_t width, int32_t height, int32_t) {
  // x is the middle of the tree and y its foot. A 50x60 tree at (100, 200) is placed at (75, 140),
  // and at zoom 4 it covers 200x240 pixels.
  return ResolveAndDraw(g, treeId, TreeType, treeIcons,
                        [&](Graphics& canvas, const std::shared_ptr<GameImage>& img) {
                          const int32_t z = Zoom();
                          canvas.DrawRegionScaled(img, 0, 0, img->width, img->height, rotation, x - width / 2,
                                                  y - height, width * z, height * z, 20);
                        });
}

// Both ends use the same cap icon, the right one with a negative turn. A bar 100 wide at x 10 has
// caps at 10 and 106 and a middle from 14 to 106. A width of 8 or less leaves no room for the
// middle.
void IconManager::DrawStretchBar(Graphics* g, int32_t capIconId, int32_t middleIconId, int32_t x, int32_t y,
                                 int32_t width, int32_t height) {
  DrawClientIcon(g, capIconId, 0, x, y, 20);
  DrawClientIcon(g, capIconId, -360, x + width - 4, y, 20);
  if (g != nullptr) ResourceUtils::DrawClientIconStretched(*g, middleIconId, 0, x + 4, y, width - 8, height);
}

// The one draw for all families. The crop sizes matter only to characters, and trees ignore the
// caller's anchor.
IconManager::Size IconManager::DrawIcon(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                        int32_t cropWidth, int32_t cropHeight, int32_t anchor,
                                        const std::string& iconType, ImageMap& imageCache, int32_t, ImageMap*,
                                        const InfoMap* iconInfos) {
  return ResolveAndDraw(
      g, iconId, iconType, imageCache, [&](Graphics& canvas, const std::shared_ptr<GameImage>& img) {
        const auto id = static_cast<int16_t>(iconId);
        const int32_t z = Zoom();
        if (IsFamily(iconType, TreeType)) {
          canvas.DrawRegion(img, 0, 0, img->width, img->height, rotation, x, y, 20);
        } else if (IsFamily(iconType, CharType)) {
          DrawCharImage(canvas, img, iconId, rotation, x, y, cropWidth, cropHeight, anchor, iconInfos,
                        DataCenter::GetInstance());
        } else {
          const IconImageInfo* info = Peek(iconInfos, id);
          // Scaling is needed only when the image was made for another zoom. At zoom 4 a record 20
          // units wide fits an 80-pixel image, which is drawn as it is; a 40-pixel image is
          // stretched to 80. Only the widths are compared.
          if (info && info->width > 0 && info->height > 0 && info->width * z != img->width) {
            canvas.DrawRegionScaled(img, 0, 0, img->width, img->height, rotation, x, y, z * info->width,
                                    z * info->height, anchor);
          } else {
            DrawAtImageSize(canvas, img, rotation, x, y, anchor);
          }
        }
      });
}

IconManager::Size IconManager::DrawIconMirrored(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                                int32_t y, int32_t anchor, const std::string& iconType,
                                                ImageMap& imageCache, int32_t, ImageMap*,
                                                const InfoMap* iconInfos) {
  try {
    const auto id = static_cast<int16_t>(iconId);
    auto img = Find(&imageCache, id);
    const auto counts = [](const std::shared_ptr<GameImage>& i) {
      return i && (i->width > 1 || i->height > 1);
    };
    if (!counts(img)) {
      RequestIcon(iconId, iconType, &imageCache);
      img = Find(&imageCache, id);
    }
    if (g == nullptr || !counts(img)) return {0, 0};
    // Only characters take the mirrored draw and the size tables; other families are drawn at
    // image size with the turn passed on as it is.
    if (iconType == CharType) {
      auto info = Find(iconInfos, id);
      if (!info) info = Find(&DataCenter::GetInstance().charImageSizes, id);
      const int32_t z = Zoom();
      const int32_t dw = info ? z * info->width : img->width;
      const int32_t dh = info ? z * info->height : img->height;
      g->DrawRegionMirrored(img, 0, 0, img->width, img->height, rotation, x, y, dw, dh, anchor);
    } else {
      DrawAtImageSize(*g, img, rotation, x, y, anchor);
    }
    return {static_cast<int16_t>(img->width), static_cast<int16_t>(img->height)};
  } catch (const std::exception&) {
    return {0, 0};
  }
}

IconManager::Size IconManager::DrawIconScaled(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                              int32_t y, int32_t scalePercent, int32_t anchor,
                                              const std::string& iconType, ImageMap& imageCache) {
  return ResolveAndDraw(
      g, iconId, iconType, imageCache, [&](Graphics& canvas, const std::shared_ptr<GameImage>& img) {
        const int32_t z = Zoom();
        // The context is shared, so turning about the centre is switched on for this draw alone
        // and the caller's setting is put back.
        const bool saved = canvas.rotateAroundCenter;
        canvas.rotateAroundCenter = true;
        // The whole image (its size in units, at the zoom), scaled.
        canvas.DrawRegionScaled(img, 0, 0, img->width / z * z, img->height / z * z, rotation, x, y,
                                scalePercent * img->width / 100, scalePercent * img->height / 100, anchor);
        canvas.rotateAroundCenter = saved;
      });
}

IconManager::Size IconManager::DrawIconRegion(Graphics* g, int32_t iconId, int32_t rotation, int32_t x,
                                              int32_t y, int32_t destWidth, int32_t destHeight, int32_t srcX,
                                              int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                                              int32_t anchor, const std::string& iconType,
                                              ImageMap& imageCache) {
  return ResolveAndDraw(g, iconId, iconType, imageCache,
                        [&](Graphics& canvas, const std::shared_ptr<GameImage>& img) {
                          const int32_t z = Zoom();
                          // For the other ids a source size of 0 means the whole image side, in
                          // units. These two pass their zero on unchanged.
                          if (iconId != 101 && iconId != 102) {
                            if (srcWidth == 0) srcWidth = img->width / z;
                            if (srcHeight == 0) srcHeight = img->height / z;
                          }
                          ResourceUtils::DrawImageRegion(canvas, img, srcX, srcY, srcWidth, srcHeight,
                                                         rotation, x, y, destWidth, destHeight, anchor);
                        });
}

// Touches none of the image maps, so it may run away from the main thread;
// PublishPreloadedClientIcons puts the result in place.
IconManager::IconList IconManager::LoadPreloadedClientIconImages(bool downloadMissing) {
  IconList icons;
  icons.reserve(PreloadedClientIconIds.size());
  for (int16_t id : PreloadedClientIconIds) {
    std::shared_ptr<GameImage> img;
    try {
      img = LoadPreloadedClientIconImage(id, downloadMissing);
    } catch (const std::exception&) {
      // One icon that fails becomes a null entry, and the rest of the list still loads.
      img = nullptr;
    }
    icons.emplace_back(id, std::move(img));
  }
  return icons;
}

// Tries the store under both keys, then the addresses in order. The first download that succeeds
// ends the search, and emptyImage stands for an icon that was not found.
std::shared_ptr<GameImage> IconManager::LoadPreloadedClientIconImage(int16_t iconId, bool downloadMissing) {
  auto bytes = CacheStore::Read(ClientIconKey(iconId));
  if (!bytes) bytes = CacheStore::Read(CustomClientIconKey(iconId));
  if (bytes) return CacheStore::CreateImage(*bytes);
  if (!downloadMissing) return emptyImage;
  const std::string& base = DataCenter::GetInstance().dataUrl;
  const std::string id = std::to_string(iconId);
  for (const std::string& url :
       {base + "img/zoom4/iconClient/" + id + ".png", base + "api/icons/client/" + id + "?raw=1",
        base + "icons/client/" + id + ".png"}) {
    auto downloaded = CacheStore::Download(url);
    if (!downloaded) continue;
    // Must come before the next line, which moves the bytes away.
    CacheStore::Write(ClientIconKey(iconId), *downloaded);
    return CacheStore::CreateImage(Utils::DescrambleResource(std::move(*downloaded)));
  }
  return emptyImage;
}

void IconManager::PublishPreloadedClientIcons(const IconList& icons) {
  preloadedClientIconIds.clear();
  // The old images go before the new ones are entered; the other way round would dispose of the
  // icons just published.
  ResourceUtils::DisposeImages(clientIcons);
  for (const auto& [id, img] : icons) {
    preloadedClientIconIds.push_back(id);
    // Ids without a usable image are left out of the map, so the first draw that needs one
    // requests it in the usual way.
    if (IsUsableIcon(img)) clientIcons[id] = img;
  }
  ResourceUtils::DisposeImages(clientBitmaps);
  // Set last, so that the flag is not raised before the icons are in the map.
  DataCenter::GetInstance().isClientImagesLoaded = true;
}

void IconManager::PreloadClientIcon(int16_t iconId) {
  auto img = CacheStore::CreateImage(ClientIconKey(iconId));
  if (!img) {
    auto bytes = CacheStore::Read(CustomClientIconKey(iconId));
    // With neither key in the store the map is left as it was, and nothing is downloaded.
    if (!bytes) return;
    img = CacheStore::CreateImage(*bytes);
  }
  if (img) clientIcons[iconId] = img;
}

// Blocks the calling thread. It also returns on shutdown, so its return alone does not prove that
// the data is ready.
void IconManager::WaitUntilGameDataLoaded() {
  const std::stop_token shutdown = BuildFlags::ShutdownToken();
  while (!DataCenter::IsDataReady() && !shutdown.stop_requested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(GameDataPollIntervalMilliseconds));
  }
}

void IconManager::ResetClientIcons() {
  // The download addresses are built from the game data's base URL, so loading must not start
  // before that data is there.
  WaitUntilGameDataLoaded();
  MainThread::Post([] { DeleteCachedBitmaps(clientBitmaps, "client_"); });
  // Loading happens on the calling thread; only the changes to the maps are posted. The shared
  // pointer keeps the list alive until the posted task has run.
  auto icons = std::make_shared<IconList>(LoadPreloadedClientIconImages(true));
  MainThread::Post([icons] { PublishPreloadedClientIcons(*icons); });
}

void IconManager::ResetCharIcons() {
  WaitUntilGameDataLoaded();
  MainThread::Post([] {
    DeleteCachedBitmaps(charBitmaps, "char_");
    DisposeCharIcons();
  });
}

void IconManager::DeleteCachedBitmaps(ImageMap& bitmaps, const std::string& filePrefix) {
  // The keys name the files, so these are deleted before the map is given up: key 12 with prefix
  // "char_" removes "char_12.qorvex".
  for (const auto& [key, img] : bitmaps) CacheStore::Delete(filePrefix + std::to_string(key) + ".qorvex");
  ResourceUtils::DisposeImages(bitmaps);
}

// Drops what is in memory only; files in the store stay and can fill the map again.
void IconManager::DisposeCharIcons() {
  preloadedCharIconIds.clear();
  ResourceUtils::DisposeImages(charIcons);
  ResourceUtils::DisposeImages(charBitmaps);
}

void IconManager::DisposeTreeIcons() {
  ResourceUtils::DisposeImages(treeBitmaps);
  ResourceUtils::DisposeImages(treeIcons);
}

// Request times and failure counts are kept, so a key in its cool-down stays held after this.
void IconManager::DisposeAllIcons() {
  ResourceUtils::DisposeImages(clientBitmaps);
  ResourceUtils::DisposeImages(clientIcons);
  ResourceUtils::DisposeImages(charBitmaps);
  ResourceUtils::DisposeImages(charIcons);
  DisposeTreeIcons();
}

void IconManager::ResetForTests() {
  // Made again if it is null, since the getters hand it out in place of a missing icon.
  if (!emptyImage) emptyImage = CacheStore::CreateImage(1, 1);
  for (ImageMap* map : {&clientBitmaps, &treeBitmaps, &charBitmaps, &clientIcons, &treeIcons, &charIcons}) {
    map->clear();
  }
  preloadedClientIconIds.clear();
  preloadedCharIconIds.clear();
  pulseDecreasing = false;
  pulseOffset = 0;
  // Held to the end of the method, so the three records are cleared together.
  std::lock_guard lock(pendingLock);
  pendingRequestKeys.clear();
  requestedAtByCacheKey.clear();
  failedFetchesByCacheKey.clear();
  FallbackDraws::Reset();
}

}  // namespace Nuvero::Game
