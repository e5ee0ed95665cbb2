#include "screens/GameDataLoadTask.h"

#include <mutex>
#include <thread>

#include "core/BackgroundThread.h"
#include "core/MainThread.h"
#include "core/ThreadGroup.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/IconManager.h"

#include "core/WebGLBridge.h"
#include "net/WebGLNetworkRunner.h"

namespace Nuvero::Game {

using Engine::Platform::Log;
using Engine::Platform::MainThread;

namespace {
Engine::Platform::ThreadGroup& Loads() {
  static auto* loads = new Engine::Platform::ThreadGroup();
  return *loads;
}
}  // namespace

void GameDataLoadTask::Install() {
  if (DataCenter::HasGameDataLoader()) return;
  DataCenter::SetGameDataLoader([] {
    if (Engine::Platform::WebGLBridge::IsWebGLRuntime) {
      WebGLNetworkRunner::EnsureCreated().StartLoadGameData(DataCenter::GetInstance());
      return;
    }
    Loads().Add(
        Engine::Platform::BackgroundThread::Start([] { GameDataLoadTask().Run(); }, "Nuvero game data load"));
  });
}

bool GameDataLoadTask::WaitForLoads(std::chrono::milliseconds limit) {
  return Loads().WaitForAll(limit);
}

void GameDataLoadTask::Run() {
  try {
    MainThread::Post([] { GameFont::InitRenderers(); });
    LoadGameData();
    MainThread::Post([] { IconManager::DisposeCharIcons(); });
    auto icons = IconManager::LoadPreloadedClientIconImages(false);
    MainThread::Post([icons = std::move(icons)] { IconManager::PublishPreloadedClientIcons(icons); });
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

bool GameDataLoadTask::ParseOnMainThread(std::vector<uint8_t> gameData) {
  auto parsed = MainThread::RunAsync<bool>([bytes = std::move(gameData)]() mutable {
    return DataCenter::GetInstance().ReadArrDataGame(std::move(bytes));
  });
  return parsed.get();
}

bool GameDataLoadTask::LoadGameData() {
  bool haveFile = false;
  try {
    auto cached = CacheStore::Read(GameDataCacheKey);
    if (cached) {
      haveFile = true;
      if (ParseOnMainThread(std::move(*cached))) {
        MainThread::Post([] { DataCenter::GameDataLoaded(); });
        return true;
      }
    }
    const std::string dataUrl = DataCenter::GetInstance().dataUrl;
    if (dataUrl.empty()) {
      // No data site is configured: there is nothing to download or to try again.
      Log::Info("[Nuvero-GameData] Không có địa chỉ tải game data (dataUrl).");
      MainThread::Post([] { DataCenter::GetInstance().isGameDataLoaded = true; });
      return haveFile;
    }
    Log::Info("<color=cyan>[Nuvero-GameData] Đang tải game data từ '" + dataUrl + GameDataRemoteFile +
              "'...</color>");
    auto bytes = CacheStore::DownloadWithMoreRetries(dataUrl + GameDataRemoteFile);
    if (!bytes) bytes = CacheStore::DownloadWithMoreRetries(dataUrl + GameDataRemoteFallback);
    if (!bytes) {
      Log::Warning("[Nuvero-GameData] Không thể tải game data từ server web!");
    } else {
      haveFile = true;
      CacheStore::Write(GameDataCacheKey, *bytes);
      ParseOnMainThread(std::move(*bytes));
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("[Nuvero-GameData] Lỗi nạp game data: ") + error.what());
  }
  if (haveFile) {
    MainThread::Post([] { DataCenter::GameDataLoaded(); });
  } else {
    // Without any game data the client cannot go on: the player may try again.
    MainThread::Post([] { DataCenter::ReportGameDataUnavailable(); });
  }
  return haveFile;
}

}  // namespace Nuvero::Game
