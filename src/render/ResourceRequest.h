#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/RememberingMap.h"

namespace Nuvero::Game {

class GameImage;

// One image or resource request of the loading pipeline, filled field by field.
class ResourceRequest {
 public:
  using ImageMap = RememberingMap<int16_t, std::shared_ptr<GameImage>>;

  ResourceRequest() = default;

  // The key under which a loaded image is stored in targetCache.
  int16_t id = 0;
  // Path below a zoom folder of the image server ("iconClient/12.png").
  std::string remotePath;
  // Key of the local cache file.
  std::string cacheKey;
  // Where the image is published (main thread); none for requests that only fetch a file.
  // The maps are the icon families' and live for the process.
  ImageMap* targetCache = nullptr;
  int32_t remoteSize = 0;
  int32_t localSize = 0;
  bool isDone = false;

  // What the path names (the start-up downloads ignore the desktop and runtime files).
  bool IsArrDataGame() const { return remotePath.find("arr_data_game") != std::string::npos; }
  bool IsJasrDll() const { return remotePath.find("jasr.dll") != std::string::npos; }
  bool IsNuveroExe() const { return remotePath.find("Nuvero.exe") != std::string::npos; }
  bool IsCoreJar() const { return remotePath.find("core.jar") != std::string::npos; }
  bool IsGdxJar() const { return remotePath.find("gdx.jar") != std::string::npos; }
};

}  // namespace Nuvero::Game
