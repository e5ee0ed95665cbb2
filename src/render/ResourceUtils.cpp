/*
 * Loads packaged pictures, finds and reads local files, releases images and forwards icon drawing.
 * A packaged picture passes from OpenResourceReader through descrambling and decoding to
 * ScaleImage, and a failure on the way ends in the shared empty image. The drawing helpers keep no
 * state; they multiply some sizes by the current zoom level or fill in fixed arguments before
 * calling IconManager or Graphics.
 */
#include "render/ResourceUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/BundledResources.h"
#include "core/DataReader.h"
#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/OnceLog.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"

namespace Nuvero::Game {

namespace fs = std::filesystem;
using Engine::Platform::MainThread;

std::string ResourceUtils::GetCachePath(const std::string& key) {
  // No separator is added, so cacheDir has to end with one.
  return CacheStore::cacheDir + key + ".qorvex";
}

std::string ResourceUtils::GetCachePath(const std::string& key, const std::string& extension) {
  return CacheStore::cacheDir + key + "." + extension;
}

std::unique_ptr<DataReader> ResourceUtils::OpenResourceReader(const std::string& path) {
  // "/a" becomes "a". The empty case is tested first because substr(1) throws on an empty string.
  const std::string name = path.empty() ? std::string() : path.substr(1);
  return std::make_unique<DataReader>(BundledResources::ReadBytes(name));
}

std::shared_ptr<GameImage> ResourceUtils::LoadResourceImage(const std::string& name, MainScreen*) {
  return LoadResourceImageAtZoom(name, DataCenter::GetInstance().zoomLevel());
}

// Takes the zoom as an argument, so it does not read DataCenter itself. Exceptions from loading
// are caught here and not passed on to the caller.
std::shared_ptr<GameImage> ResourceUtils::LoadResourceImageAtZoom(const std::string& name, int32_t zoom) {
  std::unique_ptr<DataReader> reader;
  std::shared_ptr<GameImage> picture;
  bool failed = false;
  try {
    reader = OpenResourceReader("/" + name);
    picture = CacheStore::CreateImage(Utils::DescrambleResource(reader->ReadAvailable()));
    if (zoom != 4) {
      // The width and height are read next, so a null picture has to leave through the failure
      // path first.
      if (!picture) throw InvalidDataException("Not a picture: " + name);
      // Sizes are taken relative to zoom 4 with whole-number division: at zoom 2 a 101 pixel width
      // becomes 202 / 4 = 50. ScaleImage disposes the full-size picture.
      picture = ScaleImage(picture, zoom * picture->width / 4, zoom * picture->height / 4);
    }
    if (picture && (name == "a" || name == "d" || name == "e")) {
      // The list is filled on the main thread even when a worker loads the picture. The lambda
      // holds its own shared pointer, which keeps the picture alive until it runs.
      MainThread::RunOrPost([picture] { imagesToDispose.push_back(picture); });
    }
  } catch (const std::exception&) {
    // Only noted here, so that the reader is closed on both paths before the result is chosen.
    failed = true;
  }
  if (reader) {
    try {
      reader->Close();
    } catch (const std::exception& e) {
      // A failed close is printed but does not cost the caller a picture that loaded.
      Utils::Println(e);
    }
  }
  if (failed) {
    OnceLog::Println("not found: " + name);
    return IconManager::emptyImage;
  }
  return picture;
}

// Consumes its source: after a successful scaling the original is disposed, so other holders of
// that pointer must not go on drawing it.
std::shared_ptr<GameImage> ResourceUtils::ScaleImage(const std::shared_ptr<GameImage>& source, int32_t width,
                                                     int32_t height) {
  if (!source) return nullptr;
  auto copy = source->ScaledTo(width, height);
  source->Dispose();
  return copy;
}

void ResourceUtils::DisposeQuietly(const std::shared_ptr<GameImage>& image) {
  if (!image) return;
  try {
    image->Dispose();
  } catch (...) {
    // One image that fails does not stop the others.
  }
}

void ResourceUtils::DisposeImages(std::vector<std::shared_ptr<GameImage>>& images) {
  try {
    for (auto& image : images) DisposeQuietly(image);
    // Drops the pointers once every image has been handled; holders elsewhere keep an object that
    // is already disposed.
    images.clear();
  } catch (...) {
    // A failed pass leaves the images as they are.
  }
}

std::vector<std::string> ResourceUtils::LocalImageCandidates(const std::string& remotePath) {
  // The path names a file below each folder; one that climbs out or is rooted
  // names none.
  if (remotePath.empty() || GamePaths::IsPathRooted(remotePath) || GamePaths::HasParentSegment(remotePath)) {
    // A rooted path must not reach the joins below, because the path operator / discards the
    // folder on its left when the right side is absolute.
    return {};
  }
  std::vector<std::string> candidates;
  for (const auto& folder : CacheStore::localImageFolders) {
    if (!folder.empty()) candidates.push_back((fs::path(folder) / remotePath).string());
  }
  // Candidates are listed without looking at the disk; ReadLocalFile returns none for those that
  // do not exist.
  const fs::path assets = GamePaths::AssetsRoot();
  candidates.push_back((assets / "GameData/img/zoom4" / remotePath).string());
  candidates.push_back((assets / "GameData/img/zoom2" / remotePath).string());
  return candidates;
}

std::optional<std::vector<uint8_t>> ResourceUtils::ReadLocalFile(const std::string& path) {
  try {
    std::error_code error;
    // The error_code form reports a failed lookup as false instead of throwing, and folders are
    // refused as well.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, which differs from none.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ResourceUtils::DrawClientIconScaled(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                         int32_t scalePercent, int8_t anchor) {
  IconManager::DrawClientIconScaled(&g, iconId, rotation, x, y, scalePercent, anchor);
}

void ResourceUtils::DrawClientIconScaled(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                         int32_t scalePercent) {
  DrawClientIconScaled(g, iconId, rotation, x, y, scalePercent, 20);
}

void ResourceUtils::DrawClientIconStretched(Graphics& g, int32_t iconId, int32_t rotation, int32_t x,
                                            int32_t y, int32_t width, int32_t height) {
  // Only the target size is multiplied by the zoom: 25 by 25 at zoom 2 asks for 50 by 50, while x
  // and y pass unchanged.
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  // A zero source size means the whole icon.
  IconManager::DrawClientIconRegion(&g, iconId, rotation, x, y, width * zoom, height * zoom, 0, 0, 0, 0, 20);
}

void ResourceUtils::DrawClientIconStretched2(Graphics& g, int32_t iconId, int32_t rotation, int32_t x,
                                             int32_t y, int32_t width, int32_t height) {
  DrawClientIconStretched(g, iconId, rotation, x, y, width, height);
}

void ResourceUtils::DrawClientIconStrip(Graphics& g, int32_t iconId, int32_t, int32_t x, int32_t y,
                                        int32_t width, int32_t, int32_t, int32_t) {
  if (width == 0) return;
  // The height is always 20 and the rotation 0, whatever the caller passed.
  DrawClientIconStretched(g, iconId, 0, x, y, width, 20);
}

void ResourceUtils::DrawImageRegion(Graphics& g, const std::shared_ptr<GameImage>& image, int32_t srcX,
                                    int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t, int32_t,
                                    int32_t rotation, int32_t x, int32_t y, int32_t destWidth,
                                    int32_t destHeight, int32_t anchor) {
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  // The source size is given in unzoomed units: 24 at zoom 2 reads 48 pixels. The two unnamed
  // parameters have no effect.
  g.DrawRegionScaled(image, srcX, srcY, srcWidth * zoom, srcHeight * zoom, rotation, x, y, destWidth,
                     destHeight, anchor);
}

void ResourceUtils::DrawImageRegion(Graphics& g, const std::shared_ptr<GameImage>& image, int32_t srcX,
                                    int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t rotation,
                                    int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                                    int32_t anchor) {
  // The zeros fill those two ignored parameters.
  DrawImageRegion(g, image, srcX, srcY, srcWidth, srcHeight, 0, 0, rotation, x, y, destWidth, destHeight,
                  anchor);
}

}  // namespace Nuvero::Game
