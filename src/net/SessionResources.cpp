/*
 * Handles the two resource messages by which the server checks and fills the client's file cache.
 * A check reads a list of file sizes from the message, compares it with the cache on a background
 * thread and requests what differs, or requests the whole kind at once when its DataCenter flag is
 * clear. A load stores a tree picture or map data, or tells the handler or the fonts that a stage
 * is ready. Slow work goes through RunInBackground, whose future is given to PauseDispatchUntil,
 * so later messages wait until that work ends and the continuation then reports progress.
 */
#include <exception>
#include <future>

#include "core/BackgroundThread.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "platform/Log.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

namespace {

struct ResourceKind {
  // Pointer to a DataCenter member, so one constant table can name the flag and OnResourceCheck
  // reads its current value for each message.
  bool DataCenter::*flag;
  int requestAll;
  int requestOne;
  const char* prefix;
  bool identified;
  int loadStep;
};

// Resource check sub-commands 5 to 9, in order.
constexpr ResourceKind ResourceKinds[] = {
    {&DataCenter::downloadFontData, 13, 0, "font_", false, 5},
    {&DataCenter::downloadMiniMapData, 14, 1, "mapmini_", false, 6},
    {&DataCenter::downloadClientData, 15, 2, "client_", false, 6},
    {&DataCenter::downloadCharData, 16, 3, "char_", false, 6},
    {&DataCenter::downloadTreeData, 17, 4, "tree_", true, 6},
};

// Runs `work` on a named background thread; the future is ready when it returned or threw.
std::shared_future<void> RunInBackground(std::function<void()> work, const std::string& name) {
  // The task shares ownership of the promise, since it goes on running after this function has
  // returned the future.
  auto done = std::make_shared<std::promise<void>>();
  std::shared_future<void> finished = done->get_future().share();
  Engine::Platform::BackgroundThread::Start(
      [done, work = std::move(work)] {
        try {
          work();
        } catch (const std::exception& error) {
          Utils::Println(error);
        }
        // Reached after a normal return and after a logged exception alike, so a pause waiting on
        // the future ends even when the work failed.
        done->set_value();
      },
      name);
  return finished;
}

// A count of records of `recordBytes` each that the rest of the payload cannot hold is refused
// before anything is allocated for it.
int16_t ReadRecordCount(Message& msg, int recordBytes) {
  const int16_t count = msg.ReadShort();
  // The product is taken in 64 bits. For example, 100 records of 6 bytes need 600 bytes, so 400
  // remaining bytes throw. Zero and negative counts pass, and the callers' loops then add no
  // files.
  if (count > 0 && static_cast<int64_t>(count) * recordBytes > msg.Available()) {
    throw std::out_of_range("resource sizes: " + std::to_string(count) + " records, " +
                            std::to_string(msg.Available()) + " bytes left");
  }
  return count;
}

}  // namespace

std::vector<Session::ResourceFile> Session::ReadIndexedFileSizes(bool wanted, Message& msg) {
  std::vector<ResourceFile> files;
  // The payload stays unread when the kind is not wanted; CheckCachedResources ignores the list in
  // that case.
  if (!wanted) return files;
  const int16_t count = ReadRecordCount(msg, 4);
  for (int16_t i = 0; i < count; ++i) files.push_back({i, msg.ReadInt()});
  return files;
}

std::vector<Session::ResourceFile> Session::ReadIdentifiedFileSizes(bool wanted, Message& msg) {
  std::vector<ResourceFile> files;
  if (!wanted) return files;
  const int16_t count = ReadRecordCount(msg, 6);
  for (int16_t i = 0; i < count; ++i) {
    // The id precedes the size in each record, and it becomes the file number instead of the
    // position in the list.
    const int16_t id = msg.ReadShort();
    files.push_back({id, msg.ReadInt()});
  }
  return files;
}

