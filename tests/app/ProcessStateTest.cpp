// The process-wide reset between tests: nothing a test started outlives it.
#include "app/ProcessState.h"

#include <gtest/gtest.h>

#include "core/BackgroundThread.h"
#include "core/MainThread.h"
#include "data/DataCenter.h"
#include "render/ImageTasks.h"
#include "render/SizedEntity.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Game {
namespace {

using Engine::Platform::BackgroundThread;

TEST(ProcessStateTest, ResetStopsThePictureThreadsBeforeTheirStateIsCleared) {
  Engine::Platform::MainThread::InitializeOnLoad();
  Tests::TempDataFolder folder("nuvero-reset-threads");
  const int32_t before = BackgroundThread::LiveCount();
  // Both wait on the game data: the loader for the data to be ready, the start-up pictures for
  // the version check, neither of which comes.
  DataCenter::GetInstance().isGameDataLoaded = false;
  DataCenter::isVersionChecked = false;
  auto request = std::make_shared<ResourceRequest>();
  request->id = 3;
  request->remotePath = "iconClient/3.png";
  request->cacheKey = "client_icon_3";
  SizedEntity::RequestImage(request);
  LoadImagesTask::Start();

  ProcessState::Reset();
  // Every one of them returned before the reset did: none reads what the reset cleared.
  EXPECT_LE(BackgroundThread::LiveCount(), before);
  EXPECT_TRUE(SizedEntity::IsImageLoaderIdle());
}

}  // namespace
}  // namespace Nuvero::Game