void Session::OnResourceCheck(std::shared_ptr<Message> msg) {
  if (!msg || msg->cmd < 5 || msg->cmd > 9) return;
  // The range check above keeps the index within 0 to 4. Sub-command 7, for example, gives row 2,
  // the "client_" files.
  const ResourceKind& kind = ResourceKinds[msg->cmd - 5];
  const bool wanted = DataCenter::GetInstance().*kind.flag;
  // A refused record count throws here, before any request is sent or dispatch is paused.
  auto files = kind.identified ? ReadIdentifiedFileSizes(wanted, *msg) : ReadIndexedFileSizes(wanted, *msg);
  CheckCachedResources(wanted, kind.requestAll, kind.requestOne, kind.prefix, std::move(files),
                       kind.loadStep);
}

void Session::CheckCachedResources(bool wanted, int requestAllCommand, int requestFileCommand,
                                   const std::string& filePrefix, std::vector<ResourceFile> files,
                                   int loadCommand) {
  if (!wanted) {
    GameService::RequestAllResourceFiles(requestAllCommand);
    GameService::SendResourceLoadStep(loadCommand);
    return;
  }
  // The task takes its own prefix and file list because it outlives this call. With an empty list
  // it finishes without requests, and the load step is still sent by the continuation.
  auto work = RunInBackground(
      [requestFileCommand, filePrefix, files = std::move(files)] {
        RequestMissingFiles(requestFileCommand, filePrefix, files);
      },
      "Nuvero resource check");
  PauseDispatchUntil(work, [loadCommand] { GameService::SendResourceLoadStep(loadCommand); });
}

void Session::RequestMissingFiles(int requestCommand, const std::string& filePrefix,
                                  const std::vector<ResourceFile>& files) {
  for (const auto& file : files) {
    // The try block sits inside the loop, so a failure on one file is logged and the remaining
    // files are still checked.
    try {
      auto cached = CacheStore::Read(filePrefix + std::to_string(file.number));
      // Size is the sole test of freshness: a cached file of 1180 bytes announced as 1200 is
      // requested again, while one of equal length is kept.
      if (!cached || static_cast<int64_t>(cached->size()) != file.size) {
        GameService::RequestResourceFile(requestCommand, file.number);
      }
    } catch (const std::exception& error) {
      Utils::Println(error);
    }
  }
}

void Session::OnResourceLoad(std::shared_ptr<Message> msg) {
  if (!msg) return;
  switch (msg->cmd) {
    case 1: {
      const int16_t treeId = msg->ReadShort();
      const std::string url = TextUtils::ToUtf8(msg->ReadUTF());
      const std::string key = "tree_" + std::to_string(treeId);
      auto work = RunInBackground(
          [url, key] {
            // Only web addresses are fetched; anything else the server names is refused.
            if (!UrlOpener::IsWebAddress(url)) {
              Engine::Platform::Log::Warning("[Nuvero-Session] Bỏ qua địa chỉ cây không phải http/https: " +
                                             key);
              return;
            }
            if (auto bytes = CacheStore::Download(url)) CacheStore::Write(key, *bytes);
          },
          "Nuvero tree download");
      // The bar advances when the task has ended, also after a refused address or a failed
      // download. Returning here skips the call at the end of the function, which would count this
      // step twice.
      PauseDispatchUntil(work, &Session::AdvanceLoadingBar);
      return;
    }
    case 3: {
      const int16_t mapId = msg->ReadShort();
      std::vector<uint8_t> data = msg->reader ? msg->reader->ReadAvailable() : std::vector<uint8_t>{};
      // Remembered even when the data is empty, because sub-command 4 passes this id to the
      // handler.
      lastReceivedArrMapId = mapId;
      if (!data.empty()) CacheStore::Write("arr_map_" + std::to_string(mapId), data);
      break;
    }
    case 4: {
      if (handler) handler->OnMapResourcesReady(lastReceivedArrMapId);
      break;
    }
    case 5:
      GameFont::InitRenderers();
      break;
    default:
      break;
  }
  AdvanceLoadingBar();
}

void Session::AdvanceLoadingBar() {
  // The local shared pointer keeps the handler alive during the call; with no handler set the step
  // is skipped.
  if (auto current = GetInstance().handler) current->OnResourceStepDone();
}

}  // namespace Nuvero::Game
